#include "model/controls/DraggedItem.h"

void TDraggedItem::SetDragImages(std::unique_ptr<TDragImageList> images) {
    FDragImages = std::move(images);
    if (FDragImages)
        FDragImages->SetDragImage(0, {HotSpotX, HotSpotY});
}
