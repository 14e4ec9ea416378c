// TAdvColorComboBox: a colour picker. It lists "Default", the standard colours, the system colours
// and "Custom", which opens the colour dialog.
#pragma once

#include "editor/controls/AdvCtrls.h"
#include "ui/ColorDialog.h"

// Every entry that the list can have, in its order. That of the system colours is their index.
// clang-format off
enum TColorEntry {
    ceDefault,
    ceBlack, ceMaroon, ceGreen, ceOlive, ceNavy, cePurple, ceTeal, ceGray, ceSilver, ceRed, ceLime, ceYellow,
    ceBlue, ceFuchsia, ceAqua, ceWhite,
    ceScrollBar, ceBackground, ceActiveCaption, ceInactiveCaption, ceMenu, ceWindow, ceWindowFrame,
    ceMenuText, ceWindowText, ceCaptionText, ceActiveBorder, ceInactiveBorder, ceAppWorkSpace, ceHighlight,
    ceHighlightText, ceBtnFace, ceBtnShadow, ceGrayText, ceBtnText, ceInactiveCaptionText, ceBtnHighlight,
    ceDkShadow3D, ceLight3D, ceInfoText, ceInfoBk,
    ceCustom,
};
// clang-format on

// The display names of the entries; at first the built-in ones.
class TColorNames {
public:
    TColorNames();

    std::string& operator[](TColorEntry entry) { return FNames[entry]; }
    const std::string& operator[](TColorEntry entry) const { return FNames[entry]; }

private:
    std::array<std::string, ceCustom + 1> FNames;
};

// The height of an entry in that font.
int GetFontItemHeight(const TFont& font);

class TAdvColorComboBox : public TAdvCustomComboBox {
public:
    TAdvColorComboBox(TWinControl& parent, const TBounds& bounds);

    TColor GetItemColor(int index) const;

    // DefaultColor while nothing is selected.
    TColor SelectedColor() const;
    // Selects the first entry of that colour, or else gives it to the Custom entry. Fires OnChange.
    void SetSelectedColor(TColor color);

    TColor DefaultColor() const { return FDefaultColor; }
    void SetDefaultColor(TColor color);
    TColor CustomColor() const { return FCustomColor; }
    void SetCustomColor(TColor color);

    const TColorNames& ColorNames() const { return FColorNames; }
    void SetColorName(TColorEntry entry, const std::string& name);
    // Takes the names of the listed entries. "Default" and "Custom" keep the texts that they show.
    void SetColorNames(const TColorNames& names);
    // Whether an entry was ever given another name than its built-in one.
    bool NamesChanged() const { return FNamesChanged; }

    // Without names, the colour fills the whole entry.
    void SetShowColorNames(bool show);
    // A change of these, or of the font, builds the list anew and selects its first entry.
    void SetShowDefaultColor(bool show) { SetShown(FShowDefaultColor, show); }
    void SetShowSysColors(bool show) { SetShown(FShowSysColors, show); }
    void SetShowCustomColor(bool show) { SetShown(FShowCustomColor, show); }

    DWORD ColorDlgOptions = cdFullOpen;
    TCustomColors CustomColors;

    // The user confirmed a colour in the dialog, which fires no OnChange.
    TNotifyEvent OnCustomColor;

protected:
    void Command(WORD code) override;
    void DoCloseUp() override;
    void FontChanged() override;
    void OwnerDraw(const DRAWITEMSTRUCT& item) override;
    void DrawItem(HDC dc, int index, const RECT& rect, bool selected) override;

private:
    bool Shows(TColorEntry entry) const;
    bool IsCustom(int index) const { return index >= 0 && FEntries[index] == ceCustom; }
    void SetShown(bool& option, bool show);
    void Rebuild();
    RECT SwatchRect(int index, const RECT& rect) const;

    TColor FDefaultColor = clBlack;
    TColor FCustomColor = clBlack;
    TColorNames FColorNames;
    bool FNamesChanged = false;

    bool FShowColorNames = true;
    bool FShowDefaultColor = true;
    bool FShowSysColors = true;
    bool FShowCustomColor = true;

    std::vector<TColorEntry> FEntries; // those in the list
    bool FDropCancelled = false;
};
