#include "ui/Graphics.h"

#include "base/Strings.h"

#include <vector>

COLORREF ColorToRGB(TColor color) {
    return color & 0x80000000 ? GetSysColor(color & 0xFF) : color;
}

HFONT TFont::Handle() const {
    const auto stock = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    TFont shape = *this;
    shape.Color = TFont{}.Color;
    if (shape == TFont{})
        return stock;

    static std::vector<std::pair<TFont, TFontHandle>> made;
    for (const auto& [font, handle] : made)
        if (font == shape)
            return handle.get();

    LOGFONTA description{};
    GetObjectA(stock, sizeof description, &description);
    if (!Name.empty()) {
        lstrcpynA(description.lfFaceName, Name.c_str(), LF_FACESIZE);
        description.lfCharSet = DEFAULT_CHARSET;
    }
    if (Height != 0)
        description.lfHeight = Height;
    description.lfWeight = Bold ? FW_BOLD : FW_NORMAL;
    description.lfItalic = Italic;
    description.lfUnderline = Underline;
    return made.emplace_back(shape, CreateFontIndirectA(&description)).second.get();
}

RECT Offset(RECT rect, int dx, int dy) {
    OffsetRect(&rect, dx, dy);
    return rect;
}

RECT Shrunk(RECT rect, int dx, int dy) {
    InflateRect(&rect, -dx, -dy);
    return rect;
}

void FillColor(HDC dc, const RECT& rect, TColor color) {
    const TBrush brush{CreateSolidBrush(ColorToRGB(color))};
    FillRect(dc, &rect, brush.get());
}

RECT Frame3D(HDC dc, RECT rect, TColor topLeft, TColor bottomRight, int width) {
    for (; width > 0; --width, rect = Shrunk(rect, 1, 1)) {
        const auto [left, top, right, bottom] = rect;
        FillColor(dc, {left, top, right - 1, top + 1}, topLeft);
        FillColor(dc, {left, top, left + 1, bottom - 1}, topLeft);
        FillColor(dc, {left, bottom - 1, right, bottom}, bottomRight);
        FillColor(dc, {right - 1, top, right, bottom}, bottomRight);
    }
    return rect;
}

void DrawDownArrow(HDC dc, const RECT& rect, bool enabled) {
    const int x = (rect.left + rect.right - 1) / 2;
    const int y = (rect.top + rect.bottom) / 2 - 1;
    for (int row = 0; row < 3; ++row)
        FillColor(dc, {x - 2 + row, y + row, x + 3 - row, y + row + 1}, enabled ? clWindowText : clGrayText);
}

void DrawCaption(HDC dc, std::string_view text, RECT rect, TColor color, UINT format) {
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColor = SetTextColor(dc, ColorToRGB(color));
    DrawTextA(dc, text.data(), text.size(), &rect, format);
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
}

SIZE MeasureText(HFONT font, std::string_view text, UINT format, int width) {
    const TWindowDC screen;
    const ScopedSelect selected{screen, font};
    RECT rect{0, 0, width, 0};
    DrawTextA(screen, text.data(), text.size(), &rect, format | DT_CALCRECT);
    return {rect.right, rect.bottom};
}

bool IsAccessKey(char key, std::string_view caption) {
    for (size_t at = 0; (at = caption.find('&', at)) != caption.npos; at += 2)
        if (const std::string_view marked = caption.substr(at + 1, 1); marked != "&")
            return AnsiCompareText(marked, {&key, 1}) == 0;
    return false;
}

TPaintBuffer::TPaintBuffer(HDC target, const RECT& area)
    : FTarget{target}, FArea{area}, FBitmap{CreateCompatibleBitmap(target, WidthOf(area), HeightOf(area))},
      FDC{FBitmap.get()} {
    SetWindowOrgEx(FDC, area.left, area.top, nullptr);
}

TPaintBuffer::~TPaintBuffer() {
    BitBlt(FTarget, FArea.left, FArea.top, WidthOf(FArea), HeightOf(FArea), FDC, FArea.left, FArea.top,
           SRCCOPY);
}

ScopedViewport::ScopedViewport(HDC dc, const RECT& rect) : FDC{dc}, FSaved{SaveDC(dc)} {
    IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
    OffsetWindowOrgEx(dc, -rect.left, -rect.top, nullptr);
}
