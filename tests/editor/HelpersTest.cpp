/*
 * These cases run the editor's helper functions against real files, registry keys and windows:
 * they split names and commands, read versions and icons, register libraries, open links, disable
 * controls and show hints. Process-wide state such as the program's path is replaced through
 * scoped objects, so the order of their declarations is also the order, reversed, in which it is
 * restored. One form with nested panels serves the two cases about controls.
 */
#include "editor/ActiveXUnit.h"
#include "editor/ComUtils.h"
#include "editor/Hints.h"
#include "model/CLSID.h"
#include "model/ComDecl.h"
#include "model/FileIcons.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/Reporter.h"
#include "tests/support/user/User.h"
#include "ui/Buttons.h"
#include "ui/FilenameEdit.h"
#include "ui/Panel.h"

#include <doctest.h>

namespace {

// This library has icons 0 to 8, no version strings, a DllRegisterServer that fails and no
// DllUnregisterServer. The checks below depend on all of that.
const std::string Sample = BuiltFile("tests\\editor\\sample_library.dll");

// The action needs its list, and the menu needs the images and the action, so these members are
// declared in that order. Edit lies outside Outer, while Check is two panels deep.
struct TDetailsForm : TForm {
    TDetailsForm() : TForm{"Details", {240, 120}, fbsDialog} {
        ConnectQuickHint(*this, actQuickHint, pmHint);
        File.PopupMenu = &pmHint;
        user::Open(*this);
    }

    TImageList Images;
    TActionList ActionList;
    TAction actQuickHint{ActionList, "Common", "&Quick Hint"};
    TPopupMenu pmHint{Images, {actQuickHint}};

    TEdit Edit{*this, {4, 4, 200, 21}};
    TPanel Outer{*this, {0, 30, 240, 90}};
    TFilenameEdit File{Outer, {4, 4, 200, 21}};
    TPanel Inner{Outer, {0, 30, 240, 40}};
    TCheckBox Check{Inner, {4, 4, 100, 17}, "Check"};
};

} // namespace

TEST_CASE("names and commands are taken apart") {
    // Only a dot after the last backslash or drive colon starts the extension, and only the last
    // such dot: "b.c.d" gives "b.c".
    for (const auto& [file, name] :
         {std::pair{"C:\\a\\b.c.d", "b.c"}, {"C:\\a.b\\c", "c"}, {"C:x.y", "x"}, {".cfg", ""}})
        CHECK(ExtractFileBaseName(file) == name);
    // A blank ends the program only outside quotes. Quotes are dropped wherever they stand, and an
    // unclosed one runs to the end.
    for (const auto& [command, program] : {std::pair{"\"C:\\a b\\c.exe\" \"%1\"", "C:\\a b\\c.exe"},
                                           {"  c.exe\t%1", "c.exe"},
                                           {"C:\\\"a b\"\\c.exe /x", "C:\\a b\\c.exe"},
                                           {"\"open quote", "open quote"},
                                           {"", ""}})
        CHECK(ExtractCommandExe(command) == program);

    constexpr std::string_view verbs[] = {"open", "print", "PRINT"};
    // Case is ignored and the first match wins, so "PRINT" finds "print" at 1 and not its exact
    // spelling at 2.
    CHECK(IndexOfText(verbs, "PRINT") == 1);
    CHECK(IndexOfText(verbs, "prin") == -1);
    CHECK(LastCharPos(',', "a,b, 3") == 4);
    CHECK(LastCharPos(',', "") == -1);
}

TEST_CASE("a file gives its version strings and its icons, if it has them") {
    const TFileVersionStrings editor = GetFileVersionStrings(BuiltFile("dist\\Quillon.exe"));
    CHECK(editor.Found);
    CHECK(editor.FileDescription == "Quillon 2001 context menu editor");
    CHECK(editor.FileVersion == "2.0.4.72");
    CHECK_FALSE(GetFileVersionStrings(Sample).Found);

    CHECK(ExtractFileIcon(Sample, 8, true));
    CHECK_THROWS_WITH(ExtractFileIcon(Sample, 9, true), "Error extracting icon from file");
}

