// The keys of the custom-drawn settings, for their reader and their writer.
#pragma once

#include "model/CustDraw.h"

inline constexpr char CustomDrawnSection[] = "Custom-drawn Menu Properties";

// Calls `visit` with each key and its setting, in the file's order. A setting's type decides
// the form of its value.
void ForEachCustomDrawnKey(auto visit) {
    using S = TCustomDrawnSettings;
    visit("Enabled", &S::Enabled);
    visit("FirstLevelDefault", &S::FirstLevelDefault);
    visit("BackgroundFix", &S::BackgroundFix);
    visit("TextIndent", &S::TextIndent);
    visit("TextFontFace", &S::TextFontFace);
    visit("TextFontSize", &S::TextFontSize);
    visit("NormalTextColor", &S::NormalTextColor);
    visit("SelectedTextColor", &S::SelectedTextColor);
    visit("NormalBackColor", &S::NormalBackColor);
    visit("SelectedBackColor", &S::SelectedBackColor);
    visit("NormalIconBackColor", &S::NormalIconBackColor);
    visit("SelectedIconBackColor", &S::SelectedIconBackColor);
    visit("FrameStyle", &S::FrameStyle);
    visit("FrameLightColor", &S::FrameLightColor);
    visit("FrameShadowColor", &S::FrameShadowColor);
    visit("FrameBorderColor", &S::FrameBorderColor);
    visit("FrameAll", &S::FrameAll);
}
