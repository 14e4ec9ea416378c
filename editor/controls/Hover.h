// THoverLabel: a label with a text effect, and another look while the mouse is over it or presses it.
#pragma once

#include "ui/Label.h"

enum THoverTextStyle { tsNone, tsRaised, tsRecessed, taShadow };
enum THoverState { hsNormal, hsHover, hsDown };

class THoverLabel : public TLabel {
public:
    using TLabel::TLabel;

    THoverState State() const { return FState; }

    // The normal look; its text colour is the font's. An outline shows only with tsNone.
    void SetTextStyle(THoverTextStyle style) { Set(FNormal.Style, style); }
    void SetBorderColor(TColor color) { Set(FNormal.BorderColor, color); }
    void SetBorderWidth(BYTE width) { Set(FNormal.BorderWidth, width); }
    void SetShadowColor(TColor color) { Set(FNormal.ShadowColor, color); }
    void SetShadowWidth(BYTE width) { SetSmall(FNormal.ShadowWidth, width); }

    // The look while hovered or pressed.
    void SetOnMouseTextColor(TColor color) { Set(FOnMouse.TextColor, color); }
    void SetOnMouseTextStyle(THoverTextStyle style) { Set(FOnMouse.Style, style); }
    void SetOnMouseBorderColor(TColor color) { Set(FOnMouse.BorderColor, color); }
    void SetOnMouseBorderWidth(BYTE width) { SetSmall(FOnMouse.BorderWidth, width); }
    void SetOnMouseShadowColor(TColor color) { Set(FOnMouse.ShadowColor, color); }
    void SetOnMouseShadowWidth(BYTE width) { SetSmall(FOnMouse.ShadowWidth, width); }

protected:
    void PaintCaption(HDC dc) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void MouseDown(TMouseButton button, POINT point) override;
    void MouseUp(TMouseButton button, POINT point) override;

private:
    struct TLook {
        TColor TextColor = clWindowText;
        THoverTextStyle Style = tsNone;
        TColor BorderColor = clYellow;
        BYTE BorderWidth = 0;
        TColor ShadowColor = clBtnShadow;
        BYTE ShadowWidth = 1;
    };

    template <class T>
    void Set(T& field, T value) {
        if (std::exchange(field, value) != value)
            Invalidate();
    }

    // Ignores widths above 9.
    void SetSmall(BYTE& field, BYTE width);
    void SetState(THoverState state);
    TLook CurrentLook() const;

    TLook FNormal;
    TLook FOnMouse{.BorderWidth = 1};
    THoverState FState = hsNormal;
};

// The title of a panel, in the look that all of them have.
class TPanelTitle : public THoverLabel {
public:
    TPanelTitle(TWinControl& parent, int left, int top, std::string caption);

    // A click opens the menu at the mouse.
    void OpenOnClick(TPopupMenu& menu);
};
