/*
 * Checks the looks of hover labels and panel titles without fixed pixel values. The expected
 * picture is drawn by a second label of the same size, caption and font, which paints a given list
 * of coloured, shifted copies, and the two snapshots must match. The mouse is moved, pressed and
 * released in between to bring about each state.
 */
#include "editor/controls/Hover.h"
#include "tests/support/user/User.h"
#include "ui/Menus.h"

#include <doctest.h>

namespace {

constexpr TColor Red = RGB(255, 0, 0);
constexpr TColor Green = RGB(0, 255, 0);

// Shows what a label should: copies of its caption, one over the other.
class TCopies : public TLabel {
public:
    // The zero offsets let {clBlue} stand for an unshifted copy.
    struct TCopy {
        TColor Color;
        int X = 0;
        int Y = 0;
    };

    TCopies(TLabel& model, std::vector<TCopy> copies)
        : TLabel{*model.Parent(),
                 {4, 110, model.Bounds().Width, model.Bounds().Height},
                 model.Text(),
                 model.Font()},
          FCopies{std::move(copies)} {
        Invalidate();
    }

private:
    void PaintCaption(HDC dc) override {
        // Later copies cover earlier ones, so the caption itself comes last in each list.
        for (const auto& [color, x, y] : FCopies)
            DrawCopy(dc, color, x, y);
    }

    std::vector<TCopy> FCopies;
};

// The expected label stands below both tested ones and is gone again on return, so that every call
// can use the same place.
bool Shows(TLabel& label, std::vector<TCopies::TCopy> copies) {
    const TCopies expected{label, std::move(copies)};
    return user::TSnapshot{label} == user::TSnapshot{expected};
}

struct THoverForm : TForm {
    THoverForm() : TForm{"Hover", {240, 160}, fbsDialog} {
        SetColor(clSilver); // on which both 3-D colours show
        user::Open(*this);
        // The pointer keeps its place from one case to the next, so it must leave the labels
        // before a look at rest is checked.
        MoveAway();
    }

    void MoveAway() { user::MoveTo(ClientToScreen({230, 5})); }

    THoverLabel Label{*this, 4, 4, " Hover ", {.Name = "Arial", .Height = -30, .Color = clBlue}};
    TPanelTitle Title{*this, 4, 60, " Menu Items "};
};

} // namespace

TEST_CASE_FIXTURE(THoverForm,
                  "each effect is its copies of the caption; an outline goes with none of the others") {
    CHECK(Shows(Label, {{clBlue}}));
    Label.SetBorderColor(Red);
    Label.SetBorderWidth(12);
    Label.SetShadowColor(Green);
    Label.SetShadowWidth(3);
    // This width is not taken: the shadow checked below still lies at 3, 3.
    Label.SetShadowWidth(10);
    CHECK(Shows(Label, {{Red, 12, 12}, {Red, 12, -12}, {Red, -12, 12}, {Red, -12, -12}, {clBlue}}));
    Label.SetTextStyle(taShadow);
    CHECK(Shows(Label, {{Green, 3, 3}, {clBlue}}));
    Label.SetEnabled(false);
    // A disabled label drops its shadow style and its own colour for this etched look.
    CHECK(Shows(Label, {{clBtnHighlight, 1, 1}, {clBtnShadow, -1, -1}, {clGrayText}}));

    Label.Transparent = false;
    Label.SetColor(Red);
    CHECK(user::TSnapshot{Label}.At(0, 0) == Red);
}

TEST_CASE_FIXTURE(THoverForm, "the look follows the mouse, and a release elsewhere is no click") {
    std::string log;
    Label.OnMouseEnter = [&] { log += "enter "; };
    Label.OnMouseLeave = [&] { log += "leave "; };
    Label.OnClick = [&] { log += "click "; };
    Label.SetOnMouseTextColor(Red);
    Label.SetOnMouseTextStyle(taShadow);
    Label.SetOnMouseShadowColor(Green);
    Label.SetOnMouseShadowWidth(4);

    user::MoveTo(user::Middle(Label));
    CHECK(Shows(Label, {{Green, 4, 4}, {Red}}));
    user::PressButton(user::Middle(Label));
    // While pressed, the shadow moves from 4, 4 to 0, 0, right under the caption.
    CHECK(Shows(Label, {{Green}, {Red}}));
    user::ReleaseButton();
    CHECK(Label.State() == hsHover);

    user::PressButton(user::Middle(Label));
    MoveAway();
    user::ReleaseButton();
    CHECK(Shows(Label, {{clBlue}}));
    // The second press adds nothing, because its release comes outside the label.
    CHECK(log == "enter click leave ");
}

TEST_CASE_FIXTURE(THoverForm,
                  "a title is raised, sinks under the mouse, and rises when its menu closes elsewhere") {
    const std::vector<TCopies::TCopy> raised{{clBtnShadow, 1, 1}, {clBtnHighlight, -1, -1}, {clHighlight}};
    CHECK(Shows(Title, raised));
    user::MoveTo(user::Middle(Title));
    CHECK(Shows(Title, {{clBtnHighlight, 1, 1}, {clBtnShadow, -1, -1}, {clHighlight}}));

    const TImageList images;
    TPopupMenu menu{images, {{"&Item"}}};
    // The choice takes the pointer off the title while the menu is open, so the title has to
    // notice on closing that it is no longer under the mouse.
    menu.Items[0].OnClick = [this] { MoveAway(); };
    Title.OpenOnClick(menu);
    // The answer is prepared before the click, since an open menu runs its own message loop. The
    // "i" is the access key of "&Item".
    const auto choose = user::InMenu("i");
    user::Click(Title);
    CHECK(Shows(Title, raised));
}
