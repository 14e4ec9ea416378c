// Plays the user who reads and answers the real message boxes of this thread.
#pragma once

#include "base/Scope.h"

#include <windows.h>

#include <deque>
#include <string>
#include <vector>

std::string WindowText(HWND window);
std::string WindowClass(HWND window);

struct TSeenBox {
    std::string Caption;
    std::string Text;
};

class TMessageBoxes : NonCopyable {
public:
    TMessageBoxes();
    ~TMessageBoxes();

    // The button, such as IDYES, for the next box that has no answer yet. A box without one gets
    // the most harmless of its buttons.
    void Answer(int button) { FAnswers.push_back(button); }

    // The boxes, or only their texts, seen since the last call.
    std::vector<TSeenBox> Take() { return std::exchange(FSeen, {}); }
    std::vector<std::string> TakeTexts();

private:
    static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam);
    void Read(HWND box);

    std::deque<int> FAnswers;
    std::vector<TSeenBox> FSeen;
    TMessageBoxes* FOuter;
    HHOOK FHook;
};
