// The syntax of INI files as the profile functions understand it, shared by reader and writer.
// Templates, because the writer works on a UTF-16 file in its own characters.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace ini_text {

template <class Char>
using TText = std::basic_string_view<Char>;

// A name without a folder lies in the Windows directory.
std::string ResolveFileName(const std::string& fileName);

inline constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
inline constexpr std::string_view Utf16Mark = "\xFF\xFE";

// The characters behind the mark of a UTF-16 file.
inline std::wstring_view Utf16Text(const std::string& file) {
    return {reinterpret_cast<const wchar_t*>(file.data()) + 1, file.size() / sizeof(wchar_t) - 1};
}

template <class Char>
constexpr bool IsBlank(Char c) {
    return static_cast<std::make_unsigned_t<Char>>(c) <= ' ';
}

template <class Char>
constexpr bool IsLineBreak(Char c) {
    return c == '\r' || c == '\n';
}

template <class Char>
TText<Char> Trim(TText<Char> text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

inline std::string_view Unquote(std::string_view value) {
    const bool quoted =
        value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value[0] == value.back();
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// Compares with an ASCII name, without regard to case.
template <class Char>
bool IsName(TText<Char> text, std::string_view name) {
    const auto fold = [](int c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    return std::ranges::equal(text, name, {}, fold, fold);
}

// Takes the first line off `text`, with the line breaks that follow it.
template <class Char>
TText<Char> TakeLine(TText<Char>& text) {
    const auto end = std::find_if_not(std::find_if(text.begin(), text.end(), IsLineBreak<Char>), text.end(),
                                      IsLineBreak<Char>);
    const TText<Char> line{text.begin(), end};
    text.remove_prefix(line.size());
    return line;
}

// The name between the brackets, when the line is a section header.
template <class Char>
std::optional<TText<Char>> SectionName(TText<Char> line) {
    line = Trim(line);
    const size_t end = line.starts_with('[') ? line.rfind(']') : line.npos;
    return end == line.npos ? std::nullopt : std::optional{Trim(line.substr(1, end - 1))};
}

template <class Char>
TText<Char> KeyName(TText<Char> line) {
    return Trim(line.substr(0, line.find('=')));
}

} // namespace ini_text
