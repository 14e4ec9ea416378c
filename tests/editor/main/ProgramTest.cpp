// The built editor as a process of its own, driven from outside.
#include "model/CLSID.h"
#include "tests/editor/main/Editor.h"
#include "tests/support/Processes.h"
#include "tests/support/Reporter.h"

#include <dlgs.h>

namespace {

// Quoted, so that a path with spaces stays one argument of the command line.
const std::string Editor = '"' + BuiltFile("dist\\Quillon.exe") + '"';
constexpr char Title[] = "Quillon 2001";

// Searches depth first through all levels of child windows and gives null if no text matches. A
// caption must be given with its ampersand.
HWND Descendant(HWND parent, const std::string& text) {
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (const HWND found = WindowText(child) == text ? child : Descendant(child, text))
            return found;
    return nullptr;
}

// The editor's own boxes share their title with the main window, so the window class for dialogs,
// #32770, tells them apart.
HWND WaitForBox(const TProcess& editor, const std::string& title) {
    HWND box = nullptr;
    REQUIRE(WaitUntil([&] { return (box = editor.VisibleWindow(title)) && WindowClass(box) == "#32770"; }));
    return box;
}

// Makes Wine tell the editor that it is another Windows.
struct TPretendedWindows {
    explicit TPretendedWindows(const char* version) { User.CreateKey(Path).WriteString("Version", version); }
    ~TPretendedWindows() { User.DeleteKey(Path); }

    // Both members are set before the constructor's body, which uses them to write the value.
    const TRegistry User{HKEY_CURRENT_USER};
    const std::string Path = "Software\\Wine\\AppDefaults\\Quillon.exe";
};

} // namespace

TEST_CASE_FIXTURE(TEditorFixture,
                  "the whole road: an item made in the editor starts its program from a right-click") {
    const TReporter reporter;
    const std::string file = Folder / "my file.one";
    WriteWholeFile(file, "");

    const TProcess editor{Editor};
    const HWND main = editor.WaitForWindow(Title);
    REQUIRE(main);
    // Posted, not sent: a click that opens a modal box would otherwise hold up the test until that
    // box is closed.
    const auto press = [&](const char* caption) { PostMessageA(Descendant(main, caption), BM_CLICK, 0, 0); };

    press("Enable &Dynamic Items");
    PostMessageA(WaitForBox(editor, Title), WM_COMMAND, IDOK, 0);
    REQUIRE(WaitUntil([] { return ClassKeyExists(std::string{"CLSID\\"} + QuillonMenuClassId); }));

    const HWND tabs = FindWindowExA(main, nullptr, WC_TABCONTROLA, nullptr);
    for (const UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP})
        PostMessageA(tabs, message, 0, MAKELPARAM(150, 10));
    PostMessageA(main, WM_KEYDOWN, VK_INSERT, 0);
    const HWND dialog = WaitForBox(editor, "Select an application");
    // The file name field is edt1 or cmb13, depending on the style of the dialog. The message to
    // the one that is absent has no effect.
    for (const int field : {edt1, cmb13})
        SendDlgItemMessageA(dialog, field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(reporter.Path().c_str()));
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    // The path must have reached the main window and the dialog must be gone before Apply is
    // pressed.
    REQUIRE(WaitUntil([&] { return Descendant(main, reporter.Path()) && !IsWindow(dialog); }));

    press("Apply");
    // Apply goes grey once the changes are saved. Closing any earlier could bring up the question
    // about unsaved changes.
    REQUIRE(WaitUntil([&] { return !IsWindowEnabled(Descendant(main, "Apply")); }));
    PostMessageA(main, WM_CLOSE, 0, 0);
    CHECK(editor.WaitForExit() == 0u);

    const TRightClick click{"*", Files({file})};
    CHECK(click.Choose(click["reporter"]) == S_OK);
    CHECK(reporter.Take().Arguments == TStrings{file});
}

TEST_CASE("of several starts at once exactly one runs, and a later start brings it back") {
    const TSettingsFile settings;
    std::vector<std::unique_ptr<TProcess>> starts;
    for (int i = 0; i < 3; ++i)
        starts.push_back(std::make_unique<TProcess>(Editor));
    // Starts that ended with 0 are dropped until at most one is left. The wait also ends if none
    // remain, and the check after it then fails.
    REQUIRE(WaitUntil([&] {
        std::erase_if(starts, [](const auto& start) { return start->WaitForExit(0) == 0u; });
        return starts.size() <= 1;
    }));
    REQUIRE(starts.size() == 1);

    const HWND main = starts[0]->WaitForWindow(Title);
    // Minimised first, so that the window coming back can be put down to the later start, which
    // itself ends with 0.
    PostMessageA(main, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    REQUIRE(WaitUntil([&] { return IsIconic(main); }));
    CHECK(TProcess{Editor}.WaitForExit() == 0u);
    CHECK(WaitUntil([&] { return !IsIconic(main); }));
}

TEST_CASE("the editor starts on every supported Windows, and refuses NT 4.0") {
    const TSettingsFile settings;
    for (const char* version : {"win95", "win98", "winme", "win2k", "winxp", "nt40"}) {
        INFO(std::string{version});
        // Declared before the process, so the version is set when the editor starts and removed
        // after the process object has gone.
        const TPretendedWindows windows{version};
        const TProcess editor{Editor};
        const HWND window = editor.WaitForWindow(Title);
        REQUIRE(window);
        // On nt40 a window with the same title appears too, but it has no Apply button.
        CHECK((Descendant(window, "Apply") != nullptr) == (version != std::string{"nt40"}));
        PostMessageA(window, WM_CLOSE, 0, 0);
        CHECK(editor.WaitForExit() == 0u);
    }
}
