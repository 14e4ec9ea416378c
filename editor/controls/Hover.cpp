/*
 * Mouse events move the label between its states and repaint it, and painting asks CurrentLook
 * which colours and effect apply. Effects are shifted copies of the caption drawn beneath the real
 * one. TPanelTitle only presets these looks and can attach a menu.
 */
#include "editor/controls/Hover.h"

#include "ui/Menus.h"

void THoverLabel::SetSmall(BYTE& field, BYTE width) {
    if (width <= 9)
        Set(field, width);
}

THoverLabel::TLook THoverLabel::CurrentLook() const {
    if (Enabled() && FState != hsNormal) {
        TLook look = FOnMouse;
        // Without its shadow the text seems pushed down; this shows only with taShadow.
        if (FState == hsDown)
            look.ShadowWidth = 0;
        return look;
    }
    // A disabled label ends up here even while hovered. The text colour is replaced on the copy,
    // so FNormal.TextColor is never shown.
    TLook look = FNormal;
    look.TextColor = Enabled() ? Font().Color : clGrayText;
    if (!Enabled())
        look.Style = tsRecessed;
    return look;
}

void THoverLabel::PaintCaption(HDC dc) {
    const TLook look = CurrentLook();
    switch (look.Style) {
    case tsRaised:
    case tsRecessed:
        // The light comes from the upper left: raised text has its dark edge at the lower right,
        // and recessed text swaps the two.
        DrawCopy(dc, look.Style == tsRaised ? clBtnShadow : clBtnHighlight, 1, 1);
        DrawCopy(dc, look.Style == tsRaised ? clBtnHighlight : clBtnShadow, -1, -1);
        break;
    case taShadow:
        DrawCopy(dc, look.ShadowColor, look.ShadowWidth, look.ShadowWidth);
        break;
    case tsNone:
        // Four diagonal copies, b pixels out, form the outline once the text covers their middle.
        if (const int b = look.BorderWidth; b > 0)
            for (const auto [dx, dy] : {POINT{b, b}, POINT{b, -b}, POINT{-b, b}, POINT{-b, -b}})
                DrawCopy(dc, look.BorderColor, dx, dy);
        break;
    }
    DrawCopy(dc, look.TextColor);
}

void THoverLabel::SetState(THoverState state) {
    FState = state;
    Repaint();
}

void THoverLabel::MouseEnter() {
    SetState(hsHover);
    TLabel::MouseEnter();
}

void THoverLabel::MouseLeave() {
    SetState(hsNormal);
    TLabel::MouseLeave();
}

void THoverLabel::MouseDown(TMouseButton button, POINT point) {
    TLabel::MouseDown(button, point);
    if (button == mbLeft)
        SetState(hsDown);
}

void THoverLabel::MouseUp(TMouseButton button, POINT point) {
    TLabel::MouseUp(button, point);
    // If the mouse left while the button was held, the state is already hsNormal, and a release
    // outside must not bring the hover look back.
    if (button == mbLeft && FState == hsDown)
        SetState(hsHover);
}

TPanelTitle::TPanelTitle(TWinControl& parent, int left, int top, std::string caption)
    : THoverLabel{parent,
                  left,
                  top,
                  std::move(caption),
                  {.Name = "Arial", .Height = -15, .Bold = true, .Italic = true, .Color = clHighlight}} {
    constexpr TColor DarkGreen = RGB(0, 0x51, 0);
    SetTextStyle(tsRaised);
    SetShadowColor(DarkGreen);
    SetOnMouseTextStyle(tsRecessed);
    SetOnMouseTextColor(clHighlight);
    SetOnMouseBorderWidth(0);
    SetOnMouseShadowColor(DarkGreen);
}

void TPanelTitle::OpenOnClick(TPopupMenu& menu) {
    // The handler keeps a reference, so the menu must exist for as long as the title can be
    // clicked.
    OnClick = [&menu] { menu.Popup(MousePosition()); };
}
