/*
 * Checks how the submenu menu is stored in an ini section and loaded again, above all when the
 * section is damaged, hand-made or out of reach. Tests build a menu through the fixture or store
 * raw text, then save or load and compare the stored text, the log, the notices and the shape. In
 * a shape each category is followed by its items in parentheses, with * for all files. A load
 * repairs what it can and may still raise at its end, so several tests look at the menu after an
 * exception.
 */
#include "tests/model/Menus.h"

#include <random>

namespace {

// "Parent=1 Submenu=1" for each item becomes its keys; the caption is the item's number.
std::string Section(const TStrings& items) {
    std::string text = Format("Count=%d\n", items.size());
    for (size_t number = 1; std::string keys : items) {
        // For the second item, "Parent=1" becomes the lines Parent2=1, FileType2=*, Caption2=2 and
        // Checked2=1. The loop variable is a copy, so the caller's list keeps its text.
        keys += Format(" FileType=* Caption=%d Checked=1", number); // the first of repeated keys counts
        for (const char c : keys + ' ')
            text += c == '=' ? Format("%d=", number) : c == ' ' ? "\n" : std::string{c};
        ++number;
    }
    return text;
}

} // namespace

TEST_CASE_FIXTURE(TDynamicFixture,
                  "The section lists the items in pre-order, and reads back as the same menu") {
    // The stale key must vanish with the old contents of the section, while the other section must
    // survive.
    WriteWholeFile(Path, "[Items]\r\nCaption9=stale\r\n[Other]\r\nKept=1\r\n");
    TDynamicSubMenu& sub = AddSubmenu(Category(All), "&Tools");
    sub.SetIconFile("shell32.dll");
    sub.SetIconIndex(0);
    sub.SetChecked(false);
    TDynamicMenuItem& item = Add(sub, "Edit");
    item.SetApplication("C:\\edit.exe");
    item.SetHint("Edits it");
    Add(Category(Two), "").SetIsSeparator(true);
    Save();
    CHECK_FALSE(Subject.GetModified());

    // clang-format off
    TStrings lines = {
        "[Items]",
        "Parent1=0", "Caption1=&Tools", "Checked1=0", "FileType1=*", "Hint1=", "IconFile1=shell32.dll",
        "IconIndex1=0", "Submenu1=1",
        "Parent2=1", "Application2=C:\\edit.exe", "Parameters2=\"%1\"", "Caption2=Edit", "Hint2=Edits it",
        "IconFile2=", "IconIndex2=0", "Checked2=1", "FileType2=*",
        "Parent3=0", "IsSeparator3=1", "Checked3=1", "FileType3=ql.two\\deep",
        "Count=3",
        "[Other]", "Kept=1"};
    // clang-format on
    CHECK(Stored() == JoinLines(lines));

    // Reading the notices also clears them, so the next check sees those of the load alone.
    Notices();
    Load();
    CHECK(Notices() == "change tree, focus *");
    CHECK(Shape() == "*(&Tools(Edit)) ql.two\\deep(" + std::string(18, '\x97') + ')');
    CHECK_FALSE(Subject.GetModified());
    CHECK(Item("&Tools").Expanded());
    CHECK(dynamic_cast<TDynamicMenuItem&>(Item("&Tools")).Icon());

    Save();
    // After a load and a second save only this line differs: the quotes around the whole value are
    // gone.
    std::ranges::replace(lines, std::string{"Parameters2=\"%1\""}, std::string{"Parameters2=%1"});
    CHECK(Stored() == JoinLines(lines));
}

TEST_CASE_FIXTURE(TDynamicFixture, "Texts come back as they were, but on one line") {
    // The cases cover quotes of both kinds and outer blanks. In the last one, line breaks would
    // start a false Count key and a false section, so each break becomes one blank.
    const std::pair<const char*, const char*> cases[] = {{"\"%1\" \"b\"", "\"%1\" \"b\""},
                                                         {"'a'", "'a'"},
                                                         {" a ", " a "},
                                                         {"a\r\nCount=0\n[b]", "a Count=0 [b]"}};
    for (const auto& [given, expected] : cases) {
        Subject.Items().Clear();
        TDynamicMenuItem& item = Add(Category(All), given);
        item.SetApplication(given);
        item.SetParameters(given);
        item.SetHint(given);
        Save();
        Load();
        const auto& loaded = dynamic_cast<TDynamicMenuItem&>(Item(expected));
        CHECK(TStrings{loaded.Application(), loaded.Parameters(), loaded.Hint()} == TStrings(3, expected));
    }
}

