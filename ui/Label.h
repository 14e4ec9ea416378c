// TLabel: a caption on its parent's background.
#pragma once

#include "ui/WinControl.h"

enum TAlignment { taLeftJustify = DT_LEFT, taCenter = DT_CENTER, taRightJustify = DT_RIGHT };

class TLabel : public TGraphicControl {
public:
    // Keeps these bounds.
    TLabel(TWinControl& parent, const TBounds& bounds, std::string caption = {}, TFont font = {});
    // Sizes itself to its caption.
    TLabel(TWinControl& parent, int left, int top, std::string caption, TFont font = {});

    // Goes to FocusControl or, as in every Windows dialog, to the control after the label.
    bool AccessKey(char key) override;

    // To be set before the label shows.
    TAlignment Alignment = taLeftJustify;
    bool WordWrap = false;
    bool ShowAccelChar = true;
    bool Transparent = true;

    TWinControl* FocusControl = nullptr;

protected:
    void Paint(HDC dc) final;
    virtual void PaintCaption(HDC dc);
    // One copy of the caption, moved by an offset.
    void DrawCopy(HDC dc, TColor color, int dx = 0, int dy = 0) const;

    void FontChanged() override { Refit(); }
    void TextChanged() override { Refit(); }

private:
    UINT TextFormat() const;
    void Refit();

    bool FAutoSize = false;
};
