#include "editor/Main.h"

#include "editor/About.h"
#include "editor/ActiveXUnit.h"
#include "editor/ComUtils.h"
#include "editor/Hints.h"
#include "editor/Loading.h"
#include "editor/RegistryBugs.h"
#include "ui/Application.h"

namespace {

constexpr const char* PageDescriptions[] = {
    "Manages static items of file objects context menus.\r\n"
    "Static menu items are stored in the registry and very easy to handle by File Manager.",
    "Manages dynamic items of file objects context menus.\r\n"
    "Dynamic items require to load a shell extension DLL when menu is about to be displayed.",
    "Unused static menu items cleanup.\r\n"
    "Static menu items are deleted permanently from the registry.",
};

} // namespace

TPanelHeader::TPanelHeader(TPanel& panel, int height)
    : TGradientPanel{panel, {1, 1, panel.Bounds().Width - 2, height}} {
    Gradient.Set(gtHorizontal, clBtnFace, clWindow);
}

TPagePanel::TPagePanel(TTabSheet& page, const TBounds& bounds) : TPanel{page, bounds, bvLowered} {
    SetColor(clWindow);
}

TfrmMain::TfrmMain() : TForm{"Quillon 2001", {585, 349}, fbsSingle} {
    ConnectFrame();
    ConnectStaticPage();
    ConnectDynamicPage();
    ConnectMenuFiles();
    ConnectCleanupPage();
    try {
        FormCreate();
    } catch (const Exception& error) {
        ShowMessageBox(error.what(), MB_ICONERROR); // the window is still of use
    }
}

TfrmMain::~TfrmMain() {
    Application.OnIdle = nullptr;
    FStaticPage.Disconnect();
    FDynamicPage.Disconnect();
}

void TfrmMain::ConnectFrame() {
    GradientPanel5.Gradient.Set(gtHorizontal, clWindow, clBtnFace);
    lblTabDescr.WordWrap = true;
    pgcMain.OnChange = [this] { pgcMainChange(); };

    btnOk.Hint = "|OK button\r\nCloses Quillon with all changes saved.";
    btnCancel.Hint = "|Cancel button\r\nCloses Quillon with all changes cancelled.";
    btnApply.Hint = "|Apply button\r\nSaves all changes without exiting Quillon.";
    chkShellExt.Hint =
        "|ActiveX activating box\r\n"
        "This enables or disables Quillon shell extension that provides support for dynamic menu "
        "items in file object's context menus. \r\n"
        "NOTE: be sure to disable this feature before moving/removing Quillon application files. "
        "This is because the shell extension must be unregistered from the system registry before.";
    for (TControl* control : std::initializer_list<TControl*>{
             &btnOk, &btnCancel, &btnApply, &chkShellExt, &chkInclude, &cbFileType, &edFileType,
             &memFileExtensions, &chkXInclude, &cbXFileType, &edXFileType, &memXFileExtensions, &edAppPath,
             &edRegistryKey})
        control->PopupMenu = &pmHint;
    ConnectQuickHint(*this, actQuickHint, pmHint);

    // A slip of Enter or Esc in a field must neither save nor discard the work of a whole session.
    EnterPressesButtons = false;
    btnOk.OnClick = [this] {
        ApplyChanges();
        Close();
    };
    btnCancel.OnClick = [this] { Close(); };
    chkShellExt.OnClick = [this] { chkShellExtClick(); };

    Actions = &alMain;
    Bind({actApply, [this] { ApplyChanges(); }, [this] { return IsModified(); }, &btnApply});
    Bind({actAbout, [this] { ShowAboutBox(FileTypes); }, [] { return true; }, &SpeedButton3});
    actRegistryBugs.OnExecute = spbBugs.OnClick = [this] {
        ShowRegistryBugs(FileTypes.Bugs());
        actRegistryBugs.Update();
    };
    actRegistryBugs.OnUpdate = [this] {
        actRegistryBugs.Enabled = !FileTypes.Bugs().empty();
        spbBugs.SetVisible(actRegistryBugs.Enabled);
    };
    Application.OnIdle = [this] {
        UpdateActionCategory("Static");
        UpdateActionCategory("ActiveX");
    };

    OnCloseQuery = [this](bool& canClose) { canClose = FormCloseQuery(); };
    OnClose = [this] {
        try {
            FormStorage.SavePlacement();
        } catch (const Exception&) {
            // A user who may not write the settings must still be able to leave.
        }
    };
}

