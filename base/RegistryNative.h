// The registry's functions for ANSI and for UTF-16 names under one name each, for the files of the
// registry unit.
#pragma once

#include "base/Handles.h"

#include <string>
#include <vector>

namespace registry_native {

using TKeyHandle = TOwnedHandle<HKEY, RegCloseKey>;

// Windows NT keeps its names and texts in UTF-16, for which Windows 95 has no functions.
template <class Char>
constexpr auto ForChar(auto ansi, auto wide) {
    if constexpr (std::same_as<Char, char>)
        return ansi;
    else
        return wide;
}

template <class Char>
LONG Open(HKEY parent, const std::basic_string<Char>& path, DWORD options, REGSAM access, TKeyHandle& key) {
    HKEY opened = nullptr;
    const LONG result =
        ForChar<Char>(RegOpenKeyExA, RegOpenKeyExW)(parent, path.c_str(), options, access, &opened);
    key.reset(result == ERROR_SUCCESS ? opened : nullptr);
    return result;
}

template <class Char>
std::vector<std::basic_string<Char>> SubkeyNames(HKEY key) {
    std::vector<std::basic_string<Char>> names;
    for (DWORD index = 0;; ++index) {
        Char name[1024];
        DWORD length = std::size(name);
        if (ForChar<Char>(RegEnumKeyExA, RegEnumKeyExW)(key, index, name, &length, nullptr, nullptr, nullptr,
                                                        nullptr) != ERROR_SUCCESS)
            return names;
        // No path reaches a key with a zero in its name.
        if (length > 0 && std::char_traits<Char>::length(name) >= length)
            names.emplace_back(name);
    }
}

} // namespace registry_native
