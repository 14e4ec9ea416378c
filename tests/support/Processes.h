// Waiting for things to happen, and other programs that a test starts.
#pragma once

#include "base/Handles.h"

#include <functional>
#include <optional>
#include <string>

// Asks again and again, for up to `seconds`; answers whether the condition came true.
bool WaitUntil(const std::function<bool()>& condition, int seconds = 60);

// A started program. It is ended with this object, should it still run.
class TProcess : NonCopyable {
public:
    explicit TProcess(std::string commandLine);
    ~TProcess();

    HANDLE Handle() const { return FProcess.get(); }

    // Its visible top-level window of that title, or null: at once, or after waiting for it.
    HWND VisibleWindow(const std::string& title) const;
    HWND WaitForWindow(const std::string& title) const;

    // Its exit code; nothing when it goes on running.
    std::optional<DWORD> WaitForExit(int seconds = 60) const;

private:
    TKernelHandle FProcess;
    DWORD FId = 0;
};
