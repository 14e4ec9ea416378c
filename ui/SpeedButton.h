// TSpeedButton: a flat tool button with a glyph. It never takes the focus.
#pragma once

#include "ui/ImageList.h"
#include "ui/WinControl.h"

class TSpeedButton : public TGraphicControl {
public:
    // The glyph stands above the caption where there is room, else left of it. The hint is the tooltip.
    TSpeedButton(TWinControl& parent, const TBounds& bounds, const TImageList& images, int imageIndex,
                 std::string caption, const std::string& hint);

    // Opens with the arrow at the right edge; for a button without OnClick, with any part of it.
    TPopupMenu* DropDownMenu = nullptr;

protected:
    void Paint(HDC dc) override;
    void MouseDown(TMouseButton button, POINT point) override;
    void MouseStateChanged() override { Invalidate(); }

private:
    RECT ArrowRect() const;
    void PaintFace(HDC dc, const RECT& face) const;
    void DropDown();

    const TImageList& FImages;
    int FImageIndex;
    bool FDroppedDown = false;
};
