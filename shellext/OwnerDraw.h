// Measuring and drawing the items that the extension draws itself. No GDI object outlives a call.
#pragma once

#include "model/CustDraw.h"
#include "shellext/XMenu.h"

namespace shellext {

void MeasureXItem(const TXMenu& node, const TCustomDrawnSettings& look, MEASUREITEMSTRUCT& item);
void DrawXItem(const TXMenu& node, const TCustomDrawnSettings& look, const DRAWITEMSTRUCT& item);

} // namespace shellext
