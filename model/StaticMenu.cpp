#include "model/StaticMenu.h"

#include "base/Files.h"
#include "base/Registry.h"

#include <map>
#include <unordered_map>

namespace {

const TRegistry Classes{HKEY_CLASSES_ROOT};
// All that writing a verb takes.
constexpr REGSAM VerbAccess = KEY_READ | KEY_WRITE;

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

std::string ParentPath(const std::string& path) {
    return path.substr(0, FindLastOf(path, "\\"));
}

bool Allows(const std::string& path, REGSAM access) {
    return static_cast<bool>(TRegistry{HKEY_CLASSES_ROOT, access}.OpenKey(path));
}

// A key goes only where it can be made again, so that a save that fails later can put it back.
bool MayDelete(const std::string& path) {
    return Classes.MayDeleteKey(path) && Allows(ParentPath(path), KEY_CREATE_SUB_KEY);
}

// Whether the key, and those missing on the way to it, could be made.
bool MayCreate(const std::string& path) {
    std::string parent = ParentPath(path);
    while (!parent.empty() && !Classes.KeyExists(parent))
        parent = ParentPath(parent);
    return Allows(parent, KEY_CREATE_SUB_KEY);
}

struct TVerb {
    std::string Caption;
    std::string Command;
};

void WriteVerb(const std::string& path, const TVerb& verb) {
    const TRegistry key = CreateRequiredKey(TRegistry{HKEY_CLASSES_ROOT, VerbAccess}, path);
    key.WriteString("", verb.Caption);
    CreateRequiredKey(key, "command").WriteString("", verb.Command);
}

bool HoldsJust(const TRegistry& key, const std::string& defaultValue, DWORD subkeys) {
    const auto counts = key.Counts();
    try {
        return counts && counts->SubKeys == subkeys && counts->Values == 1 && key.ValueType() == REG_SZ &&
               key.ReadString() == defaultValue;
    } catch (const ERegistryException&) {
        return false;
    }
}

// Just what writing the verb would make of it.
bool HoldsJust(const std::string& path, const TVerb& verb) {
    const TRegistry key = TRegistry{HKEY_CLASSES_ROOT, KEY_READ}.OpenKey(path);
    const TRegistry command = key.OpenKey("command");
    return command && HoldsJust(key, verb.Caption, 1) && HoldsJust(command, verb.Command, 0);
}

// What a save makes of each verb key that it touches, decided and checked before anything changes:
// a verb that is already as it should be stays untouched, also in a type that refuses writes, and a
// change that the registry would refuse fails with the registry as it was.
class TVerbPlan {
public:
    // Of several writes to one key the last wins, as it would in the registry.
    void Write(const std::string& path, TVerb verb) { Step(path).Target = std::move(verb); }
    // A key that an earlier save wrote. It goes, unless it is written again.
    void Forget(const std::string& path) {
        if (!path.empty())
            Step(path).Stale = true;
    }

    // The keys that are written again go first and the others last, so that one item may take a
    // key that another has left, and a shell key is not emptied on the way.
    void CarryOut() {
        for (TStep& step : FSteps)
            step.Action = ActionOf(step);
        if (!std::ranges::all_of(FSteps, IsAllowed))
            RaiseRegistryError();
        for (const TStep& step : FSteps)
            if (step.Action == TAction::Rewrite && !Classes.DeleteKey(step.Path))
                RaiseRegistryError();
        for (const TStep& step : FSteps)
            if (step.Action == TAction::Rewrite || step.Action == TAction::WriteOver)
                WriteVerb(step.Path, *step.Target);
        for (const TStep& step : FSteps)
            if (step.Action == TAction::Remove)
                Remove(step.Path);
    }

private:
    enum class TAction { Keep, Rewrite, WriteOver, Remove };

    struct TStep {
        std::string Path;
        std::optional<TVerb> Target;
        bool Stale = false;
        TAction Action = TAction::Keep;
    };

    TStep& Step(const std::string& path) {
        const auto [at, added] = FIndex.try_emplace(AnsiLowerCase(path), FSteps.size());
        if (added)
            FSteps.push_back({path});
        return FSteps[at->second];
    }

    // A verb of ours is written afresh, so that nothing stays of what it held before.
    static TAction ActionOf(const TStep& step) {
        if (!step.Target)
            return TAction::Remove;
        if (HoldsJust(step.Path, *step.Target))
            return TAction::Keep;
        return step.Stale && Classes.KeyExists(step.Path) ? TAction::Rewrite : TAction::WriteOver;
    }

    static bool IsAllowed(const TStep& step) {
        const std::string command = step.Path + "\\command";
        switch (step.Action) {
        case TAction::Rewrite: // the key that is deleted is made again where it was
            return MayDelete(step.Path);
        case TAction::WriteOver:
            return Classes.KeyExists(step.Path)
                       ? Allows(step.Path, VerbAccess) &&
                             (!Classes.KeyExists(command) || Allows(command, VerbAccess))
                       : MayCreate(step.Path);
        case TAction::Remove:
            return !Classes.KeyExists(step.Path) || MayDelete(step.Path);
        default:
            return true;
        }
    }

    // With its shell key, if that holds nothing else and could be made again.
    static void Remove(const std::string& path) {
        if (!Classes.DeleteKey(path))
            RaiseRegistryError();
        const std::string shell = ParentPath(path);
        if (Allows(ParentPath(shell), KEY_CREATE_SUB_KEY))
            Classes.DeleteKeyIfEmpty(shell);
    }

    std::vector<TStep> FSteps; // in the order of the items
    std::unordered_map<std::string, size_t> FIndex;
};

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

    // As far as it goes, and only where the save changed something. A key that stays locked keeps
    // what the save left in it, and the copy goes on top of that. Answers whether everything is as it was.
    bool Restore() const {
        const TRegistry writable{HKEY_CLASSES_ROOT, KEY_READ | KEY_WRITE};
        for (const auto& [path, verb] : FVerbs) {
            if (IsAsBefore(path, verb))
                continue;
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
    static bool IsAsBefore(const std::string& path, const std::optional<TKeyCopy>& verb) {
        const TRegistry key = TRegistry{HKEY_CLASSES_ROOT, KEY_READ}.OpenKey(path);
        return verb ? key && verb->Matches(key) : !Classes.KeyExists(path);
    }

    bool IsAsBefore() const {
        return std::ranges::all_of(FVerbs,
                                   [](const auto& verb) { return IsAsBefore(verb.first, verb.second); }) &&
               std::ranges::all_of(
                   FWays, [](const auto& way) { return Classes.KeyExists(way.first) == way.second; });
    }

    std::map<std::string, std::optional<TKeyCopy>> FVerbs;
    std::map<std::string, bool> FWays; // whether the key existed
};

} // namespace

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
    SetStored(); // at once, so that a half-written verb is cleared away too
    WriteVerb(KeyPath(), {Caption(), Command()});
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

void TStaticMenu::ApplyToRegistry() {
    const std::vector<TStaticMenuItem*> items = AllItems();
    TVerbPlan plan;
    for (TStaticMenuItem* item : items)
        if (item->Checked())
            plan.Write(item->KeyPath(), {item->Caption(), item->Command()});
    for (TStaticMenuItem* item : items)
        plan.Forget(item->FStoreInfo.KeyPath());
    for (const TStoreInfo& deleted : FDeletedKeys)
        plan.Forget(deleted.KeyPath());
    plan.CarryOut();

    for (TStaticMenuItem* item : items)
        item->Checked() ? item->SetStored() : item->FStoreInfo.Clear();
    FDeletedKeys.clear();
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
