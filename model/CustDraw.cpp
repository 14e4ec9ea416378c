#include "model/CustDraw.h"

#include "base/Strings.h"
#include "model/CustDrawKeys.h"

namespace {

bool Read(const TIniSection& section, const char* key, bool fallback) {
    return IniTextToBool(section.ReadString(key, BoolToText(fallback)));
}

std::string Read(const TIniSection& section, const char* key, const std::string& fallback) {
    return section.ReadString(key, fallback);
}

template <class Number>
Number Read(const TIniSection& section, const char* key, Number fallback) {
    return static_cast<Number>(StrToIntDef(section.ReadString(key), fallback));
}

} // namespace

TCustomDrawnMenuInfo::TCustomDrawnMenuInfo(const std::string& fileName)
    : TCustomDrawnMenuInfo{fileName, LoadIniContent(fileName)} {}

TCustomDrawnMenuInfo::TCustomDrawnMenuInfo(std::string fileName, TIniContent content)
    : FFileName{std::move(fileName)} {
    ReadSettings(std::move(content));
    FModified = false;
}

void TCustomDrawnMenuInfo::SetModified(bool value) {
    FModified = value;
    OnModified();
}

void TCustomDrawnMenuInfo::Changed() {
    SetModified(true);
    if (FUpdateCount == 0)
        OnChange();
}

void TCustomDrawnMenuInfo::Load() {
    ReadSettings(LoadIniContent(FFileName));
    Changed();
    SetModified(false);
}

void TCustomDrawnMenuInfo::ReadSettings(TIniContent content) {
    const auto updating = ScopedUpdate(*this);
    const TIniSection section{std::move(content), CustomDrawnSection};
    const TCustomDrawnSettings defaults;
    ForEachCustomDrawnKey(
        [&](const char* key, auto setting) { Set(setting, Read(section, key, defaults.*setting)); });
}

bool IniTextToBool(std::string_view text) {
    return SameText(text, "True");
}

COLORREF SysColorToRGB(COLORREF color) {
    return static_cast<LONG>(color) < 0 ? GetSysColor(color & 0xFF) : color;
}

COLORREF ResolveMenuColor(COLORREF color, COLORREF fallback) {
    return color == DefaultMenuColor ? fallback : SysColorToRGB(color);
}
