// TDragObject: what is being dragged, and how the drag looks.
#pragma once

#include "ui/Cursors.h"
#include "ui/ImageList.h"

// A picture that is dragged with the mouse. The window under it cannot paint while it is shown.
class TDragImageList : NonCopyable {
public:
    explicit TDragImageList(TImageList images) : FImages{std::move(images)} {}
    ~TDragImageList();

    // Chooses the picture, and the point of it that stays under the mouse.
    void SetDragImage(int index, POINT hotSpot);

    // The point counts from the window's top left corner.
    void Show(HWND window, POINT point);
    void Hide();

private:
    TImageList FImages;
    bool FBegun = false;
    HWND FWindow = nullptr; // while shown
};

class TDragObject : NonCopyable {
public:
    virtual ~TDragObject() = default;

    virtual TCursor GetDragCursor(bool accepted) const { return accepted ? crArrow : crNo; }
    // Null leaves the picture to the control that the drag starts from.
    virtual TDragImageList* GetDragImages() { return nullptr; }
};
