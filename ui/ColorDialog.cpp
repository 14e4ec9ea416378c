#include "ui/ColorDialog.h"

#include "ui/Application.h"

std::optional<TColor> RunColorDialog(TColor start, TCustomColors& palette, DWORD options) {
    TCustomColors edited = palette;
    CHOOSECOLORA request{.lStructSize = sizeof request,
                         .hwndOwner = Application.ActiveWindow(),
                         .rgbResult = ColorToRGB(start),
                         .lpCustColors = edited.data(),
                         .Flags = CC_RGBINIT | options};
    if (!ChooseColorA(&request))
        return std::nullopt;
    palette = edited;
    return request.rgbResult;
}
