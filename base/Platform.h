// Which Windows this is.
#pragma once

#include <windows.h>

inline bool IsWindowsNT() {
    return GetVersion() < 0x80000000;
}

inline int WindowsMajorVersion() {
    return LOBYTE(GetVersion());
}
