#include "model/controls/FileTypeComboBox.h"

TFileTypeComboBox::TFileTypeComboBox(TWinControl& parent, const TBounds& bounds, TBorderStyle border)
    : TCustomComboEdit{parent, bounds, border, gkDropDown, GetSystemMetrics(SM_CXVSCROLL)} {
    SetReadOnly(true);
    FPopup.OnAccept = [this](int row) { Accept(row); };
}

TFileType* TFileTypeComboBox::GetSelectedFileType() const {
    return FPopup.List().FileTypeAt(SelectedRow());
}

void TFileTypeComboBox::SelectFileType(const TFileType* type) {
    if (type && List().RowOf(type->Key) >= 0)
        Display(type->Description, type->Key);
    else
        Display("", "");
}

void TFileTypeComboBox::Accept(int row) {
    const TListRow& chosen = List().Rows()[row];
    // Two types may have the same description, and one type several extensions.
    const bool another = chosen.Key != FKey || chosen.Caption != Text();
    Display(chosen.Caption, chosen.Key);
    if (another)
        OnChange();
}

void TFileTypeComboBox::Display(const std::string& text, std::string key) {
    SetText(text);
    FKey = std::move(key);
}

void TFileTypeComboBox::ButtonClick() {
    if (DroppedDown())
        FPopup.CloseUp();
    else if (Focused()) // it is the loss of the focus that closes the drop-down when the user leaves
        FPopup.DropDown(SelectedRow());
}

LRESULT TFileTypeComboBox::WndProc(const TMessage& message) {
    if (message.Id == WM_KILLFOCUS || message.Id == WM_CANCELMODE)
        FPopup.CloseUp();
    return TCustomComboEdit::WndProc(message);
}
