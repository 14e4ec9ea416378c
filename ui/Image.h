// TImage: a picture on its parent's background, grey while it is disabled.
#pragma once

#include "ui/ImageList.h"
#include "ui/WinControl.h"

class TImage : public TGraphicControl {
public:
    // One picture of a list that outlives the control.
    TImage(TWinControl& parent, int left, int top, const TImageList& images, int index);
    // An icon resource, 32 x 32.
    TImage(TWinControl& parent, int left, int top, UINT iconId);

protected:
    void Paint(HDC dc) override { FImages.Draw(dc, 0, 0, FIndex, Enabled()); }

private:
    std::optional<TImageList> FOwnImages;
    const TImageList& FImages;
    int FIndex;
};
