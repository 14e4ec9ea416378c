// TCustomComboEdit: a text field with a button in its right end. Alt+Down presses the button too.
#pragma once

#include "ui/Edit.h"

enum TGlyphKind { gkEllipsis, gkDropDown };

class TCustomComboEdit : public TCustomEdit {
public:
    void SetButtonHint(const std::string& hint) { FButton.SetToolTip(hint); }
    virtual void ButtonClick() = 0;

protected:
    TCustomComboEdit(TWinControl& parent, const TBounds& bounds, TBorderStyle border, TGlyphKind glyph,
                     int buttonWidth);

    LRESULT WndProc(const TMessage& message) override;
    HBRUSH ControlColor(HDC dc) override;

private:
    // Leaves the focus to the field. A drop-down button acts when it is pressed, another when released.
    class TEditButton : public TCustomControl {
    public:
        TEditButton(TCustomComboEdit& edit, TGlyphKind glyph, int width);

    private:
        void Paint(HDC dc) override;
        void MouseDown(TMouseButton button, POINT point) override;
        void MouseUp(TMouseButton button, POINT point) override;
        void MouseLeave() override { SetDown(false); }
        void SetDown(bool down);

        TCustomComboEdit& FEdit;
        TGlyphKind FGlyph;
        bool FDown = false;
    };

    TEditButton FButton;
};
