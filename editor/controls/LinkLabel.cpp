#include "editor/controls/LinkLabel.h"

TLinkLabel::TLinkLabel(TWinControl& parent, int left, int top, std::string caption, TFont font,
                       std::string hint)
    : TLabel{parent, left, top, std::move(caption), std::move(font)} {
    Cursor = crHandPoint;
    SetToolTip(std::move(hint));
}

void TLinkLabel::PaintCaption(HDC dc) {
    DrawCopy(dc, HasMouseCapture() ? clYellow : Font().Color);
}

void TLinkLabel::MouseStateChanged() {
    TFont font = Font();
    font.Underline = Hot();
    SetFont(std::move(font));
    Repaint(); // before a click, which may take a while
}
