// The scan may be hours old, and a program installed since may have put an entry right. So a key
// goes only if it is still broken in the way that the user was told.
#include "editor/RegistryRepair.h"

#include "base/Platform.h"
#include "base/Registry.h"
#include "editor/ComUtils.h"
#include "model/FileIcons.h"

namespace {

const TRegistry Classes{HKEY_CLASSES_ROOT, KEY_READ};

// In a path, anything else would lead to another key than the one meant. Windows NT counts a
// path's length in 16 bits, so a huge one may be cut short.
bool IsOneKeyName(const std::string& name) {
    return !name.empty() && name.size() < 2 * MAX_PATH && FindFirstOf(name, "\\") == name.npos;
}

std::string DefaultValue(const std::string& path) {
    return Classes.OpenKey(path).ReadString();
}

// A type's name as the registry compares names, without regard to case. On Windows NT that is
// in UTF-16, where a name that the code page cannot spell may still match one that it can.
std::wstring Folded(std::wstring name) {
    if (!IsWindowsNT())
        return ToWide(AnsiLowerCase(FromWide(name)));
    CharUpperBuffW(name.data(), name.size());
    return name;
}

// The type that a key's default value names. A value that is no string names none; nothing when
// the key or its value cannot be read.
std::optional<std::wstring> NamedType(const TRegistry& key) {
    if (!key)
        return std::nullopt;
    try {
        return Folded(key.ReadWideString());
    } catch (const ERegistryTypeError&) {
        return std::wstring{};
    } catch (const ERegistryException&) {
        return std::nullopt;
    }
}

// The key of the class that a type's CLSID subkey names; nothing for a name that is no class id.
std::optional<std::string> ClassKeyOf(const std::string& type) {
    const std::string classId = DefaultValue(type + "\\CLSID");
    return IsOneKeyName(classId) ? std::optional{"CLSID\\" + classId} : std::nullopt;
}

// Such a type is the program id by which COM finds a class that works.
bool NamesRegisteredClass(const std::string& type) {
    const auto classKey = ClassKeyOf(type);
    return classKey && Classes.KeyExists(*classKey);
}

// Its verbs, its icon, its shell extensions: anything but the broken pointer and a class id. So is
// a key whose name the code page cannot spell.
bool HoldsMoreThanAVersion(const std::string& type) {
    return std::ranges::any_of(Classes.OpenKey(type).SubKeys(), [](const TKeyName& key) {
        const auto name = key.Ansi();
        return !name || (!SameText(*name, "CurVer") && !SameText(*name, "CLSID"));
    });
}

// An icon's location as the scan reads it: nothing when the key does not open. A value that is
// no string counts as empty, one that the code page cannot spell as an icon that exists.
std::optional<std::string> IconLocation(const std::string& path) {
    const TRegistry key = Classes.OpenKey(path);
    if (!key)
        return std::nullopt;
    try {
        return key.ReadExactString().value_or(UnknownFileIcon);
    } catch (const ERegistryException&) {
        return std::string{};
    }
}

// The DefaultIcon key from which the scan took the type's icon, in the scan's own order. Nothing
// where the icon came from elsewhere: from the table of predefined types, or from a class's server
// key, which names the file that the class runs in.
std::optional<std::string> IconKeyOf(const std::string& type) {
    const std::string own = type + "\\DefaultIcon";
    const auto location = IconLocation(own);
    if (location && !location->empty())
        return own;
    if (!location && IsPredefinedKey(type))
        return std::nullopt;
    const auto classKey = ClassKeyOf(type);
    if (!classKey)
        return std::nullopt;
    const std::string classIcon = *classKey + "\\DefaultIcon";
    return Classes.OpenKey(classIcon) ? std::optional{classIcon} : std::nullopt;
}

// Where the scan takes a type's icon from, as it would with the keys of `gone` deleted.
struct TIconSource {
    std::optional<std::string> Key; // nothing for the table of predefined types, or for no icon
    bool FromServer = false;
    bool PassedGone = false; // a key of `gone` came first, and would have given the icon
};

TIconSource IconSourceOf(const std::string& type, const TKeySet& gone) {
    TIconSource source;
    const auto location = [&](const std::string& path) -> std::optional<std::string> {
        if (gone.contains(AnsiLowerCase(path))) {
            source.PassedGone = true;
            return std::nullopt;
        }
        return IconLocation(path);
    };
    const std::string own = type + "\\DefaultIcon";
    const auto ownLocation = location(own);
    if (ownLocation && !ownLocation->empty())
        source.Key = own;
    if (source.Key || (!ownLocation && IsPredefinedKey(type)))
        return source;

    const TRegistry classId = Classes.OpenKey(type + "\\CLSID");
    if (!classId)
        return source;
    std::string classKey = "CLSID\\";
    try {
        classKey += classId.ReadExactString().value_or("");
    } catch (const ERegistryException&) { // the scan reads such a class id as empty
    }
    for (const std::string subkey : {"\\DefaultIcon", "\\InProcServer32", "\\LocalServer32"})
        if (location(classKey + subkey)) {
            source.Key = classKey + subkey;
            source.FromServer = subkey != "\\DefaultIcon";
            break;
        }
    return source;
}

// As the icon loader judges a location, which a server key gives as the scan reads it.
bool NamesMissingIcon(const TIconSource& source) {
    std::string location = source.Key ? IconLocation(*source.Key).value_or("") : "";
    if (source.FromServer)
        location = ServerIconLocation(location);
    return !location.empty() && IsIconFileMissing(location);
}

std::optional<std::string> MissingIconKey(const TErroneousFileType& bug) {
    const auto key = IconKeyOf(bug.KeyName);
    if (!NamesMissingIcon({key}))
        return std::nullopt;
    // Then the scan would take the icon from the file that the class runs in. Were that missing
    // too, the deletion would mend nothing, and the entry would come back.
    const TIconSource next = IconSourceOf(bug.KeyName, {AnsiLowerCase(*key)});
    return next.FromServer && NamesMissingIcon(next) ? std::nullopt : key;
}

} // namespace

