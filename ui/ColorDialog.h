// The system's dialog for choosing a colour.
#pragma once

#include "ui/Graphics.h"

#include <commdlg.h>

#include <array>
#include <optional>

enum TColorDialogOption : DWORD { cdFullOpen = CC_FULLOPEN, cdAnyColor = CC_ANYCOLOR };

// The dialog's palette of the user's own colours.
using TCustomColors = std::array<COLORREF, 16>;

// Answers the chosen colour. After Cancel it answers nothing, and the palette is as it was.
std::optional<TColor> RunColorDialog(TColor start, TCustomColors& palette, DWORD options);
