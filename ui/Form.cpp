#include "ui/Form.h"

#include "ui/Actions.h"
#include "ui/Application.h"
#include "ui/Buttons.h"

#include <algorithm>

namespace {

TWindowParams ParamsOf(TFormBorderStyle border) {
    switch (border) {
    case fbsSingle:
        return {.Style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX};
    case fbsDialog:
        return {.Style = WS_POPUP | WS_CAPTION | WS_SYSMENU, .ExStyle = WS_EX_DLGMODALFRAME};
    case fbsSizeable:
        return {.Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME};
    default:
        return {.Style = WS_POPUP};
    }
}

TWindowParams OwnedParamsOf(TFormBorderStyle border) {
    TWindowParams params = ParamsOf(border);
    if (border != fbsSingle)
        params.Owner = Application.ActiveWindow();
    return params;
}

TBounds Centred(SIZE clientSize, const TWindowParams& params) {
    RECT rect{0, 0, clientSize.cx, clientSize.cy};
    AdjustWindowRectEx(&rect, params.Style, FALSE, params.ExStyle);
    return {(GetSystemMetrics(SM_CXSCREEN) - WidthOf(rect)) / 2,
            (GetSystemMetrics(SM_CYSCREEN) - HeightOf(rect)) / 2, WidthOf(rect), HeightOf(rect)};
}

void Collect(const TWinControl& parent, std::vector<TControl*>& controls) {
    for (TControl* child : parent.Children()) {
        controls.push_back(child);
        if (const auto* window = dynamic_cast<TWinControl*>(child))
            Collect(*window, controls);
    }
}

// Disables the thread's other visible windows while it lives.
class TOthersDisabled : NonCopyable {
public:
    explicit TOthersDisabled(HWND modal) : FModal{modal} {
        EnumThreadWindows(GetCurrentThreadId(), Disable, reinterpret_cast<LPARAM>(this));
    }

    ~TOthersDisabled() {
        for (const HWND window : FDisabled)
            EnableWindow(window, TRUE);
    }

private:
    static BOOL CALLBACK Disable(HWND window, LPARAM self) {
        auto& others = *reinterpret_cast<TOthersDisabled*>(self);
        if (window != others.FModal && IsWindowVisible(window) && !EnableWindow(window, FALSE))
            others.FDisabled.push_back(window);
        return TRUE;
    }

    HWND FModal;
    std::vector<HWND> FDisabled;
};

} // namespace

void SetProgramIcon(HWND window) {
    for (const auto& [kind, metric] : {std::pair{ICON_BIG, SM_CXICON}, std::pair{ICON_SMALL, SM_CXSMICON}}) {
        static TIcon icons[2];
        const int size = GetSystemMetrics(metric);
        if (!icons[kind])
            icons[kind].reset(static_cast<HICON>(
                LoadImageA(GetModuleHandleA(nullptr), "APPLICATION", IMAGE_ICON, size, size, 0)));
        SendMessageA(window, WM_SETICON, kind, reinterpret_cast<LPARAM>(icons[kind].get()));
    }
}

TForm::TForm(const std::string& caption, SIZE clientSize, TFormBorderStyle border)
    : TCustomControl{nullptr, Centred(clientSize, ParamsOf(border)), OwnedParamsOf(border), caption},
      FMinimumSize{Bounds().Width, Bounds().Height} {
    if (border != fbsDialog)
        SetProgramIcon(Handle());
}

void TForm::Show() {
    OnShow();
    if (!FActiveControl)
        SetActiveControl(NextTabStop(nullptr));
    ShowWindow(Handle(), SW_SHOWNORMAL);
    SetVisible(true);
}

TModalResult TForm::ShowModal() {
    const ScopedValue modal{FModal, true};
    const HWND previous = GetActiveWindow();
    ModalResult = mrNone;

    // The others are enabled again before this window goes, or Windows would activate another program.
    const Finally hide{[&] {
        if (previous && GetActiveWindow() == Handle())
            SetActiveWindow(previous);
        SetVisible(false);
    }};
    const TOthersDisabled others{Handle()};
    Show();
    Application.LoopUntil([this] { return ModalResult != mrNone; });
    return ModalResult == mrNone ? mrCancel : ModalResult;
}

