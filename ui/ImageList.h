// TImageList: a native image list that controls share.
#pragma once

#include "base/Handles.h"

#include <commctrl.h>

class TImageList {
public:
    explicit TImageList(int width = 16, int height = 16);

    // Takes over a list that Windows made.
    explicit TImageList(HIMAGELIST handle) : FHandle{handle} {}

    // From a bitmap resource: a row of pictures in which magenta is transparent.
    static TImageList FromResource(UINT id, int width = 16);

    HIMAGELIST Handle() const { return FHandle.get(); }
    int Count() const { return ImageList_GetImageCount(Handle()); }
    SIZE Size() const;

    // Both copy the picture, and answer its index or -1.
    int AddIcon(HICON icon);
    int AddMasked(HBITMAP bitmap, COLORREF transparent);
    // A picture of another list of this size, as Draw shows it.
    void AddFrom(const TImageList& source, int index, bool enabled);
    void Clear();

    // An index without a picture draws nothing.
    void Draw(HDC dc, int x, int y, int index, bool enabled = true) const;

private:
    TOwnedHandle<HIMAGELIST, ImageList_Destroy> FHandle;
};
