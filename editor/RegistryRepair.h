// Repairing a broken entry of HKEY_CLASSES_ROOT, which always means deleting one key, or an
// extension's pointer to a missing type.
#pragma once

#include "base/Scope.h"
#include "model/RegistryBugs.h"

#include <optional>
#include <unordered_set>

// Key paths below HKEY_CLASSES_ROOT, in lower case.
using TKeySet = std::unordered_set<std::string>;

// The repairs of one press of Fix or Fix All. Whatever they must know of the whole of
// HKEY_CLASSES_ROOT is learnt at most once, in one walk, and only when a repair asks for it.
class TRegistryRepair : NonCopyable {
public:
    virtual ~TRegistryRepair() = default;

    // True when the entry is repaired; false when nothing may safely go. Raises when the registry
    // refuses.
    bool Repair(const TErroneousFileType& bug);

protected:
    // The types that the default value of an extension names, and those that another type's
    // CurVer names, as the registry compares names.
    struct TNamedTypes {
        std::unordered_set<std::wstring> ByExtension;
        std::unordered_set<std::wstring> ByCurVer;
        // False when an extension or a type could not be read, which might name any type.
        bool Complete = true;
    };

    // One walk of HKEY_CLASSES_ROOT.
    virtual TNamedTypes LearnNamedTypes();

private:
    struct TDeletion {
        std::string Key;
        bool OnlyDefaultValue = false; // else the key with all below it
    };

    // Whether an earlier repair of this press mended the entry too.
    bool IsRepairedAlready(const TErroneousFileType& bug) const;
    bool IsInUse(const std::string& type);
    std::optional<std::string> BadCurVerKey(const TErroneousFileType& bug);
    std::optional<TDeletion> ToDelete(const TErroneousFileType& bug);
    static std::optional<TDeletion> OrphanExtension(const TErroneousFileType& bug);

    std::optional<TNamedTypes> FNamed;
    TKeySet FDeleted;
};
