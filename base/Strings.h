// Text in the system's ANSI code page: comparing, searching and converting it.
#pragma once

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using TStrings = std::vector<std::string>;

// A text from the string table of the module that this code is linked into.
std::string LoadStr(UINT id);

constexpr char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

// Equal but for the case of ASCII letters.
constexpr bool SameText(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return x == y || AsciiLower(x) == AsciiLower(y); });
}

// The order of the user's locale, with and without regard to case: negative, 0 or positive.
int AnsiCompareStr(std::string_view a, std::string_view b);
int AnsiCompareText(std::string_view a, std::string_view b);

std::string AnsiLowerCase(std::string text);

// The position of the first or last of the given ASCII characters, or npos. The second byte of
// a double-byte character, which may look like a backslash or a bar, is never taken for one.
size_t FindFirstOf(std::string_view text, std::string_view characters);
size_t FindLastOf(std::string_view text, std::string_view characters);

// Lines end at CR, LF or CR LF; a break at the very end starts no further line.
TStrings SplitLines(std::string_view text);
// Every line followed by CR LF.
std::string JoinLines(const TStrings& lines);
// With a blank for every line break.
std::string SingleLine(std::string text);

// Decimal, or up to eight hexadecimal digits after "$"; leading blanks and a sign are allowed.
std::optional<int> TryStrToInt(std::string_view text);
int StrToIntDef(std::string_view text, int fallback);

constexpr const char* BoolToText(bool value) {
    return value ? "True" : "False";
}

std::wstring ToWide(std::string_view text, UINT codePage = CP_ACP);
std::string FromWide(std::wstring_view text, UINT codePage = CP_ACP);
// Nothing for a text that the code page cannot spell: FromWide would put "?" or a look-alike in it.
std::optional<std::string> ExactAnsi(std::wstring_view text);

// In the user's long time format, and with the short date before it.
SYSTEMTIME Now();
std::string TimeToStr(const SYSTEMTIME& time);
std::string DateTimeToStr(const SYSTEMTIME& time);
