// Files that the user dropped from Explorer.
#pragma once

#include "base/Strings.h"

// The whole paths of a WM_DROPFILES message, in the system's order. Releases the drop handle.
TStrings TakeDroppedFiles(WPARAM drop);