TEST_CASE("each failure of a registration has its text, and the library is freed") {
    const std::string quoted = '"' + Sample + '"';
    CHECK_THROWS_WITH(CallServerRegistration("C:\\gone.dll", false), "Failed to load \"C:\\gone.dll\"");
    CHECK_THROWS_WITH(CallServerRegistration(Sample, true),
                      ("DllUnregisterServer procedure not found in " + quoted).c_str());
    CHECK_THROWS_WITH(CallServerRegistration(Sample, false),
                      ("Call to DllRegisterServer failed in " + quoted).c_str());
    // A handle here would mean that one of the failures above had left the library loaded.
    CHECK_FALSE(GetModuleHandleA(Sample.c_str()));
}

TEST_CASE("the extension beside the editor is switched on and off; a read-only key does not count") {
    // Has to come first, since the extension is looked for beside this program.
    const ScopedValue program{ProgramPath, BuiltFile("dist\\Quillon.exe")};
    CallServerRegistration(ShellExtFileName(), false);
    CHECK(IsShellExtRegistered());
    {
        // Nothing is unregistered here. The key is merely restricted until the block ends, and
        // that alone makes the answer false.
        const TRestrictedKey readOnly{HKEY_CLASSES_ROOT, std::string{"CLSID\\"} + QuillonMenuClassId};
        CHECK_FALSE(IsShellExtRegistered());
    }
    CallServerRegistration(ShellExtFileName(), true);
    CHECK_FALSE(IsShellExtRegistered());
}

TEST_CASE("a link is opened from the program's folder, and a refusal is an error") {
    const TReporter reporter;
    const ScopedValue program{ProgramPath, ExtractFilePath(reporter.Path()) + "Quillon.exe"};
    // Declared after the reporter and so run before its destructor. Windows cannot remove a folder
    // while it is a process's current one.
    const Finally leaveFolder{[] { SetCurrentDirectoryA("C:\\"); }};
    OpenLink("reporter.exe");
    CHECK(reporter.Take().Show == SW_SHOW);

    CHECK_THROWS_WITH(OpenLink("gone.exe"),
                      ("Error redirecting to link (" + SysErrorMessage(ERROR_FILE_NOT_FOUND) + ')').c_str());
    CHECK_FALSE(ScopedHourglass::Shown());
}

TEST_CASE_FIXTURE(TDetailsForm,
                  "a control tree is disabled to its depth, and emptied unless its values are kept") {
    File.SetText("file");
    Check.SetChecked(true);
    // The rounds build on each other. Values are lost only when the tree is disabled without
    // keeping them; enabling with keep = false leaves them alone.
    for (const auto& [enabled, keep, filled] :
         {std::tuple{false, true, true}, {true, false, true}, {false, false, false}}) {
        EnableControlTree(Outer, enabled, keep);
        CHECK(File.Enabled() == enabled);
        CHECK(Check.Enabled() == enabled);
        CHECK(File.Text() == (filled ? "file" : ""));
        CHECK(Check.Checked() == filled);
    }
    // A check box is emptied by clearing its tick, not its caption.
    CHECK(Check.Text() == "Check");
    CHECK(Edit.Enabled());
}

TEST_CASE_FIXTURE(TDetailsForm,
                  "F1 shows the long hint of the active control; the menu, of the one clicked") {
    TMessageBoxes boxes;
    const auto shown = [&] {
        std::string all;
        for (const TSeenBox& box : boxes.Take())
            all += '[' + box.Caption + ']' + box.Text;
        return all;
    };
    // The first bar ends the short hint, and the first line after it is the title. Line ends of
    // any kind come out as "\r\n". Without a bar the whole hint is used, and an empty long part
    // shows no box.
    const std::pair<const char*, const char*> hints[] = {
        {"short|Title\r\none|two\nthree", "[Title]one|two\r\nthree\r\n"},
        {"Title\rtext", "[Title]text\r\n"},
        {"short|", ""},
        {"", ""}};
    for (const auto& [hint, box] : hints) {
        Edit.Hint = hint;
        user::Open(*this);
        user::Press(VK_F1);
        CHECK(shown() == box);
    }

    File.Hint = "|File\r\nIts name.";
    // Set up before the click that opens the menu. The focus is still elsewhere, so the hint must
    // come from the box under the mouse.
    const auto choose = user::InMenu("q");
    user::RightClick(user::Middle(File));
    CHECK(shown() == "[File]Its name.\r\n");
}
