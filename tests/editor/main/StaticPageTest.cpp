/*
 * Covers the static page: adding items by dialog or drop, editing their details, and moving,
 * sorting, renaming and deleting them. Input goes through the mouse and keyboard, and the result
 * is read from the text that Shown makes of the tree, with the selected node in brackets. Within a
 * case the steps build on each other, so each expected tree starts from the one before.
 */
#include "editor/AdvCursors.h"
#include "tests/editor/main/Editor.h"
#include "tests/support/Reporter.h"

namespace {

constexpr char DialogTitle[] = "Select an Application";

// The glyph stands left of the text, so the point is 11 pixels before the text and 8 below its
// top. Unlike At, this neither checks that the node exists nor scrolls to it.
POINT GlyphOf(const TTreeView& tree, const std::string& text) {
    const RECT rect = NodeNamed(tree.FirstNode(), text).TextRect();
    return tree.ClientToScreen({rect.left - 11, rect.top + 8});
}

} // namespace

TEST_CASE_FIXTURE(TEditorFixture,
                  "a new static item is named after its program, and becomes a verb on Apply") {
    TfrmMain& main = Start();
    const auto add = [&](const std::string& file) {
        const auto choose = user::InFileDialog(DialogTitle, file);
        user::Press(VK_INSERT);
    };
    // No file was chosen, so no item may appear.
    add("");
    CHECK(Shown(main.tvMenu).empty());

    // A version resource whose description is empty.
    std::string image = *ReadWholeFile(BuiltExtension());
    // Version strings are UTF-16, hence the search over twice as many bytes. Clearing the low byte
    // of the first letter makes it a terminator, so the description reads as empty. If the text
    // were not found, `at` would throw.
    const std::wstring_view description = L"Quillon shell";
    image.at(image.find({reinterpret_cast<const char*>(description.data()), description.size() * 2})) = '\0';
    WriteWholeFile(Folder / "no name.dll", image);

    const TReporter unversioned;
    for (const std::string& file : {BuiltExtension(), unversioned.Path(), Folder / "no name.dll"})
        add(file);
    // The first item is named after its description, the other two after their files without the
    // extension. With an empty menu they go to all files.
    CHECK(Shown(main.tvMenu) == "All files(Quillon shell extension DLL reporter [no name])");

    user::Click(main.btnApply);
    CHECK(ClassKeyValue("*\\shell\\no name (*)\\command") == '"' + Folder / "no name.dll\" \"%1\"");
}

TEST_CASE_FIXTURE(TEditorFixture, "static items are dropped, moved, sorted, renamed and deleted") {
    TfrmMain& main = Start(StaticItems({{"a"}, {"only", "ql.two"}}));
    Choose(main.tvMenu, "a");
    user::DropFiles(main.tvMenu, {"C:\\x\\b.exe", "C:\\x\\c.exe"});
    CHECK(Shown(main.tvMenu) == "One(a b.exe [c.exe]) Two(only)");
    CHECK_FALSE(main.spbDown.Enabled());

    // Two steps up, one by key and one by button: a b c becomes a c b, then c a b.
    user::Press(VK_CONTROL, VK_UP);
    user::Click(main.spbUp);
    CHECK(Shown(main.tvMenu) == "One([c.exe] a b.exe) Two(only)");
    CHECK_FALSE(main.spbUp.Enabled());

    // The expected tree follows from a sort that gives c.exe, b.exe, a. The rename then changes
    // "a" where it stands, without sorting again.
    const auto sort = user::InMenu("s");
    user::RightClick(At(main.tvMenu, "a"));
    user::Press(VK_F2);
    user::Type("last");
    user::Press(VK_RETURN);
    CHECK(Shown(main.tvMenu) == "One(c.exe b.exe [last]) Two(only)");
    CHECK(main.FStaticMenu.FocusedItem()->Caption() == "last");

    Choose(main.tvMenu, "only");
    CHECK(Answering(IDCANCEL, [&] { user::Click(main.spbDelete); }) == "Delete menu item?");
    Answering(IDOK, [&] { user::Click(main.spbDelete); });
    // Its last item gone, the type Two leaves the tree. The selection falls on a type node, which
    // can be neither deleted nor renamed.
    CHECK(Shown(main.tvMenu) == "[One](c.exe b.exe last)");
    CHECK_FALSE(main.spbDelete.Enabled());
    user::Press(VK_F2);
    CHECK_FALSE(main.tvMenu.IsEditing());
}

