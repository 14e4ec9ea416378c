/*
 * Drives the main window's submenu page with simulated mouse, keyboard, dialogs and file drops,
 * then compares the tree with the menu model behind it. A test starts the page, with or without
 * stored items, acts as a user would and reads the tree back as text, in which parentheses hold
 * children and square brackets mark the selected item. Prepared answers and held keys are named
 * locals, because they have to be alive while the action that needs them runs. One test changes
 * the model directly instead, and checks that each tree node still stands for the right item.
 */
#include "tests/editor/main/Editor.h"

#include <random>

namespace {

// The number after the type is the parent's place in the list, counted from 1: 2 puts b and sub2
// into sub, and 4 puts c into sub2. An item without a type lands in One, so the tree starts as
// One(a sub(b sub2(c))) Two(x).
const std::string Sample = DynamicItems(
    {{"a"}, {"sub"}, {"b", "ql.one", 2}, {"sub2", "ql.one", 2}, {"c", "ql.one", 4}, {"x", "ql.two"}});

// Checks that the nodes from `node` on show exactly these items, and collects them.
void CheckMirrors(TTreeNode node, const TTreeItems& items, std::vector<TTreeItem*>& all) {
    // Nodes and items advance in step, children before the next sibling, so the collected list is
    // in pre-order and holds the categories as well as the items.
    for (TTreeItem& item : items.Items()) {
        REQUIRE(ItemOf(node) == &item);
        REQUIRE(FindNode(&item, node.TreeView()) == node);
        REQUIRE(node.Look() == LookOf(item));
        all.push_back(&item);
        CheckMirrors(node.FirstChild(), item.Children(), all);
        node = node.NextSibling();
    }
    // The nodes must run out together with the items; one left over would show something that the
    // menu does not hold.
    REQUIRE_FALSE(node);
}

// The name by which the file was made, whatever name it was found by.
std::wstring LongName(const std::string& path) {
    // The call returns 0 on failure, for instance when the file does not exist, and the result is
    // then empty.
    wchar_t name[MAX_PATH];
    return GetLongPathNameW(ToWide(path).c_str(), name, MAX_PATH) > 0 ? name : L"";
}

} // namespace

TEST_CASE_FIXTURE(TEditorFixture, "submenus, separators and items go where the focus is") {
    TfrmMain& main = StartOnSubmenuPage();
    const auto create = [&](const char* key) {
        // The answer needs a name: a temporary would be destroyed at the end of this statement,
        // before the click.
        const auto choose = user::InMenu(key);
        user::Click(main.spbXNew.ClientToScreen({36, 20}));
    };
    create("m");
    CHECK(main.tvXMenu.IsEditing());
    CHECK_FALSE(main.spbXNew.Enabled());
    user::Type("tools");
    user::Press(VK_RETURN);
    CHECK_FALSE(main.edXApplication.Enabled());
    user::Click(main.edXMenuHint);
    user::Type("my hint");
    CHECK(main.FDynamicMenu.FocusedItem()->Hint() == "my hint");

    create("s");
    CHECK_FALSE(main.edXMenuHint.Enabled());
    CHECK_FALSE(main.spbXBitmap.Enabled());
    user::Press(VK_F2);
    CHECK_FALSE(main.tvXMenu.IsEditing());

    const auto choose = user::InFileDialog("Select an application", BuiltFile("dist\\Quillon.exe"));
    // At x = 12 the button leads to the file dialog, whereas create clicks it at x = 36 to get the
    // menu.
    user::Click(main.spbXNew.ClientToScreen({12, 20}));
    CHECK(main.FDynamicMenu.FocusedItem()->Icon());
    // Dropped files go in after the focused item in the order given, and the last of them takes
    // the focus.
    user::DropFiles(main.tvXMenu, {"C:\\1.exe", "C:\\2.exe", BuiltFile("dist\\Quillon.exe")});
    CHECK(main.FDynamicMenu.FocusedItem()->Icon());
    CHECK(Shown(main.tvXMenu) ==
          "All files(tools(- Quillon 2001 context menu editor 1.exe 2.exe [Quillon.exe]))");
}

TEST_CASE_FIXTURE(TEditorFixture, "a submenu is dragged with all it holds, but never into itself") {
    TfrmMain& main = StartOnSubmenuPage(Sample);
    // The three targets are the submenu itself, an item two levels inside it, and the category
    // that already holds it. Apply stays disabled, so a refused drop does not even count as a
    // change.
    for (const char* refused : {"sub", "c", "One"}) {
        DragAndDrop(main.tvXMenu, "sub", refused);
        CHECK_FALSE(main.btnApply.Enabled());
    }
    DragAndDrop(main.tvXMenu, "a", "sub");
    CHECK(Shown(main.tvXMenu) == "One(sub([a] b sub2(c))) Two(x)");
    // Dropping on a plain item inserts before it, and x takes over the type of its new
    // surroundings. Two held nothing else, so the category disappears.
    DragAndDrop(main.tvXMenu, "x", "b");
    CHECK(Shown(main.tvXMenu) == "One(sub(a [x] b sub2(c)))");

    user::Drag(At(main.tvXMenu, "sub2"), At(main.tvXMenu, "One"));
    // Ctrl goes down only after the mouse has moved and before the button is released, so the
    // state at the release decides that this is a copy. The original sub2 stays where it was.
    const user::TKeyHeld ctrl{VK_CONTROL};
    user::ReleaseButton();
    CHECK(Shown(main.tvXMenu) == "One([sub2](c) sub(a x b sub2(c)))");
}

