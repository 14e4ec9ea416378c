// Colours, fonts and the few drawing steps that controls share.
#pragma once

#include "base/Handles.h"

#include <string>
#include <string_view>

// Red, green and blue as Windows has them, or $FF000000 plus the index of a system colour.
using TColor = COLORREF;

constexpr TColor SystemColor(int index) {
    return 0xFF000000 | index;
}

inline constexpr TColor clBlack = RGB(0, 0, 0);
inline constexpr TColor clBlue = RGB(0, 0, 255);
inline constexpr TColor clYellow = RGB(255, 255, 0);
inline constexpr TColor clSilver = RGB(192, 192, 192);
inline constexpr TColor clWhite = RGB(255, 255, 255);
inline constexpr TColor clMenu = SystemColor(COLOR_MENU);
inline constexpr TColor clMenuText = SystemColor(COLOR_MENUTEXT);
inline constexpr TColor clWindow = SystemColor(COLOR_WINDOW);
inline constexpr TColor clWindowText = SystemColor(COLOR_WINDOWTEXT);
inline constexpr TColor clHighlight = SystemColor(COLOR_HIGHLIGHT);
inline constexpr TColor clHighlightText = SystemColor(COLOR_HIGHLIGHTTEXT);
inline constexpr TColor clGrayText = SystemColor(COLOR_GRAYTEXT);
inline constexpr TColor clBtnFace = SystemColor(COLOR_BTNFACE);
inline constexpr TColor clBtnShadow = SystemColor(COLOR_BTNSHADOW);
inline constexpr TColor clBtnHighlight = SystemColor(COLOR_BTNHIGHLIGHT);

COLORREF ColorToRGB(TColor color);

// A font as a value. Without a name it is the system's default GUI font, in the given style.
struct TFont {
    std::string Name;
    int Height = 0; // as in LOGFONT; 0 keeps that of the default GUI font
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    TColor Color = clWindowText;

    // Shared between equal fonts, and valid until the program ends.
    HFONT Handle() const;

    bool operator==(const TFont&) const = default;
};

inline int WidthOf(const RECT& rect) {
    return rect.right - rect.left;
}

inline int HeightOf(const RECT& rect) {
    return rect.bottom - rect.top;
}

RECT Offset(RECT rect, int dx, int dy);
RECT Shrunk(RECT rect, int dx, int dy);

void FillColor(HDC dc, const RECT& rect, TColor color);

// Draws a frame of `width` lines on the edge of `rect`, and answers what is left inside.
RECT Frame3D(HDC dc, RECT rect, TColor topLeft, TColor bottomRight, int width = 1);

// The small triangle of a drop-down button, in the middle of `rect`.
void DrawDownArrow(HDC dc, const RECT& rect, bool enabled);

// DrawText with the context's font, in a colour, on whatever is there.
void DrawCaption(HDC dc, std::string_view text, RECT rect, TColor color, UINT format);
// The room that DrawText needs; `width` matters for DT_WORDBREAK only.
SIZE MeasureText(HFONT font, std::string_view text, UINT format = 0, int width = 0);

// Whether `key` is the character that "&" marks in the caption.
bool IsAccessKey(char key, std::string_view caption);

// Collects the drawing of an area off the screen, and shows it all at once when it ends.
class TPaintBuffer : NonCopyable {
public:
    TPaintBuffer(HDC target, const RECT& area);
    ~TPaintBuffer();
    operator HDC() const { return FDC; }

private:
    HDC FTarget;
    RECT FArea;
    TBitmap FBitmap;
    TBitmapDC FDC;
};

// Moves a context's origin to a rectangle and clips to it.
class [[nodiscard]] ScopedViewport : NonCopyable {
public:
    ScopedViewport(HDC dc, const RECT& rect);
    ~ScopedViewport() { RestoreDC(FDC, FSaved); }

private:
    HDC FDC;
    int FSaved;
};

// BeginPaint and EndPaint.
class TPaintDC : NonCopyable {
public:
    explicit TPaintDC(HWND window) : FWindow{window} { BeginPaint(window, &FPaint); }
    ~TPaintDC() { EndPaint(FWindow, &FPaint); }
    operator HDC() const { return FPaint.hdc; }
    const RECT& Area() const { return FPaint.rcPaint; }

private:
    HWND FWindow;
    PAINTSTRUCT FPaint{};
};
