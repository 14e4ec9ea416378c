#include "model/StaticMenu.h"

#include "base/Files.h"
#include "base/Registry.h"

#include <map>

namespace {

const TRegistry Classes{HKEY_CLASSES_ROOT};

TRegistry CreateRequiredKey(const TRegistry& parent, const std::string& path) {
    TRegistry key = parent.CreateKey(path);
    if (!key)
        RaiseRegistryError();
    return key;
}

// One key, not a path; and the same one when the caption comes back from the INI file, on one line.
// The mark tells Quillon's verbs from those of other programs.
std::string VerbName(const std::string& caption) {
    std::string name = SingleLine(caption);
    for (size_t at; (at = FindFirstOf(name, "\\")) != name.npos;)
        name[at] = '/';
    return name + " (*)";
}

// The verbs that a save may write or delete, and the keys on their way, as they were before it.
class TVerbBackup {
public:
    void Keep(const std::string& path) {
        if (path.empty() || FVerbs.contains(path))
            return;
        const TRegistry verb = TRegistry{HKEY_CLASSES_ROOT, KEY_READ}.OpenKey(path);
        if (!verb && Classes.KeyExists(path))
            return; // unreadable, so no save can delete it either
        FVerbs.emplace(path, verb ? std::optional<TKeyCopy>{verb} : std::nullopt);
        for (size_t end = path.size();
             (end = FindLastOf(path.substr(0, end), "\\")) != 0 && end != path.npos;)
            FWays.emplace(path.substr(0, end), Classes.KeyExists(path.substr(0, end)));
    }

    // As far as it goes. A key that stays locked keeps what the save left in it, and the copy goes
    // on top of that. Answers whether everything is as it was.
    bool Restore() const {
        const TRegistry writable{HKEY_CLASSES_ROOT, KEY_READ | KEY_WRITE};
        for (const auto& [path, verb] : FVerbs) {
            Classes.DeleteKey(path);
            if (verb)
                verb->WriteTo(writable.CreateKey(path));
        }
        for (auto way = FWays.rbegin(); way != FWays.rend(); ++way) // a key after those below it
            if (!way->second)
                Classes.DeleteKeyIfEmpty(way->first);
            else if (!Classes.KeyExists(way->first))
                writable.CreateKey(way->first);
        return IsAsBefore();
    }

private:
    bool IsAsBefore() const {
        const TRegistry readable{HKEY_CLASSES_ROOT, KEY_READ};
        for (const auto& [path, verb] : FVerbs) {
            const TRegistry key = readable.OpenKey(path);
            if (verb ? !key || !verb->Matches(key) : Classes.KeyExists(path))
                return false;
        }
        return std::ranges::all_of(
            FWays, [](const auto& way) { return Classes.KeyExists(way.first) == way.second; });
    }

    std::map<std::string, std::optional<TKeyCopy>> FVerbs;
    std::map<std::string, bool> FWays; // whether the key existed
};

} // namespace

void TStoreInfo::DeleteKey() {
    if (!Stored())
        return;
    if (!Classes.DeleteKey(FKeyPath))
        RaiseRegistryError();
    Classes.DeleteKeyIfEmpty(FKeyPath.substr(0, FindLastOf(FKeyPath, "\\")));
    FKeyPath.clear();
}

// TStaticMenuItem

TStaticMenuItem::TStaticMenuItem() : TCustomMenuItem{std::make_unique<TStaticMenuItems>()} {}

std::string TStaticMenuItem::KeyPath() const {
    // Without a type the path would name a key that is not ours.
    const TCustomFileTypeCategory* category = Category();
    if (!category || category->Key().empty())
        throw Exception{LoadStr(IDS_NO_FILE_TYPES)};
    return Format("\\%s\\shell\\%s", category->Key(), VerbName(Caption()));
}

bool TStaticMenuItem::KeyExists() const {
    return Classes.KeyExists(KeyPath());
}

std::unique_ptr<TTreeItem> TStaticMenuItem::NewOfSameClass() const {
    return std::make_unique<TStaticMenuItem>();
}

// Unquoted, "C:\My Tools\a.exe" would start "C:\My.exe" if there is one. Text that names no file
// may be a program with arguments, and stays as it is.
std::string TStaticMenuItem::Command() const {
    const std::string& program = Application();
    const bool needsQuotes =
        program.find(' ') != program.npos && program.find('"') == program.npos && FileExists(program);
    return Format(needsQuotes ? "\"%s\" %s" : "%s %s", program, Parameters());
}

void TStaticMenuItem::WriteToRegistry() {
    if (!Checked())
        return;
    const TRegistry verb = CreateRequiredKey(Classes, KeyPath());
    SetStored(); // at once, so that a half-written verb is cleared away too
    verb.WriteString("", Caption());
    CreateRequiredKey(verb, "command").WriteString("", Command());
}

void TStaticMenuItem::AdoptOrRestoreVerb() {
    if (Checked() && KeyExists())
        SetStored();
    else
        WriteToRegistry();
}

// The collections

