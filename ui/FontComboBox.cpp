#include "ui/FontComboBox.h"

#include "base/Strings.h"

#include <set>

namespace {

struct TAlphabetical {
    bool operator()(const std::string& a, const std::string& b) const { return AnsiCompareText(a, b) < 0; }
};

using TFontNames = std::set<std::string, TAlphabetical>;

int CALLBACK CollectFont(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM names) {
    const bool vertical = font->lfFaceName[0] == '@';
    if (!vertical && font->lfCharSet != OEM_CHARSET && font->lfCharSet != SYMBOL_CHARSET)
        reinterpret_cast<TFontNames*>(names)->insert(font->lfFaceName);
    return TRUE;
}

} // namespace

TFontComboBox::TFontComboBox(TWinControl& parent, const TBounds& bounds)
    : TCustomComboBox{parent, bounds, csDropDown} {
    SetMaxLength(LF_FACESIZE - 1);
    TFontNames names;
    EnumFontFamiliesA(TWindowDC{}, nullptr, CollectFont, reinterpret_cast<LPARAM>(&names));
    for (const std::string& name : names)
        Add(name);
    Send(CB_SETDROPPEDWIDTH, 200); // names are often longer than the box
}

void TFontComboBox::SetFontName(const std::string& name) {
    if (name == FontName())
        return;
    SetItemIndex(Send(CB_FINDSTRINGEXACT, -1, name.c_str()));
    SetText(name);
    OnChange();
}
