// The writer has a file of its own, so that the linker leaves it out of the shell extension.
#include "base/Format.h"
#include "base/IniFile.h"
#include "base/Strings.h"
#include "model/CustDrawKeys.h"

namespace {

template <class T>
std::string ToIniText(const T& value) {
    if constexpr (std::same_as<T, std::string>)
        return value;
    else if constexpr (std::same_as<T, bool>)
        return BoolToText(value);
    else if constexpr (std::same_as<T, COLORREF>)
        return Format("$%x", value);
    else
        return std::to_string(value);
}

} // namespace

void TCustomDrawnMenuInfo::Save() {
    TIniValues values;
    ForEachCustomDrawnKey(
        [&](const char* key, auto setting) { values.AddString(key, ToIniText(FSettings.*setting)); });
    TIniFile{FFileName}.UpdateSection(CustomDrawnSection, values);
    SetModified(false);
}
