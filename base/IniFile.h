// TIniFile: an INI file that is read and written a whole section at a time.
#pragma once

#include "base/IniSection.h"

// The keys of a section that is about to be written, in their order.
class TIniValues {
public:
    struct TEntry {
        std::string Key;
        std::string Text;
    };

    // The value reads back as it is given: quotes protect it where the reader would strip
    // something. Only a line break, which no INI value can hold, becomes a blank.
    void AddString(std::string key, std::string_view value);
    void AddInteger(std::string key, int value);
    // Without protection.
    void AddVerbatim(std::string key, std::string text);

    const std::vector<TEntry>& Entries() const { return FEntries; }

private:
    std::vector<TEntry> FEntries;
};

class TIniFile {
public:
    // A name without a folder lies in the Windows directory.
    explicit TIniFile(std::string fileName) : FFileName{std::move(fileName)} {}

    const std::string& FileName() const { return FFileName; }
    // Empty when the file cannot be read.
    TIniSection ReadSection(std::string_view section) const { return {ReadIniContent(FFileName), section}; }

    // Both write everything, or raise and leave the file as it was; other sections stay untouched.
    // The first drops the section's old keys (without values, the section), the second keeps
    // those that `values` does not name.
    void ReplaceSection(std::string_view section, const TIniValues& values) const;
    void UpdateSection(std::string_view section, const TIniValues& values) const;

private:
    void Write(std::string_view section, const TIniValues& values, bool keepOtherKeys) const;

    std::string FFileName;
};
