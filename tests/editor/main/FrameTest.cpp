/*
 * Drives the real main window with simulated mouse and keyboard input and checks behaviour that
 * reaches across its pages: loading, closing, saving, the extension switch, rescans, keys and
 * help. A case first prepares class keys, then opens the window through the fixture with menu
 * items given as settings text, and afterwards compares the trees, the settings file and the
 * registry. Answers to message boxes and popup menus must be queued before the input that brings
 * them up. Box texts must also be taken before the case ends, since the fixture's destructor fails
 * on any that are left.
 */
#include "editor/ActiveXUnit.h"
#include "tests/editor/main/Editor.h"
#include "tests/support/Reporter.h"

namespace {

// These keys exist for a type while it has a stored dynamic item and the extension is on. Moving
// the one item from ql.one to ql.two must therefore swap which of the two exists.
const std::string HandlerOfOne = "ql.one\\shellex\\ContextMenuHandlers\\Quillon";
const std::string HandlerOfTwo = "ql.two\\shellex\\ContextMenuHandlers\\Quillon";

} // namespace

TEST_CASE_FIXTURE(TEditorFixture,
                  "a clean start shows both menus, unmodified, and OK closes without a question") {
    // The 1 given for "c" is the number of its parent. Dynamic items count from 1, so "sub" is
    // item 1 and "c" hangs below it, while "-" keeps parent 0 and stays directly under the type.
    TfrmMain& main =
        Start(StaticItems({{"a"}, {"b", "ql.two"}}) + DynamicItems({{"sub"}, {"c", "ql.one", 1}, {"-"}}));
    CHECK(Shown(main.tvMenu) == "[One](a) Two(b)");
    CHECK(Shown(main.tvXMenu) == "[One](sub(c) -)");
    CHECK(main.tvMenu.Focused());
    CHECK_FALSE(main.btnApply.Enabled());
    CHECK_FALSE(FileExists(Folder / "log.txt"));

    // The window moves but keeps its size. No menu item has changed, so finding 33 and 44 after
    // the restart shows that the position is stored even on a close that asks nothing.
    main.SetBounds({33, 44, main.Bounds().Width, main.Bounds().Height});
    user::Click(main.btnOk);
    CHECK_FALSE(main.Visible());
    // Restart destroys the window and builds another from the settings just written, without
    // writing any itself.
    CHECK(Restart().Bounds().Left == 33);
    CHECK(Main->Bounds().Top == 44);
}

TEST_CASE_FIXTURE(TEditorFixture,
                  "load problems go to the log, and no failure keeps the other menu from loading") {
    // The section gets "Checked1=7" ahead of the usual "Checked1=1", and the first one counts. The
    // 7 is reported as invalid, yet the item itself must still load.
    const std::string dynamic = DynamicItems({{"x", "ql.one", 0, "Checked#=7\n"}});

    SUBCASE("the log") {
        Start(dynamic);
        CHECK(Boxes.TakeTexts() == TStrings{LoadStr(IDS_LOAD_ERRORS)});
        // Exactly three lines: the creation line, the heading of the dynamic items and the one
        // problem. The static items had none, so they get no heading.
        const TStrings log = SplitLines(*ReadWholeFile(Folder / "log.txt"));
        REQUIRE(log.size() == 3);
        CHECK(log[0].starts_with("Error log created: "));
        CHECK(log[1] == "Dynamic items error log:");
        CHECK(log[2] == LoadStr(IDS_INVALID_CHECKED));
    }
    SUBCASE("a verb that cannot be restored, and a log that cannot be written") {
        // A registry key name holds at most 255 characters, so the verb for this caption cannot be
        // created.
        const std::string tooLongForAKey(300, 'x');
        // The bad Checked value in `dynamic` still gives the log something to report, so the
        // denied file leads to the second box. The denial lasts until the end of this subcase.
        const auto log = DenyWriting(Folder / "log.txt");
        Start(StaticItems({{tooLongForAKey}, {"b", "ql.gone"}}) + dynamic);
        CHECK(Boxes.TakeTexts() ==
              TStrings{"Registry operation error.", "Cannot create file \"" + Folder / "log.txt\"."});
    }
    // Checked after either subcase: neither the bad value nor the failing static menu costs the
    // dynamic item its place.
    CHECK(Shown(Main->tvXMenu) == "[One](x)");
}

