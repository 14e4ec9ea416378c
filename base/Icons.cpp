#include "base/Icons.h"

#include <shellapi.h>

// Asking for both sizes at once takes longer, and Wine then makes the small icon out of the large one.
TIcon ExtractSizedIcon(const std::string& fileName, int index, bool small) {
    HICON icon = nullptr;
    ExtractIconExA(fileName.c_str(), index, small ? nullptr : &icon, small ? &icon : nullptr, 1);
    return TIcon{icon};
}
