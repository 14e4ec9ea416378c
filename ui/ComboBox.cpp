#include "ui/ComboBox.h"

#include "ui/Application.h"

#include <algorithm>

namespace {

bool IsDialogKey(WPARAM key) {
    return key == VK_RETURN || key == VK_ESCAPE;
}

} // namespace

TCustomComboBox::TCustomComboBox(TWinControl& parent, const TBounds& bounds, TComboBoxStyle style)
    : TWinControl{&parent, bounds, {"COMBOBOX", WS_TABSTOP | WS_VSCROLL | style}} {
    SetColor(clWindow);
    if (style == csDropDown) {
        FEdit = FindWindowExA(Handle(), nullptr, "EDIT", nullptr);
        FDefaultEditProc = ReplaceWindowProc(FEdit, EditProc);
    }
}

TCustomComboBox::~TCustomComboBox() {
    if (FEdit)
        ReplaceWindowProc(FEdit, FDefaultEditProc);
}

std::string TCustomComboBox::ItemText(int index) const {
    const LRESULT length = Send(CB_GETLBTEXTLEN, index);
    if (length == CB_ERR)
        return {};
    std::string text(length, '\0');
    text.resize(Send(CB_GETLBTEXT, index, text.data()));
    return text;
}

void TCustomComboBox::SetItemText(int index, const std::string& text) {
    const int selected = ItemIndex();
    Send(CB_DELETESTRING, index);
    Send(CB_INSERTSTRING, index, text.c_str());
    SetItemIndex(selected);
}

TTextSelection TCustomComboBox::Selection() const {
    const LRESULT range = Send(CB_GETEDITSEL);
    return {LOWORD(range), HIWORD(range) - LOWORD(range)};
}

void TCustomComboBox::SetItemHeight(int height) {
    for (const int part : {0, -1}) // the list, the closed box
        Send(CB_SETITEMHEIGHT, part, height);
}

void TCustomComboBox::FitList() {
    constexpr UINT SetMinVisible = 0x1701; // CB_SETMINVISIBLE, which the headers declare only for Windows XP
    Send(SetMinVisible, DropDownCount);

    // Before that, the list gets the whole entries that fit into the height given to the box, which
    // keeps its own. Half an entry is room for the borders.
    const int entry = Send(CB_GETITEMHEIGHT);
    const int list = std::clamp(Count(), 1, DropDownCount) * entry + entry / 2;
    SetWindowPos(Handle(), nullptr, 0, 0, ClientRect().right, ClientRect().bottom + list,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
}

bool TCustomComboBox::WantsKey(const MSG& message) const {
    if (message.message == WM_KEYDOWN && IsDialogKey(message.wParam))
        return DroppedDown();
    return TWinControl::WantsKey(message);
}

void TCustomComboBox::Command(WORD code) {
    switch (code) {
    case CBN_DROPDOWN:
        OnDropDown();
        FitList();
        break;
    case CBN_SELCHANGE:
        if (HasEdit())
            SetItemIndex(ItemIndex()); // Windows would fill the field only after this notice
        Click();
        OnChange();
        break;
    case CBN_EDITCHANGE:
        OnChange();
        break;
    case CBN_SETFOCUS: // a click gives it to the text field directly
        FocusArrived();
        break;
    case CBN_KILLFOCUS: // the field would go on showing its selection
        Select(0, 0);
        break;
    }
}

BYTE TCustomComboBox::DoKeyPress(const TMessage& message) {
    char key = static_cast<char>(message.WParam);
    KeyPress(key);
    return key;
}

LRESULT TCustomComboBox::WndProc(const TMessage& message) {
    switch (message.Id) {
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<LRESULT>(ControlColor(reinterpret_cast<HDC>(message.WParam)));
    case WM_SIZE: {
        // Windows selects the field's whole text whenever it lays the box out.
        const TTextSelection selection = Selection();
        const LRESULT result = TWinControl::WndProc(message);
        if (HasEdit())
            Select(selection.Start, selection.Length);
        return result;
    }
    default:
        return TWinControl::WndProc(message);
    }
}

// The box and its text field are two windows, but one control to the mouse events.
void TCustomComboBox::FollowMouse() {
    const bool inside = Containing(WindowFromPoint(MousePosition())) == this;
    if (std::exchange(FHovered, inside) != inside)
        (inside ? OnMouseEnter : OnMouseLeave)();
}

LRESULT TCustomComboBox::ComboWndProc(TMessage message) {
    switch (message.Id) {
    case WM_CHAR:
        message.WParam = DoKeyPress(message);
        if (message.WParam == 0)
            return 0;
        break;
    case WM_MOUSEMOVE:
        WatchForLeave(FEdit);
        [[fallthrough]];
    case WM_MOUSELEAVE:
        FollowMouse();
        break;
    }
    return CallWindowProcA(FDefaultEditProc, FEdit, message.Id, message.WParam, message.LParam);
}

LRESULT CALLBACK TCustomComboBox::EditProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam) {
    auto& combo = static_cast<TCustomComboBox&>(*Containing(window));
    LRESULT result = 0;
    ShowingErrors([&] { result = combo.ComboWndProc({id, wParam, lParam}); });
    return result;
}

void TCustomComboBox::OwnerDraw(const DRAWITEMSTRUCT& item) {
    const int index = item.itemID;
    const bool selected = index >= 0 && (item.itemState & ODS_SELECTED);
    FillColor(item.hDC, item.rcItem, selected ? clHighlight : Color());
    if (index >= 0) {
        const ScopedSelect font{item.hDC, Font().Handle()};
        DrawItem(item.hDC, index, item.rcItem, selected);
    }
    if (item.itemState & ODS_FOCUS)
        DrawFocusRect(item.hDC, &item.rcItem);
}
