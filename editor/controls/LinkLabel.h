// TLinkLabel: a caption to click on. It is underlined under the mouse, and yellow while a button is down.
#pragma once

#include "ui/Label.h"

class TLinkLabel : public TLabel {
public:
    // The hint is the tooltip.
    TLinkLabel(TWinControl& parent, int left, int top, std::string caption, TFont font, std::string hint);

protected:
    void PaintCaption(HDC dc) override;
    void MouseStateChanged() override;
};
