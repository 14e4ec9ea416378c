// TIniSection: one section of an INI file, read at once. It answers as GetPrivateProfileString
// does, but without going through the file again for every key.
#pragma once

#include "base/Scope.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The whole of an INI file, in the ANSI code page. A name without a folder lies in the Windows
// directory, and a missing file is empty.
using TIniContent = std::shared_ptr<const std::string>;
// A file that cannot be read is empty too.
TIniContent ReadIniContent(const std::string& fileName);
// For those who will write back what they read: such a file raises.
TIniContent LoadIniContent(const std::string& fileName);

class TIniSection : NonCopyable {
public:
    static constexpr size_t MaxValueLength = 2047;

    TIniSection(TIniContent content, std::string_view section);

    std::string ReadString(std::string_view key, std::string_view fallback = {}) const;
    // The same without a copy: a part of the content, or of the fallback.
    std::string_view ReadView(std::string_view key, std::string_view fallback = {}) const;
    // Decimal, or hexadecimal after "$" or "0x".
    int ReadInteger(std::string_view key, int fallback) const;

    // Those n from `first` to `last`, rising, for which the key `prefix` + n exists: a loop over
    // them follows the file's size, whatever count the file claims.
    std::vector<int> Numbers(std::string_view prefix, int first, int last) const;
    // The same for keys of any name.
    std::vector<int> Numbers(int first, int last) const;

private:
    struct TEntry {
        std::string_view Key;
        std::string_view Value;
    };

    void BuildIndex();
    std::vector<int> NumbersOf(std::optional<std::string_view> prefix, int first, int last) const;
    size_t SlotOf(std::string_view key) const;

    TIniContent FContent; // the entries point into it
    std::vector<TEntry> FEntries;
    std::vector<const TEntry*> FSlots; // open hashing; the size is a power of two
};