TEST_CASE_FIXTURE(TEditorFixture, "a submenu takes its entries along: to another type, and into the grey") {
    TfrmMain& main = StartOnSubmenuPage(Sample);
    Choose(main.tvXMenu, "sub");
    // Text counts as grey if no pixel in its rectangle has a lower green value than the system's
    // grey text colour. The search starts from 255, the lightest value.
    const auto bIsGrey = [&] {
        const RECT text = NodeNamed(main.tvXMenu.FirstNode(), "b").TextRect();
        const user::TSnapshot shown{main.tvXMenu};
        int darkest = 255;
        for (int y = text.top; y < text.bottom; ++y)
            for (int x = text.left; x < text.right; ++x)
                darkest = std::min<int>(darkest, GetGValue(shown.At(x, y)));
        return darkest >= GetGValue(ColorToRGB(clGrayText));
    };
    CHECK_FALSE(bIsGrey());
    // The click is on the box of sub, but the colour is measured on b, which is greyed only
    // through its parent.
    user::Click(main.chkXInclude);
    CHECK(bIsGrey());

    ChooseFileType(main.cbXFileType, main.FileTypes.FileTypes().FindByKey("ql.two"));
    CHECK(Shown(main.tvXMenu) == "One(a) Two(x [sub](b sub2(c)))");
}

TEST_CASE_FIXTURE(TEditorFixture,
                  "a rebuild keeps collapsed nodes collapsed, and the tree where it was scrolled to") {
    std::vector<TStoredItem> items{{"sub"}, {"inside", "ql.one", 1}};
    for (int n = 0; n < 40; ++n)
        items.push_back({Format("i%d", n)});
    TfrmMain& main = StartOnSubmenuPage(DynamicItems(items));
    Choose(main.tvXMenu, "sub");
    user::Press(VK_LEFT);

    // The returned point is dropped, so the call matters here only for what it does to the tree's
    // view.
    At(main.tvXMenu, "i25");
    Choose(main.tvXMenu, "i22");
    const int top = main.tvXMenu.TopRow();
    // With the tree still at the top, the later comparison would also hold after a rebuild that
    // lost the position.
    REQUIRE(top > 0);
    user::Press(VK_CONTROL, VK_DOWN);
    // Since sub has index 0 and i0 index 1, i22 starts at 23, and one step down makes it 24.
    CHECK(main.FDynamicMenu.Focused()->Index() == 24);
    CHECK(main.tvXMenu.TopRow() == top);
    CHECK_FALSE(NodeNamed(main.tvXMenu.FirstNode(), "sub").Expanded());
}

TEST_CASE_FIXTURE(TEditorFixture, "the tree mirrors the menu through any run of changes") {
    TfrmMain& main = StartOnSubmenuPage(Sample);
    TDynamicMenu& menu = main.FDynamicMenu;
    // The default seed gives the same run each time, so a step number from a failure can be
    // reproduced.
    std::minstd_rand random;
    for (int step = 0; step < 120; ++step) {
        INFO(step);
        // The list is collected anew at each step, because a change may delete items to which the
        // old pointers lead.
        std::vector<TTreeItem*> all;
        CheckMirrors(main.tvXMenu.FirstNode(), menu.Categories(), all);
        REQUIRE(ItemOf(main.tvXMenu.Selected()) == menu.Focused());

        TTreeItem& other = *all[random() % all.size()];
        menu.Focus(all[random() % all.size()]);
        TDynamicMenuItem* item = menu.FocusedItem();
        // With a category focused there is no item, and -1 leads to the last branch, which adds a
        // submenu. Change 4 copies or moves the item if the other entry can take it, and otherwise
        // adds a submenu too. So does a deletion refused because no more than 6 entries are left.
        const int change = item ? random() % 5 : -1;
        if (change == 0 && all.size() > 6)
            item->Delete();
        else if (change == 1)
            item->SetIndex(random() % item->ParentCollection()->Count());
        else if (change == 2)
            item->SetFileType(&main.FileTypes.FileTypes()[random() % 3]);
        else if (change == 3)
            main.actXSort.Execute();
        else if (item && other.MayHaveChildren() && !other.IsSameOrDescendantOf(item))
            item->CopyOrMove(other, 0, random() % 2);
        else
            menu.InsertionTarget().AddSubmenu().SetCaption(Format("new %d", step));
    }
}

