// Mouse cursors by number: the system's are negative, the program registers its own above 0.
#pragma once

#include "base/Scope.h"

#include <windows.h>

enum TCursor : short {
    crDefault = 0, // whatever the control shows by itself
    crArrow = -2,
    crHourGlass = -11,
    crNo = -18,
    crHandPoint = -21,
};

void RegisterCursor(TCursor cursor, HCURSOR handle);
HCURSOR CursorHandle(TCursor cursor);

// Shows the hourglass over every window of the program while it lives.
class [[nodiscard]] ScopedHourglass : NonCopyable {
public:
    ScopedHourglass();
    ~ScopedHourglass();

    static bool Shown();
};