bool TForm::CanClose() {
    bool canClose = true;
    OnCloseQuery(canClose);
    return canClose;
}

void TForm::Close() {
    if (!CanClose())
        return;
    OnClose();
    if (FModal) {
        ModalResult = mrCancel;
        return;
    }
    SetVisible(false);
    if (Application.MainForm() == this)
        Application.Terminate();
}

void TForm::StayOnTop() {
    SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TForm::SetActiveControl(TWinControl* control) {
    if (control && !control->Usable())
        return;
    ControlFocused(control);
    if (GetActiveWindow() == Handle() && FActiveControl == control)
        ::SetFocus(control ? control->Handle() : Handle());
}

void TForm::ControlFocused(TWinControl* control) {
    TWinControl* left = std::exchange(FActiveControl, control);
    if (left == control)
        return;
    if (left)
        left->OnExit();
    if (control)
        control->OnEnter();
    for (TControl* any : AllControls())
        if (auto* button = dynamic_cast<TButton*>(any))
            button->UpdateDefaultLook();
}

void TForm::ControlDestroyed(const TWinControl& control) {
    if (FActiveControl == &control)
        FActiveControl = nullptr;
}

std::vector<TControl*> TForm::AllControls() {
    std::vector<TControl*> controls;
    Collect(*this, controls);
    return controls;
}

TWinControl* TForm::NextTabStop(const TControl* from, bool forwards) {
    std::vector<TControl*> controls = AllControls();
    if (!forwards)
        std::ranges::reverse(controls);
    if (const auto start = std::ranges::find(controls, from); start != controls.end())
        std::ranges::rotate(controls, start + 1);

    for (TControl* control : controls)
        if (auto* window = dynamic_cast<TWinControl*>(control); window && window->TabStop && window->Usable())
            return window;
    return nullptr;
}

bool TForm::Offer(const std::function<bool(TControl&)>& takes) {
    return std::ranges::any_of(AllControls(),
                               [&](TControl* control) { return control->Usable() && takes(*control); });
}

bool TForm::PreviewKey(const TWinControl& control, const MSG& message) {
    const char character = static_cast<char>(message.wParam);
    const auto accessKey = [&] { return Offer([&](TControl& any) { return any.AccessKey(character); }); };
    if (GetCapture())
        return false; // a drag or a drop-down list has the keyboard

    switch (message.message) {
    case WM_KEYDOWN:
        return KeyDown(control, message);
    case WM_KEYUP:
        OnKeyUp(message.wParam);
        return false;
    case WM_CHAR:
        OnKeyPress(character);
        return !control.WantsKey(message) && accessKey();
    case WM_SYSCHAR:
        return accessKey();
    default:
        return false;
    }
}

bool TForm::KeyDown(const TWinControl& control, const MSG& message) {
    const UINT key = message.wParam;
    if (Actions && Actions->ExecuteShortCut(TShortCut::Pressed(key)))
        return true;
    if (control.WantsKey(message))
        return false;

    const bool tab = key == VK_TAB && !IsKeyDown(VK_CONTROL);
    if (tab || IsArrowKey(key)) {
        const bool forwards = tab ? !IsKeyDown(VK_SHIFT) : key >= VK_RIGHT;
        if (TWinControl* next = NextTabStop(FActiveControl, forwards))
            next->FocusByKeyboard();
        return true;
    }
    return Offer([&](TControl& any) { return any.DialogKey(key); });
}

LRESULT TForm::WndProc(const TMessage& message) {
    switch (message.Id) {
    case WM_SETFOCUS:
        if (FActiveControl)
            ::SetFocus(FActiveControl->Handle());
        return 0;
    case WM_MOVE: // an open drop-down would stay behind
        if (FActiveControl)
            FActiveControl->Send(WM_CANCELMODE);
        return 0;
    case WM_CLOSE:
        Close();
        return 0;
    case WM_QUERYENDSESSION:
        return CanClose();
    case WM_ENDSESSION:
        if (message.WParam)
            OnClose();
        return 0;
    case WM_GETMINMAXINFO:
        reinterpret_cast<MINMAXINFO*>(message.LParam)->ptMinTrackSize = FMinimumSize;
        return 0;
    default:
        return TCustomControl::WndProc(message);
    }
}
