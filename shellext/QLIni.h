// TIniFile: the extension's INI reader. It never writes, and reads a section only once, so it
// sees a change of the file no more after that: make one for each operation.
#pragma once

#include "base/IniSection.h"

#include <map>

namespace shellext {

class TIniFile {
public:
    // A name without a folder lies in the Windows directory.
    explicit TIniFile(std::string fileName) : FFileName{std::move(fileName)} {}

    const std::string& FileName() const { return FFileName; }

    // Its keys are read with ReadString and ReadInteger.
    const TIniSection& Section(std::string_view name);

private:
    std::string FFileName;
    std::map<std::string, TIniSection, std::less<>> FSections;
};

} // namespace shellext
