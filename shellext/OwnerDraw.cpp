#include "shellext/OwnerDraw.h"

#include <algorithm>

namespace shellext {

namespace {

// Since Windows 2000 a menu may hide its underlines until a key is pressed.
constexpr UINT StateNoAccel = 0x100;        // ODS_NOACCEL
constexpr UINT FormatHidePrefix = 0x100000; // DT_HIDEPREFIX

// The file may hold any number, but no host should have to lay out a menu miles wide.
int Bounded(int size) {
    return std::clamp(size, -1000, 1000);
}

struct TItemColors {
    COLORREF Text;
    COLORREF Back;
    COLORREF IconBack;
};

TItemColors ColorsOf(const TCustomDrawnSettings& look, bool selected) {
    const auto resolve = [](COLORREF color, int element) {
        return ResolveMenuColor(color, GetSysColor(element));
    };
    if (selected)
        return {resolve(look.SelectedTextColor, COLOR_HIGHLIGHTTEXT),
                resolve(look.SelectedBackColor, COLOR_HIGHLIGHT),
                resolve(look.SelectedIconBackColor, COLOR_HIGHLIGHT)};
    return {resolve(look.NormalTextColor, COLOR_MENUTEXT), resolve(look.NormalBackColor, COLOR_MENU),
            resolve(look.NormalIconBackColor, COLOR_MENU)};
}

// Keeps the items' font selected into a device context.
class [[nodiscard]] ScopedItemFont {
public:
    ScopedItemFont(HDC dc, const TCustomDrawnSettings& look)
        : FOwn{look.TextFontFace.empty() ? nullptr : Create(dc, look)},
          FSelection{dc, FOwn ? FOwn.get() : GetStockObject(ANSI_VAR_FONT)} {}

private:
    static HFONT Create(HDC dc, const TCustomDrawnSettings& look) {
        LOGFONTA font{.lfHeight = -MulDiv(Bounded(look.TextFontSize), GetDeviceCaps(dc, LOGPIXELSY), 72),
                      .lfWeight = FW_NORMAL,
                      .lfCharSet = ANSI_CHARSET};
        look.TextFontFace.copy(font.lfFaceName, LF_FACESIZE - 1);
        return CreateFontIndirectA(&font);
    }

    TFontHandle FOwn;
    ScopedSelect FSelection;
};

// The "&" of an access key takes no room.
SIZE CaptionSize(HDC dc, const std::string& caption) {
    RECT extent{};
    DrawTextA(dc, caption.c_str(), caption.size(), &extent, DT_SINGLELINE | DT_CALCRECT);
    return {extent.right, extent.bottom};
}

// Fills the whole item, too.
void DrawCaption(const std::string& caption, int indent, const TItemColors& colors,
                 const DRAWITEMSTRUCT& item) {
    const HDC dc = item.hDC;
    const Finally restore{[dc, saved = SaveDC(dc)] { RestoreDC(dc, saved); }};
    SetTextColor(dc, colors.Text);
    SetBkColor(dc, colors.Back);
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &item.rcItem, "", 0, nullptr);

    RECT text = item.rcItem;
    text.left += indent;
    text.top += (text.bottom - text.top - CaptionSize(dc, caption).cy + 1) / 2;
    SetBkMode(dc, TRANSPARENT);
    DrawTextA(dc, caption.c_str(), caption.size(), &text,
              DT_SINGLELINE | (item.itemState & StateNoAccel ? FormatHidePrefix : 0));
}

} // namespace

void MeasureXItem(const TXMenu& node, const TCustomDrawnSettings& look, MEASUREITEMSTRUCT& item) {
    const TWindowDC screen;
    const ScopedItemFont font{screen, look};
    const int indent = Bounded(look.TextIndent);
    const int arrowRoom = node.Children.empty() ? 0 : indent / 2;
    item.itemWidth = std::max<int>(indent + CaptionSize(screen, std::string{node.Name}).cx + arrowRoom, 0);
    item.itemHeight = GetSystemMetrics(SM_CYMENUSIZE);
}

void DrawXItem(const TXMenu& node, const TCustomDrawnSettings& look, const DRAWITEMSTRUCT& item) {
    const TItemColors colors = ColorsOf(look, item.itemState & ODS_SELECTED);
    const ScopedItemFont font{item.hDC, look};
    DrawCaption(std::string{node.Name}, Bounded(look.TextIndent), colors, item);
    if (node.Icon) {
        RECT column = item.rcItem;
        column.right = GetSystemMetrics(SM_CXMENUSIZE) - 1;
        DrawItemIcon(item.hDC, column, *node.Icon, colors.IconBack);
    }
}

} // namespace shellext
