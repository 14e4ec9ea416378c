/*
 * Runs the extension with its debug log on and off, and compares the file it leaves with the
 * expected lines. The fixture copies the library into a temporary folder, because the log appears
 * beside it; Switch() writes the setting and Lines() reads the log back without its times. The
 * setting must be written before a handler is made, and the handler must be gone before the end of
 * its session can be read. The last two tests call the log class and its text helpers directly.
 */
#include "shellext/Debug.h"
#include "tests/shellext/Fixture.h"
#include "tests/support/MessageBoxes.h"

namespace {

// The extension runs from a folder of the test's, which is where its log goes.
struct TLogFixture {
    // Folder has to stay first: the two paths below are built from it.
    TTempFolder Folder;
    std::string Library = Folder / "QLShlExt.dll";
    std::string LogFile = Folder / "QLShlExt.log";
    TSettingsFile Settings;

    TLogFixture() { CopyWholeFile(BuiltExtension(), Library); }

    void Switch(const std::string& word) const {
        // The second item makes the registration cover "*" as well, which the nesting test clicks.
        Settings.Write(Format("[Debug Options]\nDebugLogging=%s\n", word) +
                       Items({"Caption=a|Hint=h", "FileType=*"}));
    }

    // Without the time, which ends at the last colon before a line's first word.
    TStrings Lines() const {
        TStrings lines = SplitLines(ReadWholeFile(LogFile).value_or(""));
        // "10:20:30:Call to F: x" becomes "Call to F: x": the search goes backwards from the "a"
        // of "Call", so later colons stay. Without a colon, npos + 1 is 0 and nothing is erased.
        for (std::string& line : lines)
            line.erase(0, line.rfind(':', line.find_first_of("abcdefghijklmnopqrstuvwxyz")) + 1);
        return lines;
    }
};

} // namespace

TEST_CASE_FIXTURE(TLogFixture, "the log shows the calls of the first live handler, nested") {
    Switch("TRUE");
    const TRegisteredExtension extension{Library};
    {
        const TRightClick click{FileKey, Files({Library})};
        // Live at the same time as the first handler, yet none of its calls is in the list below.
        const TRightClick second{"*"};
        click.HelpText(click["a"]);
        // WM_INITMENUPOPUP is the 279 in the log; -2 shows that lParam is printed signed.
        click.Handler()->HandleMenuMsg2(WM_INITMENUPOPUP, 1, -2, nullptr);
    }
    // Beginnings only, since the rest of a line can hold pointers that differ from run to run.
    const TStrings starts{
        "Starting debug session: ",
        "Call to SEIInitialize(pidlFolder=00000000, lpobj=",
        "  SEIInitialize: data rendered: FStgMedium=",
        "  SEIInitialize: classes enumerated: keys=\"Quillon.TestFile;*\"",
        "  SEIInitialize: class key detected: key=\"Quillon.TestFile\"",
        "  SEIInitialize: EXITING, Result=0",
        "Call to QueryContextMenu(Menu=",
        "  Call to CreateXMenu",
        "    GetXItemsCount returns Result=2",
        "    Call to LoadXItem(Ini=\"QL2001.ini\", Index=1, ",
        "      LoadXItem: Parent=0, Name=\"a\", Data.(Separator=\"False\", FilePath=\"\", FileArgs=\"\"%1\"\", ",
        "      LoadXItem: EXITING, Result=True",
        "    CreateXMenu: item added successfully, p=",
        "    Call to LoadXItem(",
        "      LoadXItem: Parent=",
        "      LoadXItem: EXITING",
        "    CreateXMenu: failed to load menu item, (FXMenuKind <> data.MenuKind)=True",
        "    CreateXMenu: EXITING",
        "  QueryContextMenu: ready to insert menu items",
        "  Call to InsertXItem(Menu=",
        "    InsertXItem: call to InsertMenuItem(Menu=",
        "    InsertXItem: EXITING, Result=0",
        "  QueryContextMenu: EXITING, Result=1",
        "Call to GetCommandString(idCmd=0, uType=1=(GCS_HELPTEXTA), ",
        "  Call to GetXItemForID(XMenu=",
        "    GetXItemForID: EXITING, Result=",
        "  GetCommandString: returning help string, p=",
        "  GetCommandString: EXITING, Result=0",
        "Call to HandleMenuMsg2(uMsg=279, wParam=1, lParam=-2, var lpResult), IContextMenu3 recognized",
        "  Call to HandleMenuMsg(uMsg=279, wParam=1, lParam=-2), IContextMenu2 recognized",
        "    HandleMenuMsg: EXITING, Result=0",
        "  HandleMenuMsg2: EXITING, Result=0",
        "TQuillonMenu.Destroy called",
        "End of debug session: ",
    };
    const TStrings lines = Lines();
    REQUIRE(lines.size() == starts.size());
    for (size_t i = 0; i < lines.size(); ++i)
        CHECK(lines[i].substr(0, starts[i].size()) == starts[i]);

    // A handler made and dropped at once. Three lines in all mean that the new session replaced
    // the old log instead of adding to it.
    THandler{};
    CHECK(Lines().size() == 3);
}

TEST_CASE_FIXTURE(TLogFixture, "only the word True switches the log on") {
    const TRegisteredExtension extension{Library};
    for (const char* word : {"1", "yes", "", "False"}) {
        Switch(word);
        THandler{};
        // The file is not deleted between the words, so a log made for one of them would show
        // here.
        CHECK(!FileExists(LogFile));
    }
}

TEST_CASE_FIXTURE(TLogFixture, "a line is not made while the log is off, and one that fails ends the log") {
    TMessageBoxes boxes;
    const auto failing = []() -> std::string { throw Exception{"No text"}; };
    shellext::TFileDebug debug;
    // The argument is a function that LogFmt calls only to make the line. Before Open() it must
    // not run, or its exception would show.
    debug.LogFmt("off %s", failing);
    debug.Open(LogFile);
    debug.LogFmt("first %s", failing);
    debug.LogFmt("second %s", failing);
    // One text for two failing calls: the first reports the exception and the format, the second
    // no longer tries.
    CHECK(boxes.TakeTexts() == TStrings{"No text\r\nfirst %s"});
    CHECK(Lines().size() == 1);
}

TEST_CASE("flag values are spelled out for the log") {
    using namespace shellext;
    // 20 is 4 + 16, hence two names; a zero has no flag to name.
    CHECK(CmfFlagsToText(0) + CmfFlagsToText(20) == "0={}20={CMF_EXPLORE CMF_CANRENAME }");
    CHECK(GcsTypeToText(5) + GcsTypeToText(3) == "5=(GCS_HELPTEXTW)3=()");
    // 3 is 1 + 2, and the two names follow each other without a blank.
    CHECK(TymedToText(0) + TymedToText(3) == "0={TYMED_NULL}3={TYMED_HGLOBALTYMED_FILE}");
}
