/*
 * Draws a caption and, if built without a size, keeps its bounds fitted to the text. Changes of
 * font or text lead to Refit, which measures with the same format flags that painting uses, so
 * that the two agree.
 */
#include "ui/Label.h"

#include "ui/Form.h"

TLabel::TLabel(TWinControl& parent, const TBounds& bounds, std::string caption, TFont font)
    : TGraphicControl{parent, bounds, std::move(caption)} {
    SetFont(std::move(font));
}

// FAutoSize is still false while the other constructor runs, so the first fitting is the explicit
// Refit below.
TLabel::TLabel(TWinControl& parent, int left, int top, std::string caption, TFont font)
    : TLabel{parent, {left, top}, std::move(caption), std::move(font)} {
    FAutoSize = true;
    Refit();
}

bool TLabel::AccessKey(char key) {
    if (!ShowAccelChar || !IsAccessKey(key, Text()))
        return false;
    if (TWinControl* target = FocusControl ? FocusControl : Form()->NextTabStop(this))
        target->FocusByKeyboard();
    // The key counts as used even when there is no control to focus.
    return true;
}

UINT TLabel::TextFormat() const {
    // The alignment values are DT_ flags themselves. With DT_NOPREFIX an ampersand is drawn as it
    // stands.
    return Alignment | DT_EXPANDTABS | (WordWrap ? DT_WORDBREAK : 0) | (ShowAccelChar ? 0 : DT_NOPREFIX);
}

void TLabel::Refit() {
    if (FAutoSize) {
        const SIZE size = MeasureText(Font().Handle(), Text(), TextFormat(), Bounds().Width);
        SetBounds({Bounds().Left, Bounds().Top, size.cx, size.cy});
    }
    Invalidate();
}

void TLabel::Paint(HDC dc) {
    if (!Transparent)
        FillColor(dc, ClientRect(), Color());
    PaintCaption(dc);
}

void TLabel::PaintCaption(HDC dc) {
    DrawCopy(dc, Enabled() ? Font().Color : clGrayText);
}

void TLabel::DrawCopy(HDC dc, TColor color, int dx, int dy) const {
    DrawCaption(dc, Text(), Offset(ClientRect(), dx, dy), color, TextFormat());
}
