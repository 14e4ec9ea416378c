#include "editor/controls/AdvCtrls.h"

#include <algorithm>

namespace {

constexpr WPARAM CtrlV = 22;
constexpr WPARAM CtrlX = 24;

bool IsPrintable(WPARAM character) {
    return character >= ' ' && character <= 255;
}

bool IsClipboardChar(WPARAM character) {
    return character == CtrlV || character == CtrlX;
}

bool UsesClipboard(const TMessage& message) {
    if (message.Id == WM_KEYDOWN)
        return message.WParam == VK_INSERT && IsKeyDown(VK_SHIFT);
    return message.Id == WM_CHAR && IsClipboardChar(message.WParam);
}

// The field's selection may reach beyond the part that was typed.
void Erase(std::string& text, int start, int length) {
    if (start >= 0 && start < std::ssize(text))
        text.erase(start, length);
}

} // namespace

TAdvCustomComboBox::TAdvCustomComboBox(TWinControl& parent, const TBounds& bounds, TComboBoxStyle style)
    : TCustomComboBox{parent, bounds, style} {
    FSearchTimer.OnTimer = [this] { SearchTimeout(); };
}

void TAdvCustomComboBox::SetBorderStyle(TBorderStyle style) {
    if (std::exchange(FBorderStyle, style) == style)
        return;
    SetCtl3D(!IsFlat());
    Invalidate();
}

void TAdvCustomComboBox::SetCtl3D(bool value) {
    if (std::exchange(FCtl3D, value) != value)
        Invalidate();
}

void TAdvCustomComboBox::DrawFlatBorder(HDC dc, const RECT& rect) const {
    if (FCtl3D && !IsFlat())
        return;
    const TColor line = IsFlat() ? Color() : clWindowText;
    Frame3D(dc, Frame3D(dc, rect, Color(), Color()), line, line);
}

void TAdvCustomComboBox::NoMatch() {
    if (BeepOnNoMatch)
        MessageBeep(MB_OK);
}

void TAdvCustomComboBox::Choose(int index) {
    SetItemIndex(index);
    Click();
    OnChange();
}

void TAdvCustomComboBox::ClearChoice(const TMessage& message) {
    FSearchText.clear();
    Choose(-1);
    DoKeyPress(message);
}

LRESULT TAdvCustomComboBox::WndProc(const TMessage& message) {
    switch (message.Id) {
    case WM_KEYDOWN:
        if (message.WParam == VK_ESCAPE || (message.WParam >= VK_PRIOR && message.WParam <= VK_DOWN))
            FSearchText.clear();
        break;
    case WM_CHAR: // in place of the native search by the first letter
        ListChar(message);
        return 0;
    case WM_CUT:
    case WM_PASTE:
        if (!AllowFreeText)
            return 0;
        if (message.Id == WM_CUT)
            MatchText();
        break;
    }

    const LRESULT result = TCustomComboBox::WndProc(message);

    if (message.Id == WM_PASTE)
        MatchText();
    else if (message.Id == WM_PAINT)
        DrawFlatBorder(TWindowDC{Handle()}, ClientRect());
    else if (message.Id == WM_SIZE && IsFlat())
        Invalidate();
    return result;
}

void TAdvCustomComboBox::Command(WORD code) {
    TCustomComboBox::Command(code);
    if (code == CBN_KILLFOCUS)
        FSearchText.clear();
    else if (code == CBN_CLOSEUP)
        DoCloseUp();
}

void TAdvCustomComboBox::ListChar(const TMessage& message) {
    if (message.WParam == VK_BACK) {
        ListBackspace(message);
    } else if (message.WParam == VK_ESCAPE) {
        Choose(-1);
    } else if (IsPrintable(message.WParam)) {
        const ScopedCount searching{FSearching};
        SearchList(FSearchText + static_cast<char>(message.WParam), message);
        FSearchTimer.Start();
    }
}

void TAdvCustomComboBox::ListBackspace(const TMessage& message) {
    if (FSearchText.empty())
        NoMatch();
    if (FSearchText.size() == 1)
        ClearChoice(message);
    else
        SearchList(FSearchText.substr(0, FSearchText.size() - 1), message);
}

void TAdvCustomComboBox::SearchList(const std::string& text, const TMessage& message) {
    const int index = FindMatch(text);
    if (index < 0)
        return NoMatch();
    FSearchText = text;
    Choose(index);
    DoKeyPress(message);
}

