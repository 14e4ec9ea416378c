#include "ui/WinControl.h"

#include "base/Exception.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Menus.h"

#include <commctrl.h>

#include <algorithm>
#include <map>

namespace {

std::map<HWND, TWinControl*>& Controls() {
    static auto& controls = *new std::map<HWND, TWinControl*>; // outlives the static controls
    return controls;
}

// Registers what every window needs, and answers the class of those that do nothing by themselves.
const char* PlainClass() {
    static const char* const name = [] {
        const INITCOMMONCONTROLSEX common{sizeof common, ICC_WIN95_CLASSES};
        InitCommonControlsEx(&common);
        const WNDCLASSA plain{.style = CS_DBLCLKS,
                              .lpfnWndProc = DefWindowProcA,
                              .hInstance = GetModuleHandleA(nullptr),
                              .hCursor = CursorHandle(crArrow),
                              .lpszClassName = "QuillonWindow"};
        RegisterClassA(&plain);
        return plain.lpszClassName;
    }();
    return name;
}

TBounds Anchored(TBounds bounds, int anchors, int dx, int dy) {
    if (anchors & akRight)
        (anchors & akLeft ? bounds.Width : bounds.Left) += dx;
    if (anchors & akBottom)
        (anchors & akTop ? bounds.Height : bounds.Top) += dy;
    return bounds;
}

} // namespace

