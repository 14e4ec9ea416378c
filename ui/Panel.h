// TPanel: a plain surface for other controls, with bevels around it.
#pragma once

#include "ui/WinControl.h"

enum TPanelBevel { bvNone, bvLowered, bvRaised };

class TPanel : public TCustomControl {
public:
    TPanel(TWinControl& parent, const TBounds& bounds, TPanelBevel outer = bvNone, TPanelBevel inner = bvNone)
        : TCustomControl{&parent, bounds, {.Style = WS_CLIPSIBLINGS}}, FBevelOuter{outer}, FBevelInner{
                                                                                               inner} {}

    void SetBevelOuter(TPanelBevel bevel);

    // To be set before the panel shows. The border, in the panel's colour, lies between the bevels.
    int BevelWidth = 1;
    int BorderWidth = 0;

protected:
    void Paint(HDC dc) override;
    // Fills what the bevels leave.
    virtual void PaintFace(HDC dc, const RECT& face);

private:
    TPanelBevel FBevelOuter;
    TPanelBevel FBevelInner;
};
