// Repairing a broken entry of HKEY_CLASSES_ROOT, which always means deleting one key.
#pragma once

#include "model/RegistryBugs.h"

// True when the key is gone; false when there is none that may safely go. Raises when the
// registry refuses.
bool RepairBug(const TErroneousFileType& bug);
