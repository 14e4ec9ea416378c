#include "tests/support/Processes.h"

#include "base/Exception.h"

bool WaitUntil(const std::function<bool()>& condition, int seconds) {
    for (const DWORD start = GetTickCount(); !condition(); Sleep(20))
        if (GetTickCount() - start > seconds * 1000u)
            return false;
    return true;
}

TProcess::TProcess(std::string commandLine) {
    STARTUPINFOA startup{.cb = sizeof startup};
    PROCESS_INFORMATION started;
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started))
        throw Exception{"Cannot start " + commandLine};
    CloseHandle(started.hThread);
    FProcess.reset(started.hProcess);
    FId = started.dwProcessId;
}

TProcess::~TProcess() {
    TerminateProcess(Handle(), 1);
    WaitForExit();
}

HWND TProcess::VisibleWindow(const std::string& title) const {
    for (HWND window = nullptr; (window = FindWindowExA(nullptr, window, nullptr, title.c_str()));) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == FId && IsWindowVisible(window))
            return window;
    }
    return nullptr;
}

HWND TProcess::WaitForWindow(const std::string& title) const {
    HWND window = nullptr;
    WaitUntil([&] { return (window = VisibleWindow(title)) || WaitForExit(0); });
    return window;
}

std::optional<DWORD> TProcess::WaitForExit(int seconds) const {
    DWORD code = 0;
    if (WaitForSingleObject(Handle(), seconds * 1000) != WAIT_OBJECT_0 ||
        !GetExitCodeProcess(Handle(), &code))
        return std::nullopt;
    return code;
}
