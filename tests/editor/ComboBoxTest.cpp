/*
 * Drives the searching combo box and the colour combo box in a real, open form. TComboForm is the
 * fixture: it holds a pure list, a box with an edit field, a colour box and a Cancel button, and
 * opens itself before the test body runs. TSearchBox writes its events to a log in the order they
 * come, and counts the misses. Tests act through keys, mouse and messages, then look at the text,
 * the selection, the log or single pixels.
 */
#include "editor/ComUtils.h"
#include "editor/controls/ColorBox.h"
#include "tests/support/user/User.h"
#include "ui/Buttons.h"

#include <doctest.h>

namespace {

class TSearchBox : public TAdvCustomComboBox {
public:
    TSearchBox(TWinControl& parent, const TBounds& bounds, TComboBoxStyle style)
        : TAdvCustomComboBox{parent, bounds, style} {
        // The order matters to the tests: a search takes the first entry that fits, so "m" gives
        // Maroon and "me" gives MenuText, not Menu.
        for (const char* entry : {"Maroon", "MenuText", "Menu", "Lime"})
            Add(entry);
        OnClick = [this] { Log += "click "; };
        OnChange = [this] { Log += "change "; };
        OnMatch = [this] { Log += "match "; };
        OnKeyPress = [this](char&) { Log += "key "; };
    }

    // "Ma[roon]": the text with its selection.
    std::string Shown() const {
        const auto [start, length] = Selection();
        // The closing bracket goes in first, so that it does not shift start. With "Maroon", start
        // 2 and length 4, this gives "Maroon]" and then "Ma[roon]".
        return Text().insert(start + length, "]").insert(start, "[");
    }

    std::string Log;
    int Misses = 0;

private:
    void NoMatch() override { ++Misses; }
};

struct TComboForm : TForm {
    TComboForm() : TForm{"Combo boxes", {300, 240}, fbsSingle} {
        // Makes the button answer Esc, which is how the Esc test sees whether the key got through
        // to the form.
        Cancel.Cancel = true;
        Colors.OnChange = [this] { ++Changes; };
        user::Open(*this);
    }

    // Created first, so it has the focus when the form opens; tests that type without picking a
    // control rely on this.
    TSearchBox List{*this, {8, 8, 120, 21}, csDropDownList};
    TSearchBox Edit{*this, {150, 8, 120, 21}, csDropDown};
    TAdvColorComboBox Colors{*this, {8, 40, 120, 21}};
    TButton Cancel{*this, {200, 200, 75, 25}, "Cancel", mrCancel};
    int Changes = 0;
};

void PutOnClipboard(const std::string& text) {
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    lstrcpyA(static_cast<char*>(GlobalLock(memory)), text.c_str());
    GlobalUnlock(memory);
    // The clipboard must be opened for a window: after EmptyClipboard, one opened with a null
    // handle has no owner, and SetClipboardData fails.
    REQUIRE(OpenClipboard(Application.Handle()));
    EmptyClipboard();
    // From here on the system owns the memory, so it is not freed.
    SetClipboardData(CF_TEXT, memory);
    CloseClipboard();
}

// An entry as the box draws it, on a page of its own: 100 x 15 pixels.
class TDrawnEntry {
public:
    TDrawnEntry(const TAdvColorComboBox& box, int index, UINT state = 0) {
        const DRAWITEMSTRUCT item{ODT_COMBOBOX, 0,   static_cast<UINT>(index), ODA_DRAWENTIRE, state,
                                  box.Handle(), FDC, {0, 0, 100, 15}};
        // Windows sends the drawing of an entry to the parent of the box, so the message takes the
        // same way here, but with the test's own DC.
        box.Parent()->Send(WM_DRAWITEM, 0, &item);
    }

    bool Has(int x, int y, TColor color) const { return GetPixel(FDC, x, y) == ColorToRGB(color); }

private:
    // Must stay above FDC, which is built from it. The bitmap is made to suit a window DC, since
    // one made to suit a new memory DC would be monochrome.
    TBitmap FBitmap{CreateCompatibleBitmap(TWindowDC{}, 100, 15)};
    TBitmapDC FDC{FBitmap.get()};
};

} // namespace

TEST_CASE_FIXTURE(TComboForm, "Typing into a list searches for the whole prefix") {
    // A character that fits no entry is counted and dropped: in "mxe" the x is a miss, and the e
    // then makes "me", which finds MenuText. Backspace shortens the prefix and searches again;
    // with nothing left, nothing is selected.
    const struct {
        std::string_view Typed;
        const char* Selected;
        int Misses;
    } cases[] = {
        {"m", "Maroon", 0},    {"mE", "MenuText", 0}, {"mxe", "MenuText", 1},
        {"me\b", "Maroon", 0}, {"m\b", "", 0},        {"m\bl", "Lime", 0},
    };
    for (const auto& row : cases) {
        CAPTURE(row.Typed);
        // The arrow key has to end the prefix of the row before; otherwise the next row would go
        // on from it, as "mmE" after "m".
        List.Send(WM_KEYDOWN, VK_LEFT);
        List.Misses = 0;
        // Sent, so that the timer cannot strike in between.
        for (const char character : row.Typed)
            List.Send(WM_CHAR, character);
        CHECK(List.ItemText(List.ItemIndex()) == row.Selected);
        CHECK(List.Misses == row.Misses);
    }
}

