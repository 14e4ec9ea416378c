// TIniFile: the extension's INI reader. It never writes, and takes each section apart only once.
#pragma once

#include "base/IniSection.h"

#include <map>

namespace shellext {

class TIniFile {
public:
    // `content` is the file as it has just been read.
    TIniFile(std::string fileName, TIniContent content)
        : FFileName{std::move(fileName)}, FContent{std::move(content)} {}

    const std::string& FileName() const { return FFileName; }
    const TIniContent& Content() const { return FContent; }

    // Reads it afresh. The sections end here, unless the file is the same to the byte.
    void Reload();

    const TIniSection& Section(std::string_view name);

private:
    std::string FFileName;
    TIniContent FContent;
    std::map<std::string, TIniSection, std::less<>> FSections;
};

} // namespace shellext
