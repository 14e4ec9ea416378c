/*
 * Keeps a number as the text of an edit field. Value reads the text and SetValue writes it, both
 * within the limits; the Up and Down keys and the arrows all end in Step, which reads, changes by
 * one and writes back.
 */
#include "ui/SpinEdit.h"

#include "base/Strings.h"

#include <commctrl.h>

#include <algorithm>

namespace {

constexpr int ArrowsWidth = 16;

} // namespace

TSpinEdit::TSpinEdit(TWinControl& parent, const TBounds& bounds, int minValue, int maxValue)
    : TCustomEdit{parent, bounds, bsSingle, ES_AUTOHSCROLL | ES_NUMBER | WS_CLIPCHILDREN},
      FMinValue{minValue}, FMaxValue{maxValue} {
    SetMaxLength(9); // more digits may not fit an int
    KeepTextOffButton();
    SetValue(minValue);
}

int TSpinEdit::Value() const {
    // Text that is no number counts as the minimum. With limits 1 and 50, an empty field reads as
    // 1 and "99" as 50.
    return std::clamp(StrToIntDef(Text(), FMinValue), FMinValue, FMaxValue);
}

void TSpinEdit::SetValue(int value) {
    SetText(std::to_string(std::clamp(value, FMinValue, FMaxValue)));
}

void TSpinEdit::Step(bool up) {
    SetValue(Value() + (up ? 1 : -1));
    SelectAll();
}

LRESULT TSpinEdit::WndProc(const TMessage& message) {
    if (message.Id == WM_KEYDOWN && (message.WParam == VK_UP || message.WParam == VK_DOWN)) {
        Step(message.WParam == VK_UP);
        return 0;
    }
    // Leaving the field replaces text that is empty or out of range by the value it counts as.
    if (message.Id == WM_KILLFOCUS)
        SetValue(Value());
    return TCustomEdit::WndProc(message);
}

TSpinEdit::TArrows::TArrows(TSpinEdit& edit)
    : TWinControl{&edit,
                  {edit.ClientRect().right - ArrowsWidth, 0, ArrowsWidth, edit.ClientRect().bottom},
                  {UPDOWN_CLASSA}},
      FEdit{edit} {
    Anchors = akTop | akRight | akBottom;
    // The control's own position stays 0, with room on both sides; only the direction counts.
    Send(UDM_SETRANGE, 0, MAKELPARAM(1, -1));
}

LRESULT TSpinEdit::TArrows::Notify(NMHDR& header) {
    if (header.code != UDN_DELTAPOS)
        return 0;
    FEdit.SetFocus();
    FEdit.Step(reinterpret_cast<NMUPDOWN&>(header).iDelta > 0);
    // TRUE refuses the native change of position, which is what keeps it at 0.
    return TRUE;
}
