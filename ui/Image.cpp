/*
 * Shows either a picture of a list that the caller owns or an icon kept in a private one-picture
 * list, so that painting uses the same reference for both.
 */
#include "ui/Image.h"

TImage::TImage(TWinControl& parent, int left, int top, const TImageList& images, int index)
    : TGraphicControl{parent, {left, top, images.Size().cx, images.Size().cy}}, FImages{images}, FIndex{
                                                                                                     index} {}

// FOwnImages is declared before FImages, so the list already exists when the reference binds to
// it.
TImage::TImage(TWinControl& parent, int left, int top, UINT iconId)
    : TGraphicControl{parent, {left, top, 32, 32}},
      FOwnImages{std::in_place, 32, 32}, FImages{*FOwnImages}, FIndex{0} {
    const TIcon icon{static_cast<HICON>(
        LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(iconId), IMAGE_ICON, 32, 32, 0))};
    FOwnImages->AddIcon(icon.get());
}
