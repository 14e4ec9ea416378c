// An item's icon at a menu's check-mark size.
#pragma once

#include "shellext/Debug.h"

#include <optional>

namespace shellext {

struct TItemIcon {
    SIZE Size;
    TIcon Icon;
    TBitmap CheckBitmap; // over white, for the items that the system draws
};

// Nothing when the file has no such icon.
std::optional<TItemIcon> LoadItemIcon(TFileDebug& debug, const std::string& fileName, int index);

// Fills the area, and draws the icon transparently in its middle.
void DrawItemIcon(HDC dc, const RECT& area, const TItemIcon& icon, COLORREF background);

} // namespace shellext