TEST_CASE_FIXTURE(TComboForm, "The prefix ends with a pause or with the focus") {
    // Taken before the key, so the measured time cannot be shorter than the pause. There is no
    // upper limit, and a slow machine does not fail the test.
    const DWORD start = GetTickCount();
    user::Type("m");
    CHECK(List.Log == "click change key ");
    Application.LoopUntil([&] { return List.SearchText().empty(); });
    CHECK(GetTickCount() - start >= 1400);

    // Finds Lime because the prefix starts afresh; behind the earlier "m" it would read "ml",
    // which fits no entry.
    user::Type("l");
    CHECK(List.Text() == "Lime");
    user::Press(VK_TAB);
    CHECK(List.SearchText().empty());
}

TEST_CASE_FIXTURE(TComboForm, "Esc clears the choice of an open list, and is the form's otherwise") {
    List.SetItemIndex(3);
    user::Press(VK_F4);
    REQUIRE(List.DroppedDown());
    user::Press(VK_ESCAPE);
    CHECK(!List.DroppedDown());
    CHECK(List.ItemIndex() == -1);
    // The first Esc must stop at the list. Had it gone on to the form, the Cancel button would
    // have set mrCancel.
    CHECK(ModalResult == mrNone);

    user::Press(VK_ESCAPE);
    CHECK(ModalResult == mrCancel);
}

TEST_CASE_FIXTURE(TComboForm, "Typing into the field completes the text") {
    user::Click(Edit);
    CHECK(ActiveControl() == &Edit);
    user::Type("m");
    // One key gives two changes here, and OnMatch comes last. The pure list logs a single change
    // and no match for the same key.
    CHECK(Edit.Log == "key change click change key match ");

    // The brackets hold the completed part, which is selected so that the next character replaces
    // it. Backspace takes that part and one character more, then completes again: "Me[nuText]"
    // becomes "M[aroon]". With free text "mx" stays as typed; without it the x is a miss and the e
    // follows the M. Backspace in an empty field is a miss too.
    const struct {
        std::string_view Typed;
        bool FreeText;
        const char* Shown;
        int Misses;
    } cases[] = {
        {"m", true, "M[aroon]", 0},      {"me", true, "Me[nuText]", 0}, {"me\b", true, "M[aroon]", 0},
        {"m\b", true, "[]", 0},          {"mx", true, "mx[]", 0},       {"mx\b", true, "M[aroon]", 0},
        {"mxe", false, "Me[nuText]", 1}, {"\b", true, "[]", 1},
    };
    for (const auto& row : cases) {
        CAPTURE(row.Typed);
        Edit.SetText("");
        Edit.AllowFreeText = row.FreeText;
        Edit.Misses = 0;
        user::Type(row.Typed);
        CHECK(Edit.Shown() == row.Shown);
        CHECK(Edit.Misses == row.Misses);
    }
}

TEST_CASE_FIXTURE(TComboForm, "The field follows the keys that move, delete and paste") {
    Edit.SetFocus();
    PutOnClipboard("li");

    SUBCASE("as free text") {
        user::Press(VK_CONTROL, 'V');
        CHECK(Edit.Shown() == "Li[me]");
        user::Press(VK_DELETE);
        // Delete takes the completed tail without completing again, or the tail could not be
        // removed at all.
        CHECK(Edit.Shown() == "Li[]");
        user::Press(VK_HOME);
        user::Type("x");
        CHECK(Edit.Shown() == "x[]Li");

        Edit.SetText("");
        user::Press(VK_SHIFT, VK_INSERT);
        CHECK(Edit.Shown() == "Li[me]");
    }
    SUBCASE("with entries only") {
        Edit.AllowFreeText = false;
        // None of the five steps may change the text: "li" over the selected tail would give
        // "Mali", and cutting or deleting the tail would leave "Ma", and neither is an entry.
        Edit.SetText("ma");
        user::Press(VK_CONTROL, 'V');
        user::Press(VK_CONTROL, 'X');
        user::Press(VK_SHIFT, VK_INSERT);
        user::Press(VK_DELETE);
        Edit.Send(WM_CUT);
        CHECK(Edit.Shown() == "Ma[roon]");

        // The selection now covers all six letters of "Maroon". Deleting everything is allowed, as
        // an empty field holds no wrong entry.
        Edit.Select(0, 6);
        user::Press(VK_DELETE);
        CHECK(Edit.Shown() == "[]");
    }
    SUBCASE("without completion, up to the limit") {
        // In this box ReadOnly turns off the completion, not the typing: "ma" still arrives, and
        // the limit of 2 stops the r.
        Edit.ReadOnly = true;
        Edit.SetMaxLength(2);
        user::Type("mar");
        CHECK(Edit.Shown() == "ma[]");
    }
    SUBCASE("a choice from the list is the text by the time of OnChange") {
        Edit.SetItemIndex(1);
        // Keeps the text as it is at the moment of the event; a late update would leave
        // "MenuText", the entry before the move.
        Edit.OnChange = [this] { Edit.Log = Edit.Text(); };
        user::Press(VK_DOWN);
        CHECK(Edit.Log == "Menu");
    }
}