TEST_CASE_FIXTURE(TEditorFixture, "a class key that may not be read hides no type and moves no item") {
    // In order of name the 0 comes ahead of "one" and "two", so a scan that gave up at a locked
    // key would lose the ordinary types too. The keys are filled before the restrictions below
    // take effect.
    Keys.Add("ql.0locked\\shell\\z (*)\\command", "C:\\z.exe");
    Keys.Add(".zero", "ql.0locked");
    Keys.Add(".0locked", "ql.gone");
    const TRestrictedKey lockedType{HKEY_CLASSES_ROOT, "ql.0locked", KEY_SET_VALUE};
    const TRestrictedKey lockedExtension{HKEY_CLASSES_ROOT, ".0locked", KEY_SET_VALUE};
    TfrmMain& main = Start(StaticItems({{"a"}, {"z", "ql.0locked"}}) +
                           DynamicItems({{"x", "ql.two"}, {"y", "ql.0locked"}}));

    // One box for the whole start, although two keys are locked and both menus have an item of the
    // locked type.
    CHECK(Boxes.TakeTexts() == TStrings{"Registry operation error"});
    // The description cannot be read, so the key name takes its place in the tree.
    CHECK(Shown(main.tvMenu) == "[One](a) ql.0locked(z)");
    CHECK(Shown(main.tvXMenu) == "[Two](x) ql.0locked(y)");
    CHECK_FALSE(FileExists(Folder / "log.txt"));
    // The fixture creates this key empty. A verb found here would mean that an item of the locked
    // type had been moved to all files.
    CHECK(TRegistry{HKEY_CLASSES_ROOT, KEY_READ}.OpenKey("*\\shell").KeyNames().empty());
    const TFileTypes& types = main.FileTypes.FileTypes();
    // A type's index doubles as its image index, so a type without an image would shift the icons
    // of those after it.
    CHECK(main.ilFileTypes.Count() == types.Count());
    const TFileType* locked = types.FindByKey("ql.0locked");
    REQUIRE(locked);
    CHECK(main.tvMenu.FirstNode().NextSibling().Look().ImageIndex == locked->Index());
    for (const TErroneousFileType& bug : main.FileTypes.Bugs())
        CHECK_FALSE(bug.KeyName.ends_with("0locked"));
    Choose(main.tvMenu, "z");
    CHECK(main.cbFileType.Text() == "ql.0locked");

    TurnPage();
    Choose(main.tvXMenu, "x");
    user::Click(main.chkXInclude);
    user::Click(main.btnOk);
    const std::string stored = Settings.Text();
    // Two lines begin with FileType1 because the static section counts from 0 and the dynamic one
    // from 1. Saving must write the locked type back under its own key in both.
    for (const char* line :
         {"FileType0=ql.one", "FileType1=ql.0locked", "FileType1=ql.two", "FileType2=ql.0locked"})
        CHECK_MESSAGE(stored.find(line) != std::string::npos, line);
    CHECK(TRegistry{HKEY_CLASSES_ROOT, KEY_READ}.OpenKey("*\\shell").KeyNames().empty());
}

TEST_CASE_FIXTURE(TEditorFixture, "closing with changes asks, and a failed save keeps the window open") {
    TfrmMain& main = Start(StaticItems({{"a"}}));
    const auto close = [&] { user::Click(main.btnCancel); };
    // The item is stored as checked, so the click excludes it and leaves a change that is not
    // saved yet.
    Choose(main.tvMenu, "a");
    user::Click(main.chkInclude);
    const std::string stored = Settings.Text();

    CHECK(Answering(IDCANCEL, close) == LoadStr(IDS_CLOSE_PROMPT));
    CHECK(main.Visible());

    SUBCASE("No") {
        Answering(IDNO, close);
        // Only the beginning is compared, since closing may append sections of its own, such as
        // those for the window.
        CHECK(Settings.Text().starts_with(stored));
        // Loading had already created the verb of the checked item, and discarding the change must
        // leave it there.
        CHECK(ClassKeyExists("ql.one\\shell\\a (*)"));
    }
    SUBCASE("Yes") {
        {
            // The inner block releases the file before the window is closed with Yes. The failed
            // OK must keep the change pending, or there would be no question left to answer.
            const auto locked = DenyWriting(Settings.Path());
            CHECK(Answering(IDOK, [&] { user::Click(main.btnOk); }).starts_with("Unable to write"));
            CHECK(main.Visible());
            CHECK(main.btnApply.Enabled());
        }
        Answering(IDYES, close);
        CHECK(Settings.Text().find("Checked0=0") != std::string::npos);
        CHECK_FALSE(ClassKeyExists("ql.one\\shell\\a (*)"));
    }
    CHECK_FALSE(main.Visible());
}