bool TRegistryRepair::Repair(const TErroneousFileType& bug) {
    const auto deletion = ToDelete(bug);
    if (!deletion)
        return IsRepairedAlready(bug);
    const bool deleted =
        deletion->OnlyDefaultValue
            ? TRegistry{HKEY_CLASSES_ROOT, KEY_SET_VALUE}.OpenKey(deletion->Key).DeleteValue("")
            : Classes.DeleteKey(deletion->Key);
    if (!deleted)
        RaiseRegistryError();
    if (!deletion->OnlyDefaultValue)
        FDeleted.insert(AnsiLowerCase(deletion->Key));
    return true;
}

// Its icon came from a key that this press deleted, and the scan would not list it again. Types
// that share a class share its icon, so deleting the class's DefaultIcon for one mends them all.
bool TRegistryRepair::IsRepairedAlready(const TErroneousFileType& bug) const {
    return bug.Kind == bkMissingIcon && IsOneKeyName(bug.KeyName) &&
           IconSourceOf(bug.KeyName, FDeleted).PassedGone && !NamesMissingIcon(IconSourceOf(bug.KeyName, {}));
}

// Every key counts, also one whose name the code page cannot spell: any of them may name a type.
TRegistryRepair::TNamedTypes TRegistryRepair::LearnNamedTypes() {
    TNamedTypes named;
    for (const TKeyName& key : Classes.SubKeys()) {
        const std::wstring name = key.Wide();
        const bool extension = name.starts_with(L'.');
        if (!extension && name == L"CLSID") // what the scan takes for no file type
            continue;
        // Opened directly, a CurVer that is not there tells itself apart from one that may not be read.
        const TRegistry source = Classes.OpenKey(key, extension ? "" : "CurVer");
        const auto type =
            !extension && source.IsMissing() ? std::optional{std::wstring{}} : NamedType(source);
        if (!type)
            return {.Complete = false};
        if (type->empty())
            continue;
        if (extension)
            named.ByExtension.insert(*type);
        else if (*type != Folded(name)) // a type that names itself does not keep itself in use
            named.ByCurVer.insert(*type);
    }
    return named;
}

// Files of the type still open with it, or through an older version that names it; only the
// pointer to a missing version is wrong.
bool TRegistryRepair::IsInUse(const std::string& type) {
    if (NamesRegisteredClass(type) || HoldsMoreThanAVersion(type))
        return true;
    if (!FNamed)
        FNamed = LearnNamedTypes();
    const std::wstring name = Folded(ToWide(type));
    return !FNamed->Complete || FNamed->ByExtension.contains(name) || FNamed->ByCurVer.contains(name);
}

std::optional<std::string> TRegistryRepair::BadCurVerKey(const TErroneousFileType& bug) {
    const std::string curVer = bug.KeyName + "\\CurVer";
    const bool kept = IsPredefinedKey(bug.KeyName) || IsSharedClassKey(bug.KeyName) || IsInUse(bug.KeyName);
    const std::string& key = kept ? curVer : bug.KeyName;

    const bool namesItself = AnsiLowerCase(bug.Extra) == AnsiLowerCase(bug.KeyName);
    const std::string missing = namesItself ? bug.KeyName + "\\CLSID" : bug.Extra;
    const bool broken = DefaultValue(curVer) == bug.Extra && !Classes.KeyExists(missing);
    return broken || !Classes.KeyExists(key) ? std::optional{key} : std::nullopt;
}

// An extension that holds more than the pointer, such as its Open With list, its MIME type or
// what New makes, loses only the pointer, and then names no type.
std::optional<TRegistryRepair::TDeletion> TRegistryRepair::OrphanExtension(const TErroneousFileType& bug) {
    if (!bug.KeyName.starts_with('.'))
        return std::nullopt;
    const TRegistry key = Classes.OpenKey(bug.KeyName);
    if (!Classes.KeyExists(bug.KeyName))
        return TDeletion{bug.KeyName};
    if (key.ReadString() != bug.Extra || Classes.KeyExists(bug.Extra))
        return std::nullopt;
    return TDeletion{bug.KeyName, key.HoldsMoreThanDefaultValue()};
}

std::optional<TRegistryRepair::TDeletion> TRegistryRepair::ToDelete(const TErroneousFileType& bug) {
    if (!IsOneKeyName(bug.KeyName))
        return std::nullopt;
    std::optional<std::string> key;
    switch (bug.Kind) {
    case bkOrphanExtension:
        return OrphanExtension(bug);
    case bkBadCurVer:
        key = BadCurVerKey(bug);
        break;
    case bkMissingIcon:
        key = MissingIconKey(bug);
        break;
    default:
        break;
    }
    return key ? std::optional{TDeletion{*key}} : std::nullopt;
}
