#include "tests/support/user/User.h"

#include <colordlg.h>
#include <dlgs.h>
#include <shlobj.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <span>

namespace user {
namespace {

std::map<UINT_PTR, TWhen*> Waiting;

void SendButton(DWORD event) {
    // Stamped seconds apart, so that no two clicks make a double click.
    static DWORD clock = GetTickCount();
    INPUT input{.type = INPUT_MOUSE, .mi = {.dwFlags = event, .time = clock += 2000}};
    SendInput(1, &input, sizeof input);
}

void SendMove(POINT point) {
    const auto scaled = [](int at, int metric) { return (at * 0x10000 + 0x8000) / GetSystemMetrics(metric); };
    mouse_event(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, scaled(point.x, SM_CXSCREEN),
                scaled(point.y, SM_CYSCREEN), 0, 0);

    // The X server answers a move with the state of its own keyboard, which would undo the modifier of a
    // later stroke. After two round trips to it, that answer is there for the next Settle to take.
    for (int trip = 0; trip < 2; ++trip)
        GetPixel(TWindowDC{}, 0, 0);
}

template <class Char>
void DropList(const TWinControl& target, const std::vector<std::basic_string<Char>>& paths) {
    std::basic_string<Char> names;
    for (const auto& path : paths)
        names += path + Char{};
    const size_t size = (names.size() + 1) * sizeof(Char);
    const HGLOBAL drop = GlobalAlloc(GPTR, sizeof(DROPFILES) + size);
    auto* header = static_cast<DROPFILES*>(drop);
    header->pFiles = sizeof(DROPFILES);
    header->fWide = sizeof(Char) > 1;
    std::memcpy(header + 1, names.data(), size);

    if (GetWindowLongA(target.Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES)
        target.Send(WM_DROPFILES, drop);
    else
        GlobalFree(drop);
    Settle();
}

void SendKey(UINT key, bool down) {
    const bool extended = key >= VK_PRIOR && key <= VK_DELETE;
    keybd_event(key, MapVirtualKeyA(key, 0),
                (down ? 0 : KEYEVENTF_KEYUP) | (extended ? KEYEVENTF_EXTENDEDKEY : 0), 0);
}

void SendStroke(UINT modifier, UINT key) {
    if (modifier)
        SendKey(modifier, true);
    SendKey(key, true);
    SendKey(key, false);
    if (modifier)
        SendKey(modifier, false);
}

void SendCharacter(char character) {
    const SHORT key = VkKeyScanA(character);
    SendStroke(HIBYTE(key) & 1 ? VK_SHIFT : 0, LOBYTE(key));
}

HWND VisibleWindow(const char* className, const char* title) {
    for (HWND window = nullptr; (window = FindWindowExA(nullptr, window, className, title));)
        if (IsWindowVisible(window) && GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId())
            return window;
    return nullptr;
}

} // namespace

void Settle() {
    Application.ProcessMessages();
    Application.Idle();
    Application.ProcessMessages();
}

void Open(TForm& form) {
    if (!form.Visible())
        form.Show();
    SetForegroundWindow(form.Handle());
    Settle();
}

POINT Middle(const TControl& control) {
    return Middle(control, control.ClientRect());
}

POINT Middle(const TControl& control, const RECT& part) {
    return control.ClientToScreen({(part.left + part.right) / 2, (part.top + part.bottom) / 2});
}

POINT ButtonOf(TTreeNode node) {
    const TTreeView& tree = node.TreeView();
    const RECT text = node.TextRect();
    for (POINT at{0, (text.top + text.bottom) / 2}; at.x < text.left; ++at.x)
        if (tree.HitTest(at) & TVHT_ONITEMBUTTON)
            return tree.ClientToScreen(at);
    throw std::logic_error{"The node shows no button: " + node.Text()};
}

void MoveTo(POINT point) {
    SendMove(point);
    Settle();
}

void Click(POINT point) {
    MoveTo(point);
    SendButton(MOUSEEVENTF_LEFTDOWN);
    ReleaseButton();
}

void Click(const TControl& control) {
    Click(Middle(control));
}

void RightClick(POINT point) {
    MoveTo(point);
    SendButton(MOUSEEVENTF_RIGHTDOWN);
    SendButton(MOUSEEVENTF_RIGHTUP);
    Settle();
}

void PressButton(POINT point) {
    MoveTo(point);
    SendButton(MOUSEEVENTF_LEFTDOWN);
    Settle();
}

void ReleaseButton() {
    SendButton(MOUSEEVENTF_LEFTUP);
    Settle();
}

void Drag(POINT from, POINT to) {
    MoveTo(from);
    SendButton(MOUSEEVENTF_LEFTDOWN);
    MoveTo({from.x + 12, from.y});
    MoveTo(to);
}

void QueueMove(POINT point) {
    SendMove(point);
}

void QueueRelease() {
    SendButton(MOUSEEVENTF_LEFTUP);
}

void TurnWheel(int notches) {
    mouse_event(MOUSEEVENTF_WHEEL, 0, 0, notches * WHEEL_DELTA, 0);
    Settle();
}

void Press(UINT key) {
    Press(0, key);
}

void Press(UINT modifier, UINT key) {
    SendStroke(modifier, key);
    Settle();
}

void Type(std::string_view text) {
    for (const char character : text) {
        SendCharacter(character);
        Settle();
    }
}

TKeyHeld::TKeyHeld(UINT key) : FKey{key} {
    SendKey(FKey, true);
    Settle();
}

TKeyHeld::~TKeyHeld() {
    SendKey(FKey, false);
    Settle();
}

void DropFiles(const TWinControl& target, const TStrings& paths) {
    DropList(target, paths);
}

void DropWideFiles(const TWinControl& target, const std::vector<std::wstring>& paths) {
    DropList(target, paths);
}

TWhen::TWhen(std::function<bool()> ready, std::function<void()> act)
    : FReady{std::move(ready)}, FAct{std::move(act)}, FTimer{SetTimer(nullptr, 0, 20, Tick)} {
    Waiting[FTimer] = this;
}

TWhen::~TWhen() {
    if (!FDone) {
        KillTimer(nullptr, FTimer);
        Waiting.erase(FTimer);
    }
}

void CALLBACK TWhen::Tick(HWND, UINT, UINT_PTR timer, DWORD) {
    const auto found = Waiting.find(timer);
    if (found == Waiting.end() || !found->second->FReady())
        return;
    TWhen& when = *found->second;
    Waiting.erase(found);
    KillTimer(nullptr, timer);
    when.FDone = true;
    try {
        when.FAct();
    } catch (...) {
        // No exception may pass through Windows, and the test cannot go on without this step.
        std::puts("A step inside a modal loop failed.");
        std::fflush(stdout);
        ExitProcess(1);
    }
}

HWND VisibleWindow(const std::string& title) {
    return VisibleWindow(nullptr, title.c_str());
}

TWhen InMenu(std::string keys) {
    return {[] { return VisibleWindow("#32768", nullptr) != nullptr; },
            [=] { std::ranges::for_each(keys, SendCharacter); }};
}

TWhen InFileDialog(std::string title, std::string fileName) {
    return {[=] { return VisibleWindow(title) != nullptr; },
            [=] {
                const HWND dialog = VisibleWindow(title);
                for (const int field : {edt1, cmb13})
                    SetDlgItemTextA(dialog, field, fileName.c_str());
                PostMessageA(dialog, WM_COMMAND, fileName.empty() ? IDCANCEL : IDOK, 0);
            }};
}

TWhen InColorDialog(std::optional<COLORREF> color) {
    const auto find = [] { return VisibleWindow("#32770", nullptr); };
    return {[=] { return GetDlgItem(find(), COLOR_RED) != nullptr; },
            [=] {
                const HWND dialog = find();
                if (color) {
                    SetDlgItemInt(dialog, COLOR_RED, GetRValue(*color), FALSE);
                    SetDlgItemInt(dialog, COLOR_GREEN, GetGValue(*color), FALSE);
                    SetDlgItemInt(dialog, COLOR_BLUE, GetBValue(*color), FALSE);
                }
                PostMessageA(dialog, WM_COMMAND, color ? IDOK : IDCANCEL, 0);
            }};
}

TSnapshot::TSnapshot(const TControl& control) : FWidth{WidthOf(control.ClientRect())} {
    Settle();
    const TControl* top = &control;
    while (top->Parent())
        top = top->Parent();
    const auto& window = static_cast<const TWinControl&>(*top);
    const POINT origin = window.ScreenToClient(control.ClientToScreen({}));
    const int height = HeightOf(control.ClientRect());

    const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), FWidth, -height, 1, 32}};
    void* bits = nullptr;
    const TBitmap bitmap{CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0)};
    const HDC shown = GetDCEx(window.Handle(), nullptr, DCX_CACHE); // with the children
    BitBlt(TBitmapDC{bitmap.get()}, 0, 0, FWidth, height, shown, origin.x, origin.y, SRCCOPY);
    ReleaseDC(window.Handle(), shown);
    GdiFlush();

    for (const RGBQUAD& pixel :
         std::span{static_cast<const RGBQUAD*>(bits), static_cast<size_t>(FWidth * height)})
        FPixels.push_back(RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue));
}

int TSnapshot::Count(TColor color) const {
    return std::ranges::count(FPixels, ColorToRGB(color));
}

} // namespace user
