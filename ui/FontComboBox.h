// TFontComboBox: the name of a font, typed or chosen from the installed ones that can show ordinary text.
#pragma once

#include "ui/ComboBox.h"

class TFontComboBox : public TCustomComboBox {
public:
    TFontComboBox(TWinControl& parent, const TBounds& bounds);

    std::string FontName() const { return Text(); }
    // Shows any name, installed or not. A change fires OnChange.
    void SetFontName(const std::string& name);
};
