#include "base/IniSection.h"

#include "base/Exception.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/IniText.h"
#include "base/Strings.h"

#include <bit>

using namespace ini_text;

std::string ini_text::ResolveFileName(const std::string& fileName) {
    const bool bare = FindFirstOf(fileName, "\\/:") == fileName.npos;
    return bare ? IncludeTrailingBackslash(WindowsDirectory()) + fileName : fileName;
}

namespace {

std::string AsAnsi(std::string file) {
    if (file.starts_with(Utf16Mark))
        return FromWide(Utf16Text(file));
    if (file.starts_with(Utf8Mark))
        return FromWide(ToWide(std::string_view{file}.substr(Utf8Mark.size()), CP_UTF8));
    return file;
}

// What follows the first header of the section. Only lines with a bracket are looked at.
std::string_view TextAfterHeader(std::string_view text, std::string_view section) {
    while (!text.empty()) {
        const size_t bracket = std::find(text.begin(), text.end(), '[') - text.begin();
        text.remove_prefix(text.find_last_of("\r\n", bracket) + 1);
        if (const auto name = SectionName(TakeLine(text)); name && IsName(*name, section))
            return text;
    }
    return {};
}

std::string_view TrailingDigits(std::string_view key) {
    const auto last = std::find_if(key.rbegin(), key.rend(), [](char c) { return c < '0' || c > '9'; });
    return {last.base(), key.end()};
}

} // namespace

TIniContent ReadIniContent(const std::string& fileName) {
    return std::make_shared<const std::string>(AsAnsi(ReadWholeFile(ResolveFileName(fileName)).value_or("")));
}

TIniContent LoadIniContent(const std::string& fileName) {
    const std::string path = ResolveFileName(fileName);
    auto file = ReadWholeFile(path);
    if (!file && FileExists(path))
        throw Exception{Format("Unable to read %s", fileName)};
    return std::make_shared<const std::string>(AsAnsi(std::move(file).value_or("")));
}

TIniSection::TIniSection(TIniContent content, std::string_view section) : FContent{std::move(content)} {
    std::string_view text = TextAfterHeader(*FContent, section);
    FEntries.reserve(text.size() / 16); // a guess at the lines' length
    while (!text.empty()) {
        const std::string_view line = TakeLine(text);
        if (SectionName(line))
            break;
        if (const auto equals = std::ranges::find(line, '='); equals != line.end())
            FEntries.push_back({Trim<char>({line.begin(), equals}), Trim<char>({equals + 1, line.end()})});
    }
    BuildIndex();
}

void TIniSection::BuildIndex() {
    FSlots.resize(std::bit_ceil(FEntries.size() * 2 + 1));
    for (const TEntry& entry : FEntries)
        if (const TEntry*& slot = FSlots[SlotOf(entry.Key)]; !slot) // the first of repeated keys counts
            slot = &entry;
}

// The slot that holds the key, or the free one where it belongs.
size_t TIniSection::SlotOf(std::string_view key) const {
    size_t hash = 2166136261u;
    for (const char c : key)
        hash = (hash ^ (c | 0x20)) * 16777619u; // that bit is a letter's case

    const size_t mask = FSlots.size() - 1;
    size_t slot = (hash ^ hash >> 16) & mask;
    while (FSlots[slot] && !SameText(FSlots[slot]->Key, key))
        slot = (slot + 1) & mask;
    return slot;
}

std::string_view TIniSection::ReadView(std::string_view key, std::string_view fallback) const {
    const TEntry* entry = FSlots[SlotOf(key)];
    const std::string_view value = Unquote(entry ? entry->Value : fallback).substr(0, MaxValueLength);
    return {value.begin(), std::ranges::find(value, '\0')};
}

std::string TIniSection::ReadString(std::string_view key, std::string_view fallback) const {
    return std::string{ReadView(key, fallback)};
}

int TIniSection::ReadInteger(std::string_view key, int fallback) const {
    const std::string_view text = ReadView(key);
    if (SameText(text.substr(0, 2), "0x"))
        return StrToIntDef(std::string{"$"}.append(text.substr(2)), fallback);
    return StrToIntDef(text, fallback);
}

std::vector<int> TIniSection::Numbers(std::string_view prefix, int first, int last) const {
    return NumbersOf(prefix, first, last);
}

std::vector<int> TIniSection::Numbers(int first, int last) const {
    return NumbersOf(std::nullopt, first, last);
}

std::vector<int> TIniSection::NumbersOf(std::optional<std::string_view> prefix, int first, int last) const {
    std::vector<int> numbers;
    std::string_view previous; // the keys of one number mostly stand together
    for (const TEntry& entry : FEntries) {
        const std::string_view digits = TrailingDigits(entry.Key);
        const std::string_view name{entry.Key.data(), entry.Key.size() - digits.size()};
        if ((prefix && !SameText(name, *prefix)) || std::ranges::equal(digits, previous))
            continue;
        previous = digits;
        const bool padded = digits.size() > 1 && digits[0] == '0';
        if (const auto n = TryStrToInt(digits); n && !padded && *n >= first && *n <= last)
            numbers.push_back(*n);
    }
    std::ranges::sort(numbers);
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}
