/*
 * Joins a text field and the button at its right end, and brings both ways of pressing it to
 * ButtonClick: Alt+Down arrives at the field's window procedure, the left mouse button at the
 * button's own handlers. The button is a child window of the field, so the field reserves a margin
 * for it and clips its own painting around it. FDown, kept by the button, decides both how it is
 * painted and whether a release counts.
 */
#include "ui/ComboEdit.h"

TCustomComboEdit::TCustomComboEdit(TWinControl& parent, const TBounds& bounds, TBorderStyle border,
                                   TGlyphKind glyph, int buttonWidth)
    : TCustomEdit{parent, bounds, border, ES_AUTOHSCROLL}, FButton{*this, glyph, buttonWidth} {
    KeepTextOffButton();
}

LRESULT TCustomComboEdit::WndProc(const TMessage& message) {
    if (message.Id != WM_SYSKEYDOWN || message.WParam != VK_DOWN)
        return TCustomEdit::WndProc(message);
    ButtonClick();
    return 0;
}

// Keeps the field from painting over the button. WS_CLIPCHILDREN would not: a themed border is drawn across
// the whole window, and that style would only stop the button from being painted again afterwards.
HBRUSH TCustomComboEdit::ControlColor(HDC dc) {
    const auto [left, top, right, bottom] = FButton.Bounds().Rect();
    ExcludeClipRect(dc, left, top, right, bottom);
    return TCustomEdit::ControlColor(dc);
}

TCustomComboEdit::TEditButton::TEditButton(TCustomComboEdit& edit, TGlyphKind glyph, int width)
    : TCustomControl{&edit, {edit.ClientRect().right - width, 0, width, edit.ClientRect().bottom}},
      FEdit{edit}, FGlyph{glyph} {
    Anchors = akTop | akRight | akBottom;
    Cursor = crArrow;
}

void TCustomComboEdit::TEditButton::Paint(HDC dc) {
    const RECT face = Frame3D(dc, ClientRect(), clBtnShadow, clBtnShadow);
    FillColor(dc, FDown ? face : Frame3D(dc, face, clBtnHighlight, clBtnFace), clBtnFace);

    // FDown counts as 0 or 1 here, so the glyph moves one pixel while pressed.
    const RECT glyph = Offset(ClientRect(), FDown, FDown);
    if (FGlyph == gkDropDown)
        return DrawDownArrow(dc, glyph, Enabled());
    // Centres three dots: in a width of 20, x is 9 and they start at 5, 9 and 13, filling 5 to 15.
    const int x = (glyph.left + glyph.right) / 2 - 1;
    const int y = (glyph.top + glyph.bottom) / 2;
    for (const int dx : {-4, 0, 4})
        FillColor(dc, {x + dx, y, x + dx + 2, y + 2}, Enabled() ? clWindowText : clGrayText);
}

void TCustomComboEdit::TEditButton::SetDown(bool down) {
    if (std::exchange(FDown, down) != down)
        Invalidate();
}

void TCustomComboEdit::TEditButton::MouseDown(TMouseButton button, POINT) {
    if (button != mbLeft)
        return;
    FEdit.SetFocus();
    if (FGlyph == gkDropDown)
        FEdit.ButtonClick();
    else
        SetDown(true);
}

void TCustomComboEdit::TEditButton::MouseUp(TMouseButton button, POINT) {
    // FDown is false again once the mouse has left, so such a release does nothing.
    if (button != mbLeft || !FDown)
        return;
    SetDown(false);
    FEdit.ButtonClick();
}