void TfrmMain::FormCreate() {
    const ScopedHourglass hourglass;
    const Finally ready{[this] {
        tvMenu.SetFocus();
        pgcMainChange();
    }};
    const ScopedValue loading{FLoading, true};

    SetLoadingStatus("Preparing application environment");
    ProgramPath = ModuleFileName();
    chkShellExt.SetChecked(IsShellExtRegistered());

    FileTypes.SetImages(&ilFileTypes);
    FileTypes.OnRefreshItem = [](const TFileType& type) {
        SetLoadingStep(Format("Analyzing registered file type: %s", type.Key));
    };
    FileTypes.OnRefresh = [] { SetLoadingStatus("Ready to load registered file types' icons"); };
    FileTypes.OnLoadIcon = [](const TFileType& type) {
        SetLoadingStep(Format("Loading associated icon for %s", type.Key));
    };
    SetLoadingStatus("Obtaining registered file types");
    RefreshFileTypes();
    SetLoadingStatus("Ready to start");
}

// What the pages share

void TfrmMain::Bind(const TCommand& command) {
    command.Action.OnExecute = command.Execute;
    command.Action.OnUpdate = [command] {
        command.Action.Enabled = command.Enabled();
        if (command.Button)
            command.Button->SetEnabled(command.Action.Enabled);
    };
    if (command.Button)
        command.Button->OnClick = [&action = command.Action] { action.Execute(); };
}

// Each command's own rule, if it has one, narrows that of the page.
void TfrmMain::BindPageCommands(TItemPage& page, TRule pageRule, std::initializer_list<TCommand> commands) {
    for (const TCommand& command : commands) {
        const auto update = [=, this, &page, shortCut = command.Action.ShortCut] {
            SetActionShortCut(page.Tree, command.Action, shortCut);
            return pageRule() && (!command.Enabled || command.Enabled());
        };
        Bind({command.Action, command.Execute, update, command.Button});
    }
}

// Ins, Del, F2 and the Ctrl keys belong to the text while one is edited.
void TfrmMain::SetActionShortCut(const TAdvTreeView& tree, TAction& action, TShortCut shortCut) const {
    const bool editing = tree.IsEditing() || dynamic_cast<TCustomEdit*>(ActiveControl());
    action.ShortCut = editing ? TShortCut{} : shortCut;
}

// A field has no border of its own: the panel around it sinks while it has the focus.
void TfrmMain::ConnectFieldFrame(TCustomEdit& field) {
    auto& frame = dynamic_cast<TPanel&>(*field.Parent());
    field.OnEnter = [&frame] { frame.SetBevelOuter(bvLowered); };
    field.OnExit = [&frame] { frame.SetBevelOuter(bvNone); };
}

void TfrmMain::ConnectLabel(TLabel& label, TCustomEdit& field) {
    label.FocusControl = &field;
    label.OnClick = [&field] { field.FocusByKeyboard(); };
}

void TfrmMain::SelectNodeAt(TAdvTreeView& tree, POINT point) {
    if (const TTreeNode node = tree.NodeAt(point))
        tree.Select(node);
}

void TfrmMain::pgcMainChange() {
    lblTabDescr.SetText(PageDescriptions[pgcMain.ActivePageIndex()]);
    UpdateActionCategory("");
}

void TfrmMain::RefreshFileTypes() {
    // The categories follow their types without a notice, but descriptions and icons may have changed.
    const Finally showAnew{[this] {
        FStaticPage.MenuChanged();
        FDynamicPage.MenuChanged();
        actRegistryBugs.Update();
    }};
    FileTypes.SetActive(false);
    FileTypes.SetActive(true);
}

