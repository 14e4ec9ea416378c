#include "model/controls/PopupFileTypes.h"

#include "ui/Application.h"
#include "ui/Form.h"

namespace {

constexpr int MinWidth = 250;

bool IsButtonPress(UINT message) {
    constexpr UINT Presses[] = {WM_LBUTTONDOWN,   WM_LBUTTONDBLCLK,   WM_RBUTTONDOWN,   WM_RBUTTONDBLCLK,
                                WM_MBUTTONDOWN,   WM_MBUTTONDBLCLK,   WM_NCLBUTTONDOWN, WM_NCLBUTTONDBLCLK,
                                WM_NCRBUTTONDOWN, WM_NCRBUTTONDBLCLK, WM_NCMBUTTONDOWN, WM_NCMBUTTONDBLCLK};
    return std::ranges::find(Presses, message) != std::end(Presses);
}

bool StartsColumnSizing(const NMHDR& header) {
    return header.code == HDN_BEGINTRACKA || header.code == HDN_BEGINTRACKW ||
           header.code == HDN_DIVIDERDBLCLICKA || header.code == HDN_DIVIDERDBLCLICKW;
}

// Below the field with the right edges in line, unless that would leave the screen.
TBounds PlaceNextTo(const TWinControl& control, int height) {
    RECT field{};
    GetWindowRect(control.Handle(), &field);
    const int width = std::max(MinWidth, WidthOf(field));
    TBounds place{field.right - width, field.bottom, width, height};

    RECT screen{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &screen, 0);
    if (RECT shared; !IntersectRect(&shared, &field, &screen))
        return place; // on another monitor
    place.Left = std::max(screen.left, std::min(field.right, screen.right) - width);
    if (field.bottom + height > screen.bottom)
        place.Top = std::max(screen.top, field.top - height);
    return place;
}

} // namespace

TPopupFileTypes::TPopupFileTypes(TWinControl& field)
    : TCustomControl{nullptr,
                     {0, 0, MinWidth, 100},
                     {.Style = WS_POPUP | WS_BORDER,
                      .ExStyle = WS_EX_TOOLWINDOW,
                      .Owner = field.Form()->Handle()}},
      FField{field} {}

void TPopupFileTypes::DropDown(int row) {
    SetBounds(PlaceNextTo(FField, WantedHeight()));
    FList.Select(row);
    FMouse = MousePosition();
    SetVisible(true);
    FList.MakeVisible(std::max(row, 0));
    Application.OnMessage = [this](MSG& message) { Intercept(message); };
}

int TPopupFileTypes::WantedHeight() {
    const int header =
        FList.ViewStyle() == ftvsAll ? std::max(GetSystemMetrics(SM_CYHSCROLL), FList.HeaderHeight()) : 0;
    return FList.RowHeight() * std::clamp(FList.Count(), 1, FDropDownCount) + header + 4;
}

void TPopupFileTypes::CloseUp() {
    if (!Visible())
        return;
    Application.OnMessage = nullptr;
    SetVisible(false);
}

void TPopupFileTypes::Accept() {
    CloseUp();
    if (const int row = FList.FocusedRow(); row >= 0)
        OnAccept(row);
}

bool TPopupFileTypes::MouseMoved(POINT to) {
    const POINT from = std::exchange(FMouse, to);
    return from.x != to.x || from.y != to.y;
}

void TPopupFileTypes::Intercept(MSG& message) {
    if (IsKeyMessage(message)) {
        InterceptKey(message);
    } else if (message.message == WM_MOUSEWHEEL) {
        message.hwnd = FList.Handle();
    } else if (IsButtonPress(message.message) && message.hwnd != Handle() &&
               !IsChild(Handle(), message.hwnd)) {
        message.message = WM_NULL;
        CloseUp();
    }
}

void TPopupFileTypes::InterceptKey(MSG& message) {
    const UINT key = message.wParam;
    if (message.message == WM_SYSKEYDOWN) {
        // Alt with a key means the form; the field itself answers Alt+Down by closing.
        if (key != VK_MENU && key != VK_DOWN)
            CloseUp();
    } else if (message.message == WM_SYSKEYUP || key == VK_MENU || key == VK_TAB) {
        message.message = WM_NULL; // releasing Alt would open the window menu
    } else if (message.message == WM_KEYDOWN && (key == VK_RETURN || key == VK_ESCAPE)) {
        message.message = WM_NULL;
        key == VK_RETURN ? Accept() : CloseUp();
    } else {
        message.hwnd = FList.Handle();
    }
}

LRESULT TPopupFileTypes::WndProc(const TMessage& message) {
    return message.Id == WM_MOUSEACTIVATE ? MA_NOACTIVATE : TCustomControl::WndProc(message);
}

TPopupFileTypes::TPopupListView::TPopupListView(TPopupFileTypes& popup)
    : TFileTypeListView{popup, {0, 0, popup.ClientRect().right, popup.ClientRect().bottom}}, FPopup{popup} {
    Anchors = akAll;
    Send(WM_SETFOCUS); // for the colours of the selection
}

LRESULT TPopupFileTypes::TPopupListView::WndProc(const TMessage& message) {
    // The native list would take the focus at a press, and with it the activation.
    if (message.Id == WM_NOTIFY && StartsColumnSizing(*reinterpret_cast<NMHDR*>(message.LParam)))
        return TRUE;
    switch (message.Id) {
    case WM_MOUSEMOVE:
        // Windows also sends this for a mouse at rest, which must not undo what the keys did.
        if (FPopup.MouseMoved(ClientToScreen(message.Point())))
            FollowMouse(message.Point());
        return 0;
    case WM_LBUTTONUP:
        FollowMouse(message.Point());
        FPopup.Accept();
        return 0;
    case WM_CONTEXTMENU:
        return 0;
    default:
        return message.Id >= WM_LBUTTONDOWN && message.Id <= WM_MBUTTONDBLCLK
                   ? 0
                   : TFileTypeListView::WndProc(message);
    }
}

void TPopupFileTypes::TPopupListView::FollowMouse(POINT point) {
    if (const int row = RowAt(point); row >= 0 && row != FocusedRow())
        Select(row);
}
