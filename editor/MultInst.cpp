#include "editor/MultInst.h"

#include "base/Exception.h"
#include "ui/Application.h"
#include "ui/Form.h"

namespace {

constexpr char InstanceName[] = "Quillon application by Vantorre";
const UINT InstanceMessage = RegisterWindowMessageA(InstanceName);

WNDPROC PreviousWndProc = nullptr;

LRESULT CALLBACK InstanceWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != InstanceMessage)
        return CallWindowProcA(PreviousWndProc, window, message, wParam, lParam);
    Application.Restore();
    if (const TForm* form = Application.MainForm())
        SetForegroundWindow(GetLastActivePopup(form->Handle())); // its dialog, if one is open
    return 0;
}

bool HookApplicationWindow() {
    PreviousWndProc = ReplaceWindowProc(Application.Handle(), InstanceWndProc);
    return PreviousWndProc != nullptr;
}

void BecomeFirstInstance(bool hasMutex) {
    if (!HookApplicationWindow())
        Application.ShowException(Exception{"Error trying to subclass Application window procedure"});
    if (!hasMutex)
        Application.ShowException(Exception{"Error creating mutex to check single instance"});
}

void ActivateRunningInstance() {
    const HMODULE user32 = GetModuleHandleA("user32");
    // Since Windows 2000 a program comes to the front only with the leave of the one that is there.
    if (auto* allow = FindExport<BOOL WINAPI(DWORD)>(user32, "AllowSetForegroundWindow"))
        allow(static_cast<DWORD>(-1));

    // Windows 95 has this function only without the "A".
    DWORD recipients = BSM_APPLICATIONS;
    if (auto* broadcast = FindExport<decltype(BroadcastSystemMessageA)>(user32, "BroadcastSystemMessage"))
        broadcast(BSF_POSTMESSAGE | BSF_IGNORECURRENTTASK, &recipients, InstanceMessage, 0, 0);
}

} // namespace

TSingleInstance::TSingleInstance() {
    // Looking for the mutex and making it are one step, so of two starts exactly one is the first.
    SetLastError(ERROR_SUCCESS);
    FMutex.reset(CreateMutexA(nullptr, FALSE, InstanceName));
    FFirst = GetLastError() != ERROR_ALREADY_EXISTS;
    if (FFirst)
        BecomeFirstInstance(FMutex != nullptr);
    else
        ActivateRunningInstance();
}

TSingleInstance::~TSingleInstance() {
    if (FFirst && PreviousWndProc)
        ReplaceWindowProc(Application.Handle(), std::exchange(PreviousWndProc, nullptr));
}
