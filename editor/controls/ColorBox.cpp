/*
 * Builds the list by walking the TColorEntry values and keeping those that the show flags allow.
 * FEntries records which entry stands at each list index, so colour lookup, drawing and the test
 * for Custom all go through it and must never see it out of step with the list. Closing the list
 * on Custom runs the colour dialog. Drawing is split in two: OwnerDraw sets the swatch area aside,
 * and DrawItem then paints relative to the narrowed rectangle.
 */
#include "editor/controls/ColorBox.h"

#include <algorithm>

namespace {

// clang-format off
constexpr const char* BuiltInNames[] = {
    "Default",
    "Black", "Maroon", "Green", "Olive", "Navy", "Purple", "Teal", "Gray", "Silver", "Red", "Lime", "Yellow",
    "Blue", "Fuchsia", "Aqua", "White",
    "ScrollBar", "Background", "ActiveCaption", "InactiveCaption", "Menu", "Window", "WindowFrame",
    "MenuText", "WindowText", "CaptionText", "ActiveBorder", "InactiveBorder", "AppWorkSpace", "Highlight",
    "HighlightText", "BtnFace", "BtnShadow", "GrayText", "BtnText", "InactiveCaptionText", "BtnHighlight",
    "3DDkShadow", "3DLight", "InfoText", "InfoBk",
    "Custom",
};

// The bytes run blue, green, red, so 0x000080 is Maroon and 0x800000 is Navy. The order must
// follow ceBlack to ceWhite, because entry - ceBlack is the index; the assertion below compares
// only the counts.
constexpr TColor StandardColors[] = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
    0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};
// clang-format on

static_assert(std::size(BuiltInNames) == ceCustom + 1);
static_assert(std::size(StandardColors) == ceWhite - ceBlack + 1);

constexpr int DotsWidth = 20;

bool IsStandard(TColorEntry entry) {
    return entry >= ceBlack && entry <= ceWhite;
}

bool IsSystem(TColorEntry entry) {
    return entry >= ceScrollBar && entry <= ceInfoBk;
}

bool HasFixedColor(TColorEntry entry) {
    return IsStandard(entry) || IsSystem(entry);
}

void DrawSwatch(HDC dc, const RECT& rect, TColor color) {
    const COLORREF rgb = ColorToRGB(color);
    // System colours are resolved first, since only an RGB value has channels to compare. One
    // strong channel is enough: pure red (255) gets the grey frame, while Gray, at exactly 128,
    // still gets the black one.
    const bool light = std::max({GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)}) > 128;
    const TColor frame = light ? RGB(128, 128, 128) : clBlack;
    FillColor(dc, Frame3D(dc, rect, frame, frame), color);
}

void DrawDots(HDC dc, const RECT& rect, TColor color) {
    // With a right edge of 100 the dots start at 84, 88 and 92, which keeps them within the
    // DotsWidth strip that SwatchRect leaves free.
    for (const int x : {rect.right - 16, rect.right - 12, rect.right - 8})
        FillColor(dc, {x, rect.bottom - 6, x + 2, rect.bottom - 4}, color);
}

} // namespace

TColorNames::TColorNames() {
    std::ranges::copy(BuiltInNames, FNames.begin());
}

int GetFontItemHeight(const TFont& font) {
    return MeasureText(font.Handle(), "Yy").cy + 2;
}

TAdvColorComboBox::TAdvColorComboBox(TWinControl& parent, const TBounds& bounds)
    : TAdvCustomComboBox{parent, bounds, csOwnerDraw} {
    CustomColors.fill(clWhite);
    Rebuild();
}

TColor TAdvColorComboBox::GetItemColor(int index) const {
    // An index outside the list, -1 included, raises std::out_of_range here, so SelectedColor
    // tests for no selection first.
    const TColorEntry entry = FEntries.at(index);
    if (IsStandard(entry))
        return StandardColors[entry - ceBlack];
    if (IsSystem(entry))
        return SystemColor(entry - ceScrollBar);
    return entry == ceDefault ? FDefaultColor : FCustomColor;
}

TColor TAdvColorComboBox::SelectedColor() const {
    const int index = ItemIndex();
    return index < 0 ? FDefaultColor : GetItemColor(index);
}

void TAdvColorComboBox::SetSelectedColor(TColor color) {
    const int count = Count();
    // Colours are compared as stored, without resolving system colours. The first match wins:
    // while the default colour is black and listed, asking for black selects Default and not
    // Black.
    int index = 0;
    while (index < count && GetItemColor(index) != color)
        ++index;
    if (index == count)
        SetCustomColor(color);
    // Custom is the last enumerator, so while it is listed count - 1 is its index. With all 43
    // entries, a failed search ends at 43 and selects 42.
    SetItemIndex(std::min(index, count - 1));
    OnChange();
}

void TAdvColorComboBox::SetDefaultColor(TColor color) {
    FDefaultColor = color;
    Invalidate();
}

void TAdvColorComboBox::SetCustomColor(TColor color) {
    FCustomColor = color;
    Invalidate();
}

