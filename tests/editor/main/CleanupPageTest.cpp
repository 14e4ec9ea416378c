/*
 * Runs the editor on prepared registry keys and checks its cleanup page, which lists the verbs of
 * the chosen file type and deletes them. The fixture writes the keys, starts the editor, turns to
 * the page and picks the type by typing. What the page shows is read from its controls and what is
 * left is read from the registry, so the two are checked apart.
 */
#include "tests/editor/main/Editor.h"

namespace {

struct TCleanupFixture : TEditorFixture {
    TCleanupFixture() {
        // These four have no text of their own; of them only "bare" is listed by the page.
        for (const char* verb : {"open", "Print", "Edit (*)", "bare"})
            Keys.Add(std::string{"ql.one\\shell\\"} + verb);
        Keys.Add("ql.one\\shell\\Edit", "&Change");
        Keys.Add("ql.one\\shell\\Edit\\command", "\"C:\\No Where\\Edit.EXE\" %1");
        // A verb with nested keys, which can go only if everything below it goes too.
        Keys.Add("ql.one\\shell\\zz\\deep\\down");
        Keys.Add("ql.two\\shell\\Edit");

        Start();
        TurnPage();
        TurnPage();
        Main->lvFileTypes.SetFocus();
        user::Type("One");
    }

    TStrings Lines() const {
        TStrings lines(Main->lbMenuItems.Count());
        for (size_t i = 0; i < lines.size(); ++i) {
            char text[80];
            Main->lbMenuItems.Send(LB_GETTEXT, i, text);
            lines[i] = text;
        }
        return lines;
    }

    // The list box gives the rectangle in its own client coordinates, which is why Middle needs
    // the control as well.
    POINT Line(int index) const {
        RECT rect;
        Main->lbMenuItems.Send(LB_GETITEMRECT, index, &rect);
        return user::Middle(Main->lbMenuItems, rect);
    }

    static TStrings VerbsOf(const std::string& type) {
        return TRegistry{HKEY_CLASSES_ROOT}.OpenKey(type + "\\shell").KeyNames();
    }
};

} // namespace

TEST_CASE_FIXTURE(TCleanupFixture,
                  "the cleanup page lists other programs' verbs, and deletes exactly those") {
    CHECK(Lines() == TStrings{"bare", "&Change", "zz"});
    // The first line, "bare", has no command to show.
    CHECK(Main->edAppPath.Text() == "<none>");
    user::Click(Line(1));
    CHECK(Main->edAppPath.Text() == "\"c:\\no where\\edit.exe\" %1");
    CHECK(Main->edRegistryKey.Text() == "ql.one\\shell\\Edit");

    CHECK(Answering(IDNO, [] { user::Press(VK_DELETE); }) == "Delete menu item?");
    CHECK(Answering(IDNO, [&] { user::Click(Main->spbItemClear); }) == "Delete all menu items?");
    // After both refusals all six verbs are still there, the three unlisted ones included.
    CHECK(VerbsOf("ql.one").size() == 6);

    const auto choose = user::InMenu("d");
    Answering(IDYES, [&] { user::RightClick(Line(2)); });
    CHECK(Lines() == TStrings{"bare", "&Change"});
    CHECK(Main->lbMenuItems.ItemIndex() == 1);

    Answering(IDYES, [&] { user::Click(Main->spbItemClear); });
    CHECK(VerbsOf("ql.one") == TStrings{"Edit (*)", "open", "Print"});
    CHECK(VerbsOf("ql.two") == TStrings{"Edit"});
    CHECK(Main->edRegistryKey.Text().empty());
    CHECK_FALSE(Main->spbItemDelete.Enabled());
    // The keys are already gone without Apply, so nothing waits for it.
    CHECK_FALSE(Main->btnApply.Enabled());
}

TEST_CASE_FIXTURE(TCleanupFixture,
                  "a verb that cannot be deleted or read is reported, and the others stay listed") {
    {
        // The lock is one level below the verb, so "zz" can still be read and listed but not
        // deleted. It ends with this block, before the next lock is set.
        const TRestrictedKey locked{HKEY_CLASSES_ROOT, "ql.one\\shell\\zz\\deep"};
        Boxes.Answer(IDYES);
        user::Click(Main->spbItemClear);
        // The confirmation comes first, so the error is the last text.
        CHECK(Boxes.TakeTexts().back() == "Registry operation error.");
        CHECK(Lines() == TStrings{"zz"});
    }
    Keys.Add("ql.one\\shell\\added");
    const TRestrictedKey locked{HKEY_CLASSES_ROOT, "ql.one\\shell\\zz"};
    CHECK(Answering(IDOK, [&] { user::Click(Main->spbItemRefresh); }) == "Registry operation error.");
    CHECK(Lines() == TStrings{"added"});
}

TEST_CASE_FIXTURE(TCleanupFixture, "Each move to a file type lists its verbs once") {
    // Every listing of either type ends in an error box.
    const TRestrictedKey lockedOne{HKEY_CLASSES_ROOT, "ql.one\\shell\\zz"};
    // The number of error boxes is therefore the number of listings of these two types.
    const TRestrictedKey lockedTwo{HKEY_CLASSES_ROOT, "ql.two\\shell\\Edit"};
    TFileTypeListView& list = Main->lvFileTypes;
    // Rows are looked up at each use, because a new order moves them.
    const auto one = [&] { return list.RowOf("ql.one"); };
    const auto two = [&] { return list.RowOf("ql.two"); };
    const auto click = [&](int row) {
        // A row that is scrolled out of view could not be clicked.
        list.MakeVisible(row);
        user::Click(user::Middle(list, list.RowRect(row)));
    };
    const POINT extensionHeader = list.ClientToScreen({list.ClientRect().right - 20, 8});
    // The row above "ql.one" belongs to neither locked type, so the move onto it counts as 0. The
    // new order comes last, as other cases rely on which rows are neighbours.
    const struct {
        std::string Move;
        std::function<int()> From;
        std::function<void()> Act;
        size_t Listings;
    } cases[] = {
        {"a click on another type", two, [&] { click(one()); }, 1},
        {"a click on another extension of the type", one, [&] { click(one() + 1); }, 1},
        {"a key onto the type", [&] { return one() - 1; }, [] { user::Press(VK_DOWN); }, 1},
        {"a key away from the type", one, [] { user::Press(VK_UP); }, 0},
        {"a key to another extension of the type", one, [] { user::Press(VK_DOWN); }, 1},
        {"a choice by the code", two, [&] { list.Select(one()); }, 1},
        {"a click on the row that has the focus", one, [&] { click(one()); }, 0},
        {"a new order", one, [&] { user::Click(extensionHeader); }, 0},
    };
    for (const auto& test : cases) {
        CAPTURE(test.Move);
        list.SetFocus();
        list.Select(test.From());
        // Discards the boxes raised by going to the starting row, so that only the move itself is
        // counted.
        Boxes.TakeTexts();
        test.Act();
        const TStrings texts = Boxes.TakeTexts();
        CHECK(texts.size() == test.Listings);
        CHECK(texts == TStrings(texts.size(), "Registry operation error."));
    }
}
