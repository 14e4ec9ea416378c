#include "base/Icons.h"

#include <shellapi.h>

std::optional<TIconPair> ExtractIcons(const std::string& fileName, int index) {
    HICON large = nullptr;
    HICON small = nullptr;
    const UINT count = ExtractIconExA(fileName.c_str(), index, &large, &small, 1);
    TIconPair icons{TIcon{large}, TIcon{small}};
    if (count != 1 && count != 2)
        return std::nullopt;
    return icons;
}
