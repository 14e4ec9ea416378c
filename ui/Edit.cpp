#include "ui/Edit.h"

TCustomEdit::TCustomEdit(TWinControl& parent, const TBounds& bounds, TBorderStyle border, DWORD style)
    : TWinControl{&parent, bounds, {"EDIT", WS_TABSTOP | style, border == bsSingle ? WS_EX_CLIENTEDGE : 0u}} {
    SetColor(clWindow);
}

bool TCustomEdit::WantsKey(const MSG& message) const {
    return message.message == WM_CHAR || IsArrowKey(message.wParam);
}

void TCustomEdit::SetText(const std::string& text) {
    if (text == Text())
        return;
    {
        // The event is fired from here, where an exception can reach the caller.
        const ScopedValue setting{FSettingText, true};
        TWinControl::SetText(text);
    }
    Change();
}

void TCustomEdit::KeepTextOffButton() {
    for (const TControl* button : Children())
        Send(EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, button->Bounds().Width + 2));
}

void TCustomEdit::EnabledChanged() {
    TWinControl::EnabledChanged();
    for (TControl* button : Children())
        button->SetEnabled(Enabled());
}

void TCustomEdit::FontChanged() {
    TWinControl::FontChanged();
    KeepTextOffButton(); // a new font brings its own margins
}

void TCustomEdit::Command(WORD code) {
    if (code == EN_CHANGE && !FSettingText)
        Change();
}

LRESULT TCustomEdit::WndProc(const TMessage& message) {
    // A native field beeps at an Enter or Esc that no button took, and one of several lines closes its
    // parent.
    const bool keyboard = message.Id == WM_KEYDOWN || message.Id == WM_CHAR;
    if (keyboard && (message.WParam == VK_RETURN || message.WParam == VK_ESCAPE))
        return 0;

    const LRESULT result = TWinControl::WndProc(message);
    // The field draws with its parent's context, and so may paint over the buttons inside it.
    if (message.Id == WM_PAINT)
        for (TControl* button : Children())
            button->Repaint();
    return result;
}
