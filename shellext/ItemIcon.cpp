#include "shellext/ItemIcon.h"

#include "base/Icons.h"

namespace shellext {

namespace {

void Blend(HDC target, SIZE size, const TBitmap& source, DWORD operation) {
    BitBlt(target, 0, 0, size.cx, size.cy, TBitmapDC{source.get()}, 0, 0, operation);
}

TIcon RetrieveIcon(TFileDebug& debug, const std::string& fileName, int index) {
    TTrace trace{debug, "Call to RetrieveIcon(FileName=\"%s\", idx=%d, SmallIcon=True)", fileName, index};
    TIcon icon = ExtractIcons(fileName, index).value_or(TIconPair{}).Small;
    trace.Exit(reinterpret_cast<UINT_PTR>(icon.get()));
    return icon;
}

std::optional<TItemIcon> IconToBitmaps(HICON icon, SIZE size) {
    ICONINFO parts;
    if (!GetIconInfo(icon, &parts))
        return std::nullopt;
    TItemIcon bitmaps{
        .Size = size, .ColorBitmap = TBitmap{parts.hbmColor}, .MaskBitmap = TBitmap{parts.hbmMask}};
    if (bitmaps.ColorBitmap)
        bitmaps.CheckBitmap.reset(CreateCompatibleBitmap(TBitmapDC{parts.hbmColor}, size.cx, size.cy));
    if (!bitmaps.CheckBitmap)
        return std::nullopt;

    const TBitmapDC check{bitmaps.CheckBitmap.get()};
    Blend(check, size, bitmaps.ColorBitmap, SRCCOPY);
    Blend(check, size, bitmaps.MaskBitmap, SRCPAINT);
    return bitmaps;
}

} // namespace

std::optional<TItemIcon> LoadItemIcon(TFileDebug& debug, const std::string& fileName, int index) {
    const TIcon icon = RetrieveIcon(debug, fileName, index);
    if (!icon)
        return std::nullopt;
    const SIZE size{GetSystemMetrics(SM_CXMENUCHECK), GetSystemMetrics(SM_CYMENUCHECK)};
    const TIcon scaled{static_cast<HICON>(CopyImage(icon.get(), IMAGE_ICON, size.cx, size.cy, 0))};
    return IconToBitmaps(scaled.get(), size);
}

void DrawItemIcon(HDC dc, const RECT& area, const TItemIcon& icon, HBRUSH background) {
    const auto [width, height] = icon.Size;
    const RECT whole{0, 0, width, height};
    const TBitmap composed{CreateCompatibleBitmap(dc, width, height)};
    const TBitmapDC composing{composed.get()};
    FillRect(composing, &whole, background);
    Blend(composing, icon.Size, icon.MaskBitmap, SRCAND);
    Blend(composing, icon.Size, icon.ColorBitmap, SRCINVERT);

    FillRect(dc, &area, background);
    BitBlt(dc, area.left + (area.right - area.left - width + 1) / 2,
           area.top + (area.bottom - area.top - height + 1) / 2, width, height, composing, 0, 0, SRCCOPY);
}

} // namespace shellext