TEST_CASE_FIXTURE(TDynamicFixture, "A hand-made section is repaired where it can be") {
    const std::string notFound = "File type \"gone\" not found. Menu items moved to category \"All files\".";
    // A parent must be an earlier item. In the third case item 1 names 3 and item 3 names itself,
    // so both are dropped, and item 2 goes with its parent 1. A parent of -1 or an empty type
    // drops an item too, but "x" reads as 0 and keeps item 6. In the fourth, a child of another
    // type leaves its parent for its own category.
    const struct {
        TStrings Items;
        const char* Shape;
        // Only an unknown type and a bad Checked value are logged; items dropped for their parent
        // or empty type leave no entry.
        TStrings Log;
    } cases[] = {
        {{}, "", {}},
        {{"FileType=QL.ONE", "Submenu=1", "Parent=2 Submenu=1", "Parent=3"}, "*(2(3(4))) ql.one(1)", {}},
        {{"Parent=3 Submenu=1", "Parent=1", "Parent=3", "Parent=-1", "FileType=", "Parent=x"}, "*(6)", {}},
        {{"Submenu=1", "Parent=1 FileType=ql.one", "Parent=1"}, "*(1(3)) ql.one(2)", {}},
        {{"Submenu=1 FileType=gone", "Parent=1 FileType=gone"}, "*(1 2)", {notFound, notFound}},
        {{"Checked=2 IsSeparator=256"}, "*(1)", {"Invalid value of \"Checked\" property. Set to \"False\"."}},
    };
    for (const auto& test : cases) {
        Store(Section(test.Items));
        Load();
        CHECK(Shape() == test.Shape);
        CHECK(Subject.Log() == test.Log);
    }
    // The last case is still loaded, and its Checked=2 has been read as False.
    CHECK_FALSE(Item("1").Checked());
}

TEST_CASE_FIXTURE(
    TDynamicFixture,
    "An item that cannot go into its parent is kept at the top level, and the load still fails") {
    const std::string line(18, '\x97');
    One.Description = "One";
    // 2 is a plain item and 5 a separator; what 3 holds follows it.
    Store(Section({"Submenu=1", "Parent=1 Submenu=2", "Parent=2 Submenu=1", "Parent=3",
                   "Parent=1 IsSeparator=1", "Parent=5 FileType=ql.one", "Parent=1"}));
    Notices();
    // The exception comes only after all items are read: 7 follows both misplaced items and is
    // still in its place.
    CHECK_THROWS_WITH(Load(), "Can not add subitem for an menu item");
    CHECK(Shape() == "*(1(2 " + line + " 7) 3(4)) ql.one(6)");
    CHECK(
        Subject.Log() ==
        TStrings{"Menu item 3 \"3\" can not go into item 2 (Can not add subitem for an menu item). Moved to "
                 "category \"All files\".",
                 "Menu item 6 \"6\" can not go into item 5 (Can not add subitem for an menu item). Moved to "
                 "category \"One\"."});
    CHECK(Notices() == "change tree, focus *");
    // The menu now differs from the file, yet a repair does not count as a change by the user.
    CHECK_FALSE(Subject.GetModified());

    Save();
    CHECK(Stored().find("Count=7") != std::string::npos);
    CHECK_NOTHROW(Load());
    CHECK(Shape() == "*(1(2 " + line + " 7) 3(4)) ql.one(6)");
}

