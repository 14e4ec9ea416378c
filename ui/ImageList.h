// TImageList: a native image list that controls share.
#pragma once

#include "base/Handles.h"

#include <commctrl.h>

class TImageList {
public:
    explicit TImageList(int width = 16, int height = 16);

    // Takes over a list that Windows made.
    explicit TImageList(HIMAGELIST handle) : FHandle{handle} {}

    // From a bitmap resource: a row of 16 x 16 pictures in which magenta is transparent.
    static TImageList FromResource(UINT id);

    HIMAGELIST Handle() const { return FHandle.get(); }
    int Count() const { return ImageList_GetImageCount(Handle()); }
    SIZE Size() const;

    // Both copy the picture, and answer its index or -1.
    int AddIcon(HICON icon);
    int AddMasked(HBITMAP bitmap, COLORREF transparent);
    void Clear();

    // An index without a picture draws nothing.
    void Draw(HDC dc, int x, int y, int index, bool enabled = true) const;

private:
    TOwnedHandle<HIMAGELIST, ImageList_Destroy> FHandle;
};
