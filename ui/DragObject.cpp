/*
 * Drives the image list's drag calls; FBegun and FWindow record what is still to be undone.
 */
#include "ui/DragObject.h"

TDragImageList::~TDragImageList() {
    Hide();
    if (FBegun)
        ImageList_EndDrag();
}

void TDragImageList::SetDragImage(int index, POINT hotSpot) {
    FBegun = ImageList_BeginDrag(FImages.Handle(), index, hotSpot.x, hotSpot.y);
}

void TDragImageList::Show(HWND window, POINT point) {
    FWindow = window;
    if (FBegun)
        ImageList_DragEnter(window, point.x, point.y);
}

void TDragImageList::Hide() {
    // Clearing FWindow makes a second Hide, such as the destructor's, do nothing.
    if (const HWND window = std::exchange(FWindow, nullptr); window && FBegun)
        ImageList_DragLeave(window);
}
