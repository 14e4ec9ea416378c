/*
 * Paints a colour run as solid bands, using start channels and differences that are cached
 * whenever a colour changes. Setters ask the panel to repaint through Changed, which stays silent
 * while an update is open. The panel draws its caption last, over the bands.
 */
#include "editor/controls/GradientPanel.h"

#include <algorithm>

namespace {

std::array<int, 3> Channels(TColor color) {
    const COLORREF rgb = ColorToRGB(color);
    return {GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)};
}

RECT Transposed(const RECT& rect) {
    return {rect.top, rect.left, rect.bottom, rect.right};
}

} // namespace

void TGradient::SetFillType(TGradientType type) {
    if (std::exchange(FFillType, type) != type)
        Changed();
}

void TGradient::SetColor(TColor& field, TColor color) {
    if (std::exchange(field, color) == color)
        return;
    // The cache is refreshed even with gtNone, because a later change of the fill type does not
    // recompute it.
    CalcColors();
    if (FFillType != gtNone)
        Changed();
}

void TGradient::SetBands(int bands) {
    if (std::exchange(FBands, std::clamp(bands, 1, 256)) != bands && FFillType != gtNone)
        Changed();
}

void TGradient::Set(TGradientType type, TColor start, TColor end) {
    const auto updating = ScopedUpdate(*this);
    SetEndColor(end);
    SetStartColor(start);
    SetFillType(type);
}

void TGradient::Assign(const TGradient& source) {
    const auto updating = ScopedUpdate(*this);
    Set(source.FFillType, source.FStartColor, source.FEndColor);
    SetBands(source.FBands);
}

void TGradient::EndUpdate() {
    --FUpdateCount;
    // Repaints only when the outermost update ends. Assign opens one update and Set a second
    // inside it; the inner end leaves the count at 1 and is silent. Each BeginUpdate needs its
    // EndUpdate, or the panel stops repainting on changes.
    Changed();
}

void TGradient::Changed() {
    if (FUpdateCount == 0)
        FPanel.Invalidate();
}

void TGradient::CalcColors() {
    FStartRGB = Channels(FStartColor);
    std::ranges::transform(Channels(FEndColor), FStartRGB, FDelta.begin(), std::minus{});
}

COLORREF TGradient::BandColor(int band, int count) const {
    const auto channel = [&](int c) {
        // Dividing by count - 1 gives the last band exactly the end colour. A single band takes
        // the start colour, which also avoids a zero divisor. With 64 bands and a difference of
        // 255, band 32 adds 130.
        return FStartRGB[c] + (count > 1 ? MulDiv(band, FDelta[c], count - 1) : 0);
    };
    return RGB(channel(0), channel(1), channel(2));
}

void TGradient::Paint(HDC dc, const RECT& rect, const RECT& clip) const {
    // Upright bands are worked out as horizontal ones, and turned when they are painted.
    const bool upright = FFillType == gtVertical || FFillType == gtVertSplit;
    const auto turned = [&](const RECT& any) { return upright ? Transposed(any) : any; };
    const RECT area = turned(rect);
    const int extent = HeightOf(area);
    // More bands than pixels would be pointless, and an empty area gives none.
    const int count = std::min(FBands, extent);

    // The bands over `length` pixels from an edge; upwards for a negative length.
    const auto series = [&](int edge, int length) {
        for (int band = 0; band < count; ++band) {
            // A band ends where the next one begins, by the same rounded formula, so no gaps
            // appear. For 64 bands over 100 pixels, the first covers 0 to 2 and the second 2 to 3.
            const int from = edge + MulDiv(length, band, count);
            const int to = edge + MulDiv(length, band + 1, count);
            RECT stripe = turned({area.left, std::min(from, to), area.right, std::max(from, to)});
            if (IntersectRect(&stripe, &stripe, &clip))
                FillColor(dc, stripe, BandColor(band, count));
        }
    };

    const bool split = FFillType == gtHorzSplit || FFillType == gtVertSplit;
    series(area.top, split ? extent / 2 : extent);
    // The second half runs backwards from the far edge, so both halves reach the end colour in the
    // middle. It takes the odd pixel: an extent of 101 gives 50 and -51.
    if (split)
        series(area.bottom, extent / 2 - extent);
}

void TGradientPanel::PaintFace(HDC dc, const RECT& face) {
    if (Gradient.FillType() == gtNone) {
        TPanel::PaintFace(dc, face);
    } else {
        RECT clip = face;
        GetClipBox(dc, &clip);
        Gradient.Paint(dc, face, clip);
    }
    DrawCaption(dc, Text(), face, Font().Color, Alignment | DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS);
}