TEST_CASE_FIXTURE(TEditorFixture, "the details show an item without changing it, and write what is typed") {
    TfrmMain& main =
        Start(StaticItems({{"a"}, {"p", "Printers", 0, "Checked#=0\nApplication#=\"\"C:\\p q.exe\"\"\n"}}));
    Choose(main.tvMenu, "p");
    CHECK(main.edFileType.Text() == "Key: \"Printers\"");
    CHECK_FALSE(main.chkInclude.Checked());
    Choose(main.tvMenu, "a");
    CHECK(main.memFileExtensions.Text() == "Extensions: .one, .uno");
    Choose(main.tvMenu, "One");
    CHECK_FALSE(main.edApplication.Enabled());
    CHECK(main.edApplication.Text().empty());
    // Filling the fields from an item must not count as an edit.
    CHECK_FALSE(main.btnApply.Enabled());

    Choose(main.tvMenu, "a");
    // The click on the label leads to the application field, where typing replaces the old text.
    // Four steps left put the caret before ".exe", so "own tool" lands after "my ".
    user::Click(main.Label1);
    user::Type("c:\\my .exe");
    for (int i = 0; i < 4; ++i)
        user::Press(VK_LEFT);
    user::Type("own tool");
    user::Press(VK_TAB);
    user::Type("-x y");
    CHECK(main.edApplication.Text() == "c:\\my own tool.exe");
    CHECK(main.FStaticMenu.FocusedItem()->Application() == "c:\\my own tool.exe");
    CHECK(main.FStaticMenu.FocusedItem()->Parameters() == "-x y");
    CHECK(user::TSnapshot{main.GradientPanel12}.At(0, 0) == ColorToRGB(clBtnShadow));
    CHECK(user::TSnapshot{main.GradientPanel10}.At(0, 0) != ColorToRGB(clBtnShadow));

    ChooseFileType(main.cbFileType, main.FileTypes.FileTypes().FindByKey("ql.two"));
    // With its one item moved away, the type One is no longer shown.
    CHECK(Shown(main.tvMenu) == "All printers(p) Two([a])");
    CHECK(main.edFileType.Text() == "Key: \"ql.two\"");
}

TEST_CASE_FIXTURE(TEditorFixture,
                  "a click on an item's glyph switches it; a press that wanders off does not") {
    TfrmMain& main = Start(StaticItems({{"a"}, {"b"}}));
    Choose(main.tvMenu, "a");
    const user::TSnapshot active{main.tvMenu};
    user::Click(GlyphOf(main.tvMenu, "a"));
    CHECK_FALSE(main.chkInclude.Checked());
    CHECK(user::TSnapshot{main.tvMenu} != active);

    // The item stays off after this drag. Had the press switched it, the click below would switch
    // it off again and the last picture would differ from `active`.
    user::Drag(GlyphOf(main.tvMenu, "a"), GlyphOf(main.tvMenu, "b"));
    CHECK_FALSE(main.tvMenu.Dragging());
    user::ReleaseButton();
    user::Click(GlyphOf(main.tvMenu, "a"));
    CHECK(user::TSnapshot{main.tvMenu} == active);
}

TEST_CASE_FIXTURE(TEditorFixture,
                  "dragging a static item reorders, moves or copies it, and the cursor says which") {
    RegisterDragCursors();
    TfrmMain& main = Start(StaticItems({{"a"}, {"b"}, {"c"}, {"x", "ql.two"}}));
    // The rows run in one window, each starting from the tree the last one left. Dropping on its
    // own type changes nothing, and within a type Ctrl makes no copy. A drop on an item lands
    // before it, and after a copy the original stays selected.
    const struct {
        const char *From, *To;
        bool Ctrl;
        TCursor Cursor;
        const char* Result;
    } drags[] = {
        {"a", "One", false, crNo, "One([a] b c) Two(x)"},
        {"c", "a", true, crExchange, "One([c] a b) Two(x)"},
        {"a", "Two", false, crArrow, "One(c b) Two([a] x)"},
        {"b", "x", true, crCopy, "One(c [b]) Two(a b x)"},
    };
    for (const auto& drag : drags) {
        user::Drag(At(main.tvMenu, drag.From), At(main.tvMenu, drag.To));
        // The key goes down after the last mouse movement, so the cursor must follow the key
        // alone. Shift serves as a key without effect for the rows that do not want Ctrl.
        const user::TKeyHeld key{drag.Ctrl ? UINT{VK_CONTROL} : UINT{VK_SHIFT}};
        CHECK(GetCursor() == CursorHandle(drag.Cursor));
        user::ReleaseButton();
        CHECK(Shown(main.tvMenu) == drag.Result);
    }
}

TEST_CASE_FIXTURE(TEditorFixture, "what the tree opened to show an item stays open through later rebuilds") {
    TfrmMain& main = Start();
    user::DropFiles(main.tvMenu, {"C:\\a.exe", "C:\\b.exe", "C:\\c.exe"});
    ChooseFileType(main.cbFileType, main.FileTypes.FileTypes().FindByKey("ql.two"));
    CHECK(Shown(main.tvMenu) == "All files(a.exe b.exe) Two([c.exe])");
    CHECK(Opened(main.tvMenu) == "All files Two");

    // Moving the item rebuilds the tree, and neither type may fold up, though the test never
    // opened them itself.
    DragAndDrop(main.tvMenu, "a.exe", "Two");
    CHECK(Shown(main.tvMenu) == "All files(b.exe) Two([a.exe] c.exe)");
    CHECK(Opened(main.tvMenu) == "All files Two");
}
