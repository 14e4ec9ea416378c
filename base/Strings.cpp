/*
 * Compares, searches, splits and converts text in the ANSI code page, and formats numbers, dates
 * and times. Comparison and conversion are left to Windows, while the searches walk the bytes
 * themselves and step over double-byte characters. ExactAnsi builds on ToWide and FromWide,
 * converting there and back to detect loss.
 */
#include "base/Strings.h"

#include <algorithm>
#include <charconv>
#include <climits>

// Supplied by the linker; its address is that of the module's image and so serves as the instance
// handle.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

int CompareInLocale(std::string_view a, std::string_view b, DWORD flags) {
    // An empty view may hold a null pointer, which CompareString refuses.
    const auto data = [](std::string_view text) { return text.empty() ? "" : text.data(); };
    // CompareString answers 1, 2 or 3, and CSTR_EQUAL is 2, which makes this -1, 0 or 1.
    return CompareStringA(LOCALE_USER_DEFAULT, flags, data(a), a.size(), data(b), b.size()) - CSTR_EQUAL;
}

} // namespace

std::string LoadStr(UINT id) {
    char buffer[1024];
    const int length = LoadStringA(reinterpret_cast<HINSTANCE>(&__ImageBase), id, buffer, sizeof buffer);
    // A missing text has length 0 and gives an empty string; one longer than the buffer is cut.
    return {buffer, static_cast<size_t>(length)};
}

int AnsiCompareStr(std::string_view a, std::string_view b) {
    return CompareInLocale(a, b, 0);
}

int AnsiCompareText(std::string_view a, std::string_view b) {
    return CompareInLocale(a, b, NORM_IGNORECASE);
}

std::string AnsiLowerCase(std::string text) {
    CharLowerBuffA(text.data(), text.size());
    return text;
}

size_t FindFirstOf(std::string_view text, std::string_view characters) {
    for (size_t at = 0; at < text.size(); ++at) {
        if (characters.find(text[at]) != characters.npos)
            return at;
        // Skips the second byte of a pair. In code page 932, for example, the bytes 95 5C are one
        // character, whose second byte equals a backslash.
        if ((text[at] & 0x80) && IsDBCSLeadByte(text[at]))
            ++at;
    }
    return text.npos;
}

size_t FindLastOf(std::string_view text, std::string_view characters) {
    // Double-byte text can only be read forwards.
    size_t last = text.npos;
    // npos + 1 wraps to 0, so the first search starts at the front. In "a\b\c" the steps are 1 and
    // 1, which move `last` to 1 and then to 3.
    for (size_t step; (step = FindFirstOf(text.substr(last + 1), characters)) != text.npos;)
        last += step + 1;
    return last;
}

TStrings SplitLines(std::string_view text) {
    TStrings lines;
    while (!text.empty()) {
        lines.emplace_back(text.substr(0, text.find_first_of("\r\n")));
        text.remove_prefix(lines.back().size());
        // Takes 2 for CR LF, 1 for a lone break and 0 at the end of the text. "a\r\n\r\nb" thus
        // gives "a", "" and "b".
        text.remove_prefix(text.starts_with("\r\n") ? 2 : !text.empty());
    }
    return lines;
}

std::string JoinLines(const TStrings& lines) {
    std::string text;
    for (const std::string& line : lines)
        text.append(line).append("\r\n");
    return text;
}

std::string SingleLine(std::string text) {
    for (size_t at = 0; (at = text.find_first_of("\r\n", at)) != text.npos;)
        text.replace(at, text.compare(at, 2, "\r\n") == 0 ? 2 : 1, " ");
    return text;
}

std::optional<int> TryStrToInt(std::string_view text) {
    const auto skip = [&](char c) {
        const bool found = text.starts_with(c);
        text.remove_prefix(found);
        return found;
    };
    while (skip(' ')) {
    }
    // Takes one sign at most: in "+-5" the minus is left over, and from_chars refuses it for an
    // unsigned number.
    const bool negative = !skip('+') && skip('-');
    const bool hexadecimal = skip('$');

    unsigned magnitude = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, magnitude, hexadecimal ? 16 : 10);
    // Decimal numbers reach 2147483647, or 2147483648 after a minus. Hexadecimal ones may fill all
    // 32 bits, so "$FFFFFFFF" becomes -1.
    if (error != std::errc{} || stop != end || (!hexadecimal && magnitude > unsigned{INT_MAX} + negative))
        return std::nullopt;
    return static_cast<int>(negative ? 0 - magnitude : magnitude);
}

int StrToIntDef(std::string_view text, int fallback) {
    return TryStrToInt(text).value_or(fallback);
}

std::wstring ToWide(std::string_view text, UINT codePage) {
    // Room for one unit per byte is enough, since no character takes more UTF-16 units than it has
    // bytes.
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(codePage, 0, text.data(), text.size(), wide.data(), wide.size()));
    return wide;
}

std::string FromWide(std::wstring_view text, UINT codePage) {
    // UTF-8 takes up to three bytes for one unit, and four for a surrogate pair of two.
    std::string narrow(text.size() * 3, '\0');
    narrow.resize(WideCharToMultiByte(codePage, 0, text.data(), text.size(), narrow.data(), narrow.size(),
                                      nullptr, nullptr));
    return narrow;
}

std::optional<std::string> ExactAnsi(std::wstring_view text) {
    std::string ansi = FromWide(text);
    // A "?" or a look-alike comes back as itself and not as the original character, so the texts
    // differ.
    return ToWide(ansi) == text ? std::optional{std::move(ansi)} : std::nullopt;
}

SYSTEMTIME Now() {
    SYSTEMTIME time;
    GetLocalTime(&time);
    return time;
}

std::string TimeToStr(const SYSTEMTIME& time) {
    // Starts out empty, so that a failed call gives an empty text.
    char text[80] = "";
    GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &time, nullptr, text, sizeof text);
    return text;
}

std::string DateTimeToStr(const SYSTEMTIME& time) {
    char date[80] = "";
    GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &time, nullptr, date, sizeof date);
    return std::string{date} + ' ' + TimeToStr(time);
}
