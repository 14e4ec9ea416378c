/*
 * Fills native image lists from icons, icons taken apart and magenta-keyed bitmaps, and draws
 * their pictures in colour or in pale grey. AddFrom joins both halves: it draws a picture of
 * another list on magenta, then adds the result with magenta as the transparent colour. Pictures
 * are known by index, so Clear ends the use of indexes handed out before it.
 */
#include "ui/ImageList.h"

#include "ui/Graphics.h"

namespace {

constexpr COLORREF Magenta = RGB(255, 0, 255);
constexpr UINT ListFormat = ILC_COLOR32 | ILC_MASK;

} // namespace

TIconImage::TIconImage(TIcon icon) : Icon{std::move(icon)} {
    // GetIconInfo makes new bitmaps that the caller must delete, hence the owning handles.
    if (ICONINFO parts; Icon && GetIconInfo(Icon.get(), &parts)) {
        Color.reset(parts.hbmColor);
        Mask.reset(parts.hbmMask);
    }
}

TImageList::TImageList(int width, int height) : FHandle{ImageList_Create(width, height, ListFormat, 0, 64)} {}

TImageList TImageList::FromResource(UINT id, int width) {
    // Not ImageList_LoadImage: a list as shallow as the bitmap does not keep the bitmap's palette.
    const TBitmap bitmap{LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id))};
    BITMAP size{};
    GetObjectA(bitmap.get(), sizeof size, &size);
    // The bitmap's height is that of the pictures, and its width gives their number: 64 pixels at
    // a width of 16 make room for 4.
    TImageList images{ImageList_Create(width, size.bmHeight, ListFormat, size.bmWidth / width, 1)};
    images.AddMasked(bitmap.get(), Magenta);
    return images;
}

SIZE TImageList::Size() const {
    int width = 0;
    int height = 0;
    ImageList_GetIconSize(Handle(), &width, &height);
    return {width, height};
}

int TImageList::Add(const TIconImage& image) {
    // Only an icon is scaled to fit.
    BITMAP color{};
    // Without a colour bitmap this call fails and the size stays 0 x 0, so a black-and-white icon
    // goes to AddIcon too.
    GetObjectA(image.Color.get(), sizeof color, &color);
    const bool fits = color.bmWidth == Size().cx && color.bmHeight == Size().cy;
    return fits ? ImageList_Add(Handle(), image.Color.get(), image.Mask.get()) : AddIcon(image.Icon.get());
}

int TImageList::AddIcon(HICON icon) {
    return ImageList_AddIcon(Handle(), icon);
}

int TImageList::AddMasked(HBITMAP bitmap, COLORREF transparent) {
    return ImageList_AddMasked(Handle(), bitmap, transparent);
}

void TImageList::AddFrom(const TImageList& source, int index, bool enabled) {
    const SIZE size = Size();
    const TBitmap bitmap = ScreenBitmap(size);
    {
        // The scope ends the bitmap's use by this DC before the list reads it. If the index has no
        // picture, the bitmap stays all magenta and a fully transparent picture is added.
        const TBitmapDC dc{bitmap.get()};
        FillColor(dc, {0, 0, size.cx, size.cy}, Magenta);
        source.Draw(dc, 0, 0, index, enabled);
    }
    AddMasked(bitmap.get(), Magenta);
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

    // A disabled picture is grey and pale. Drawn on black and on white, its own pixels are those that
    // come out (nearly) alike.
    const SIZE size = Size();
    const TBitmap bitmap = ScreenBitmap({size.cx * 2, size.cy});
    const TBitmapDC both{bitmap.get()};
    PatBlt(both, 0, 0, size.cx, size.cy, BLACKNESS);
    PatBlt(both, size.cx, 0, size.cx, size.cy, WHITENESS);
    // These calls leave `enabled` at its default of true, so they take the branch above and go no
    // deeper.
    Draw(both, 0, 0, index);
    Draw(both, size.cx, 0, index);

    const auto brightness = [&](int column, int row) {
        const COLORREF color = GetPixel(both, column, row);
        return (GetRValue(color) * 3 + GetGValue(color) * 6 + GetBValue(color)) / 10;
    };
    // A clear pixel gives 0 on black and 255 on white; the difference of 255 leaves the target
    // untouched. A solid pixel gives the same value twice and is drawn.
    for (int row = 0; row < size.cy; ++row)
        for (int column = 0; column < size.cx; ++column)
            if (const int onWhite = brightness(size.cx + column, row);
                onWhite - brightness(column, row) < 128) {
                // Brightness 0 to 255 becomes grey 136 to 238, so even black turns pale.
                const int grey = 136 + onWhite * 2 / 5;
                SetPixelV(dc, x + column, y + row, RGB(grey, grey, grey));
            }
}
