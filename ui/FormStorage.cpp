#include "ui/FormStorage.h"

#include "base/Format.h"
#include "base/Strings.h"

namespace {

// Whether enough of the title bar shows to drag the window by.
bool IsWithinReach(const TBounds& bounds) {
    constexpr int Grip = 40;
    const RECT title{bounds.Left + Grip, bounds.Top, bounds.Left + bounds.Width - Grip,
                     bounds.Top + Grip / 4};

    // Windows 95 has one screen, and no function for several.
    using TMonitorFromRect = HANDLE WINAPI(const RECT*, DWORD);
    if (auto* monitorFromRect = FindExport<TMonitorFromRect>(GetModuleHandleA("user32"), "MonitorFromRect"))
        return monitorFromRect(&title, 0) != nullptr;
    RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return IntersectRect(&screen, &screen, &title);
}

std::string WithoutAccessKey(std::string caption) {
    for (size_t at = 0; (at = caption.find('&', at)) != caption.npos; at += 2)
        caption.insert(at, 1, '&');
    return caption;
}

} // namespace

void TFormStorage::RestorePlacement() {
    const TIniFile ini{IniFileName};
    const TIniSection section = ini.ReadSection(IniSection);
    TBounds bounds = FForm.Bounds();
    bounds.Left = static_cast<short>(section.ReadInteger("Left", bounds.Left));
    bounds.Top = static_cast<short>(section.ReadInteger("Top", bounds.Top));
    if (IsWithinReach(bounds))
        FForm.SetBounds(bounds);

    for (TMRUManager* list : FLists)
        list->Load(ini);
}

void TFormStorage::SavePlacement() const {
    const TIniFile ini{IniFileName};
    TIniValues values;
    values.AddInteger("Left", FForm.Bounds().Left);
    values.AddInteger("Top", FForm.Bounds().Top);
    ini.UpdateSection(IniSection, values);

    for (const TMRUManager* list : FLists)
        list->Save(ini);
}

TMRUManager::TMRUManager(TFormStorage& storage, const std::string& name, size_t capacity, TMenuItem& subMenu,
                         size_t separatorSize, std::function<std::string(std::string_view)> captionOf)
    : FSection{storage.IniSection + '\\' + name}, FCapacity{capacity}, FSubMenu{subMenu},
      FSeparatorSize{separatorSize}, FCaptionOf{std::move(captionOf)} {
    storage.FLists.push_back(this);
    Changed();
}

void TMRUManager::Add(const std::string& text, int userData) {
    std::erase_if(FEntries, [&](const TEntry& entry) { return AnsiCompareText(entry.Text, text) == 0; });
    FEntries.insert(FEntries.begin(), {text, userData});
    if (FEntries.size() > FCapacity)
        FEntries.pop_back();
    Changed();
}

void TMRUManager::Remove(const std::string& text) {
    std::erase_if(FEntries, [&](const TEntry& entry) { return entry.Text == text; });
    Changed();
}

void TMRUManager::Load(const TIniFile& ini) {
    const TIniSection section = ini.ReadSection(FSection);
    FEntries.clear();
    for (size_t i = 0; i < FCapacity; ++i)
        if (std::string text = section.ReadString(Format("Item_%d", i)); !text.empty())
            FEntries.push_back({std::move(text), section.ReadInteger(Format("User_%d", i), 0)});
    Changed();
}

void TMRUManager::Save(const TIniFile& ini) const {
    TIniValues values;
    for (size_t i = 0; i < FEntries.size(); ++i) {
        values.AddString(Format("Item_%d", i), FEntries[i].Text);
        if (FEntries[i].UserData != 0)
            values.AddInteger(Format("User_%d", i), FEntries[i].UserData);
    }
    ini.ReplaceSection(FSection, values);
}

void TMRUManager::Changed() {
    FSubMenu.Items.clear();
    for (size_t i = 0; i < FEntries.size(); ++i) {
        if (i > 0 && i % FSeparatorSize == 0)
            FSubMenu.Items.push_back(TMenuItem::Line());
        TMenuItem& item = FSubMenu.Items.emplace_back(WithoutAccessKey(FCaptionOf(FEntries[i].Text)));
        item.OnClick = [this, entry = FEntries[i]] { OnClick(entry); };
    }
    FSubMenu.Enabled = !FEntries.empty();
    OnChange();
}
