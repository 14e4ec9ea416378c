/*
 * These cases work the icon picker with mouse, keys, wheel and scroll bar, and check the index it
 * reports against what is painted. The grid fills column by column, four icons to a column in
 * cells of 44 pixels, so icon n is in column n / 4 and row n % 4. TPicker reads the scroll
 * position and the highlight from the window itself, and CheckSelected() compares index, label and
 * highlight in one go. Warnings are collected as message boxes instead of stopping the run.
 */
#include "editor/PictureUnit.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/Sandbox.h"
#include "tests/support/user/User.h"

#include <doctest.h>

namespace {

const std::string NineIcons = BuiltFile("tests\\editor\\sample_library.dll");
const std::string NoIcons = "There are no icons in the specified file.";

struct TPicker : TfrmSelectIcon {
    // File and index are both set before the window opens, because an index that the file lacks is
    // replaced on opening.
    void Open(const std::string& fileName, int index) {
        SetFileName(fileName);
        SetIconIndex(index);
        user::Open(*this);
    }

    void ClickCell(TCell cell) { user::Click(user::Middle(dgPictures, dgPictures.CellRect(cell))); }

    // As the scroll bar tells them.
    int LeftCol() const { return GetScrollPos(dgPictures.Handle(), SB_HORZ); }
    // The range counts columns and includes both ends: nine icons give 0 to 2, hence three
    // columns.
    int ColCount() const {
        int first = 0;
        int last = 0;
        GetScrollRange(dgPictures.Handle(), SB_HORZ, &first, &last);
        return last - first + 1;
    }

    // The cell on the screen whose corner has the selection's colour.
    std::optional<TCell> Highlighted() const {
        // One picture serves all 32 visible cells. The point at (2, 2) is outside the icon, which
        // starts at (6, 6), and LeftCol() turns a column on the screen into one of the grid.
        const user::TSnapshot shown{dgPictures};
        for (int col = 0; col < 8; ++col)
            for (int row = 0; row < 4; ++row)
                if (shown.At(col * 44 + 2, row * 44 + 2) == ColorToRGB(clHighlight))
                    return TCell{LeftCol() + col, row};
        return std::nullopt;
    }

    // Needs the selected cell to be scrolled into view, or no highlight is found. Index 5 must be
    // at column 1, row 1.
    void CheckSelected(int index) const {
        CHECK(IconIndex() == index);
        CHECK(lblIconIndex.Text() == (index < 0 ? "" : std::to_string(index)));
        CHECK(Highlighted() == (index < 0 ? std::nullopt : std::optional{TCell{index / 4, index % 4}}));
    }

    TMessageBoxes Boxes;
};

// Leaves these icons of the library without their pictures.
void DamageIcons(const std::string& library, std::initializer_list<int> indexes) {
    // An icon directory with one entry of 32 by 32 pixels, whose picture has the resource id 9999.
    // The group is still found and counted, but loading its picture fails.
    WORD group[] = {0, 1, 1, 0x2020, 0, 1, 32, 744, 0, 9999};
    const HANDLE update = BeginUpdateResourceA(library.c_str(), FALSE);
    // The groups are numbered from 1, hence index + 1. The language must match too, since Windows
    // would otherwise add a second group beside the old one.
    for (const int index : indexes)
        REQUIRE(
            UpdateResourceA(update, RT_GROUP_ICON, MAKEINTRESOURCEA(index + 1), 0x409, group, sizeof group));
    // FALSE writes the changes; TRUE would throw them away.
    REQUIRE(EndUpdateResourceA(update, FALSE));
}

} // namespace

TEST_CASE_FIXTURE(TPicker, "mouse and keys pick among the icons, and never an empty cell") {
    Open(NineIcons, 5);
    CHECK(edFileName.Focused());
    CHECK(ColCount() == 3);
    CHECK(Highlighted() == TCell{1, 1}); // four to a column
    CheckSelected(5);

    // {2, 1} would be icon 9 and {5, 0} icon 20. Neither exists, so the selection stays at 6.
    for (const auto& [cell, index] : {std::pair{TCell{1, 2}, 6}, {{2, 1}, 6}, {{5, 0}, 6}, {{2, 0}, 8}}) {
        ClickCell(cell);
        CheckSelected(index);
    }
    // Left and Right move by four and Up and Down by one within a column; a move to a missing icon
    // is ignored. Page Down differs: from 1 it would reach the empty place 9, and takes the last
    // icon, 8.
    const std::pair<UINT, int> keys[] = {{VK_DOWN, 8}, {VK_RIGHT, 8}, {VK_LEFT, 4},  {VK_UP, 4},
                                         {VK_DOWN, 5}, {VK_RIGHT, 5}, {VK_PRIOR, 1}, {VK_NEXT, 8},
                                         {VK_HOME, 0}, {VK_LEFT, 0},  {VK_END, 8}};
    for (const auto& [key, index] : keys) {
        CAPTURE(key);
        user::Press(key);
        CheckSelected(index);
    }
    CHECK(Boxes.Take().empty());
}

TEST_CASE_FIXTURE(TPicker, "each icon is drawn in the middle of its own cell") {
    // No selection, because its highlight would show up as a difference.
    Open(NineIcons, -1);
    const user::TSnapshot shown{dgPictures};
    const TBitmap bitmap{CreateCompatibleBitmap(TWindowDC{}, 44, 44)};
    const TBitmapDC expected{bitmap.get()};
    // Index 9 is past the last icon and must leave a plain cell. The offset of 6 centres 32 pixels
    // in 44.
    for (const int index : {1, 4, 8, 9}) {
        FillColor(expected, {0, 0, 44, 44}, clWindow);
        IconList.Draw(expected, 6, 6, index);
        int differences = 0;
        // Comparing the diagonal takes 44 pixels per cell and still notices an icon that has
        // shifted.
        for (int at = 0; at < 44; ++at)
            differences += shown.At(index / 4 * 44 + at, index % 4 * 44 + at) != GetPixel(expected, at, at);
        CHECK_MESSAGE(differences == 0, index);
    }
}

