#include "editor/CustomDraw.h"

#include "editor/ComUtils.h"

namespace {

using TDialog = TfrmCustomDraw;
using TSettings = TCustomDrawnSettings;

constexpr struct {
    TAdvColorComboBox TDialog::*Combo;
    COLORREF TSettings::*Setting;
    TColor Default; // what the extension draws for DefaultMenuColor
} Colors[] = {
    {&TDialog::cbNormalTextColor, &TSettings::NormalTextColor, clMenuText},
    {&TDialog::cbSelectedTextColor, &TSettings::SelectedTextColor, clHighlightText},
    {&TDialog::cbNormalBackColor, &TSettings::NormalBackColor, clMenu},
    {&TDialog::cbSelectedBackColor, &TSettings::SelectedBackColor, clHighlight},
    {&TDialog::cbNormalIconBackColor, &TSettings::NormalIconBackColor, clMenu},
    {&TDialog::cbSelectedIconBackColor, &TSettings::SelectedIconBackColor, clHighlight},
    {&TDialog::cbFrameLightColor, &TSettings::FrameLightColor, SystemColor(COLOR_3DLIGHT)},
    {&TDialog::cbFrameShadowColor, &TSettings::FrameShadowColor, SystemColor(COLOR_3DDKSHADOW)},
    {&TDialog::cbFrameBorderColor, &TSettings::FrameBorderColor, clBlack},
};

// Those that no other control depends on.
constexpr struct {
    TCheckBox TDialog::*Box;
    bool TSettings::*Setting;
} Options[] = {
    {&TDialog::chkFirstLevelDefault, &TSettings::FirstLevelDefault},
    {&TDialog::chkBackgroundFix, &TSettings::BackgroundFix},
    {&TDialog::chkFrameAll, &TSettings::FrameAll},
};

constexpr struct {
    TRadioButton TDialog::*Button;
    TMenuFrameStyle Style;
} FrameKinds[] = {
    {&TDialog::rbFrameNone, frNone},
    {&TDialog::rbFrameRaised, frRaised},
    {&TDialog::rbFrameLowered, frLowered},
    {&TDialog::rbFrameBordered, frBordered},
};

void SetComboColor(TAdvColorComboBox& combo, COLORREF value) {
    if (value == DefaultMenuColor)
        combo.SetItemIndex(0);
    else
        combo.SetSelectedColor(value);
}

COLORREF GetComboColor(const TAdvColorComboBox& combo) {
    return combo.ItemIndex() == 0 ? DefaultMenuColor : combo.SelectedColor();
}

struct TFontChoice {
    std::string Face;
    int Size = 0; // in points
};

TFontChoice ChoiceOf(const TFont& font) {
    LOGFONTA description{};
    GetObjectA(font.Handle(), sizeof description, &description);
    return {description.lfFaceName,
            MulDiv(std::abs(description.lfHeight), 72, GetDeviceCaps(TWindowDC{}, LOGPIXELSY))};
}

} // namespace

TfrmCustomDraw::TfrmCustomDraw() : TForm{"Custom-drawn Menu Properties", {575, 306}, fbsDialog} {
    Arrange();
    ConnectButtons();
    ConnectOptions();
    ConnectFont();
    ConnectColors();

    FMenuInfo.OnChange = [this] { UpdateControls(); };
    FMenuInfo.OnModified = [this] { UpdateApplyButton(); };
    UpdateControls();
    UpdateApplyButton();
}

void TfrmCustomDraw::Arrange() {
    // The box hides no more of the panel's edge than its caption needs.
    constexpr int BoxWidth = 24;
    TBounds bounds = chkCustomDrawn.Bounds();
    bounds.Width = BoxWidth + MeasureText(Bold.Handle(), chkCustomDrawn.Text()).cx;
    chkCustomDrawn.SetFont(Bold);
    chkCustomDrawn.SetBounds(bounds);

    for (TLabel* caption : {&Label14, &Label16, &Label17})
        caption->Transparent = false;
    for (TControl* control : pnlCustomDrawn.Children())
        control->SetVisible(control->Bounds().Top < pnlCustomDrawn.Bounds().Height);
}

void TfrmCustomDraw::ConnectButtons() {
    const TImageList glyphs = TImageList::FromResource(IDB_ACTIONS);
    btnOK.SetGlyph(glyphs, imgOk);
    btnCancel.SetGlyph(glyphs, imgCancel);
    btnApply.SetGlyph(glyphs, imgApply);
    btnOK.SetDefault(true);
    btnCancel.Cancel = true;

    // When the save fails, OK leaves the dialog open with all its changes.
    btnOK.OnClick = btnApply.OnClick = [this] { FMenuInfo.Save(); };
}

