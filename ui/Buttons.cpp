#include "ui/Buttons.h"

bool TButtonControl::AccessKey(char key) {
    if (!IsAccessKey(key, Text()))
        return false;
    if (!dynamic_cast<TButton*>(this))
        SetFocus();
    Click();
    return true;
}

void TButtonControl::Command(WORD code) {
    if (code == BN_CLICKED || code == BN_DOUBLECLICKED)
        Click();
}

void TButton::SetGlyph(const TImageList& images, int index) {
    // One picture for each state: normal, hot, pressed, disabled, default, and default while pulsing.
    FGlyphs.emplace();
    for (const bool enabled : {true, true, true, false, true, true})
        FGlyphs->AddFrom(images, index, enabled);

    // BCM_SETIMAGELIST and its argument, which the headers declare only for Windows XP.
    constexpr UINT SetImageList = 0x1602;
    const struct {
        HIMAGELIST Images;
        RECT Margin;
        UINT Alignment;
    } glyph{FGlyphs->Handle(), {6, 0, 0, 0}, 0};
    Send(SetImageList, 0, &glyph);
}

void TButton::SetDefault(bool isDefault) {
    FDefault = isDefault;
    UpdateDefaultLook();
}

bool TButton::TakesEnter() {
    if (!Form()->EnterPressesButtons)
        return false;
    const auto* focused = dynamic_cast<TButton*>(Form()->ActiveControl());
    return focused ? focused == this : FDefault;
}

void TButton::UpdateDefaultLook() {
    const LONG look = TakesEnter() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    if ((GetWindowLongA(Handle(), GWL_STYLE) & BS_TYPEMASK) != look)
        Send(BM_SETSTYLE, look, TRUE);
}

void TButton::Click() {
    OnClick();
    if (FModalResult != mrNone)
        Form()->ModalResult = FModalResult;
}

bool TButton::DialogKey(UINT key) {
    const bool pressed = (key == VK_RETURN && TakesEnter()) || (key == VK_ESCAPE && Cancel);
    if (pressed)
        Click();
    return pressed;
}

LRESULT TCheckControl::WndProc(const TMessage& message) {
    constexpr UINT UpdateUIState = 0x0128; // WM_UPDATEUISTATE, new in Windows 2000
    switch (message.Id) {
    case WM_ERASEBKGND:
        return TRUE;
    case WM_PAINT: {
        const TPaintDC target{Handle()};
        const TPaintBuffer dc{target, ClientRect()};
        {
            const ScopedViewport parent{dc, Offset(Parent()->ClientRect(), -Bounds().Left, -Bounds().Top)};
            Parent()->PaintBackground(dc);
        }
        return DefaultProc({WM_PRINTCLIENT, reinterpret_cast<WPARAM>(HDC{dc}), PRF_CLIENT});
    }
    // On these the native control draws at once, over its old look.
    case BM_SETCHECK:
    case BM_SETSTATE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case UpdateUIState:
        Invalidate();
        break;
    }
    return TButtonControl::WndProc(message);
}

HBRUSH TCheckControl::ControlColor(HDC dc) {
    SetTextColor(dc, ColorToRGB(Font().Color));
    SetBkMode(dc, TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

void TCheckBox::SetChecked(bool checked) {
    if (checked == Checked())
        return;
    Send(BM_SETCHECK, checked);
    OnClick();
}

void TRadioButton::SetChecked(bool checked) {
    if (checked == Checked())
        return;
    Send(BM_SETCHECK, checked);
    if (!checked)
        return;
    for (TControl* sibling : Parent()->Children())
        if (auto* other = dynamic_cast<TRadioButton*>(sibling); other && other != this)
            other->SetChecked(false);
    OnClick();
}

LRESULT TRadioButton::WndProc(const TMessage& message) {
    const ScopedValue taking{FTakingFocus, FTakingFocus || message.Id == WM_SETFOCUS};
    return TCheckControl::WndProc(message);
}

// The native button reports a click when it gets the focus, so Tab would change the choice in passing.
void TRadioButton::Command(WORD code) {
    if (!FTakingFocus)
        TCheckControl::Command(code);
}