TEST_CASE("an index that the file does not hold gives way to icon 0; a negative one selects nothing") {
    // A new picker for each index. Negative ones are handed back as they came, so -2 does not turn
    // into -1.
    for (const auto& [stored, selected] : {std::pair{8, 8}, {9, 0}, {500, 0}, {-1, -1}, {-2, -2}}) {
        TPicker picker;
        picker.Open(NineIcons, stored);
        picker.CheckSelected(selected);
        picker.ClickCell({0, 0});
        picker.CheckSelected(0);
    }
}

TEST_CASE_FIXTURE(TPicker, "a file without icons warns, and the picker opens so that another can be chosen") {
    Open("C:\\gone.dll", 3);
    CHECK(Boxes.TakeTexts() == TStrings{NoIcons});
    CHECK_FALSE(btnOK.Enabled());
    ClickCell({0, 0});
    user::Press(VK_END);
    CheckSelected(-1);

    const auto choose = user::InFileDialog("Select a File with Icons", NineIcons);
    user::Click(edFileName.ClientToScreen({edFileName.ClientRect().right - 5, 8}));
    CHECK(GetFileName() == NineIcons);
    CHECK(btnOK.Enabled());
    CheckSelected(0);

    // End puts the caret behind the name. Each of the two letters then makes another name without
    // icons, hence two warnings.
    user::Press(VK_END);
    user::Type("xy");
    CHECK(Boxes.TakeTexts() == TStrings{NoIcons, NoIcons});
    CHECK_FALSE(btnOK.Enabled());
    CheckSelected(-1);

    SetFileName(NineIcons);
    edFileName.SetText("");
    CHECK_FALSE(btnOK.Enabled());
    CHECK(Boxes.Take().empty());
}

TEST_CASE_FIXTURE(TPicker, "icons that fail keep their places, and one warning names them") {
    const TTempFolder folder;
    const std::string library = folder / "damaged icons.dll";
    // The damage is done to a copy, since other cases use the same library.
    CopyWholeFile(NineIcons, library);
    DamageIcons(library, {2, 7});

    Open(library, 7);
    CHECK(Boxes.TakeTexts() == TStrings{"Error loading icon(s):\r\n2,7\r\nfrom file:\r\n\"" + library + '"'});
    // The count stays at nine, so an index behind a failed icon still means the same icon. A
    // failed one can even be selected.
    CHECK(IconList.Count() == 9);
    CHECK(btnOK.Enabled());
    CheckSelected(7);
}

TEST_CASE_FIXTURE(TPicker, "the shell's icons open at the selected one, and scroll by wheel, bar and keys") {
    Open("", 101);
    CHECK(SameText(ExtractFileName(GetFileName()), "shell32.dll"));
    CheckSelected(101);
    // Icon 101 is in column 25. With eight columns in view, 18 to 25, it is just visible at the
    // right edge.
    CHECK(LeftCol() == 18);

    user::Press(VK_MENU, 'P');
    user::MoveTo(user::Middle(dgPictures));
    // Two notches move two columns and leave the selection alone. The next turn goes far past the
    // start and stops at column 0.
    user::TurnWheel(-2);
    CHECK(LeftCol() == 20);
    CheckSelected(101);
    user::TurnWheel(100);
    CHECK(LeftCol() == 0);

    const RECT client = dgPictures.ClientRect();
    const auto onBar = [&](int x) { return dgPictures.ClientToScreen({x, client.bottom + 8}); };
    int whileHeld = 0;
    // Pressing a scroll bar does not return until the button is released, so the drag and the
    // release are triggered by conditions that come true meanwhile.
    const user::TWhen dragThumb{[&] { return GetCapture() == dgPictures.Handle(); },
                                [&] { user::QueueMove(onBar(client.right - 5)); }};
    const user::TWhen letGo{[&] { return LeftCol() > 0; },
                            [&] {
                                // Noted before the release, which proves that the icons move along
                                // with the thumb and not just at the end.
                                whileHeld = LeftCol();
                                user::QueueRelease();
                            }};
    // Works because the bar is at column 0, where the thumb lies right beside the left arrow.
    user::PressButton(onBar(25));
    CHECK(whileHeld == ColCount() - 8);

    user::Press(VK_LEFT);
    CheckSelected(97);
    // A page is eight columns of four, so 97 becomes 129. That is column 32, the left column
    // becomes 25, and its last cell is 25 * 4 + 3 = 103.
    user::Press(VK_NEXT);
    CheckSelected(129);
    ClickCell({LeftCol(), 3});
    CheckSelected(103);
}

TEST_CASE_FIXTURE(TPicker, "Enter presses OK, but not from the file name; Esc cancels") {
    SetFileName(NineIcons);
    // The first Enter goes to the file name and must not close the dialog. Tab then leads to the
    // pictures, where Down moves from 0 to 1 and Enter confirms.
    const auto confirm = user::InDialog<TPicker>([](TPicker& picker) {
        user::Press(VK_RETURN);
        CHECK(picker.ModalResult == mrNone);
        user::Press(VK_TAB);
        user::Press(VK_DOWN);
        user::Press(VK_RETURN);
    });
    CHECK(ShowModal() == mrOk);
    CHECK(IconIndex() == 1);

    const auto cancel = user::InDialog<TPicker>([](TPicker& picker) {
        user::Press(VK_ESCAPE);
        CHECK(picker.ModalResult == mrCancel);
    });
    ShowModal();
}
