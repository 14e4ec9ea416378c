/*
 * Paints a flat button from its mouse state and opens its menu on a press. A button with both a
 * menu and OnClick is split: the strip at the right edge opens the menu, and a press elsewhere
 * goes on to the base class. Paint and MouseDown both take that strip from ArrowRect. FDroppedDown
 * keeps the button looking open while DropDown runs the menu.
 */
#include "ui/SpeedButton.h"

#include "ui/Menus.h"

#include <algorithm>

namespace {

constexpr int ArrowWidth = 10;
constexpr int Spacing = 2;
constexpr int Indent = 8;

void DrawEdge(HDC dc, const RECT& rect, bool down) {
    Frame3D(dc, rect, down ? clBtnShadow : clBtnHighlight, down ? clBtnHighlight : clBtnShadow);
}

} // namespace

TSpeedButton::TSpeedButton(TWinControl& parent, const TBounds& bounds, const TImageList& images,
                           int imageIndex, std::string caption, const std::string& hint)
    : TGraphicControl{parent, bounds, std::move(caption)}, FImages{images}, FImageIndex{imageIndex} {
    Hint = hint;
    SetToolTip(hint);
}

RECT TSpeedButton::ArrowRect() const {
    RECT rect = ClientRect();
    // Without a menu the strip has no width and its left edge is the button's right edge.
    rect.left = rect.right - (DropDownMenu ? ArrowWidth : 0);
    return rect;
}

void TSpeedButton::Paint(HDC dc) {
    const bool split = DropDownMenu && OnClick;
    // An open menu presses the whole face only on a button that is not split; on a split one just
    // the arrow looks pressed.
    const bool down = (Pressed() && Hot()) || (FDroppedDown && !split);
    const RECT arrow = ArrowRect();
    const RECT face{0, 0, split ? arrow.left : arrow.right, arrow.bottom};

    if (Enabled() && (Hot() || FDroppedDown)) {
        DrawEdge(dc, face, down);
        if (split)
            DrawEdge(dc, arrow, down || FDroppedDown);
    }
    PaintFace(dc, Offset(face, down + split, down));
    if (DropDownMenu)
        DrawDownArrow(dc, Offset(arrow, down || FDroppedDown, down || FDroppedDown), Enabled());
}

void TSpeedButton::PaintFace(HDC dc, const RECT& face) const {
    const SIZE glyph = FImages.Size();
    // The negative width cancels the gap in the side-by-side sum: a glyph 16 wide without caption
    // gives 16 + 4 - 4 = 16.
    const SIZE text = Text().empty() ? SIZE{-Spacing * 2, 0} : MeasureText(Font().Handle(), Text());
    const bool stacked = !Text().empty() && HeightOf(face) >= glyph.cy + Spacing + text.cy;

    const SIZE all = stacked ? SIZE{glyph.cx, glyph.cy + Spacing + text.cy}
                             : SIZE{glyph.cx + Spacing * 2 + text.cx, glyph.cy};
    // Wide buttons that stand one above the other have their glyphs in line.
    const int centred = (WidthOf(face) - all.cx) / 2;
    // With 60 pixels of content, a face 100 wide would centre at 20 and so takes the indent of 8;
    // one 70 wide centres at 5.
    const int x = face.left + (stacked ? centred : std::min(centred, Indent));
    const int y = face.top + (HeightOf(face) - all.cy) / 2;
    FImages.Draw(dc, x, y, FImageIndex, Enabled());

    const RECT caption = stacked ? RECT{face.left, y + glyph.cy + Spacing, face.right, y + all.cy}
                                 : RECT{x + all.cx - text.cx, face.top, x + all.cx, face.bottom};
    DrawCaption(dc, Text(), caption, Enabled() ? Font().Color : clGrayText,
                DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOCLIP);
}

void TSpeedButton::MouseDown(TMouseButton button, POINT point) {
    if (button == mbLeft && DropDownMenu && (!OnClick || point.x >= ArrowRect().left))
        return DropDown();
    TGraphicControl::MouseDown(button, point);
}

void TSpeedButton::DropDown() {
    ReleaseCapture();
    const Finally raise{[this] { Invalidate(); }};
    // Destroyed before `raise`, so FDroppedDown has its old value again when Invalidate asks for
    // the painting.
    const ScopedValue dropped{FDroppedDown, true};
    Repaint();
    DropDownMenu->Popup(ClientToScreen({0, Bounds().Height}));

    // A click on the button closes its menu, and must not open it again.
    MSG click;
    // The click is first looked at and left in the queue. It is taken out if it lies on this
    // button; elsewhere it stays for the control it was meant for.
    if (PeekMessageA(&click, Parent()->Handle(), WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, PM_NOREMOVE))
        if (const RECT area = Bounds().Rect(); PtInRect(&area, Parent()->ScreenToClient(click.pt)))
            PeekMessageA(&click, click.hwnd, click.message, click.message, PM_REMOVE);
}
