// Files that the user dropped from Explorer.
#pragma once

#include "base/Strings.h"

struct TDroppedFiles {
    TStrings Paths; // in the ANSI code page: each as it is named, or by its short name
    // Those that have neither in the code page, spelled as nearly as it can; no program could open them.
    TStrings LeftOut;
};

// The files of a WM_DROPFILES message, in the system's order. Releases the drop handle.
TDroppedFiles TakeDroppedFiles(WPARAM drop);
