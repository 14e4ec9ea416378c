#include "base/Format.h"

#include "base/Exception.h"

#include <optional>

namespace {

std::string Digits(std::uint32_t number, unsigned base, size_t minimum) {
    std::string digits;
    do {
        digits.insert(digits.begin(), "0123456789ABCDEF"[number % base]);
        number /= base;
    } while (number != 0 || digits.size() < minimum);
    return digits;
}

std::optional<std::string> Convert(char kind, size_t precision, const TFormatArg& arg) {
    if (const auto* text = std::get_if<std::string_view>(&arg.Value))
        return kind == 's' ? std::optional{std::string{*text}} : std::nullopt;

    const auto number = std::get<std::uint32_t>(arg.Value);
    switch (kind) {
    case 'd':
        if (static_cast<std::int32_t>(number) < 0)
            return '-' + Digits(0 - number, 10, precision);
        [[fallthrough]];
    case 'u':
        return Digits(number, 10, precision);
    case 'x':
        return Digits(number, 16, precision);
    case 'p':
        return Digits(number, 16, 8);
    default:
        return std::nullopt;
    }
}

} // namespace

std::string FormatArgs(std::string_view format, std::initializer_list<TFormatArg> args) {
    std::string result;
    const TFormatArg* arg = args.begin();
    size_t at = 0;
    const auto next = [&] { return at < format.size() ? format[at++] : '\0'; };

    while (at < format.size()) {
        char c = next();
        if (c != '%' || (c = next()) == '%') {
            result += c;
            continue;
        }
        size_t precision = 0;
        if (c == '.')
            for (c = next(); c >= '0' && c <= '9'; c = next())
                precision = precision * 10 + (c - '0');

        const auto text = arg == args.end() ? std::nullopt : Convert(c, precision, *arg++);
        if (!text)
            throw Exception{"Format '" + std::string{format} + "' invalid or incompatible with argument"};
        result += *text;
    }
    return result;
}
