// An item's icon as bitmaps of a menu's check-mark size.
#pragma once

#include "shellext/Debug.h"

#include <optional>

namespace shellext {

struct TItemIcon {
    SIZE Size;
    TBitmap CheckBitmap; // over white, for the items that the system draws
    TBitmap ColorBitmap;
    TBitmap MaskBitmap;
};

// Nothing when the file has no such icon.
std::optional<TItemIcon> LoadItemIcon(TFileDebug& debug, const std::string& fileName, int index);

// Draws it transparently, in the middle of an area that is filled with `background`.
void DrawItemIcon(HDC dc, const RECT& area, const TItemIcon& icon, HBRUSH background);

} // namespace shellext
