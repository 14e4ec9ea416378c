/*
 * Paints a panel from the outside in: each bevel or border gives back the rectangle inside it, the
 * next step works on that, and PaintFace fills the last one.
 */
#include "ui/Panel.h"

namespace {

RECT DrawBevel(HDC dc, const RECT& rect, TPanelBevel bevel, int width) {
    switch (bevel) {
    case bvLowered:
        return Frame3D(dc, rect, clBtnShadow, clBtnHighlight, width);
    case bvRaised:
        return Frame3D(dc, rect, clBtnHighlight, clBtnShadow, width);
    default:
        return rect;
    }
}

} // namespace

void TPanel::SetBevelOuter(TPanelBevel bevel) {
    // The exchange gives back the former bevel, so setting the same one again causes no painting.
    if (std::exchange(FBevelOuter, bevel) != bevel)
        Invalidate();
}

void TPanel::Paint(HDC dc) {
    RECT rect = DrawBevel(dc, ClientRect(), FBevelOuter, BevelWidth);
    rect = Frame3D(dc, rect, Color(), Color(), BorderWidth);
    PaintFace(dc, DrawBevel(dc, rect, FBevelInner, BevelWidth));
}

void TPanel::PaintFace(HDC dc, const RECT& face) {
    FillColor(dc, face, Color());
}