void TfrmCustomDraw::ConnectOptions() {
    chkCustomDrawn.OnClick = [this] { chkCustomDrawnClick(); };
    spedIndent.OnChange = [this] { Store(&TSettings::TextIndent, spedIndent.Value()); };
    for (const auto& option : Options) {
        TCheckBox& box = this->*option.Box;
        box.OnClick = [&, this] { Store(option.Setting, box.Checked()); };
    }
    for (const auto& kind : FrameKinds)
        (this->*kind.Button).OnClick = [&, this] { OnFrameKindClick(kind.Style); };
}

void TfrmCustomDraw::ConnectFont() {
    chkFont.OnClick = [this] { chkFontClick(); };
    cbTextFont.OnChange = [this] { Store(&TSettings::TextFontFace, cbTextFont.FontName()); };
    spedTextFontSize.OnChange = [this] { Store(&TSettings::TextFontSize, spedTextFontSize.Value()); };
}

void TfrmCustomDraw::ConnectColors() {
    for (const auto& color : Colors) {
        TAdvColorComboBox& combo = this->*color.Combo;
        combo.SetDefaultColor(color.Default);
        combo.SetDropDownWidth(150);
        combo.ColorDlgOptions = cdFullOpen | cdAnyColor;
        combo.OnChange = combo.OnCustomColor = [&, this] { Store(color.Setting, GetComboColor(combo)); };
    }
}

// Inside the bracket, the settings do not have the controls refilled under the user's hands.
template <class T>
void TfrmCustomDraw::Store(T TSettings::*setting, std::type_identity_t<T> value) {
    if (IsUpdating())
        return;
    const auto updating = ScopedUpdate(FMenuInfo);
    FMenuInfo.Set(setting, std::move(value));
}

void TfrmCustomDraw::chkCustomDrawnClick() {
    Store(&TSettings::Enabled, chkCustomDrawn.Checked());
    UpdateEnabledStates();
}

void TfrmCustomDraw::chkFontClick() {
    const TFontChoice font = chkFont.Checked() ? ChoiceOf(Font()) : TFontChoice{};
    Store(&TSettings::TextFontFace, font.Face);
    Store(&TSettings::TextFontSize, font.Size);
    UpdateFontControls();
    UpdateFontEnabled();
}

void TfrmCustomDraw::OnFrameKindClick(TMenuFrameStyle style) {
    Store(&TSettings::FrameStyle, style);
    UpdateFrameEnabled();
}

void TfrmCustomDraw::UpdateControls() {
    const ScopedCount updating{FUpdating};
    chkCustomDrawn.SetChecked(Settings().Enabled);
    spedIndent.SetValue(Settings().TextIndent);
    chkFont.SetChecked(HasCustomFont());
    UpdateFontControls();
    for (const auto& option : Options)
        (this->*option.Box).SetChecked(Settings().*option.Setting);
    for (const auto& color : Colors)
        SetComboColor(this->*color.Combo, Settings().*color.Setting);
    for (const auto& kind : FrameKinds)
        (this->*kind.Button).SetChecked(Settings().FrameStyle == kind.Style);
    UpdateEnabledStates();
}

// Without a custom font the fields show the dialog's own, which the settings do not get.
void TfrmCustomDraw::UpdateFontControls() {
    const ScopedCount updating{FUpdating};
    const TFontChoice font =
        HasCustomFont() ? TFontChoice{Settings().TextFontFace, Settings().TextFontSize} : ChoiceOf(Font());
    cbTextFont.SetFontName(font.Face);
    spedTextFontSize.SetValue(font.Size);
}

void TfrmCustomDraw::UpdateEnabledStates() {
    EnableControlTree(pnlCustomDrawn, Settings().Enabled, true);
    UpdateFontEnabled();
    UpdateFrameEnabled();
}

void TfrmCustomDraw::UpdateFontEnabled() {
    EnableControlTree(pnlCustomFont, Settings().Enabled && HasCustomFont(), true);
}

void TfrmCustomDraw::UpdateFrameEnabled() {
    const TMenuFrameStyle style = Settings().Enabled ? Settings().FrameStyle : frNone;
    EnableControlTree(pnlFrame3D, style == frRaised || style == frLowered, true);
    EnableControlTree(cbFrameBorderColor, style == frBordered, true);
}