void TAdvCustomComboBox::SearchTimeout() {
    if (FSearching > 0)
        return;
    FSearchTimer.Stop();
    FSearchText.clear();
}

LRESULT TAdvCustomComboBox::ComboWndProc(TMessage message) {
    bool pass = true;
    switch (message.Id) {
    case WM_KEYDOWN:
        pass = EditKeyDown(message.WParam);
        break;
    case WM_CHAR:
        pass = ReadOnly || EditChar(message);
        break;
    case WM_CUT: // from the field's own menu
    case WM_PASTE:
        pass = AllowFreeText;
        break;
    case WM_LBUTTONDOWN:
        FSearchText = Text();
        break;
    }
    if (!pass)
        return 0;

    const LRESULT result = TCustomComboBox::ComboWndProc(message);
    if (AllowFreeText && UsesClipboard(message)) {
        FSearchText = Text();
        CompleteText(message);
    }
    return result;
}

bool TAdvCustomComboBox::EditKeyDown(WPARAM key) {
    switch (key) {
    case VK_PRIOR:
    case VK_NEXT:
    case VK_UP:
    case VK_DOWN:
        FSearchText.clear();
        return true;
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_RIGHT:
        FSearchText = Text();
        return true;
    case VK_INSERT:
        return AllowFreeText;
    case VK_DELETE: {
        const auto [start, length] = Selection();
        FSearchText = Text();
        if (!AllowFreeText && std::ssize(FSearchText) > length)
            return false;
        Erase(FSearchText, start, std::max(length, 1));
        return true;
    }
    default:
        return true;
    }
}

bool TAdvCustomComboBox::EditChar(TMessage& message) {
    if (message.WParam == VK_BACK)
        return EditBackspace(message);
    if (message.WParam == VK_ESCAPE) {
        ClearChoice(message);
        return false;
    }
    if (IsClipboardChar(message.WParam))
        return AllowFreeText;
    return !IsPrintable(message.WParam) || EditType(message);
}

bool TAdvCustomComboBox::EditBackspace(const TMessage& message) {
    if (FSearchText.empty()) {
        NoMatch();
        return true;
    }
    const auto [start, length] = Selection();
    if (start >= std::ssize(FSearchText) || (AllowFreeText && length == 0))
        Erase(FSearchText, start - 1, 1);
    else if (AllowFreeText)
        Erase(FSearchText, start, length);

    OnChange();
    if (FSearchText.empty())
        ClearChoice(message);
    return !CompleteText(message);
}

bool TAdvCustomComboBox::EditType(TMessage& message) {
    message.WParam = DoKeyPress(message);
    if (!IsPrintable(message.WParam))
        return message.WParam != 0;

    const auto [start, length] = Selection();
    Erase(FSearchText, start, length);
    const std::string saved = FSearchText;
    FSearchText.insert(std::min<size_t>(start, saved.size()), 1, static_cast<char>(message.WParam));
    OnChange();
    if (CompleteText(message))
        return false;

    if (!AllowFreeText) {
        NoMatch();
        FSearchText = saved;
        return false;
    }
    // The field drops the completion and types the character itself.
    const ScopedValue setting{FSettingText, true};
    SetText(saved);
    Select(start, 0);
    return true;
}

bool TAdvCustomComboBox::CompleteText(const TMessage& message) {
    const int index = FindMatch(FSearchText);
    if (index < 0)
        return false;
    const int typed = FSearchText.size();
    Choose(index);
    DoKeyPress(message);
    SelectCompletion(index, typed);
    OnMatch();
    return true;
}

void TAdvCustomComboBox::MatchText() {
    if (!HasEdit())
        return;
    FSearchText = Text();
    if (const int index = FindMatch(FSearchText); index >= 0) {
        SetItemIndex(index);
        SelectCompletion(index, FSearchText.size());
    }
}

void TAdvCustomComboBox::SelectCompletion(int index, int typed) {
    Select(typed, ItemText(index).size() - typed);
}

void TAdvCustomComboBox::TextChanged() {
    TCustomComboBox::TextChanged();
    if (!FSettingText)
        MatchText();
}

void TAdvCustomComboBox::KeyPress(char& key) {
    const bool full =
        HasEdit() && MaxLength() > 0 && std::ssize(Text()) >= MaxLength() && Selection().Length == 0;
    if (full && IsPrintable(static_cast<BYTE>(key))) {
        MessageBeep(MB_OK);
        key = 0;
    }
    TCustomComboBox::KeyPress(key);
}
