#include "tests/support/MessageBoxes.h"

namespace {

TMessageBoxes* Current = nullptr;

// The message's label: its id tells a message box from other dialogs. Wine and Windows differ in it.
HWND TextLabel(HWND dialog) {
    for (const int id : {100, 0xFFFF})
        if (const HWND label = GetDlgItem(dialog, id);
            label && (GetWindowLongA(label, GWL_STYLE) & SS_NOPREFIX))
            return label;
    return nullptr;
}

} // namespace

std::string WindowText(HWND window) {
    std::string text(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0), '\0');
    text.resize(SendMessageA(window, WM_GETTEXT, text.size() + 1, reinterpret_cast<LPARAM>(text.data())));
    return text;
}

std::string WindowClass(HWND window) {
    char name[80] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

TMessageBoxes::TMessageBoxes()
    : FOuter{std::exchange(Current, this)}, FHook{FOuter ? nullptr
                                                         : SetWindowsHookExA(WH_CALLWNDPROCRET, Watch,
                                                                             nullptr, GetCurrentThreadId())} {
}

TMessageBoxes::~TMessageBoxes() {
    if (FHook)
        UnhookWindowsHookEx(FHook);
    Current = FOuter;
}

std::vector<std::string> TMessageBoxes::TakeTexts() {
    std::vector<std::string> texts;
    for (TSeenBox& box : Take())
        texts.push_back(std::move(box.Text));
    return texts;
}

LRESULT CALLBACK TMessageBoxes::Watch(int code, WPARAM wParam, LPARAM lParam) {
    const auto* handled = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && handled->message == WM_INITDIALOG && TextLabel(handled->hwnd))
        Current->Read(handled->hwnd);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void TMessageBoxes::Read(HWND box) {
    FSeen.push_back({WindowText(box), WindowText(TextLabel(box))});

    int button = GetDlgItem(box, IDCANCEL) ? IDCANCEL : GetDlgItem(box, IDNO) ? IDNO : IDOK;
    if (!FAnswers.empty()) {
        button = FAnswers.front();
        FAnswers.pop_front();
    }
    PostMessageA(box, WM_COMMAND, button, 0);
}
