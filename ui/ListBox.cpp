/*
 * Wraps the native list box, turning points into line indexes and its selection notices into
 * clicks.
 */
#include "ui/ListBox.h"

TListBox::TListBox(TWinControl& parent, const TBounds& bounds)
    : TWinControl{&parent, bounds, {"LISTBOX", WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT}} {
    SetColor(clWindow);
}

int TListBox::IndexAt(POINT point) const {
    const int index = Send(LB_GETTOPINDEX) + point.y / Send(LB_GETITEMHEIGHT);
    // Division rounds toward zero, so without the first test a point just above the list would hit
    // the top line.
    return point.y >= 0 && index < Count() ? index : -1;
}

RECT TListBox::MenuSubject() const {
    RECT line{};
    if (ItemIndex() >= 0)
        Send(LB_GETITEMRECT, ItemIndex(), &line);
    return line;
}

void TListBox::Command(WORD code) {
    if (code == LBN_SELCHANGE)
        Click();
}
