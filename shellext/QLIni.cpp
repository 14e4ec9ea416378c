#include "shellext/QLIni.h"

namespace shellext {

void TIniFile::Reload() {
    if (TIniContent content = ReadIniContent(FFileName); *content != *FContent) {
        FContent = std::move(content);
        FSections.clear();
    }
}

const TIniSection& TIniFile::Section(std::string_view name) {
    if (const auto known = FSections.find(name); known != FSections.end())
        return known->second;
    return FSections.try_emplace(std::string{name}, FContent, name).first->second;
}

} // namespace shellext