TFileTypeCategory::TFileTypeCategory(TFileTypes* types, const TFileType& type)
    : TCustomFileTypeCategory{std::make_unique<TStaticMenuItems>(), types, type} {}

std::unique_ptr<TCustomMenuItem> TStaticMenuItems::NewItem() const {
    return std::make_unique<TStaticMenuItem>();
}

std::unique_ptr<TCustomFileTypeCategory> TStaticMenuItems::NewCategory(TFileTypes* types,
                                                                       const TFileType& type) const {
    return std::make_unique<TFileTypeCategory>(types, type);
}

// TStaticMenu

TStaticMenu::TStaticMenu(TFileTypes* types) : TCustomMenu{std::make_unique<TStaticMenuItems>(), types} {}

void TStaticMenu::DoDeleting(TTreeItem& item) {
    TCustomMenu::DoDeleting(item);
    if (const auto* verb = dynamic_cast<TStaticMenuItem*>(&item))
        QueueDeletion(*verb);
}

void TStaticMenu::QueueDeletion(const TStaticMenuItem& item) {
    if (item.FStoreInfo.Stored())
        FDeletedKeys.push_back(item.FStoreInfo);
}

// The verb of an item that had to go to another type is not written at once: it would show for other
// files than the user chose, though nothing but the log tells so.
void TStaticMenu::ReadItems(const TIniSection& section) {
    std::vector<TStaticMenuItem*> inTheirTypes;
    const int count = std::max(section.ReadInteger("Count", 0), 0);
    for (const int number : section.Numbers("FileType", 0, count - 1)) {
        const TItemKeys key{number};
        const std::string typeKey = section.ReadString(key("FileType"));
        if (typeKey.empty())
            continue;

        auto& item = static_cast<TStaticMenuItem&>(ItemsOfType(typeKey).AddMenuItem());
        item.SetApplication(section.ReadString(key("Application")));
        item.SetParameters(section.ReadString(key("Parameters")));
        item.SetCaption(section.ReadString(key("Caption")));
        item.SetChecked(ValidChecked(section.ReadInteger(key("Checked"), 0)));
        if (item.GetFileType() == FileTypes()->FindByKey(typeKey))
            inTheirTypes.push_back(&item);
    }
    RestoreVerbs(inTheirTypes);
}

TIniValues TStaticMenu::WriteItems() {
    TIniValues values;
    int count = 0;
    for (const TStaticMenuItem* item : AllItems()) {
        const TItemKeys key{count++};
        values.AddString(key("Application"), item->Application());
        values.AddString(key("Parameters"), item->Parameters());
        values.AddString(key("Caption"), item->Caption());
        values.AddInteger(key("Checked"), item->Checked());
        values.AddString(key("FileType"), item->Category()->Key());
    }
    values.AddInteger("Count", count);
    return values;
}

// Else a session closed without saving would leave verbs that the section does not list, and that
// the cleanup page does not show either.
void TStaticMenu::WriteSection(const TIniFile& ini, std::string_view section) {
    const std::vector<TStaticMenuItem*> items = AllItems();
    std::vector<TStoreInfo> stored;
    TVerbBackup backup;
    for (const TStaticMenuItem* item : items) {
        stored.push_back(item->FStoreInfo);
        backup.Keep(item->FStoreInfo.KeyPath());
        if (item->Checked())
            backup.Keep(item->KeyPath());
    }
    for (const TStoreInfo& deleted : FDeletedKeys)
        backup.Keep(deleted.KeyPath());
    const std::vector<TStoreInfo> deletedKeys = FDeletedKeys;

    try {
        ApplyToRegistry();
        TCustomMenu::WriteSection(ini, section);
    } catch (...) {
        const bool restored = backup.Restore();
        for (size_t at = 0; at < items.size(); ++at)
            items[at]->FStoreInfo = stored[at];
        FDeletedKeys = deletedKeys;
        if (!restored)
            RaiseAgainWithLine(LoadStr(IDS_VERBS_NOT_RESTORED));
        throw;
    }
}

std::vector<TStaticMenuItem*> TStaticMenu::AllItems() const {
    std::vector<TStaticMenuItem*> items;
    for (const TTreeItem& category : Categories().Items())
        for (TStaticMenuItem& item : category.Children().Items<TStaticMenuItem>())
            items.push_back(&item);
    return items;
}

// All deletions come first: a key that one item has left may be another one's now.
void TStaticMenu::ApplyToRegistry() {
    const std::vector<TStaticMenuItem*> items = AllItems();
    for (TStaticMenuItem* item : items)
        item->DeleteStoredKey();
    FlushDeletions();
    for (TStaticMenuItem* item : items)
        item->WriteToRegistry();
}

void TStaticMenu::FlushDeletions() {
    for (; !FDeletedKeys.empty(); FDeletedKeys.pop_back())
        FDeletedKeys.back().DeleteKey();
}

// One verb that cannot be written does not keep the others from being restored.
void TStaticMenu::RestoreVerbs(const std::vector<TStaticMenuItem*>& items) {
    std::exception_ptr firstError;
    for (TStaticMenuItem* item : items) {
        try {
            item->AdoptOrRestoreVerb();
        } catch (const Exception&) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}