WNDPROC ReplaceWindowProc(HWND window, WNDPROC procedure) {
    return reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

TWinControl::TWinControl(TWinControl* parent, const TBounds& bounds, const TWindowParams& params,
                         const std::string& text)
    : TControl{parent, bounds}, TabStop{parent && (params.Style & WS_TABSTOP)} {
    const char* const plain = PlainClass();
    FVisible = parent != nullptr;
    FHandle = CreateWindowExA(params.ExStyle, params.ClassName ? params.ClassName : plain, text.c_str(),
                              params.Style | (parent ? WS_CHILD | WS_VISIBLE : 0), bounds.Left, bounds.Top,
                              bounds.Width, bounds.Height, parent ? parent->FHandle : params.Owner, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    if (!FHandle)
        throw Exception{SysErrorMessage(GetLastError())};

    Controls()[FHandle] = this;
    FDefaultProc = ReplaceWindowProc(FHandle, WindowProc);
    FClientSize = {ClientRect().right, ClientRect().bottom};
    Send(WM_SETFONT, Font().Handle());
}

TWinControl::~TWinControl() {
    // The derived parts are gone, so the window's last messages must not reach this object.
    Controls().erase(FHandle);
    if (FToolTips) // first, since it has put a window procedure of its own in front of ours
        DestroyWindow(FToolTips);
    ReplaceWindowProc(FHandle, FDefaultProc);
    if (TForm* form = Parent() ? Form() : nullptr)
        form->ControlDestroyed(*this);
    DestroyWindow(FHandle);
}

TWinControl* TWinControl::FromHandle(HWND window) {
    const auto found = Controls().find(window);
    return found == Controls().end() ? nullptr : found->second;
}

TWinControl* TWinControl::Containing(HWND window) {
    while (window && !FromHandle(window) && (GetWindowLongA(window, GWL_STYLE) & WS_CHILD))
        window = GetParent(window);
    return FromHandle(window);
}

void TWinControl::RemoveChild(TControl& child) {
    std::erase(FChildren, &child);
    for (TGraphicControl** remembered : {&FHot, &FCaptured})
        if (*remembered == &child)
            *remembered = nullptr;
}

RECT TWinControl::ClientRect() const {
    RECT rect{};
    GetClientRect(FHandle, &rect);
    return rect;
}

POINT TWinControl::ClientToScreen(POINT point) const {
    ::ClientToScreen(FHandle, &point);
    return point;
}

POINT TWinControl::ScreenToClient(POINT point) const {
    ::ScreenToClient(FHandle, &point);
    return point;
}

std::string TWinControl::Text() const {
    std::string text(GetWindowTextLengthA(FHandle), '\0');
    text.resize(GetWindowTextA(FHandle, text.data(), text.size() + 1));
    return text;
}

void TWinControl::SetText(const std::string& text) {
    if (text == Text())
        return;
    SetWindowTextA(FHandle, text.c_str());
    TextChanged();
}

void TWinControl::Invalidate() {
    InvalidateRect(FHandle, nullptr, TRUE);
}

void TWinControl::Repaint() {
    RedrawWindow(FHandle, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void TWinControl::BeginUpdate() {
    if (FUpdateCount++ == 0)
        Send(WM_SETREDRAW, FALSE);
}

void TWinControl::EndUpdate() {
    if (--FUpdateCount > 0)
        return;
    Send(WM_SETREDRAW, TRUE);
    RedrawWindow(FHandle, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void TWinControl::SetFocus() {
    if (TForm* form = Form())
        form->SetActiveControl(this);
    else
        ::SetFocus(FHandle);
}

void TWinControl::FocusByKeyboard() {
    // Since Windows 2000 focus frames stay hidden until whoever moves the focus by key asks for them.
    constexpr UINT ChangeUIState = 0x0127;               // WM_CHANGEUISTATE
    constexpr WPARAM ShowFocusFrames = MAKEWPARAM(2, 1); // UIS_CLEAR, UISF_HIDEFOCUS
    Send(ChangeUIState, ShowFocusFrames);

    SetFocus();
    if (Send(WM_GETDLGCODE) & DLGC_HASSETSEL)
        Send(EM_SETSEL, 0, -1);
}

void TWinControl::FocusArrived() {
    if (TForm* form = Form(); form && Parent())
        form->ControlFocused(this);
}

bool TWinControl::WantsKey(const MSG& message) const {
    const LRESULT wants = SendMessageA(message.hwnd, WM_GETDLGCODE, message.wParam, ToParam(&message));
    if (wants & DLGC_WANTALLKEYS)
        return true;
    if (message.message == WM_CHAR)
        return wants & DLGC_WANTCHARS;
    if (IsArrowKey(message.wParam))
        return wants & DLGC_WANTARROWS;
    return message.wParam == VK_TAB && (wants & DLGC_WANTTAB);
}

void TWinControl::PaintBackground(HDC dc) {
    FillColor(dc, ClientRect(), Color());
}

HBRUSH TWinControl::ControlColor(HDC dc) {
    const COLORREF color = ColorToRGB(Color());
    if (std::exchange(FBrushColor, color) != color || !FBrush)
        FBrush.reset(CreateSolidBrush(color));
    SetTextColor(dc, ColorToRGB(Font().Color));
    SetBkColor(dc, color);
    return FBrush.get();
}

void TWinControl::SetStyle(DWORD bits, bool on) {
    const DWORD old = GetWindowLongA(FHandle, GWL_STYLE);
    SetWindowLongA(FHandle, GWL_STYLE, on ? old | bits : old & ~bits);
    SetWindowPos(FHandle, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void TWinControl::BoundsChanged(const TBounds&) {
    // Painted anew, since a sibling that followed its anchors first may have drawn over the old place.
    SetWindowPos(FHandle, nullptr, Bounds().Left, Bounds().Top, Bounds().Width, Bounds().Height,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
}

void TWinControl::VisibleChanged() {
    GiveUpFocus();
    ShowWindow(FHandle, Visible() ? SW_SHOWNA : SW_HIDE);
}

void TWinControl::EnabledChanged() {
    GiveUpFocus();
    EnableWindow(FHandle, Enabled());
    Invalidate();
}

void TWinControl::FontChanged() {
    Send(WM_SETFONT, Font().Handle(), TRUE);
    Invalidate();
}

// The keyboard would be dead with the focus on a hidden or disabled window.
void TWinControl::GiveUpFocus() {
    if (TForm* form = Form(); form && form->ActiveControl() && !form->ActiveControl()->Usable())
        form->SetActiveControl(nullptr);
}

void TWinControl::WindowMoved() {
    if (IsIconic(FHandle))
        return;
    RECT rect{};
    GetWindowRect(FHandle, &rect);
    if (Parent())
        MapWindowPoints(nullptr, Parent()->FHandle, reinterpret_cast<POINT*>(&rect), 2);
    FBounds = {rect.left, rect.top, WidthOf(rect), HeightOf(rect)};

    const RECT client = ClientRect();
    const SIZE old = std::exchange(FClientSize, {client.right, client.bottom});
    if (old.cx == client.right && old.cy == client.bottom)
        return;
    for (TControl* child : FChildren)
        child->SetBounds(
            Anchored(child->Bounds(), child->Anchors, client.right - old.cx, client.bottom - old.cy));
    Resized();
}

void TWinControl::PlaceToolTip(const TControl& child, const std::string& text) {
    if (!FToolTips)
        FToolTips = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_NOPREFIX, 0, 0, 0,
                                    0, FHandle, nullptr, GetModuleHandleA(nullptr), nullptr);

    const auto* window = dynamic_cast<const TWinControl*>(&child);
    TTTOOLINFOA tool{.cbSize = TTTOOLINFOA_V1_SIZE,
                     .uFlags = TTF_SUBCLASS | (window ? TTF_IDISHWND : 0u),
                     .hwnd = FHandle,
                     .uId = static_cast<UINT_PTR>(window ? ToParam(window->FHandle) : ToParam(&child)),
                     .rect = child.Bounds().Rect(),
                     .lpszText = const_cast<char*>(text.c_str())};
    // Deleting a tool would also stop the tooltip window from watching the mouse for the others.
    TTTOOLINFOA known{.cbSize = tool.cbSize, .hwnd = tool.hwnd, .uId = tool.uId};
    if (SendMessageA(FToolTips, TTM_GETTOOLINFOA, 0, ToParam(&known))) {
        SendMessageA(FToolTips, TTM_NEWTOOLRECTA, 0, ToParam(&tool));
        SendMessageA(FToolTips, TTM_UPDATETIPTEXTA, 0, ToParam(&tool));
    } else {
        SendMessageA(FToolTips, TTM_ADDTOOLA, 0, ToParam(&tool));
    }
}

bool TWinControl::ShowCursor(HWND window) {
    const TControl* graphic = GraphicAt(ScreenToClient(MousePosition()));
    const TCursor cursor = ScopedHourglass::Shown() ? crHourGlass : graphic ? graphic->Cursor : Cursor;
    if (window != FHandle || cursor == crDefault)
        return false;
    SetCursor(CursorHandle(cursor));
    return true;
}

POINT TWinControl::MenuPoint() const {
    const RECT subject = MenuSubject();
    const RECT client = ClientRect();
    const POINT below{subject.left, subject.bottom};
    return !IsRectEmpty(&subject) && PtInRect(&client, below) ? below : POINT{8, 8};
}

bool TWinControl::ShowPopupMenu(const TMessage& message) {
    // Some native controls send the request to their parent.
    const TWinControl* source = FromHandle(reinterpret_cast<HWND>(message.WParam));
    if (!source || !source->PopupMenu)
        return false;
    if (const bool byKeyboard = message.LParam == -1; byKeyboard)
        source->PopupMenu->PopupByKeyboard(source->ClientToScreen(source->MenuPoint()));
    else
        source->PopupMenu->Popup(message.Point());
    return true;
}

std::optional<LRESULT> TWinControl::Reflect(const TMessage& message) {
    const auto child = [this](HWND window) {
        TWinControl* control = FromHandle(window);
        return control && control->Parent() == this ? control : nullptr;
    };
    switch (message.Id) {
    case WM_COMMAND:
        if (TWinControl* control = child(reinterpret_cast<HWND>(message.LParam))) {
            control->Command(HIWORD(message.WParam));
            return 0;
        }
        break;
    case WM_NOTIFY:
        if (auto& header = *reinterpret_cast<NMHDR*>(message.LParam);
            TWinControl* control = child(header.hwndFrom))
            return control->Notify(header);
        break;
    case WM_DRAWITEM:
        if (auto& item = *reinterpret_cast<DRAWITEMSTRUCT*>(message.LParam);
            TWinControl* control = child(item.hwndItem)) {
            control->OwnerDraw(item);
            return TRUE;
        }
        break;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
        if (TWinControl* control = child(reinterpret_cast<HWND>(message.LParam)))
            return ToParam(control->ControlColor(reinterpret_cast<HDC>(message.WParam)));
        break;
    }
    return std::nullopt;
}

LRESULT TWinControl::WndProc(const TMessage& message) {
    if (const auto result = Reflect(message))
        return *result;
    if (RouteMouse(message))
        return 0;

    switch (message.Id) {
    case WM_SETFOCUS:
        FocusArrived();
        break;
    case WM_WINDOWPOSCHANGED: {
        const LRESULT result = DefaultProc(message);
        WindowMoved();
        return result;
    }
    case WM_SETCURSOR:
        if (LOWORD(message.LParam) == HTCLIENT && ShowCursor(reinterpret_cast<HWND>(message.WParam)))
            return TRUE;
        break;
    case WM_CONTEXTMENU:
        if (ShowPopupMenu(message))
            return 0;
        break;
    case WM_SYSCOLORCHANGE: // Windows tells only the top-level windows
        SysColorChanged();
        for (TControl* child : FChildren)
            if (const auto* window = dynamic_cast<TWinControl*>(child))
                window->Send(WM_SYSCOLORCHANGE);
        break;
    }
    return DefaultProc(message);
}

LRESULT TWinControl::DefaultProc(const TMessage& message) {
    return CallWindowProcA(FDefaultProc, FHandle, message.Id, message.WParam, message.LParam);
}

LRESULT CALLBACK TWinControl::WindowProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam) {
    TWinControl* control = FromHandle(window);
    if (!control)
        return DefWindowProcA(window, id, wParam, lParam);
    LRESULT result = 0;
    ShowingErrors([&] { result = control->WndProc({id, wParam, lParam}); });
    return result;
}

TCustomControl::TCustomControl(TWinControl* parent, const TBounds& bounds, const TWindowParams& params,
                               const std::string& text)
    : TWinControl{parent,
                  bounds,
                  {params.ClassName, params.Style | WS_CLIPCHILDREN, params.ExStyle, params.Owner},
                  text} {}

void TCustomControl::Paint(HDC dc) {
    FillColor(dc, ClientRect(), Color());
}

void TCustomControl::PaintAll(HDC dc) {
    const ScopedSelect font{dc, Font().Handle()};
    Paint(dc);
    for (TControl* child : Children()) {
        auto* graphic = dynamic_cast<TGraphicControl*>(child);
        const RECT area = child->Bounds().Rect();
        if (!graphic || !graphic->Visible() || !RectVisible(dc, &area))
            continue;
        const ScopedViewport viewport{dc, area};
        const ScopedSelect ownFont{dc, graphic->Font().Handle()};
        graphic->Paint(dc);
    }
}

LRESULT TCustomControl::WndProc(const TMessage& message) {
    switch (message.Id) {
    case WM_ERASEBKGND:
        return TRUE;
    case WM_NOTIFYFORMAT: // a tooltip that watches this window may have made it a Unicode one
        return NFR_ANSI;
    case WM_PRINTCLIENT:
        PaintAll(reinterpret_cast<HDC>(message.WParam));
        return 0;
    case WM_PAINT: {
        // Graphic controls are painted over the background, which would flicker on the screen.
        const TPaintDC dc{Handle()};
        if (std::ranges::any_of(Children(),
                                [](TControl* child) { return dynamic_cast<TGraphicControl*>(child); }))
            PaintAll(TPaintBuffer{dc, dc.Area()});
        else
            PaintAll(dc);
        return 0;
    }
    default:
        return TWinControl::WndProc(message);
    }
}
