// TGradientPanel: a panel whose background runs from one colour to another, in bands.
#pragma once

#include "ui/Label.h"
#include "ui/Panel.h"

#include <array>

// Horizontal bands are stacked from the top; the split types run from both edges to the middle.
enum TGradientType { gtNone, gtHorizontal, gtVertical, gtHorzSplit, gtVertSplit };

class TGradient : NonCopyable {
public:
    explicit TGradient(TControl& panel) : FPanel{panel} { CalcColors(); }

    TGradientType FillType() const { return FFillType; }
    int Bands() const { return FBands; }

    void SetFillType(TGradientType type);
    void SetStartColor(TColor color) { SetColor(FStartColor, color); }
    void SetEndColor(TColor color) { SetColor(FEndColor, color); }
    // Limited to 1..256.
    void SetBands(int bands);

    // Several settings at once, with one repaint.
    void Set(TGradientType type, TColor start, TColor end);
    void Assign(const TGradient& source);
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();

    // Looks the system colours up again.
    void CalcColors();
    // Leaves out the bands that lie outside `clip`.
    void Paint(HDC dc, const RECT& rect, const RECT& clip) const;

private:
    void SetColor(TColor& field, TColor color);
    void Changed();
    COLORREF BandColor(int band, int count) const;

    TControl& FPanel;
    TGradientType FFillType = gtNone;
    TColor FStartColor = clBlack;
    TColor FEndColor = clBlue;
    int FBands = 64;
    std::array<int, 3> FStartRGB;
    std::array<int, 3> FDelta;
    int FUpdateCount = 0;
};

class TGradientPanel : public TPanel {
public:
    using TPanel::TPanel;

    TGradient Gradient{*this};
    TAlignment Alignment = taLeftJustify; // of the caption

protected:
    void PaintFace(HDC dc, const RECT& face) override;
    void SysColorChanged() override { Gradient.CalcColors(); }
};
