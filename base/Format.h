// Format("%s has %d items", name, count): message texts with placeholders, safe for any arguments.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

struct TFormatArg {
    TFormatArg(std::string_view text) : Value{text} {}
    TFormatArg(const std::string& text) : Value{std::string_view{text}} {}
    TFormatArg(const char* text) : Value{std::string_view{text ? text : ""}} {}
    TFormatArg(const void* pointer) : TFormatArg{reinterpret_cast<std::uintptr_t>(pointer)} {}
    TFormatArg(std::integral auto number) : Value{static_cast<std::uint32_t>(number)} {}

    std::variant<std::string_view, std::uint32_t> Value;
};

// Knows %s, %d, %u, %x (upper case), %p (eight such digits) and %%; "%.4x" pads with zeros.
// Raises when a placeholder is unknown or has no argument of its kind.
std::string FormatArgs(std::string_view format, std::initializer_list<TFormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatArgs(format, {TFormatArg{args}...});
}
