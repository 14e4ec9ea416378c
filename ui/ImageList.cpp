#include "ui/ImageList.h"

TImageList::TImageList(int width, int height)
    : FHandle{ImageList_Create(width, height, ILC_COLOR32 | ILC_MASK, 0, 64)} {}

TImageList TImageList::FromResource(UINT id) {
    return TImageList{ImageList_LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), 16, 0,
                                           RGB(255, 0, 255), IMAGE_BITMAP, LR_CREATEDIBSECTION)};
}

SIZE TImageList::Size() const {
    int width = 0;
    int height = 0;
    ImageList_GetIconSize(Handle(), &width, &height);
    return {width, height};
}

int TImageList::AddIcon(HICON icon) {
    return ImageList_AddIcon(Handle(), icon);
}

int TImageList::AddMasked(HBITMAP bitmap, COLORREF transparent) {
    return ImageList_AddMasked(Handle(), bitmap, transparent);
}

void TImageList::Clear() {
    ImageList_RemoveAll(Handle());
}

void TImageList::Draw(HDC dc, int x, int y, int index, bool enabled) const {
    if (index < 0 || index >= Count())
        return;
    if (enabled) {
        ImageList_Draw(Handle(), index, dc, x, y, ILD_TRANSPARENT);
        return;
    }

    // A disabled picture is grey and pale. It is drawn on a key colour, and what is not the key is copied.
    constexpr COLORREF Key = RGB(255, 0, 255);
    const SIZE size = Size();
    const TBitmap bitmap{CreateCompatibleBitmap(TWindowDC{}, size.cx, size.cy)};
    const TBitmapDC source{bitmap.get()};
    ImageList_DrawEx(Handle(), index, source, 0, 0, 0, 0, Key, CLR_NONE, ILD_NORMAL);

    for (int row = 0; row < size.cy; ++row)
        for (int column = 0; column < size.cx; ++column)
            if (const COLORREF c = GetPixel(source, column, row); c != Key) {
                const int grey = 128 + (GetRValue(c) * 3 + GetGValue(c) * 6 + GetBValue(c)) / 22;
                SetPixelV(dc, x + column, y + row, RGB(grey, grey, grey));
            }
}
