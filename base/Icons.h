// The icons inside programs, libraries and icon files.
#pragma once

#include "base/Handles.h"

#include <optional>
#include <string>

struct TIconPair {
    TIcon Large;
    TIcon Small; // either may be missing
};

// Both sizes of one icon; a negative index names a resource id. Nothing when the file has no such icon.
std::optional<TIconPair> ExtractIcons(const std::string& fileName, int index);