TEST_CASE_FIXTURE(TEditorFixture, "Enter and Esc press no button of the window, Space one reached by Tab") {
    TfrmMain& main = Start(StaticItems({{"a"}}));
    Choose(main.tvMenu, "a");
    // The typed text is an unsaved change, so any button pressed by mistake would show: OK closes
    // the window, Cancel asks, and Apply alters the settings.
    user::Click(main.edParameters);
    user::Type("-x");
    const std::string stored = Settings.Text();
    const TButton* const buttons[] = {&main.btnOk, &main.btnCancel, &main.btnApply};

    for (TWinControl* focused : std::initializer_list<TWinControl*>{
             &main.edParameters, &main.tvMenu, &main.cbFileType, &main.chkInclude, &main.btnOk,
             &main.btnCancel, &main.btnApply}) {
        focused->FocusByKeyboard();
        // A dialog usually turns the focused button into its default one, which Enter then
        // presses. Here the style must stay that of a plain push button even with the keyboard
        // focus on it.
        for (const TButton* button : buttons)
            CHECK((GetWindowLongA(button->Handle(), GWL_STYLE) & BS_TYPEMASK) == BS_PUSHBUTTON);
        user::Press(VK_RETURN);
        user::Press(VK_ESCAPE);
        CHECK(main.Visible());
    }
    CHECK(Settings.Text() == stored);
    CHECK(main.edParameters.Text() == "-x");

    // Where Enter and Esc belong to a control, they still work there.
    main.tvMenu.SetFocus();
    // Both rounds end with "b": Enter commits it in the first, and Esc drops the "c" of the
    // second. The order of the pairs matters for that.
    for (const auto& [key, typed] : {std::pair{VK_RETURN, "b"}, std::pair{VK_ESCAPE, "c"}}) {
        user::Press(VK_F2);
        user::Type(typed);
        user::Press(key);
        CHECK_FALSE(main.tvMenu.IsEditing());
        CHECK(main.FStaticMenu.FocusedItem()->Caption() == "b");
    }
    for (const UINT key : {VK_ESCAPE, VK_RETURN}) {
        main.cbFileType.SetFocus();
        user::Press(VK_MENU, VK_DOWN);
        REQUIRE(main.cbFileType.DroppedDown());
        user::Press(key);
        CHECK_FALSE(main.cbFileType.DroppedDown());
    }
    CHECK(main.Visible());

    // Tab runs from OK to Cancel to Apply. Space on Cancel asks and is answered with Cancel, so
    // the window stays for Apply. After that nothing is unsaved, and OK, reached backwards from
    // Cancel, closes without a question.
    main.btnOk.FocusByKeyboard();
    user::Press(VK_TAB);
    CHECK(Answering(IDCANCEL, [] { user::Press(VK_SPACE); }) == LoadStr(IDS_CLOSE_PROMPT));
    user::Press(VK_TAB);
    user::Press(VK_SPACE);
    CHECK(ClassKeyExists("ql.one\\shell\\b (*)"));
    CHECK_FALSE(main.btnApply.Enabled());
    main.btnCancel.FocusByKeyboard();
    user::Press(VK_SHIFT, VK_TAB);
    user::Press(VK_SPACE);
    CHECK_FALSE(main.Visible());
}