TEST_CASE_FIXTURE(TComboForm, "The mouse enters and leaves the box and its field as one control") {
    // The pointer starts outside the box, and the handlers are set after that, so the log begins
    // with a real entry.
    user::MoveTo(user::Middle(*this));
    Edit.OnMouseEnter = [this] { Edit.Log += "enter "; };
    Edit.OnMouseLeave = [this] { Edit.Log += "leave "; };
    // The points lie near the right edge of the box, inside its field, and below it. The field is
    // a window of its own, so going into it takes the pointer off the box, which must not count as
    // leaving.
    for (const POINT point : {POINT{112, 10}, POINT{40, 10}, POINT{40, 60}})
        user::MoveTo(Edit.ClientToScreen(point));
    Application.LoopUntil([this] { return Edit.Log.ends_with("leave "); });
    CHECK(Edit.Log == "enter leave ");
}

TEST_CASE_FIXTURE(TComboForm, "The border is a plain line without Ctl3D, and gone with bsNone") {
    Colors.SetColor(clYellow);
    const user::TSnapshot sunken{Colors};
    Colors.SetCtl3D(false);
    const user::TSnapshot line{Colors};
    // The line runs one pixel inside the box, with the box's own colour around it: in a width of
    // 120 it stands at 1 and 118.
    CHECK(line.At(0, 8) == clYellow);
    CHECK(line.At(1, 8) == ColorToRGB(clWindowText));
    CHECK(line.At(118, 8) == ColorToRGB(clWindowText));

    Colors.SetBorderStyle(bsNone);
    CHECK(user::TSnapshot{Colors}.At(1, 8) == clYellow);
    Colors.SetBorderStyle(bsSingle);
    CHECK(user::TSnapshot{Colors} == sunken);
}

TEST_CASE_FIXTURE(TComboForm, "A colour selects its first entry, or else the Custom one") {
    // clHighlight is now the colour of the Default entry, which comes before the system colours,
    // so selecting it gives "Default".
    Colors.SetDefaultColor(clHighlight);
    const std::pair<TColor, const char*> cases[] = {
        {RGB(128, 0, 0), "Maroon"}, {clWhite, "White"},   {clHighlight, "Default"},
        {clMenu, "Menu"},           {0x123456, "Custom"}, {SystemColor(COLOR_3DDKSHADOW), "3DDkShadow"},
    };
    for (const auto& [color, name] : cases) {
        Colors.SetSelectedColor(color);
        CHECK(Colors.ItemText(Colors.ItemIndex()) == name);
        // A colour without an entry, such as 0x123456, selects Custom but still reads back as
        // itself.
        CHECK(Colors.SelectedColor() == color);
    }
    CHECK(Changes == std::size(cases));

    Colors.SetItemIndex(-1);
    // With no entry selected, the colour is the default one.
    CHECK(Colors.SelectedColor() == clHighlight);
}

TEST_CASE_FIXTURE(TComboForm, "Options and the font rebuild the colour list, which keeps changed names") {
    // 43 entries are Default, 16 basic colours, 25 system colours and Custom. Without the system
    // colours 18 remain, and without Default and Custom 16, which moves Red from index 10 to 9.
    CHECK(Colors.Count() == 43);
    Colors.SetSelectedColor(RGB(255, 0, 0));
    Colors.SetColorName(ceRed, "Red");
    // Giving an entry the name it already has does not count as a change.
    CHECK(!Colors.NamesChanged());
    Colors.SetColorName(ceRed, "Ruby");
    Colors.SetColorName(ceCustom, "More");
    CHECK(Colors.NamesChanged());
    CHECK(Colors.ItemText(Colors.ItemIndex()) == "Ruby");
    CHECK(Colors.ItemText(42) == "More");

    Colors.SetShowSysColors(false);
    CHECK(Colors.Count() == 18);
    CHECK(Colors.ItemIndex() == 0);
    CHECK(Colors.ItemText(10) == "Ruby");
    CHECK(Colors.ItemText(17) == "Custom");

    Colors.SetShowDefaultColor(false);
    Colors.SetShowCustomColor(false);
    // An empty set of names brings the built-in ones back, so "Ruby" is "Red" again.
    Colors.SetColorNames({});
    CHECK(Colors.Count() == 16);
    CHECK(Colors.ItemText(9) == "Red");
    CHECK(Colors.GetItemColor(9) == RGB(255, 0, 0));

    Colors.SetItemIndex(5);
    Colors.SetFont({.Name = "Arial", .Height = -24});
    // The row is two pixels higher than a letter in the new font. The rebuilt list also goes back
    // to its first entry, from 5 to 0.
    CHECK(Colors.Send(CB_GETITEMHEIGHT) == MeasureText(Colors.Font().Handle(), "A").cy + 2);
    CHECK(Colors.ItemIndex() == 0);
}

