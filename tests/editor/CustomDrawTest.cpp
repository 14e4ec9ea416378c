/*
 * These cases drive the dialog for custom-drawn menus with simulated keys and clicks, then compare
 * the result with what reached the settings file. A settings file is put in place before the
 * dialog opens, and Saved() reads it back, so a check sees what was stored and not what the form
 * happens to show. Handlers for modal windows are set up before the call that opens the window.
 * The last case takes the saved look on to the extension and checks the menu entry it measures and
 * paints.
 */
#include "editor/CustomDraw.h"
#include "tests/shellext/Fixture.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/user/User.h"

namespace {

// Builds a new info object from the file at each call, so a change made in the form shows up here
// only after it was saved.
TCustomDrawnSettings Saved() {
    return TCustomDrawnMenuInfo{SettingsFileName}.Settings();
}

struct TOpenDialog : TfrmCustomDraw {
    TOpenDialog() { user::Open(*this); }
};

// The typed text replaces what the control held: "3" typed over an indent of 99 becomes 10 on
// leaving, while an appended "993" would have been cut to 99.
void TypeInto(TWinControl& control, std::string_view text) {
    control.FocusByKeyboard();
    user::Type(text);
}

} // namespace

TEST_CASE("The boxes for custom drawing and for the font enable what depends on them") {
    const TSettingsFile file;
    TOpenDialog form;
    CHECK(form.chkCustomDrawn.Focused());
    CHECK(!form.spedIndent.Enabled());
    CHECK(!form.btnApply.Enabled());
    // Read before anything is clicked. It is later the expected face in the file, although nobody
    // types it.
    const std::string ownFont = form.cbTextFont.FontName();
    REQUIRE(!ownFont.empty());

    user::Click(form.chkCustomDrawn);
    CHECK(form.btnApply.Enabled());
    CHECK(!form.cbTextFont.Enabled());
    // Alt+F ticks the font box and Alt+A applies. The face and size on show then count as chosen,
    // so both are stored unedited.
    user::Press(VK_MENU, 'F');
    user::Press(VK_MENU, 'A');
    CHECK(!form.btnApply.Enabled());
    CHECK(Saved() == TCustomDrawnSettings{.Enabled = true, .TextFontFace = ownFont, .TextFontSize = 8});

    form.chkCustomDrawn.SetFocus();
    // The walk starts from the focused first box, so the first Tab must land on the second
    // control. Containing() is needed because the focus may be in a child window of a compound
    // control.
    for (const TWinControl* next : std::initializer_list<TWinControl*>{
             &form.chkFirstLevelDefault, &form.chkBackgroundFix, &form.spedIndent, &form.chkFont,
             &form.cbTextFont, &form.spedTextFontSize, &form.cbNormalTextColor, &form.cbSelectedTextColor,
             &form.cbNormalBackColor, &form.cbSelectedBackColor, &form.cbNormalIconBackColor,
             &form.cbSelectedIconBackColor, &form.btnOK}) {
        user::Press(VK_TAB);
        CHECK(TWinControl::Containing(GetFocus()) == next);
    }

    // Clearing the font box discards the typed "Other", and both face and size go back to their
    // defaults in the file.
    TypeInto(form.cbTextFont, "Other");
    user::Click(form.chkFont);
    CHECK(!form.cbTextFont.Enabled());
    CHECK(form.cbTextFont.FontName() == ownFont);
    user::Click(form.btnApply);
    CHECK(Saved() == TCustomDrawnSettings{.Enabled = true});
}

TEST_CASE("Settings that the user leaves alone are saved as they were read") {
    // Values that the dialog would not produce itself: an indent of 5 is below the 10 that typing
    // is held to, and the font is not installed.
    const TSettingsFile file{CustomDrawn(
        "Enabled=True\nBackgroundFix=False\nTextIndent=5\nTextFontFace=Not installed\nTextFontSize=40\n"
        "NormalTextColor=$FF000007\nSelectedTextColor=$123456\nNormalBackColor=$FF\n"
        "FrameStyle=2\nFrameAll=True\nFrameLightColor=$ABCDEF\nFrameBorderColor=$0")};
    const TCustomDrawnSettings read = Saved();
    TOpenDialog form;
    CHECK(form.cbTextFont.FontName() == "Not installed");
    CHECK(form.cbNormalTextColor.ItemIndex() == ceDefault);
    CHECK(form.cbSelectedTextColor.ItemIndex() == ceCustom);
    CHECK(form.cbNormalBackColor.ItemIndex() == ceRed);
    CHECK(form.rbFrameLowered.Checked());
    CHECK(form.cbFrameLightColor.Enabled());
    CHECK(!form.cbFrameBorderColor.Enabled());

    // Leaving a control is where a typed value gets corrected, so the focus passes through the
    // controls first. Untouched values must not be corrected, or Apply would become enabled.
    for (int stop = 0; stop < 13; ++stop)
        user::Press(VK_TAB);
    CHECK(!form.btnApply.Enabled());
    user::Click(form.btnOK);
    CHECK(form.ModalResult == mrOk);
    CHECK(Saved() == read);
}

