// TBevel: an etched horizontal line.
#pragma once

#include "ui/WinControl.h"

class TBevel : public TGraphicControl {
public:
    TBevel(TWinControl& parent, int left, int top, int width)
        : TGraphicControl{parent, {left, top, width, 2}} {}

protected:
    void Paint(HDC dc) override { Frame3D(dc, ClientRect(), clBtnShadow, clBtnHighlight); }
};
