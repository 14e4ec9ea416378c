// The drop-downs of the page "Submenu Items": "Menu" for the menu as a whole, "Icon" for an item's icon.
#include "editor/Main.h"

#include "editor/ComUtils.h"
#include "editor/CustomDraw.h"
#include "editor/PictureUnit.h"
#include "model/FileIcons.h"

namespace {

constexpr char MenuFileFilter[] = "Menu items files (*.ini)|*.ini";
const TFileDialog OpenDialog{"Open menu", MenuFileFilter, "ini"};
const TFileDialog SaveDialog{"Save menu", MenuFileFilter, "ini"};

bool Confirmed(UINT question) {
    return ShowMessageBox(LoadStr(question), MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

// A recent icon is listed as "file, index".
std::string IconFileOf(const TMRUManager::TEntry& entry) {
    return entry.Text.substr(0, std::max(LastCharPos(',', entry.Text) - 1, 0));
}

// Empty when the file no longer gives it.
TIcon LoadRecentIcon(const TMRUManager::TEntry& entry) {
    try {
        return entry.UserData < 0 ? nullptr : ExtractFileIcon(IconFileOf(entry), entry.UserData, true);
    } catch (const Exception&) {
        return nullptr;
    }
}

} // namespace

void TfrmMain::ConnectMenuFiles() {
    const auto takesIcon = [this] {
        return FDynamicMenu.FocusedItem() && !FDynamicMenu.FocusedItem()->IsSeparator();
    };
    const auto hasIcon = [=, this] { return takesIcon() && !FDynamicMenu.FocusedItem()->IconFile().empty(); };
    BindPageCommands(FDynamicPage, [this] { return OnActiveXEnabled(); },
                     {
                         {actXMenuNew, [this] { actXMenuNewExecute(); }, nullptr, &spbXMenu},
                         {actXMenuOpen, [this] { actXMenuOpenExecute(); }},
                         {actXMenuSave, [this] { actXMenuSaveExecute(); }},
                         {actXMenuRevert, [this] { actXMenuRevertExecute(); },
                          [this] { return FDynamicMenu.GetModified(); }},
                         {actXMenuCustom, [] { TfrmCustomDraw{}.ShowModal(); }, nullptr, &spbXCustom},
                         {actXSelectIcon, [this] { actXSelectIconExecute(); }, takesIcon, &spbXBitmap},
                         {actXRemoveIcon, [this] { actXRemoveIconExecute(); }, hasIcon},
                     });
    spbXMenu.OnClick = nullptr; // it is enabled with "New", but only opens its menu
    spbXMenu.DropDownMenu = &pmXMenuScheme;
    spbXBitmap.DropDownMenu = &pmXItemIcon;

    miReselectIcon.SubMenuImages = &ilRecentIcons;
    miReselectIcon.OnClick = [this] { miReselectIconClick(); };
    mruIcons.OnClick = [this](const TMRUManager::TEntry& entry) { mruIconsClick(entry); };
    mruIcons.OnChange = [this] { ilRecentIcons.Clear(); };
}

void TfrmMain::actXMenuNewExecute() {
    if (!FDynamicMenu.Categories().Empty() && Confirmed(IDS_CLEAR_MENU))
        FDynamicMenu.Categories().Clear();
}

void TfrmMain::actXMenuOpenExecute() {
    if (const auto fileName = OpenDialog.Open())
        LoadDynamicMenuFile(*fileName, true);
}

void TfrmMain::actXMenuSaveExecute() {
    if (const auto fileName = SaveDialog.Save())
        SaveDynamicMenuFile(*fileName);
}

void TfrmMain::actXMenuRevertExecute() {
    if (Confirmed(IDS_REVERT_MENU))
        LoadDynamicMenuFile(FormStorage.IniFileName, false);
}

// The model expands all that it loads.
void TfrmMain::LoadDynamicMenuFile(const std::string& fileName, bool modified) {
    tvXMenu.SetFocus();
    const ScopedHourglass hourglass;
    const Finally mark{[&] {
        // Loading clears the flag. An unreadable file leaves the menu as it was, unsaved changes and all.
        if (modified)
            FDynamicMenu.SetModified(true);
        UpdateActionCategory("Common");
    }};
    FDynamicMenu.LoadFromIni(TIniFile{fileName}, DynamicItemsSection);
}

// Saving a copy is no Apply.
void TfrmMain::SaveDynamicMenuFile(const std::string& fileName) {
    tvXMenu.SetFocus();
    const Finally mark{[this, modified = FDynamicMenu.GetModified()] {
        FDynamicMenu.SetModified(modified);
        UpdateActionCategory("Common");
    }};
    FDynamicMenu.SaveToIni(TIniFile{fileName}, DynamicItemsSection);
}

void TfrmMain::SetItemIcon(TDynamicMenuItem& item, const std::string& fileName, int index) {
    item.SetIconFile(fileName);
    item.SetIconIndex(index);
    tvXMenu.Invalidate(); // the model does not tell of an icon that failed to load
}

void TfrmMain::actXSelectIconExecute() {
    tvXMenu.SetFocus();
    TDynamicMenuItem& item = *FDynamicMenu.FocusedItem();
    TfrmSelectIcon picker;
    picker.SetFileName(item.IconFile());
    picker.SetIconIndex(item.IconIndex());
    if (picker.ShowModal() != mrOk)
        return;
    SetItemIcon(item, picker.GetFileName(), picker.IconIndex());
    mruIcons.Add(Format("%s, %d", picker.GetFileName(), picker.IconIndex()), picker.IconIndex());
}

void TfrmMain::actXRemoveIconExecute() {
    tvXMenu.SetFocus();
    SetItemIcon(*FDynamicMenu.FocusedItem(), "", -2); // -1 would be no change, and go unnoticed
}

void TfrmMain::mruIconsClick(const TMRUManager::TEntry& entry) {
    if (LoadRecentIcon(entry))
        return SetItemIcon(*FDynamicMenu.FocusedItem(), IconFileOf(entry), entry.UserData);
    mruIcons.Remove(entry.Text);
    ShowMessageBox(LoadStr(IDS_ICON_LOAD_FAILED), MB_OK | MB_ICONEXCLAMATION);
}

// Extracts the pictures once for each change of the list. Its third line gives way to a second column.
void TfrmMain::miReselectIconClick() {
    if (ilRecentIcons.Count() > 0)
        return;
    const ScopedHourglass hourglass;
    std::vector<TMenuItem>& items = miReselectIcon.Items;
    auto entry = mruIcons.Entries().begin();
    int lines = 0;
    for (auto item = items.begin(); item != items.end(); ++item) {
        if (item->Break == mbBarBreak)
            ++lines; // the third one, from an earlier opening that found no picture
        if (item->IsLine()) {
            if (++lines != 3)
                continue;
            item = items.erase(item);
            item->Break = mbBarBreak;
        }
        if (const TIcon icon = LoadRecentIcon(*entry++))
            item->ImageIndex = ilRecentIcons.AddIcon(icon.get());
    }
}