TEST_CASE_FIXTURE(TDynamicFixture, "A damaged file neither hangs nor crashes, and is left alone") {
    // Stepping through every number up to this count would take over two billion lookups, and an
    // int counter could not go one beyond it. The only item present has the highest number.
    Store("Count=2147483647\nFileType2147483647=*\nCaption2147483647=last\n");
    Load();
    CHECK(Shape() == "*(last)");

    std::string noise(100'000, '\0');
    std::ranges::generate(noise, std::minstd_rand{});
    Store("Count=1000\n" + noise);
    Load();
    CHECK(Shape() == "");

    std::string nested = "Count=30000\n";
    for (int n = 1; n <= 30'000; ++n)
        nested += Format("Parent%d=%d\nSubmenu%d=1\nFileType%d=*\nCaption%d=%d\n", n, n - 1, n, n, n, n);
    Store(nested);
    CHECK_THROWS_WITH(Load(), "Submenus are nested too deeply");
    // The extra parentheses reduce the comparison to a bool, so a failure does not print both huge
    // texts.
    CHECK((Stored() == "[Items]\n" + nested));
    // The first that is too deep starts again at the top, and the rest follow it.
    CHECK(Item("128").ParentItem() == &Category(All));
    CHECK(Item("30000").ParentItem() == &Item("29999"));

    // Nor can the user build what would not load.
    TTreeItem& outer = AddSubmenu(Category(One), "outer");
    // Item 1 heads a chain of 127, the deepest allowed. Under outer it would reach 128 and is
    // refused, whereas the 126 from item 2 on just fit.
    CHECK_THROWS_WITH(Item("1").CopyOrMove(outer, 0, true), "Submenus are nested too deeply");
    Item("2").CopyOrMove(outer, 0, true);
    Save();
    CHECK_NOTHROW(Load());
}

TEST_CASE_FIXTURE(TDynamicFixture, "A file that cannot be read is not taken for an empty menu") {
    // The lock ends with the lambda, so the file can be read and written again once it returns.
    const auto loadLocked = [&] {
        const auto denied = DenyReading(Path);
        CHECK_THROWS_WITH(Load(), ("Unable to read " + Path).c_str());
    };
    Store(Section({"Parent=0"}));
    const std::string before = Stored();
    loadLocked();
    Add(Category(All), "new");
    // Nothing has been loaded yet, so saving is refused although the file is free again; it would
    // replace items that were never read.
    CHECK_THROWS(Save());
    CHECK(Stored() == before);

    Load();
    Add(Category(All), "new");
    // This time a load has succeeded before. The failed one leaves the menu with its unsaved item,
    // and saving stays allowed.
    loadLocked();
    CHECK(Shape() == "*(1 new)");
    CHECK_NOTHROW(Save());
}

TEST_CASE_FIXTURE(TDynamicFixture, "A failed save leaves the file and the modified flags as they were") {
    BuildSample();
    const std::string before = Stored();
    Item("c").SetCaption("changed");
    // The lock lasts to the end of the test, so it also covers the checks after the failed save.
    const auto denied = DenyWriting(Path);
    CHECK_THROWS(Save());
    CHECK(Stored() == before);
    CHECK(Subject.GetModified());
}

TEST_CASE_FIXTURE(TDynamicFixture,
                  "An item has an icon only if it could be extracted, and a copy has its own") {
    TDynamicMenuItem& item = Add(Category(All), "a");
    Notices();
    item.SetIconFile("shell32.dll");
    // An index beyond the file's icons is stored as -1, the item stays without an icon, and
    // nothing is announced.
    item.SetIconIndex(9999);
    CHECK(item.IconIndex() == -1);
    CHECK_FALSE(item.Icon());
    CHECK(Notices() == "");

    item.SetIconIndex(3);
    CHECK(Notices() == "changing a, changed a");
    item.SetHint("hint");
    const auto& copy = dynamic_cast<TDynamicMenuItem&>(item.CopyOrMove(Category(One), 0, false));
    CHECK(copy.Hint() == "hint");
    CHECK(copy.IconIndex() == 3);
    CHECK(copy.Icon());
    // Two items sharing one icon would leave one of them with a dead handle once the other freed
    // it.
    CHECK(copy.Icon() != item.Icon());

    item.SetIconFile("");
    // Without an icon file there is nothing to extract, and the index stays as given instead of
    // becoming -1.
    item.SetIconIndex(-2);
    CHECK(item.IconIndex() == -2);
    CHECK_FALSE(item.Icon());
}
