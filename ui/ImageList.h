// TImageList: a native image list that controls share.
#pragma once

#include "base/Handles.h"

#include <commctrl.h>

// An icon taken apart, in which form a list adds it several times faster.
struct TIconImage {
    explicit TIconImage(TIcon icon);

    TIcon Icon;
    TBitmap Color; // none for a black-and-white icon
    TBitmap Mask;
};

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

    // Each copies the picture, and answers its index or -1.
    int Add(const TIconImage& image);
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
