// TForm: a top-level window with controls. It looks after their focus and the keys that move it.
#pragma once

#include "ui/WinControl.h"

class TActionList;

enum TFormBorderStyle {
    fbsNone,
    fbsSingle, // with a minimize box and its own taskbar entry
    fbsDialog,
    fbsSizeable, // never smaller than at first
};

enum TModalResult { mrNone = 0, mrOk = IDOK, mrCancel = IDCANCEL };

// Gives a top-level window the program's first icon.
void SetProgramIcon(HWND window);

class TForm : public TCustomControl {
public:
    // Hidden, and centred on the screen.
    TForm(const std::string& caption, SIZE clientSize, TFormBorderStyle border);

    virtual void Show();
    // Runs until ModalResult is set; the program's other windows are disabled meanwhile.
    TModalResult ShowModal();
    // Asks OnCloseQuery first. Closing the main form ends the application's loop.
    void Close();

    void StayOnTop();

    // The control that has the focus, or gets it when the form becomes active. One that is not
    // usable is refused; null leaves the focus on the form itself.
    TWinControl* ActiveControl() const { return FActiveControl; }
    void SetActiveControl(TWinControl* control);
    // The tab stop after (or before) a control, around the form's end; null means from the start.
    TWinControl* NextTabStop(const TControl* from, bool forwards = true);

    // Sees each key message for `control` first; true when that was the end of it.
    bool PreviewKey(const TWinControl& control, const MSG& message);

    TModalResult ModalResult = mrNone;
    TActionList* Actions = nullptr; // whose shortcuts work on this form
    // As in a dialog, Enter presses the default button or the focused push button. A window that is no
    // dialog turns this off: there Enter presses no button, and none is drawn as the default.
    bool EnterPressesButtons = true;

    TNotifyEvent OnShow; // just before the form appears
    TEvent<bool&> OnCloseQuery;
    TNotifyEvent OnClose;
    TEvent<UINT> OnKeyUp;
    TEvent<char> OnKeyPress;

protected:
    LRESULT WndProc(const TMessage& message) override;

private:
    friend class TWinControl;

    void ControlFocused(TWinControl* control);
    void ControlDestroyed(const TWinControl& control);
    bool CanClose();
    bool KeyDown(const TWinControl& control, const MSG& message);
    // In the order of their declaration.
    std::vector<TControl*> AllControls();
    bool Offer(const std::function<bool(TControl&)>& takes);

    TWinControl* FActiveControl = nullptr;
    POINT FMinimumSize;
    bool FModal = false;
};
