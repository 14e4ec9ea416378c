// TFileTypes::LoadFromRegistry: the scan of HKEY_CLASSES_ROOT.
#include "base/Registry.h"
#include "model/FileIcons.h"
#include "model/FileTypes.h"

#include <iterator>
#include <optional>

namespace {

const TRegistry Classes{HKEY_CLASSES_ROOT, KEY_READ};

bool IsClassKeyName(const std::string& name) {
    return !name.empty() && !name.starts_with('.') && name != "CLSID";
}

// Whatever is recorded as a bug here may be deleted on the user's word, so a key that exists is
// never called missing. One that may not be read is left out, and the scan goes on without it.
class TScan {
public:
    TScan(TFileTypes& types, TBugList& bugs) : FTypes{types}, FBugs{bugs} {}

    // Whether every key could be read.
    bool Run(const std::function<void(const TFileType&)>& onTypeRead) {
        AddPredefinedTypes();
        TAdvStringList names{Classes.KeyNames()};
        names.Sort();

        for (const std::string& name : names)
            if (IsClassKeyName(name))
                if (const TFileType* type = ReadClassKey(name))
                    onTypeRead(*type);
        for (const std::string& name : names)
            if (name.starts_with('.'))
                ReadExtension(name);
        for (TFileType& type : FTypes.Items())
            if (!type.CurVer.empty())
                FollowCurVer(type);

        // The types that were merged into others have no extensions left either.
        FTypes.DeleteIf([](const TFileType& type) { return !type.Predefined && type.Extensions.empty(); });
        return FComplete;
    }

    // Null when the key does not open.
    TFileType* ReadClassKey(const std::string& name) {
        const TRegistry key = Classes.OpenKey(name);
        if (!key) {
            FComplete = false;
            return nullptr;
        }
        const std::string description = ReadStringValue(name, [&] { return key.ReadString(); });
        TFileType* predefined = FTypes.FindByKey(name);
        TFileType& type = predefined ? *predefined : FTypes.Add(name);
        if (!description.empty())
            type.Description = description;
        type.CurVer = ReadName(name + "\\CurVer").value_or("");

        if (const std::string icon =
                ReadName(name + "\\DefaultIcon", UnknownFileIcon).value_or(type.IconLocation);
            !icon.empty())
            type.IconLocation = icon;
        else if (const auto classIcon = ReadClassIcon(name))
            type.IconLocation = *classIcon;
        return &type;
    }

private:
    void AddPredefinedTypes() {
        for (const TPredefinedFileType& row : PredefinedFileTypes()) {
            TFileType& type = FTypes.Add(row.Key);
            type.Description = row.Description;
            type.IconLocation = row.IconLocation;
            type.Predefined = true;
            type.PredefinedType = row.Type;
        }
    }

    std::optional<std::string> ReadClassIcon(const std::string& typeKey) {
        if (const auto classId = ReadName(typeKey + "\\CLSID"))
            for (const std::string subkey : {"\\DefaultIcon", "\\InProcServer32", "\\LocalServer32"})
                if (auto location = ReadName("CLSID\\" + *classId + subkey, UnknownFileIcon))
                    return subkey == "\\DefaultIcon" ? *location : ServerIconLocation(*location);
        return std::nullopt;
    }

    void ReadExtension(const std::string& extension) {
        const TRegistry key = Classes.OpenKey(extension);
        if (!key) {
            FComplete = false;
            return;
        }
        const std::string typeKey = ReadName(key, extension);
        if (TFileType* type = FTypes.FindByKey(typeKey))
            type->Extensions.push_back(extension);
        else if (!typeKey.empty() && !typeKey.starts_with("CLSID\\") && !Classes.KeyExists(typeKey))
            FBugs.push_back({bkOrphanExtension, extension, typeKey,
                             Format(LoadStr(IDS_BUG_ORPHAN_EXTENSION), extension, typeKey)});
    }

