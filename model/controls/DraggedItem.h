// The drag objects that carry a menu item from where a drag starts to where it is dropped.
#pragma once

#include "model/DynamicMenu.h"
#include "model/StaticMenu.h"
#include "ui/DragObject.h"

class TDraggedItem : public TDragObject {
public:
    virtual TCustomMenuItem& GetItem() const = 0;

    TCursor GetDragCursor(bool accepted) const override { return accepted ? DragCursor : crNo; }
    TDragImageList* GetDragImages() override { return FDragImages.get(); }
    // The list's first picture is dragged, by the hot spot as it is now.
    void SetDragImages(std::unique_ptr<TDragImageList> images);

    int HotSpotX = 0;
    int HotSpotY = 0;
    TCursor DragCursor = crArrow; // while the target accepts

private:
    std::unique_ptr<TDragImageList> FDragImages;
};

template <class Item>
class TDraggedItemOf : public TDraggedItem {
public:
    explicit TDraggedItemOf(Item& item) : FItem{item} {}
    Item& GetItem() const override { return FItem; }

private:
    Item& FItem;
};

using TDraggedStaticItem = TDraggedItemOf<TStaticMenuItem>;
using TDraggedDynamicItem = TDraggedItemOf<TDynamicMenuItem>;