TEST_CASE_FIXTURE(TComboForm, "A colour entry has a framed swatch, which the highlight leaves out") {
    constexpr TColor Grey = RGB(128, 128, 128);
    const std::pair<int, TColor> frames[] = {
        {ceNavy, clBlack}, {ceGray, clBlack}, {ceSilver, Grey}, {ceBlue, Grey}, {ceWindow, Grey}};
    for (const auto& [index, frame] : frames) {
        CAPTURE(index);
        const TDrawnEntry entry{Colors, index, ODS_SELECTED};
        // The frame runs from (3,1) to (15,13) and the colour fills (4,2) to (14,12). Column 16
        // still shows the window colour, and the highlight starts at 17.
        CHECK((entry.Has(3, 1, frame) && entry.Has(15, 13, frame)));
        CHECK((entry.Has(4, 2, Colors.GetItemColor(index)) && entry.Has(14, 12, Colors.GetItemColor(index))));
        CHECK((entry.Has(16, 0, clWindow) && entry.Has(17, 0, clHighlight)));
    }

    Colors.SetShowColorNames(false);
    Colors.SetCustomColor(clYellow);
    // Without names the swatch takes up the width of the entry. That of Custom stops before column
    // 79 to leave room for three dots.
    CHECK(TDrawnEntry{Colors, ceBlue}.Has(97, 7, clBlue));
    const TDrawnEntry custom{Colors, ceCustom};
    CHECK((custom.Has(2, 7, clYellow) && custom.Has(77, 7, clYellow) && custom.Has(79, 7, clWindow)));
    // Each dot is two pixels wide and two high, in rows 9 and 10.
    for (const int x : {84, 88, 92})
        CHECK(
            (custom.Has(x, 9, clBlack) && custom.Has(x + 1, 10, clBlack) && custom.Has(x + 2, 9, clWindow)));
}

TEST_CASE_FIXTURE(TComboForm, "Choosing Custom opens the colour dialog, unless the list is cancelled") {
    Colors.SetFocus();
    // Selects the Custom entry, so that opening the list and pressing Enter chooses it again, and
    // gives the colour that must survive a cancelled dialog.
    Colors.SetSelectedColor(0x123456);
    Changes = 0;

    SUBCASE("confirmed") {
        // Prepared before the keys, because the dialog holds up the code that opened it until it
        // is answered.
        const auto choice = user::InColorDialog(0x654321);
        user::Press(VK_F4);
        user::Press(VK_RETURN);
        CHECK(Colors.SelectedColor() == 0x654321);
        // The entry is still Custom; its new colour comes without an OnChange.
        CHECK(Changes == 0);
    }
    SUBCASE("cancelled") {
        const auto choice = user::InColorDialog(std::nullopt);
        user::Press(VK_F4);
        user::Press(VK_RETURN);
        CHECK(choice.Done());
        CHECK(Colors.SelectedColor() == 0x123456);
    }
    SUBCASE("never opened") {
        const auto choice = user::InColorDialog(0x654321);
        user::Press(VK_F4);
        // A spot of the form without a control: the click closes the list and chooses nothing.
        user::Click(ClientToScreen({280, 150}));
        CHECK(!Colors.DroppedDown());
        CHECK(!choice.Done());
    }
}

TEST_CASE_FIXTURE(TComboForm, "EnableControlTree resets a combo box, unless the values are kept") {
    Colors.SetItemIndex(5);
    // The second argument enables or disables, the third keeps the values. A reset selects the
    // first entry when enabling, and none when disabling.
    EnableControlTree(Colors, false, true);
    CHECK(Colors.ItemIndex() == 5);
    EnableControlTree(Colors, true, false);
    CHECK(Colors.ItemIndex() == 0);
    EnableControlTree(Colors, false, false);
    CHECK(Colors.ItemIndex() == -1);
}
