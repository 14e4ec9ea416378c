// The page "Items Cleanup". It deletes other programs' verbs from the registry, at once and for good.
#include "editor/Main.h"

#include "base/Registry.h"
#include "editor/ComUtils.h"

namespace {

constexpr std::string_view StandardVerbs[] = {"openas", "find",       "explore", "open",
                                              "print",  "properties", "printto", "openwith"};

// With full access, so that nothing is listed that the user could not delete.
const TRegistry Classes{HKEY_CLASSES_ROOT};

// The system's verbs and Quillon's own are not for cleaning up.
bool IsListed(const std::string& verb) {
    return IndexOfText(StandardVerbs, verb) < 0 && !verb.ends_with("(*)");
}

TMenuItemRec ReadVerb(const std::string& shellKey, const std::string& verb) {
    const std::string path = shellKey + '\\' + verb;
    const TRegistry key = Classes.OpenKey(path);
    if (!key)
        RaiseRegistryError();
    const std::string caption = key.ReadString();
    const TRegistry command = key.OpenKey("command");
    return {caption.empty() ? verb : caption, command ? command.ReadString() : "<none>", path};
}

void DeleteVerb(const TMenuItemRec& verb) {
    if (!Classes.DeleteKey(verb.VerbKey))
        RaiseRegistryError();
}

bool Confirmed(UINT question) {
    return ShowMessageBox(LoadStr(question), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

} // namespace

void TfrmMain::ConnectCleanupPage() {
    const auto active = [this] { return OnCleanupEnabled(); };
    const auto selected = [this] { return OnCleanupEnabled() && SelectedVerb(); };
    const auto filled = [this] { return OnCleanupEnabled() && !FVerbs.empty(); };
    Bind({actCleanupRefresh, [this] { RefreshCleanupList(); }, active, &spbItemRefresh});
    Bind({actCleanupFind, [this] { actCleanupFindExecute(); }, selected, &spbItemFind});
    Bind({actCleanupDelete, [this] { actCleanupDeleteExecute(); }, selected, &spbItemDelete});
    Bind({actCleanupDeleteAll, [this] { actCleanupDeleteAllExecute(); }, filled, &spbItemClear});
    tshtCleanup.OnShow = [this] { RefreshCleanupList(); };
    ConnectFileTypeList();

    lblMenuItems.OpenOnClick(pmMenuItems);
    lbMenuItems.PopupMenu = &pmMenuItems;
    lbMenuItems.OnClick = [this] { lbMenuItemsClick(); };
    lbMenuItems.OnMouseDown = [this](TMouseButton button, POINT point) {
        if (button != mbRight)
            return;
        lbMenuItems.SetFocus();
        if (const int line = lbMenuItems.IndexAt(point); line >= 0)
            SelectVerb(line);
    };
    lbMenuItems.Hint = "|List of static menu items linked to the selected file type\r\n"
                       "\x95 Use Delete and Clear commands to delete unused menu items.\r\n"
                       "\x95 Use popup menu and hot keys for quick access to items management services.\r\n"
                       "NOTE: the list does not include items added by Quillon itself. "
                       "To manage these items use \"Static Items\" page functionality.";

    edAppPath.Hint =
        "|Command line\r\nContains command invoked by File Manager on clicking selected menu item.";
    edRegistryKey.Hint = "|Registry key\r\nDisplays registry key where selected menu item is stored.";
    edAppPath.SetReadOnly(true);
    edRegistryKey.SetReadOnly(true);
    ConnectLabel(lblAppPath, edAppPath);
    ConnectLabel(lblRegistryKey, edRegistryKey);
}

void TfrmMain::ConnectFileTypeList() {
    const auto rescan = [this] {
        const Finally relist{[this] { RefreshCleanupList(); }};
        RefreshFileTypes();
    };
    Bind({actFileTypesRefresh, rescan, [] { return true; }, &spbRefresh});

    for (const auto& [action, style] :
         {std::pair{&actFileTypesTypes, ftvsTypes}, std::pair{&actFileTypesExtensions, ftvsExtensions},
          std::pair{&actFileTypesAll, ftvsAll}}) {
        action->OnUpdate = [=, this] { action->Checked = lvFileTypes.ViewStyle() == style; };
        action->OnExecute = [=, this] {
            lvFileTypes.SetViewStyle(style);
            RefreshCleanupList(); // new rows have no selection
        };
    }

    HoverLabel3.OpenOnClick(pmFileTypes);
    lvFileTypes.PopupMenu = &pmFileTypes;
    lvFileTypes.Hint = "List of registered file types\r\n"
                       "Select an file type entry to view and manage static menu items asssociated with it.";
    lvFileTypes.SetImages(ilFileTypes);
    lvFileTypes.SetFileTypes(&FileTypes);
    // Once for each move: the rows that the selection and the focus leave are reported as well.
    lvFileTypes.OnRowStateChanged = [this](int row) {
        if (row >= 0 && row == lvFileTypes.FocusedRow())
            RefreshCleanupList();
    };
}

const TMenuItemRec* TfrmMain::SelectedVerb() const {
    const size_t line = lbMenuItems.ItemIndex();
    return line < FVerbs.size() ? &FVerbs[line] : nullptr;
}

void TfrmMain::SelectVerb(int line) {
    lbMenuItems.SetItemIndex(line);
    lbMenuItemsClick();
}

// After an error the verbs found before it stay listed.
void TfrmMain::RefreshCleanupList() {
    const Finally select{[this] { SelectVerb(FVerbs.empty() ? -1 : 0); }};
    FVerbs.clear();
    lbMenuItems.Clear();
    const TFileType* type = lvFileTypes.SelectedFileType();
    if (!type)
        return;

    const std::string shellKey = type->Key + "\\shell";
    for (const std::string& verb : Classes.OpenKey(shellKey).KeyNames())
        if (IsListed(verb))
            lbMenuItems.Add(FVerbs.emplace_back(ReadVerb(shellKey, verb)).VerbCaption);
}

void TfrmMain::lbMenuItemsClick() {
    const TMenuItemRec* verb = SelectedVerb();
    edRegistryKey.SetText(verb ? verb->VerbKey : "");
    edAppPath.SetText(verb ? AnsiLowerCase(verb->VerbCommand) : "");
    UpdateActionCategory("Cleanup");
}

void TfrmMain::actCleanupFindExecute() {
    ExploreFolder(ExtractFilePath(ExtractCommandExe(SelectedVerb()->VerbCommand)));
}

void TfrmMain::actCleanupDeleteExecute() {
    if (!Confirmed(IDS_DELETE_ITEM) || !SelectedVerb())
        return;
    DeleteVerb(*SelectedVerb());
    const int line = lbMenuItems.ItemIndex();
    FVerbs.erase(FVerbs.begin() + line);
    lbMenuItems.Delete(line);
    SelectVerb(std::min(line, lbMenuItems.Count() - 1));
}

void TfrmMain::actCleanupDeleteAllExecute() {
    if (!Confirmed(IDS_DELETE_ALL_ITEMS))
        return;
    const Finally showWhatIsLeft{[this] { RefreshCleanupList(); }};
    for (const TMenuItemRec& verb : FVerbs)
        DeleteVerb(verb);
}
