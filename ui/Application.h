// The application: its hidden window, its title, the message loop and the standard error box.
#pragma once

#include "ui/WinControl.h"

class TApplication {
public:
    // A hidden top-level window, which receives broadcasts and carries the title.
    HWND Handle();

    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& title);
    // Puts the title on the taskbar, for the time in which no main form is there.
    void ShowTaskbarEntry(bool show);

    // The form whose closing ends Run; null before and after.
    TForm* MainForm() const { return FMainForm; }
    void Run(TForm& mainForm);
    void Terminate();
    // Brings a minimized main form back.
    void Restore();

    // Handles the messages that are waiting.
    void ProcessMessages();
    // Handles messages, with an idle pass whenever there are none, until `done` or the program ends.
    void LoopUntil(const std::function<bool()>& done);
    void Idle();

    // The window to own a dialog.
    HWND ActiveWindow();

    int ShowMessage(const std::string& text, const std::string& caption, UINT flags);
    void ShowException(const std::exception& error);

    TNotifyEvent OnIdle;
    // For an open drop-down: sees each message first, and may redirect it or make it a WM_NULL.
    TEvent<MSG&> OnMessage;

private:
    bool ProcessMessage();

    std::unique_ptr<TWinControl> FWindow;
    std::string FTitle;
    TForm* FMainForm = nullptr;
    bool FTerminated = false;
};

extern TApplication Application;

// The border for exceptions: whatever leaves `work` ends in the error box, and the program goes on.
template <class Work>
void ShowingErrors(Work work) noexcept {
    try {
        work();
    } catch (const std::exception& error) {
        Application.ShowException(error);
    }
}