TEST_CASE("The indent is typed or stepped, and stays within its limits") {
    const TSettingsFile file{CustomDrawn("Enabled=True")};
    TOpenDialog form;
    TSpinEdit& indent = form.spedIndent;
    // Presses Apply without the mouse and returns the indent from the file.
    const auto applied = [&] {
        form.btnApply.Click();
        return Saved().TextIndent;
    };

    // Typing in the edit must leave the drawing of the arrows beside it as it was.
    const user::TSnapshot arrows{*indent.Children().at(0)};
    TypeInto(indent, "35");
    CHECK(user::TSnapshot{*indent.Children().at(0)} == arrows);
    CHECK(applied() == 35);
    const RECT client = indent.ClientRect();
    // Six pixels in from the right and three up from the bottom is on the lower arrow, so the
    // value falls.
    user::Click(indent.ClientToScreen({client.right - 6, client.bottom - 3}));
    CHECK(applied() < 35); // a slow release repeats the step

    // With a step of one, 999 goes to 998 and is then limited to 99. Limiting before the step
    // would have given 98.
    TypeInto(indent, "999");
    user::Press(VK_DOWN);
    CHECK(applied() == 99);
    TypeInto(indent, "3");
    user::Press(VK_TAB);
    CHECK(indent.Text() == "10");
    CHECK(applied() == 10);
}

TEST_CASE("A colour from the colour dialog enables Apply, and Default is stored as such") {
    const TSettingsFile file{CustomDrawn("Enabled=True\nNormalTextColor=$123456\nNormalBackColor=$FF")};
    TOpenDialog form;
    // Must exist before the colour dialog opens. The stored $123456 makes the custom entry
    // current, so F4 and Enter choose it again and open that dialog.
    const auto choice = user::InColorDialog(0x654321);
    form.cbNormalTextColor.SetFocus();
    user::Press(VK_F4);
    user::Press(VK_RETURN);
    CHECK(form.btnApply.Enabled());

    // "d" picks Default, so the background colour is missing from the expected settings below.
    TypeInto(form.cbNormalBackColor, "d");
    user::Click(form.btnApply);
    CHECK(Saved() == TCustomDrawnSettings{.Enabled = true, .NormalTextColor = 0x654321});
}

TEST_CASE("Cancel keeps what Apply saved and drops the rest") {
    const TSettingsFile file;
    // ShowModal() returns only after the dialog has closed, so the steps are handed over
    // beforehand and run inside it.
    const auto editing = user::InDialog<TfrmCustomDraw>([](TfrmCustomDraw& form) {
        user::Click(form.chkCustomDrawn);
        user::Click(form.btnApply);
        user::Click(form.chkBackgroundFix);
        user::Press(VK_ESCAPE);
        CHECK(form.ModalResult == mrCancel);
    });
    TfrmCustomDraw{}.ShowModal();
    CHECK(Saved() == TCustomDrawnSettings{.Enabled = true});
}

TEST_CASE("OK stays open when the settings cannot be saved") {
    const TSettingsFile file;
    TMessageBoxes boxes;
    TOpenDialog form;
    user::Click(form.chkCustomDrawn);
    {
        // The file refuses writing only while this handle lives. The block ends before the second
        // OK, which can therefore save.
        const TKernelHandle denied = DenyWriting(file.Path());
        user::Click(form.btnOK);
    }
    CHECK(boxes.Take().size() == 1);
    CHECK(form.ModalResult == mrNone);
    CHECK(form.btnApply.Enabled());

    user::Click(form.btnOK);
    CHECK(form.ModalResult == mrOk);
    CHECK(Saved().Enabled);
}

TEST_CASE_FIXTURE(TExtensionFixture, "The look that is saved is the look that the extension draws") {
    Settings.Write(Items({Format("Caption=HHH|IconFile=%s|IconIndex=0", BuiltFile("dist\\Quillon.exe"))}));
    const TClickTarget target = Files({NewFile("a.txt")});
    {
        TOpenDialog form;
        user::Click(form.chkCustomDrawn);
        user::Click(form.chkFirstLevelDefault);
        TypeInto(form.spedIndent, "60");
        user::Click(form.chkFont);
        TypeInto(form.cbTextFont, "Tahoma");
        TypeInto(form.spedTextFontSize, "14");
        // Each letter selects a colour by its initial: red, lime, yellow, navy, teal and purple,
        // which are the RGB values in the table of looks below.
        const std::pair<TWinControl&, const char*> colors[] = {
            {form.cbNormalTextColor, "r"},     {form.cbSelectedTextColor, "l"},
            {form.cbNormalBackColor, "y"},     {form.cbSelectedBackColor, "n"},
            {form.cbNormalIconBackColor, "t"}, {form.cbSelectedIconBackColor, "p"}};
        for (const auto& [combo, initial] : colors)
            TypeInto(combo, initial);
        user::Press(VK_RETURN);
        REQUIRE(form.ModalResult == mrOk);
    }

    const TRightClick click{FileKey, target};
    const TMenuEntry entry = click.Entries().at(0);
    REQUIRE(entry.OwnerDrawn);
    // The width is the indent of 60 plus the text. The font height of -19 is 14 points at 96 dpi:
    // 14 * 96 / 72 = 18.67, rounded.
    CHECK(click.Measure(entry).cx == 60 + MeasureText(TFont{"Tahoma", -19}.Handle(), "HHH").cx);

    const struct {
        UINT State;
        COLORREF Text, Back, IconBack;
    } looks[] = {{0, RGB(255, 0, 0), RGB(255, 255, 0), RGB(0, 128, 128)},
                 {ODS_SELECTED, RGB(0, 255, 0), RGB(0, 0, 128), RGB(128, 0, 128)}};
    for (const auto& look : looks) {
        const TPicture picture = click.Draw(entry, look.State);
        CHECK(std::ranges::count(picture.Pixels, look.Text) > 0);
        // x = 50 lies within the indent of 60, so no letter can cover the background there.
        CHECK(picture.At(50, 1) == look.Back);
        CHECK(std::ranges::count(picture.Pixels, look.IconBack) > 0);
    }
}