// Loading

void TfrmMain::Show() {
    FormStorage.RestorePlacement();
    TForm::Show();
    Repaint();
    LoadMenus();
}

// Each step runs whatever became of those before it: a menu that stayed empty would be saved over the stored
// one.
void TfrmMain::LoadMenus() {
    std::vector<Exception> errors;
    const auto attempt = [&](auto step) {
        const ScopedHourglass hourglass;
        try {
            step();
        } catch (const std::exception& error) {
            if (errors.empty() || errors.back().what() != std::string{error.what()})
                errors.emplace_back(error.what());
        }
    };
    const TIniFile ini{FormStorage.IniFileName};
    bool logged = false;
    attempt([&] { FStaticMenu.LoadFromIni(ini, StaticItemsSection); });
    attempt([&] { FDynamicMenu.LoadFromIni(ini, DynamicItemsSection); });
    attempt([&] { logged = WriteLoadLog(); });

    if (logged)
        ShowMessageBox(LoadStr(IDS_LOAD_ERRORS), MB_OK | MB_ICONWARNING);
    for (const Exception& error : errors)
        Application.ShowException(error);
}

// False when there is nothing to log; an older log then stays.
bool TfrmMain::WriteLoadLog() const {
    std::string text;
    for (const auto& [log, heading] : {std::pair{&FStaticMenu.Log(), "Static items error log:\r\n"},
                                       std::pair{&FDynamicMenu.Log(), "Dynamic items error log:\r\n"}})
        if (!log->empty())
            text += heading + JoinLines(*log);
    if (text.empty())
        return false;

    const std::string fileName = LoadLogFileName();
    const auto file = OpenFileHandle(fileName, GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS);
    if (!file || !WriteAll(file.get(), Format("Error log created: %s\r\n%s", DateTimeToStr(Now()), text)))
        throw Exception{Format("Cannot create file \"%s\"", fileName)};
    return true;
}

// Applying and closing

void TfrmMain::ApplyChanges() {
    const ScopedHourglass hourglass;
    const Finally update{[this] { actApply.Update(); }};
    if (FStaticMenu.GetModified())
        FStaticMenu.SaveToIni(TIniFile{FormStorage.IniFileName}, StaticItemsSection);
    if (FDynamicMenu.GetModified())
        SaveDynamicMenu();
}

// The extension's handler keys follow the file types in the INI file: those of the old ones go
// before it is written, and those of the new ones come afterwards, even if writing failed.
void TfrmMain::SaveDynamicMenu() {
    const auto registration = [enabled = IsShellExtEnabled()](bool unregister) {
        if (enabled)
            CallServerRegistration(ShellExtFileName(), unregister);
    };
    registration(true);
    try {
        FDynamicMenu.SaveToIni(TIniFile{FormStorage.IniFileName}, DynamicItemsSection);
    } catch (...) {
        registration(false);
        throw;
    }
    registration(false);
}

bool TfrmMain::FormCloseQuery() {
    // A caption that is still being typed is a change too.
    tvMenu.EndEdit();
    tvXMenu.EndEdit();
    if (!IsModified())
        return true;
    const int answer = ShowMessageBox(LoadStr(IDS_CLOSE_PROMPT), MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDYES)
        ApplyChanges();
    return answer == IDYES || answer == IDNO;
}

void TfrmMain::chkShellExtClick() {
    if (FLoading)
        return;
    const Finally update{[this] { UpdateActionCategory("ActiveX"); }};
    const bool enable = chkShellExt.Checked();
    if (enable)
        ShowMessageBox("IMPORTANT: In case of deleting or moving Quillon\r\n"
                       "be sure to UNMARK this check box.\r\n"
                       "If not, there will be unresolved links in your system registry.",
                       MB_ICONWARNING);
    try {
        CallServerRegistration(ShellExtFileName(), !enable);
    } catch (...) {
        chkShellExt.SetChecked(false); // a click of its own, which clears a half-made registration away
        throw;
    }
}