TEST_CASE_FIXTURE(TEditorFixture, "what the tree opened to show an entry stays open through later rebuilds") {
    TfrmMain& main = StartOnSubmenuPage();
    {
        const auto choose = user::InMenu("m");
        user::Click(main.spbXNew.ClientToScreen({36, 20}));
    }
    user::Type("tools");
    user::Press(VK_RETURN);
    user::DropFiles(main.tvXMenu, {"C:\\1.exe", "C:\\2.exe", "C:\\3.exe"});
    DragAndDrop(main.tvXMenu, "2.exe", "All files");
    CHECK(Shown(main.tvXMenu) == "All files([2.exe] tools(1.exe 3.exe))");
    CHECK(Opened(main.tvXMenu) == "All files tools");

    Choose(main.tvXMenu, "tools");
    // The move creates the category Two, which has to open to show tools, while tools itself has
    // to stay open although its node is made anew under another parent.
    ChooseFileType(main.cbXFileType, main.FileTypes.FileTypes().FindByKey("ql.two"));
    CHECK(Shown(main.tvXMenu) == "All files(2.exe) Two([tools](1.exe 3.exe))");
    CHECK(Opened(main.tvXMenu) == "All files Two tools");
}

TEST_CASE_FIXTURE(
    TEditorFixture,
    "a dropped file named outside the code page comes by its short name, or is named in a warning") {
    TfrmMain& main = StartOnSubmenuPage(DynamicItems({{"x"}}));
    Choose(main.tvXMenu, "x");
    const std::wstring folder = ToWide(Folder.Path());
    const std::wstring greek = folder + L"\x03B1\x03B2.exe", gone = folder + L"gone \x0416.exe";
    // Only the Greek file is created. A short name can be had only for an existing file, so the
    // one called gone has nothing to come by.
    CloseHandle(CreateFileW(greek.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
    wchar_t shortName[MAX_PATH];
    REQUIRE(GetShortPathNameW(greek.c_str(), shortName, MAX_PATH) > 0);
    const std::string shortPath = FromWide(shortName);

    const std::string warning = Answering(IDOK, [&] {
        // The first name fits the code page and the second comes by its short name. The last two
        // are refused: one has no short name, and a question mark cannot stand in a Windows file
        // name, so it tells of a character lost earlier.
        user::DropWideFiles(main.tvXMenu, {folder + L"caf\xE9.exe", greek, gone, L"C:\\was converted?.exe"});
    });
    CHECK(warning.ends_with("\r\n\r\n" + FromWide(gone) + "\r\nC:\\was converted?.exe\r\n"));
    CHECK(Shown(main.tvXMenu) == "One(x caf\xE9.exe [" + ExtractFileName(shortPath) + "])");
    CHECK(main.FDynamicMenu.FocusedItem()->Application() == shortPath);
    CHECK(LongName(main.FDynamicMenu.FocusedItem()->Application()) == greek);

    // The Application field takes no such name either, and says so.
    const std::string heading = warning.substr(0, warning.find("\r\n\r\n") + 4);
    CHECK(Answering(IDOK, [&] { user::DropWideFiles(main.edXApplication, {gone}); }) ==
          heading + FromWide(gone) + "\r\n");
    CHECK(main.FDynamicMenu.FocusedItem()->Application() == shortPath);
}

TEST_CASE_FIXTURE(TEditorFixture,
                  "a click that folds a category over the selected item leaves nothing hidden focused") {
    std::string section;
    // Each subcase runs the whole test once, filling these pointers for its own page, so that the
    // checks at the end serve both.
    TTreeView* tree = nullptr;
    TCustomMenu* menu = nullptr;
    TControl* application = nullptr;
    SUBCASE("static items") {
        TfrmMain& main = Start(StaticItems({{"a"}, {"b"}}));
        tree = &main.tvMenu, menu = &main.FStaticMenu, application = &main.edApplication;
    }
    SUBCASE("submenu items") {
        TfrmMain& main = StartOnSubmenuPage(DynamicItems({{"sub"}, {"a", "ql.one", 1}, {"b"}}));
        tree = &main.tvXMenu, menu = &main.FDynamicMenu, application = &main.edXApplication;
    }
    // Taken before "a" is chosen, since the brackets around a chosen item would otherwise be part
    // of the text compared at the end.
    const std::string shown = Shown(*tree);
    Choose(*tree, "a");
    user::Click(user::ButtonOf(NodeNamed(tree->FirstNode(), "One")));
    CHECK_FALSE(NodeNamed(tree->FirstNode(), "One").Expanded());
    CHECK(tree->Selected() == NodeNamed(tree->FirstNode(), "One"));
    CHECK(menu->Focused() == ItemOf(tree->Selected()));
    CHECK_FALSE(application->Enabled());

    user::Press(VK_DELETE); // asks nothing, since no item is focused
    CHECK(Shown(*tree) == shown);
}