TEST_CASE_FIXTURE(TEditorFixture,
                  "the switch registers the extension, and Apply keeps its handler keys in step") {
    TfrmMain& main = Start(DynamicItems({{"a"}}));
    TurnPage();
    CHECK(main.lblTabDescr.Text().starts_with("Manages dynamic items"));
    CHECK_FALSE(main.tvXMenu.Enabled());
    CHECK_FALSE(main.spbXNew.Enabled());

    // The switch works at once: the handler key for the stored item appears without Apply.
    CHECK(Answering(IDOK, [&] { user::Click(main.chkShellExt); }).starts_with("IMPORTANT"));
    CHECK(ClassKeyExists(HandlerOfOne));
    Choose(main.tvXMenu, "a");
    ChooseFileType(main.cbXFileType, main.FileTypes.FileTypes().FindByKey("ql.two"));
    {
        // When the settings cannot be written, the handler keys must stay as they were, or they
        // would no longer match the stored items.
        const auto locked = DenyWriting(Settings.Path());
        Answering(IDOK, [&] { user::Click(main.btnApply); });
        CHECK(ClassKeyExists(HandlerOfOne));
    }
    user::Click(main.btnApply);
    CHECK_FALSE(main.btnApply.Enabled());
    CHECK_FALSE(ClassKeyExists(HandlerOfOne));
    CHECK(ClassKeyExists(HandlerOfTwo));

    user::Click(main.chkShellExt);
    CHECK_FALSE(IsShellExtRegistered());
    CHECK_FALSE(ClassKeyExists(HandlerOfTwo));

    // Windows does not delete a DLL that is still loaded, so this also needs the editor to have
    // let go of it when the switch went off.
    REQUIRE(DeleteFileA((Folder / "QLShlExt.DLL").c_str()));
    user::Click(main.chkShellExt);
    CHECK(Boxes.TakeTexts().back() == "Failed to load \"" + Folder / "QLShlExt.DLL\".");
    CHECK_FALSE(main.chkShellExt.Checked());
}

TEST_CASE_FIXTURE(TEditorFixture, "a rescan keeps unsaved items, and shows the new descriptions and icons") {
    TfrmMain& main =
        StartOnSubmenuPage(StaticItems({{"a"}, {"b", "ql.two"}}) + DynamicItems({{"x", "ql.two"}}));
    user::DropFiles(main.tvXMenu, {"C:\\new.exe"});
    // The new description replaces "Two", and the added type may shift the indexes of the others.
    // The image index is therefore compared with a fresh lookup further down.
    Keys.Add("ql.two", "Zwei");
    Keys.Add("ql.first", "A first type");
    Keys.Add(".first", "ql.first");
    TurnPage();
    user::Click(main.spbRefresh);

    CHECK(Shown(main.tvMenu) == "[One](a) Zwei(b)");
    CHECK(Shown(main.tvXMenu) == "Zwei(x [new.exe])");
    CHECK(main.tvXMenu.FirstNode().Look().ImageIndex ==
          main.FileTypes.FileTypes().FindByKey("ql.two")->Index());
    CHECK(main.cbXFileType.Text() == "Zwei");
    // The dropped item is still unsaved, so its menu stays modified, while the rescan alone must
    // not mark the static menu.
    CHECK(main.FDynamicMenu.GetModified());
    CHECK_FALSE(main.FStaticMenu.GetModified());
}

TEST_CASE_FIXTURE(TEditorFixture, "Del and F2 act on the visible page only, and not while text is edited") {
    TfrmMain& main = StartOnSubmenuPage(StaticItems({{"a"}}) + DynamicItems({{"x"}, {"y"}}));
    // Gives the hidden static page a focused item too, which a misdirected Del would remove.
    main.FStaticMenu.Focus(&main.FStaticMenu.Categories()[0].Children()[0]);
    Choose(main.tvXMenu, "x");
    Answering(IDOK, [] { user::Press(VK_DELETE); });

    // After x is gone, y is the item being renamed. Del now belongs to the caption editor and must
    // bring up no question; the same holds for the application field, which Alt+A reaches.
    user::Press(VK_F2);
    user::Press(VK_DELETE);
    user::Type("z");
    user::Press(VK_RETURN);
    user::Press(VK_MENU, 'A');
    user::Press(VK_DELETE);
    CHECK(main.FDynamicMenu.FocusedItem()->Application().empty());

    // The page in front is now the one with the file types, where Del and Insert must touch
    // neither menu.
    TurnPage();
    user::Press(VK_DELETE);
    user::Press(VK_INSERT);
    CHECK(Shown(main.tvMenu) == "One([a])");
    CHECK(Shown(main.tvXMenu) == "One([z])");
}

