// TLinkLabel: a caption to click on. It is underlined under the mouse, and yellow while a button is down.
#pragma once

#include "ui/Label.h"

class TLinkLabel : public TLabel {
public:
    // The hint is the tooltip.
    TLinkLabel(TWinControl& parent, int left, int top, std::string caption, TFont font, std::string hint);

protected:
    void PaintCaption(HDC dc) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void MouseDown(TMouseButton button, POINT point) override;
    void MouseUp(TMouseButton button, POINT point) override;

private:
    void SetUnderline(bool underline);
};
