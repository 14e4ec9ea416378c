// The icons inside programs, libraries and icon files.
#pragma once

#include "base/Handles.h"

#include <string>

// One icon in one size; a negative index names a resource id. Empty when the file has no such icon.
TIcon ExtractSizedIcon(const std::string& fileName, int index, bool small);