TEST_CASE_FIXTURE(TEditorFixture, "F1 describes the focused control, the popup menu the clicked one") {
    TfrmMain& main = Start();
    // Three requests but two boxes: F1 together with Ctrl shows nothing.
    user::Press(VK_CONTROL, VK_F1);
    user::Press(VK_F1);
    const auto hint = user::InMenu("q");
    user::RightClick(user::Middle(main.btnOk));

    const auto seen = Boxes.Take();
    REQUIRE(seen.size() == 2);
    CHECK(seen[0].Caption == "List of static menu items grouped by file type");
    CHECK(seen[1].Caption == "OK button");
    CHECK(seen[1].Text == "Closes Quillon with all changes saved.\r\n");
}

TEST_CASE_FIXTURE(TEditorFixture, "a caption that is still being typed is kept, whatever comes next") {
    TfrmMain& main = Start(StaticItems({{"a"}}));
    Choose(main.tvMenu, "a");
    user::Press(VK_F2);
    user::Type("typed");

    SUBCASE("a drop") {
        user::DropFiles(main.tvMenu, {"C:\\b.exe"});
        CHECK(Shown(main.tvMenu) == "One(typed [b.exe])");
    }
    SUBCASE("another page") {
        // The point lies on the tab of the dynamic page.
        user::Click(main.pgcMain.ClientToScreen({150, 10}));
        CHECK(main.tshtActiveXMenus.Visible());
    }
    SUBCASE("OK") {
        user::Click(main.btnOk);
        CHECK(ClassKeyExists("ql.one\\shell\\typed (*)"));
    }
    SUBCASE("the window's close box") {
        Answering(IDYES, [&] { main.Send(WM_SYSCOMMAND, SC_CLOSE); });
        CHECK(ClassKeyExists("ql.one\\shell\\typed (*)"));
    }
    CHECK_FALSE(main.tvMenu.IsEditing());
    // The window object outlives its closing, so the item can be read even after OK.
    CHECK(LookOf(main.FStaticMenu.Categories()[0].Children()[0]).Text == "typed");
}

TEST_CASE_FIXTURE(TEditorFixture, "Find Application explores the program's folder, from every page") {
    const TReporter explorer;
    const TRegistry explore = Keys.Add("Folder\\shell\\explore");
    // With a ddeexec key the shell would hold a DDE conversation instead of simply running the
    // command that is set next.
    explore.DeleteKey("ddeexec");
    explore.CreateKey("command").WriteString("", explorer.Path() + " \"%1\"");

    const std::string tools = Folder / "my tools";
    REQUIRE(CreateDirectoryA(tools.c_str(), nullptr));
    const std::string application = "Application#=" + tools + "\\a.exe\n";
    Keys.Add("ql.one\\shell\\edit\\command", '"' + tools + "\\a.exe\" \"%1\"");
    TfrmMain& main = StartOnSubmenuPage(
        StaticItems({{"a", "ql.one", 0, application}, {"none", "ql.one", 0, "Application#=\n"}}) +
        DynamicItems({{"a", "ql.one", 0, application}, {"gone\\a"}, {"sub"}}));

    Choose(main.tvXMenu, "a");
    user::Press(VK_CONTROL, 'F');
    CHECK(explorer.Take().Arguments == TStrings{tools});
    Choose(main.tvXMenu, "gone\\a");
    // The application is C:\gone\a.exe, whose folder does not exist, so an error box must come up
    // in place of the explorer.
    CHECK(Answering(IDOK, [&] {
              user::Click(main.spbXFind);
          }).starts_with(SysErrorMessage(ERROR_FILE_NOT_FOUND)));
    Choose(main.tvXMenu, "sub");
    CHECK_FALSE(main.spbXFind.Enabled());

    TurnPage();
    main.lvFileTypes.SetFocus();
    user::Type("One");
    user::Click(main.spbItemFind);
    // This page passes the folder with a trailing backslash. Argument parsing takes a backslash
    // before a quote as an escaped quote, so the raw command line is compared instead of
    // Arguments.
    CHECK(explorer.Take().CommandLine.ends_with(tools + "\\\""));

    TurnPage();
    Choose(main.tvMenu, "a");
    user::Click(main.spbFind);
    CHECK(explorer.Take().Arguments == TStrings{tools});
    Choose(main.tvMenu, "none");
    CHECK_FALSE(main.spbFind.Enabled());
}
