// TfrmCustomDraw: the dialog for the look that the shell extension gives its menu items. It edits a
// copy of the settings, which Apply and OK save.
#pragma once

#include "editor/controls/ColorBox.h"
#include "editor/controls/GradientPanel.h"
#include "model/ComDecl.h"
#include "model/CustDraw.h"
#include "resources/Pictures.h"
#include "ui/Bevel.h"
#include "ui/Buttons.h"
#include "ui/FontComboBox.h"
#include "ui/Image.h"
#include "ui/SpinEdit.h"

class TfrmCustomDraw : public TForm {
    static inline const TFont Bold{.Name = "MS Sans Serif", .Height = -11, .Bold = true};

    // The columns of the panel: captions, then the fields for normal and for selected items.
    static constexpr int Captions = 56;
    static constexpr int Normal = 183;
    static constexpr int Selected = 289;

public:
    TfrmCustomDraw();

    TImage Image2{*this, 16, 16, IDI_CUSTOM_DRAW};
    // Lies on the panel's upper edge, like the caption of a group box.
    TCheckBox chkCustomDrawn{*this, {76, 8, 220, 17}, "Enable &custom-drawn menu items"};
    TGradientPanel pnlCustomDrawn{*this, {64, 15, 401, 281}, bvLowered, bvRaised};

    TCheckBox chkFirstLevelDefault{
        pnlCustomDrawn, {12, 18, 377, 17}, "&Keep default drawing for first-level menu items"};
    TCheckBox chkBackgroundFix{
        pnlCustomDrawn, {12, 38, 377, 17}, "Keep default drawing for submenus of &Background file type"};

    TBevel Bevel1{pnlCustomDrawn, 12, 69, 377};
    TLabel Label14{pnlCustomDrawn, 9, 63, " Item text ", Bold};
    TImage Image1{pnlCustomDrawn, 12, 84, IDI_ITEM_TEXT};
    TLabel Label1{pnlCustomDrawn, Captions, 86, "&Item text indent:"};
    TSpinEdit spedIndent{pnlCustomDrawn, {Normal, 82, 50, 21}, 10, 100};
    TLabel Label15{pnlCustomDrawn, Normal + 55, 86, "pixels"};
    TCheckBox chkFont{pnlCustomDrawn, {Captions, 111, 120, 17}, "Custom &font:"};
    TGradientPanel pnlCustomFont{pnlCustomDrawn, {Normal, 109, 212, 23}};
    TFontComboBox cbTextFont{pnlCustomFont, {0, 0, 124, 21}};
    TSpinEdit spedTextFontSize{pnlCustomFont, {130, 0, 42, 21}, 6, 20};
    TLabel Label10{pnlCustomFont, 177, 4, "points"};
    TLabel Label6{pnlCustomDrawn, Captions, 154, "Item text colors:"};
    TLabel Label2{pnlCustomDrawn, Normal, 135, "normal"};
    TAdvColorComboBox cbNormalTextColor{pnlCustomDrawn, {Normal, 150, 100, 21}};
    TLabel Label3{pnlCustomDrawn, Selected, 135, "selected"};
    TAdvColorComboBox cbSelectedTextColor{pnlCustomDrawn, {Selected, 150, 100, 21}};

    TBevel Bevel2{pnlCustomDrawn, 12, 184, 377};
    TLabel Label16{pnlCustomDrawn, 9, 178, " Item background ", Bold};
    TImage Image3{pnlCustomDrawn, 12, 202, IDI_ITEM_BACK};
    TLabel Label7{pnlCustomDrawn, Captions, 211, "Item background colors:"};
    TLabel Label4{pnlCustomDrawn, Normal, 192, "normal"};
    TAdvColorComboBox cbNormalBackColor{pnlCustomDrawn, {Normal, 207, 100, 21}};
    TLabel Label5{pnlCustomDrawn, Selected, 192, "selected"};
    TAdvColorComboBox cbSelectedBackColor{pnlCustomDrawn, {Selected, 207, 100, 21}};
    TLabel Label11{pnlCustomDrawn, Captions, 252, "Icon background colors:"};
    TLabel Label12{pnlCustomDrawn, Normal, 233, "normal"};
    TAdvColorComboBox cbNormalIconBackColor{pnlCustomDrawn, {Normal, 248, 100, 21}};
    TLabel Label13{pnlCustomDrawn, Selected, 233, "selected"};
    TAdvColorComboBox cbSelectedIconBackColor{pnlCustomDrawn, {Selected, 248, 100, 21}};

    // The extension draws no frames, so this group is hidden, below the panel's lower edge.
    TBevel Bevel3{pnlCustomDrawn, 12, 288, 377};
    TLabel Label17{pnlCustomDrawn, 9, 282, " Item frame ", Bold};
    TImage Image4{pnlCustomDrawn, 12, 303, IDI_ITEM_FRAME};
    TRadioButton rbFrameNone{pnlCustomDrawn, {Captions, 301, 120, 17}, "&None"};
    TRadioButton rbFrameRaised{pnlCustomDrawn, {Captions, 321, 120, 17}, "&Raised"};
    TRadioButton rbFrameLowered{pnlCustomDrawn, {Captions, 341, 120, 17}, "&Lowered"};
    TRadioButton rbFrameBordered{pnlCustomDrawn, {Captions, 363, 120, 17}, "Bo&rdered"};
    TAdvColorComboBox cbFrameBorderColor{pnlCustomDrawn, {Normal, 361, 100, 21}};
    TCheckBox chkFrameAll{pnlCustomDrawn, {Captions, 388, 333, 17}, "&Draw frame around the whole item"};
    TGradientPanel pnlFrame3D{pnlCustomDrawn, {Normal, 315, 206, 38}};
    TLabel lblFrameLight{pnlFrame3D, 0, 0, "light"};
    TAdvColorComboBox cbFrameLightColor{pnlFrame3D, {0, 15, 100, 21}};
    TLabel lblFrameShadow{pnlFrame3D, Selected - Normal, 0, "shadow"};
    TAdvColorComboBox cbFrameShadowColor{pnlFrame3D, {Selected - Normal, 15, 100, 21}};

    TButton btnOK{*this, {477, 15, 88, 25}, "OK", mrOk};
    TButton btnCancel{*this, {477, 46, 88, 25}, "Cancel", mrCancel};
    TButton btnApply{*this, {477, 77, 88, 25}, "&Apply"};

private:
    void Arrange();
    void ConnectButtons();
    void ConnectOptions();
    void ConnectFont();
    void ConnectColors();

    // A control's change on its way into the settings.
    template <class T>
    void Store(T TCustomDrawnSettings::*setting, std::type_identity_t<T> value);
    void chkCustomDrawnClick();
    void chkFontClick();
    void OnFrameKindClick(TMenuFrameStyle style);

    void UpdateControls();
    void UpdateFontControls();
    void UpdateEnabledStates();
    void UpdateFontEnabled();
    void UpdateFrameEnabled();
    void UpdateApplyButton() { btnApply.SetEnabled(FMenuInfo.Modified()); }

    bool IsUpdating() const { return FUpdating > 0; }
    const TCustomDrawnSettings& Settings() const { return FMenuInfo.Settings(); }
    bool HasCustomFont() const { return !Settings().TextFontFace.empty() || Settings().TextFontSize > 0; }

    TCustomDrawnMenuInfo FMenuInfo{SettingsFileName};
    int FUpdating = 0; // above 0 while the controls are filled from the settings
};
