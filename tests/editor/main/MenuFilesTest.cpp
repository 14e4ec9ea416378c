/*
 * Works the two drop-down buttons of the dynamic page: one saves, opens, clears and reverts a
 * whole menu, the other recalls and removes icons. The keys for a popup menu, and the answer to
 * any dialog behind it, are set up before the click that opens the menu.
 */
#include "editor/PictureUnit.h"
#include "tests/editor/main/Editor.h"

namespace {

// The point (36, 20) lies on the part of the button that drops its menu. `choose` must live until
// the click returns.
void FromDropDown(const TSpeedButton& button, const char* keys) {
    const auto choose = user::InMenu(keys);
    user::Click(button.ClientToScreen({36, 20}));
}

} // namespace

TEST_CASE_FIXTURE(TEditorFixture, "a menu file is saved, opened and reverted; only opening needs an Apply") {
    TfrmMain& main = StartOnSubmenuPage(DynamicItems({{"sub"}, {"a", "ql.one", 1}}));
    // The file dialog opens from within the menu command, so its answer is prepared first.
    const auto withFile = [&](const char* key, const char* title, const std::string& file) {
        const auto choose = user::InFileDialog(title, file);
        FromDropDown(main.spbXMenu, key);
    };
    withFile("s", "Save menu", Folder / "plain");
    CHECK(FileExists(Folder / "plain.ini"));
    CHECK_FALSE(main.btnApply.Enabled());

    Choose(main.tvXMenu, "a");
    user::Click(main.edXMenuHint);
    user::Type("h");
    // Writing a menu file does not store the settings, so the change still waits for Apply.
    withFile("s", "Save menu", Folder / "changed.ini");
    CHECK(main.btnApply.Enabled());

    Answering(IDCANCEL, [&] { FromDropDown(main.spbXMenu, "n"); });
    CHECK(Shown(main.tvXMenu) == "One(sub([a]))");
    CHECK(Answering(IDOK, [&] { FromDropDown(main.spbXMenu, "n"); }) == LoadStr(IDS_CLEAR_MENU));
    CHECK(Shown(main.tvXMenu).empty());
    CHECK_FALSE(main.edXMenuHint.Enabled());
    FromDropDown(main.spbXMenu, "n");

    {
        // A share mode of 0 keeps everyone else from opening the settings. Reverting then shows
        // two boxes, the question and the error, which is why Answering, made for a single box, is
        // not used.
        const auto unreadable = OpenFileHandle(Settings.Path(), GENERIC_READ, 0, OPEN_EXISTING);
        Boxes.Answer(IDOK);
        FromDropDown(main.spbXMenu, "v");
        CHECK(Boxes.TakeTexts().back().starts_with("Unable to read"));
        CHECK(main.btnApply.Enabled());
    }
    CHECK(Answering(IDOK, [&] { FromDropDown(main.spbXMenu, "v"); }) == LoadStr(IDS_REVERT_MENU));
    CHECK(Shown(main.tvXMenu) == "[One](sub(a))");
    CHECK_FALSE(main.btnApply.Enabled());

    withFile("o", "Open menu", Folder / "changed.ini");
    Choose(main.tvXMenu, "a");
    CHECK(main.edXMenuHint.Text() == "h");
    CHECK(main.btnApply.Enabled());
}

TEST_CASE_FIXTURE(TEditorFixture, "a picked icon is recalled after a restart, until its file has gone") {
    // An entry of the icon list has the form "file, index", so a comma within the file name must
    // not be taken for the separator.
    const std::string icons = Folder / "my, icons.exe";
    CopyWholeFile(BuiltFile("dist\\Quillon.exe"), icons);
    StartOnSubmenuPage(DynamicItems({{"a"}}));
    Choose(Main->tvXMenu, "a");
    const auto pick = user::InDialog<TfrmSelectIcon>([&](TfrmSelectIcon& picker) {
        picker.SetFileName(icons);
        picker.SetIconIndex(3);
        user::Click(picker.btnOK);
    });
    user::Press(VK_CONTROL, 'I');
    CHECK(Main->FDynamicMenu.FocusedItem()->IconIndex() == 3);
    // No discards the item's new icon, but the list of recent icons is stored all the same.
    Answering(IDNO, [&] { Main->Close(); });
    CHECK(Settings.Text().find("[Quillon\\TfrmMain.mruIcons]\r\nItem_0=" + icons + ", 3\r\nUser_0=3\r\n") !=
          icons.npos);

    TfrmMain& main = Restart();
    TurnPage();
    Choose(main.tvXMenu, "a");
    const TDynamicMenuItem& item = *main.FDynamicMenu.FocusedItem();
    const user::TSnapshot bare{main.tvXMenu};
    FromDropDown(main.spbXBitmap, "l\r");
    CHECK(item.IconFile() == icons);
    CHECK(item.IconIndex() == 3);
    CHECK(user::TSnapshot{main.tvXMenu} != bare);

    REQUIRE(DeleteFileA(icons.c_str()));
    // The icon can no longer be loaded, so the item keeps the one it has. The entry leaves the
    // list, which is then empty, and its submenu is disabled.
    CHECK(Answering(IDOK, [&] { FromDropDown(main.spbXBitmap, "l\r"); }) == LoadStr(IDS_ICON_LOAD_FAILED));
    CHECK(item.Icon());
    CHECK_FALSE(main.miReselectIcon.Enabled);

    FromDropDown(main.spbXBitmap, "r");
    CHECK(item.IconIndex() == -2);
    CHECK(user::TSnapshot{main.tvXMenu} == bare);
}

TEST_CASE_FIXTURE(TEditorFixture, "the newest thirty icons are offered once each, in two columns") {
    TfrmMain& main = StartOnSubmenuPage(DynamicItems({{"a"}}));
    Choose(main.tvXMenu, "a");
    // Adds 31 icons, one more than the list holds, so 0 drops out. Adding 20 again moves it to the
    // front, and the new gone.dll pushes out 1. That leaves gone.dll, 20, then 30 down to 2
    // without 20, which makes thirty.
    for (int n = 0; n <= 30; ++n)
        main.mruIcons.Add(Format("C:\\windows\\system32\\shell32.dll, %d", n), n);
    main.mruIcons.Add("C:\\windows\\system32\\shell32.dll, 20", 20);
    main.mruIcons.Add("C:\\gone.dll, 0", 0);
    FromDropDown(main.spbXBitmap, "l\x1B\x1B");

    const auto& items = main.miReselectIcon.Items;
    // A line follows the fifth and tenth icon of a column of fifteen, so two columns have four
    // lines. The second column starts at index 15 + 2.
    REQUIRE(items.size() == 30 + 4);
    CHECK(items[0].ImageIndex == -1);
    CHECK(items[1].Caption == "shell32.dll, 20");
    CHECK(items[1].ImageIndex == 0);
    CHECK(items[5].IsLine());
    CHECK(items[15 + 2].Break == mbBarBreak);
    CHECK(items.back().Caption == "shell32.dll, 2");
}