void TAdvColorComboBox::SetColorName(TColorEntry entry, const std::string& name) {
    FColorNames[entry] = name;
    // A hidden entry has no list text to replace. For a standard or system colour, the name stored
    // above is used once Rebuild lists it.
    if (!Shows(entry))
        return;
    SetItemText(std::ranges::find(FEntries, entry) - FEntries.begin(), name);
    FNamesChanged |= name != BuiltInNames[entry];
}

void TAdvColorComboBox::SetColorNames(const TColorNames& names) {
    for (const TColorEntry entry : FEntries) {
        if (HasFixedColor(entry))
            SetColorName(entry, names[entry]);
        else
            FColorNames[entry] = names[entry];
    }
}

void TAdvColorComboBox::SetShowColorNames(bool show) {
    if (std::exchange(FShowColorNames, show) != show)
        Invalidate();
}

// The option is a reference to one of the show flags. Setting it to the value it has must do
// nothing, because Rebuild would lose the user's selection.
void TAdvColorComboBox::SetShown(bool& option, bool show) {
    if (std::exchange(option, show) != show)
        Rebuild();
}

bool TAdvColorComboBox::Shows(TColorEntry entry) const {
    if (HasFixedColor(entry))
        return IsStandard(entry) || FShowSysColors;
    return entry == ceDefault ? FShowDefaultColor : FShowCustomColor;
}

// Empties and refills the list and FEntries together, so that an index means the same entry in
// both. Indices shift with the flags: Custom is at 42 in the full list, but at 17 without the
// system colours. The standard colours are always shown, so there is a first entry to select at
// the end.
void TAdvColorComboBox::Rebuild() {
    Clear();
    FEntries.clear();
    SetItemHeight(GetFontItemHeight(Font()));
    for (int i = ceDefault; i <= ceCustom; ++i) {
        const auto entry = static_cast<TColorEntry>(i);
        if (!Shows(entry))
            continue;
        FEntries.push_back(entry);
        Add(HasFixedColor(entry) ? FColorNames[entry] : BuiltInNames[entry]);
    }
    SetItemIndex(0);
}

void TAdvColorComboBox::FontChanged() {
    TAdvCustomComboBox::FontChanged();
    Rebuild();
}

// A cancelled list announces that just before it closes.
void TAdvColorComboBox::Command(WORD code) {
    TAdvCustomComboBox::Command(code);
    // Set after the base call, so that a close-up handled in there still sees what the
    // notification before it left. Any code other than CBN_SELENDCANCEL clears the flag again.
    FDropCancelled = code == CBN_SELENDCANCEL;
}

void TAdvColorComboBox::DoCloseUp() {
    TAdvCustomComboBox::DoCloseUp();
    if (FDropCancelled || !IsCustom(ItemIndex()))
        return;
    // This also runs when Custom was selected before the list opened, so the user can pick another
    // colour for it. A dialog that returns no colour changes nothing.
    if (const auto color = RunColorDialog(SelectedColor(), CustomColors, ColorDlgOptions)) {
        SetCustomColor(*color);
        OnCustomColor();
    }
}

// The highlight and the focus frame leave the swatch out.
void TAdvColorComboBox::OwnerDraw(const DRAWITEMSTRUCT& item) {
    // The base class gets a copy whose left edge is moved past the swatch. For an item 16 pixels
    // high at x = 0, the text part starts at 18, and columns 0 to 17 are filled here because the
    // base no longer covers them.
    DRAWITEMSTRUCT text = item;
    if (FShowColorNames) {
        text.rcItem.left += HeightOf(item.rcItem) + 2;
        FillColor(item.hDC, {item.rcItem.left, item.rcItem.top, text.rcItem.left, item.rcItem.bottom},
                  Color());
    }
    TAdvCustomComboBox::OwnerDraw(text);
}

RECT TAdvColorComboBox::SwatchRect(int index, const RECT& rect) const {
    // With names shown, rect is the part already narrowed by OwnerDraw, so the swatch lies to the
    // left of it. In an item 16 pixels high with rect.left at 18, the swatch is a square of 14
    // pixels from 3 to 17.
    RECT swatch = Shrunk(rect, 1, 1);
    if (FShowColorNames) {
        swatch.right = rect.left - 1;
        swatch.left = swatch.right - HeightOf(swatch);
    } else if (IsCustom(index)) {
        swatch.right -= DotsWidth;
    }
    return swatch;
}

void TAdvColorComboBox::DrawItem(HDC dc, int index, const RECT& rect, bool selected) {
    // Disabled takes precedence over selected. The swatch does not use this ink, so it shows the
    // entry's real colour in either state.
    const auto ink = [&](TColor plain) {
        return !Enabled() ? clGrayText : selected ? clHighlightText : plain;
    };

    DrawSwatch(dc, SwatchRect(index, rect), GetItemColor(index));
    if (IsCustom(index))
        DrawDots(dc, rect, ink(clBlack));
    if (FShowColorNames) {
        const int top = rect.top + (HeightOf(rect) - MeasureText(Font().Handle(), "Yy").cy) / 2;
        DrawCaption(dc, ItemText(index), {rect.left + 2, top, rect.right, rect.bottom}, ink(Font().Color),
                    DT_SINGLELINE | DT_NOPREFIX);
    }
}
