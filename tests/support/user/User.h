// Plays the user at this program's own windows, with real mouse and keyboard input. Each step
// returns when the program has handled it, and made an idle pass.
#pragma once

#include "base/Strings.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/TreeView.h"

namespace user {

void Settle();
// Shows a form and gives it the keyboard.
void Open(TForm& form);

// Points are on the screen.
POINT Middle(const TControl& control);
POINT Middle(const TControl& control, const RECT& part);
// The plus or minus button of a node with children.
POINT ButtonOf(TTreeNode node);

void MoveTo(POINT point);
void Click(POINT point);
void Click(const TControl& control);
void RightClick(POINT point);
// For a control that does not wait for the release inside the press, as trees and lists do.
void PressButton(POINT point);
void ReleaseButton();
// Leaves the button down.
void Drag(POINT from, POINT to);
// These two return at once, and leave the input to the loop of a control that is tracking the mouse.
void QueueMove(POINT point);
void QueueRelease();
// Notches away from the user count up.
void TurnWheel(int notches);

// Virtual keys; the first is a modifier.
void Press(UINT key);
void Press(UINT modifier, UINT key);
void Type(std::string_view text);

// Under Wine a move of the mouse releases it.
class [[nodiscard]] TKeyHeld : NonCopyable {
public:
    explicit TKeyHeld(UINT key);
    ~TKeyHeld();

private:
    UINT FKey;
};

// As Explorer does, with names in the ANSI code page or, as Windows NT lists them, in Unicode.
void DropFiles(const TWinControl& target, const TStrings& paths);
void DropWideFiles(const TWinControl& target, const std::vector<std::wstring>& paths);

// What the user does later, once `ready` holds: inside the modal loop that the test is about to start.
class [[nodiscard]] TWhen : NonCopyable {
public:
    TWhen(std::function<bool()> ready, std::function<void()> act);
    ~TWhen();

    bool Done() const { return FDone; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD);

    std::function<bool()> FReady;
    std::function<void()> FAct;
    UINT_PTR FTimer;
    bool FDone = false;
};

// The visible top-level window of this thread with that title, or null.
HWND VisibleWindow(const std::string& title);

// Works in the next form of that class to appear. The form is closed afterwards, should it still be open.
template <class Form, class Act>
TWhen InDialog(Act act) {
    const auto find = [] { return dynamic_cast<Form*>(TWinControl::FromHandle(GetActiveWindow())); };
    return {[=] { return find() && find()->Visible(); },
            [=] {
                Form& form = *find();
                const Finally close{
                    [&] { form.ModalResult = form.ModalResult ? form.ModalResult : mrCancel; }};
                Open(form);
                act(form);
            }};
}

// Types these access keys into the next popup menu; "\x1B" closes it.
TWhen InMenu(std::string keys);
// Chooses a file in the next file dialog of that title; an empty name cancels it.
TWhen InFileDialog(std::string title, std::string fileName);
// Types a colour into the next colour dialog; without one, cancels it.
TWhen InColorDialog(std::optional<COLORREF> color);

// What a window, with all that is on it, shows.
class TSnapshot {
public:
    explicit TSnapshot(const TControl& control);

    COLORREF At(int x, int y) const { return FPixels[y * FWidth + x]; }
    int Count(TColor color) const;
    bool operator==(const TSnapshot&) const = default;

private:
    int FWidth;
    std::vector<COLORREF> FPixels;
};

} // namespace user
