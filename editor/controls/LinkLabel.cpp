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

void TLinkLabel::SetUnderline(bool underline) {
    TFont font = Font();
    font.Underline = underline;
    SetFont(std::move(font));
}

void TLinkLabel::MouseEnter() {
    SetUnderline(true);
    TLabel::MouseEnter();
}

void TLinkLabel::MouseLeave() {
    SetUnderline(false);
    TLabel::MouseLeave();
}

void TLinkLabel::MouseDown(TMouseButton button, POINT point) {
    Invalidate();
    TLabel::MouseDown(button, point);
}

void TLinkLabel::MouseUp(TMouseButton button, POINT point) {
    Repaint(); // before the click, which may take a while
    TLabel::MouseUp(button, point);
}