    void FollowCurVer(TFileType& type) {
        TFileType* current = FTypes.FindByKey(type.CurVer);
        if (!current) {
            if (!Classes.KeyExists(type.CurVer))
                AddCurVerBug(type, IDS_BUG_MISSING_CURVER);
        } else if (current == &type) {
            if (const TRegistry key = Classes.OpenKey(type.CurVer); !key)
                FComplete = false;
            else if (!key.KeyExists("CLSID"))
                AddCurVerBug(type, IDS_BUG_RECURRENT_CURVER);
        } else if (!type.Predefined) {
            Merge(type, Survivor(*current));
        }
    }

    TFileType& Survivor(TFileType& type) const {
        TFileType* survivor = &type;
        while (FMergedInto.contains(survivor))
            survivor = FMergedInto.at(survivor);
        return *survivor;
    }

    void Merge(TFileType& type, TFileType& into) {
        if (&into == &type) // the versions name each other in a circle
            return;
        std::ranges::move(type.Extensions, std::back_inserter(into.Extensions));
        type.Extensions = TStrings{};
        FMergedInto[&type] = &into;
    }

    void AddCurVerBug(const TFileType& type, UINT message) {
        FBugs.push_back({bkBadCurVer, type.Key, type.CurVer,
                         Format(LoadStr(message), type.Key, type.Description, type.CurVer)});
    }

    // A default value that names a key or a file. One that the code page cannot spell would be
    // taken for another or called missing, so `standIn` takes its place.
    std::string ReadName(const TRegistry& key, const std::string& path, const char* standIn = "") {
        return ReadStringValue(path, [&] { return key.ReadExactString().value_or(standIn); });
    }

    // Nothing when the key does not open.
    std::optional<std::string> ReadName(const std::string& path, const char* standIn = "") {
        const TRegistry key = Classes.OpenKey(path);
        return key ? std::optional{ReadName(key, path, standIn)} : std::nullopt;
    }

    std::string ReadStringValue(const std::string& path, const std::function<std::string()>& read) {
        try {
            return read();
        } catch (const ERegistryException&) {
            FBugs.push_back({bkBadValueType, path, "", Format(LoadStr(IDS_BUG_VALUE_TYPE), "", path)});
            return {};
        }
    }

    TFileTypes& FTypes;
    TBugList& FBugs;
    std::unordered_map<const TFileType*, TFileType*> FMergedInto;
    bool FComplete = true;
};

} // namespace

bool TFileTypes::LoadFromRegistry(TBugList& bugs) {
    const Finally announce{[this] { Notify(&TFileTypeLink::DoRefresh); }};
    const ScopedValue loading{FLoading, true};
    const auto updating = ScopedUpdate(*this);
    bugs.clear();
    Clear();
    SetSorted(false);
    const Finally sort{[this] { SetSorted(true); }};
    // Also when the scan broke off: a type that it did not reach has not vanished.
    const Finally keep{[this] { KeepFollowedTypes(); }};

    return TScan{*this, bugs}.Run(
        [this](const TFileType& type) { Deliver([&](TFileTypeLink& link) { link.OnRefreshItem(type); }); });
}

TFileType* TFileTypes::FindOrKeep(const std::string& key) {
    if (TFileType* type = FindByKey(key))
        return type;
    // A verb of such a type goes below its key, so the key must be one that a scan could list.
    if (!IsClassKeyName(key) || IsSharedClassKey(key) || FindFirstOf(key, "\\") != key.npos ||
        !Classes.KeyExists(key))
        return nullptr;
    const auto updating = ScopedUpdate(*this); // its notice comes when the type is whole
    TBugList unlisted;                         // the bug list holds what the scan found
    TFileType* read = TScan{*this, unlisted}.ReadClassKey(key);
    return read ? read : &Add(key);
}

void TFileTypes::EndKeeping() {
    if (--FKeeping == 0 && std::exchange(FChangedWhileKeeping, false))
        Changed();
}

// Were the links of a type that the scan did not list told that it vanished, their menu items would
// pass to another type for good.
void TFileTypes::KeepFollowedTypes() {
    Deliver([this](const TFileTypeLink& link) {
        if (!link.Key().empty())
            FindOrKeep(link.Key());
    });
}
