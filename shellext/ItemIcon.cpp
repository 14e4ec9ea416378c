#include "shellext/ItemIcon.h"

#include "base/Icons.h"

namespace shellext {

namespace {

TIcon RetrieveIcon(TFileDebug& debug, const std::string& fileName, int index) {
    TTrace trace{debug, "Call to RetrieveIcon(FileName=\"%s\", idx=%d, SmallIcon=True)", fileName, index};
    TIcon icon = ExtractSizedIcon(fileName, index, true);
    trace.Exit(reinterpret_cast<UINT_PTR>(icon.get()));
    return icon;
}

std::optional<TItemIcon> IconToBitmaps(HICON original, int width, int height) {
    TItemIcon icon{{width, height},
                   TIcon{static_cast<HICON>(CopyImage(original, IMAGE_ICON, width, height, 0))},
                   ScreenBitmap({width, height})};
    if (!icon.Icon || !icon.CheckBitmap)
        return std::nullopt;
    DrawItemIcon(TBitmapDC{icon.CheckBitmap.get()}, {0, 0, width, height}, icon, RGB(255, 255, 255));
    return icon;
}

} // namespace

std::optional<TItemIcon> LoadItemIcon(TFileDebug& debug, const std::string& fileName, int index) {
    const TIcon icon = RetrieveIcon(debug, fileName, index);
    if (!icon)
        return std::nullopt;
    return IconToBitmaps(icon.get(), GetSystemMetrics(SM_CXMENUCHECK), GetSystemMetrics(SM_CYMENUCHECK));
}

// Blitting the icon's mask and colours would turn the soft edges of Windows XP's icons black.
void DrawItemIcon(HDC dc, const RECT& area, const TItemIcon& icon, COLORREF background) {
    const auto [width, height] = icon.Size;
    FillRect(dc, &area, TBrush{CreateSolidBrush(background)}.get());
    DrawIconEx(dc, area.left + (area.right - area.left - width + 1) / 2,
               area.top + (area.bottom - area.top - height + 1) / 2, icon.Icon.get(), width, height, 0,
               nullptr, DI_NORMAL);
}

} // namespace shellext
