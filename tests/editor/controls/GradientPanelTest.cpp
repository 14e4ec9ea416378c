/*
 * Checks how a gradient panel looks by reading pixels and comparing whole snapshots of it on an
 * open form. Each case gets a fresh form, sets up the gradient and takes a snapshot afterwards.
 * Where one picture is compared with another, both panels have the same size.
 */
#include "editor/controls/GradientPanel.h"
#include "tests/support/user/User.h"

#include <doctest.h>

namespace {

// Red rises, green falls and blue stays at 10, so a channel that is swapped or runs the wrong way
// shows.
constexpr TColor Start = RGB(0, 200, 10);
constexpr TColor End = RGB(255, 0, 10);

struct TPanelForm : TForm {
    TPanelForm() : TForm{"Gradient", {200, 100}, fbsDialog} { user::Open(*this); }

    // With a null rectangle this only reports whether painting is pending. It validates nothing
    // and FALSE erases nothing, so asking does not change the answer.
    bool NeedsPaint() const { return GetUpdateRect(Panel.Handle(), nullptr, FALSE); }

    TGradientPanel Panel{*this, {0, 0, 69, 69}};
};

} // namespace

// The panel is 69 pixels each way, so three bands take 23 each: 0 to 22, 23 to 45 and 46 to 68.
// With 256 bands, pixel 1 is 1/68 of the way from Start to End: red 3.75 becomes 4, and green
// 197.06 becomes 197.
TEST_CASE_FIXTURE(TPanelForm, "bands have their colours and edges along either axis") {
    constexpr TColor Half = RGB(128, 100, 10);
    const struct {
        bool Split;
        int Bands;
        std::vector<std::pair<int, TColor>> Stripes;
    } cases[] = {
        {false, 3, {{0, Start}, {22, Start}, {23, Half}, {45, Half}, {46, End}, {68, End}}},
        {false, 1, {{0, Start}, {68, Start}}},
        {false, 256, {{0, Start}, {1, RGB(4, 197, 10)}, {34, Half}, {68, End}}}, // a band for each pixel
        // 34 pixels from the first edge, and 35 from the other.
        {true, 2, {{0, Start}, {16, Start}, {17, End}, {50, End}, {51, Start}, {68, Start}}},
        {true, 64, {{0, Start}, {33, End}, {34, End}, {68, Start}}},
    };
    for (const auto& [split, bands, stripes] : cases) {
        Panel.Gradient.SetBands(bands);
        Panel.Gradient.Set(split ? gtHorzSplit : gtHorizontal, Start, End);
        const user::TSnapshot lying{Panel};
        Panel.Gradient.SetFillType(split ? gtVertSplit : gtVertical);
        const user::TSnapshot upright{Panel};
        for (const auto& stripe : stripes) {
            INFO(split, " ", bands, " ", stripe.first);
            // Horizontal types change colour down the rows and vertical ones across the columns,
            // so the same offset is a y here and an x below.
            CHECK(lying.At(68, stripe.first) == stripe.second);
            CHECK(upright.At(stripe.first, 68) == stripe.second);
        }
    }
}

TEST_CASE_FIXTURE(TPanelForm,
                  "the bevels and the border lie around the gradient, or around the plain colour") {
    TGradientPanel framed{*this, {80, 0, 60, 60}, bvRaised, bvLowered};
    framed.BorderWidth = 2;
    framed.SetColor(clYellow);
    framed.Gradient.Set(gtHorizontal, Start, End);

    const user::TSnapshot shown{framed};
    // From the outside in: the raised bevel at depth 0, the border at 1 and 2, the lowered bevel
    // at 3, and the gradient from 4, which leaves row 55 as its last.
    const std::pair<TColor, TColor> inwards[] = {{clBtnHighlight, clBtnShadow},
                                                 {clYellow, clYellow},
                                                 {clYellow, clYellow},
                                                 {clBtnShadow, clBtnHighlight},
                                                 {Start, End}};
    for (int depth = 0; const auto& [top, bottom] : inwards) {
        CHECK(shown.At(30, depth) == ColorToRGB(top));
        // The depth may grow only here, once both sides of the ring are read.
        CHECK(shown.At(30, 59 - depth++) == ColorToRGB(bottom));
    }

    framed.Gradient.SetFillType(gtNone);
    CHECK(user::TSnapshot{framed}.At(30, 30) == clYellow);
}

TEST_CASE_FIXTURE(TPanelForm, "a part painted again looks as before, under a label too") {
    Panel.Gradient.Set(gtHorzSplit, Start, End);
    const user::TSnapshot whole{Panel};
    // Rows 21 to 46 include the middle, where the split turns back, so bands of both halves are
    // repainted.
    const RECT part{10, 21, 40, 47};
    FillColor(TWindowDC{Panel.Handle()}, part, clBlue);
    InvalidateRect(Panel.Handle(), &part, TRUE);
    CHECK(user::TSnapshot{Panel} == whole);

    TLabel label{Panel, {15, 30, 30, 13}, "text"};
    label.Repaint();
    // Without this, the match after the text is cleared would prove nothing.
    CHECK(user::TSnapshot{Panel} != whole);
    label.SetText("");
    CHECK(user::TSnapshot{Panel} == whole);
}

TEST_CASE_FIXTURE(TPanelForm, "settings are limited and copied, and repaint only a gradient that shows") {
    TGradient& gradient = Panel.Gradient;
    gradient.SetBands(300);
    CHECK(gradient.Bands() == 256);
    gradient.SetBands(0);
    CHECK(gradient.Bands() == 1);
    gradient.SetStartColor(clWhite);
    CHECK_FALSE(NeedsPaint());

    TGradientPanel source{*this, {80, 0, 69, 69}};
    source.Gradient.Set(gtVertSplit, Start, End);
    source.Gradient.SetBands(5);
    // Until EndUpdate even a gradient that now shows asks for no painting.
    gradient.BeginUpdate();
    gradient.Assign(source.Gradient);
    CHECK_FALSE(NeedsPaint());
    gradient.EndUpdate();
    CHECK(user::TSnapshot{Panel} == user::TSnapshot{source});
}

TEST_CASE_FIXTURE(TPanelForm, "a gradient follows the system's colours") {
    Panel.Gradient.Set(gtHorizontal, clBtnFace, clWindow);
    const auto setWindowColor = [](COLORREF color) {
        const int index = COLOR_WINDOW;
        SetSysColors(1, &index, &color);
    };
    // The colour belongs to the whole desktop, so the old one is read before the change and put
    // back when the case ends.
    const Finally restore{[&, old = GetSysColor(COLOR_WINDOW)] { setWindowColor(old); }};
    setWindowColor(End);
    CHECK(user::TSnapshot{Panel}.At(5, 68) == End);
}
