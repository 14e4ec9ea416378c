// The broken entries that a scan of the file types finds, and the error that ends registry work.
#pragma once

#include "base/Exception.h"
#include "base/Strings.h"
#include "resources/StringIds.h"

enum TFileTypeBugKind {
    //                    KeyName              Extra
    bkOrphanExtension, // the extension        the missing type
    bkBadCurVer,       // the type's key       its CurVer
    bkBadValueType,    // the path of the key  the value's name
    bkMissingIcon,     // the type's key       its description
};

struct TErroneousFileType {
    TFileTypeBugKind Kind;
    std::string KeyName;
    std::string Extra;
    std::string Message;
    bool Fixed = false;
};

// In the order in which they were found.
using TBugList = std::vector<TErroneousFileType>;

[[noreturn]] inline void RaiseRegistryError() {
    throw Exception{LoadStr(IDS_REGISTRY_ERROR)};
}
