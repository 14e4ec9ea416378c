#include "ui/Application.h"

#include "ui/Form.h"

TApplication Application;

namespace {

class TApplicationWindow : public TWinControl {
public:
    explicit TApplicationWindow(const std::string& title)
        : TWinControl{nullptr, {}, {.Style = WS_POPUP, .ExStyle = WS_EX_APPWINDOW}, title} {
        SetProgramIcon(Handle());
    }

private:
    // Closing the taskbar entry must not destroy the window.
    LRESULT WndProc(const TMessage& message) override {
        return message.Id == WM_CLOSE ? 0 : TWinControl::WndProc(message);
    }
};

} // namespace

HWND TApplication::Handle() {
    if (!FWindow)
        FWindow = std::make_unique<TApplicationWindow>(FTitle);
    return FWindow->Handle();
}

void TApplication::SetTitle(const std::string& title) {
    FTitle = title;
    SetWindowTextA(Handle(), title.c_str());
}

void TApplication::ShowTaskbarEntry(bool show) {
    // Not ShowWindow, whose first call in a program is given the start-up show command instead.
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE |
                     (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void TApplication::Run(TForm& mainForm) {
    const ScopedValue running{FMainForm, &mainForm};
    const ScopedValue terminated{FTerminated, false};
    ShowingErrors([&] { mainForm.Show(); });
    LoopUntil([] { return false; });
}

void TApplication::Terminate() {
    FTerminated = true;
    PostMessageA(Handle(), WM_NULL, 0, 0); // ends the wait
}

void TApplication::Restore() {
    if (FMainForm && IsIconic(FMainForm->Handle()))
        ShowWindow(FMainForm->Handle(), SW_RESTORE);
}

bool TApplication::ProcessMessage() {
    MSG message;
    if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        return false;
    if (message.message == WM_QUIT)
        FTerminated = true;
    if (const auto intercept = OnMessage) // a copy, since the handler may remove itself
        ShowingErrors([&] { intercept(message); });

    bool taken = false;
    if (TWinControl* control = IsKeyMessage(message) ? TWinControl::Containing(message.hwnd) : nullptr)
        if (TForm* form = control->Form()) {
            taken = true; // also when the handler fails
            ShowingErrors([&] { taken = form->PreviewKey(*control, message); });
        }
    if (!taken) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return true;
}

void TApplication::ProcessMessages() {
    while (ProcessMessage()) {
    }
}

void TApplication::LoopUntil(const std::function<bool()>& done) {
    const auto ended = [&] { return FTerminated || done(); };
    while (!ended()) {
        if (ProcessMessage())
            continue;
        Idle();
        if (!ended() && !ProcessMessage())
            WaitMessage();
    }
}

void TApplication::Idle() {
    ShowingErrors([this] { OnIdle(); });
}

HWND TApplication::ActiveWindow() {
    if (const HWND active = GetActiveWindow())
        return active;
    return GetLastActivePopup(FMainForm ? FMainForm->Handle() : Handle());
}

int TApplication::ShowMessage(const std::string& text, const std::string& caption, UINT flags) {
    return MessageBoxA(ActiveWindow(), text.c_str(), caption.c_str(), flags);
}

void TApplication::ShowException(const std::exception& error) {
    if (GetCapture())
        SendMessageA(GetCapture(), WM_CANCELMODE, 0, 0);
    std::string text = error.what();
    if (!text.empty() && !text.ends_with('.'))
        text += '.';
    ShowMessage(text, FTitle, MB_OK | MB_ICONERROR);
}
