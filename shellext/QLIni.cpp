#include "shellext/QLIni.h"

namespace shellext {

const TIniSection& TIniFile::Section(std::string_view name) {
    if (const auto known = FSections.find(name); known != FSections.end())
        return known->second;
    return FSections.try_emplace(std::string{name}, FFileName, name).first->second;
}

} // namespace shellext
