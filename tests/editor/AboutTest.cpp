/*
 * Tests the About box and the system facts that it shows: the names and versions of Windows, the
 * memory figures, the copied report, the ways to close the box and its mail link. DescribeOS is
 * fed with made-up version records. The box itself is driven by mouse and keyboard on top of
 * TInstallation, which points ProgramPath into a temporary folder, so that the files a test puts
 * there are the ones the report finds. Results are read from the clipboard, from pixels and from a
 * reporter program that takes the mail link.
 */
#include "editor/About.h"
#include "editor/SystemInfo.h"
#include "model/CLSID.h"
#include "model/ComDecl.h"
#include "model/Versions.h"
#include "tests/support/Reporter.h"
#include "tests/support/user/User.h"

#include <doctest.h>

namespace {

// Without a product type the record has the size of the shorter OSVERSIONINFOA, which has no such
// field. The NT 4.0 records made that way take their edition from the registry, as the loop over
// ProductType shows. The platform is the first parameter but the fifth field.
OSVERSIONINFOEXA Version(DWORD platform, DWORD major, DWORD minor, BYTE productType = 0) {
    OSVERSIONINFOEXA version{productType ? sizeof version : sizeof(OSVERSIONINFOA), major, minor, 0,
                             platform};
    version.wProductType = productType;
    return version;
}

std::string ClipboardText() {
    REQUIRE(OpenClipboard(nullptr));
    const HANDLE data = GetClipboardData(CF_TEXT);
    // The data stays the property of the clipboard, so the text is copied before the handle is
    // unlocked and the clipboard closed. No text on the clipboard reads as "".
    const std::string text = data ? static_cast<const char*>(GlobalLock(data)) : "";
    GlobalUnlock(data);
    CloseClipboard();
    return text;
}

// The editor alone in a folder, with two file types.
struct TInstallation {
    TInstallation() {
        // The members are initialised before this body runs, so ProgramPath already names a file
        // in Folder and the copy lands there.
        CopyWholeFile(BuiltFile("dist\\Quillon.exe"), ProgramPath);
        Types.FileTypes().Add("one");
        Types.FileTypes().Add("two");
    }

    // Folder must stay above Program, which uses its path; in reverse order, Program ends before
    // the folder does.
    TTempFolder Folder;
    ScopedValue<std::string> Program{ProgramPath, Folder / "Quillon.exe"};
    TFileTypeList Types;
};

} // namespace

TEST_CASE("each Windows has its name") {
    // Versions without a name of their own fall back to "Windows NT": 5.2 and 6.1 both do. Product
    // type 1 adds " Professional" and 2 adds " Server", while 3 adds nothing.
    const std::pair<OSVERSIONINFOEXA, std::string> cases[] = {
        {Version(0, 3, 10), "Win32s"},
        {Version(1, 4, 0), "Windows 95"},
        {Version(1, 4, 10), "Windows 98"},
        {Version(1, 4, 90), "Windows Me"},
        {Version(2, 4, 0, 2), "Windows NT Server"},
        {Version(2, 5, 0, 1), "Windows 2000 Professional"},
        {Version(2, 5, 0, 3), "Windows 2000"},
        {Version(2, 5, 1, 1), "Windows XP Professional"},
        {Version(2, 5, 2, 3), "Windows NT"},
        {Version(2, 6, 1, 1), "Windows NT Professional"},
        {Version(3, 1, 0), "unknown"},
    };
    for (const auto& [version, name] : cases)
        CHECK(DescribeOS(version).Name == "Microsoft " + name);

    const TRegistry options =
        TRegistry{HKEY_LOCAL_MACHINE}.CreateKey("SYSTEM\\CurrentControlSet\\Control\\ProductOptions");
    // The capture reads the old value now, before the loop overwrites it. This is the machine's
    // real setting, so it has to be put back even if a check throws.
    const Finally restore{
        [&, old = options.ReadString("ProductType")] { options.WriteString("ProductType", old); }};
    for (const auto& [type, edition] :
         {std::pair{"WinNT", " Workstation"}, {"ServerNT", " Server"}, {"LanmanNT", ""}}) {
        options.WriteString("ProductType", type);
        CHECK(DescribeOS(Version(2, 4, 0)).Name == std::string{"Microsoft Windows NT"} + edition);
    }
}

TEST_CASE("the version has its service pack, and the low word of its build") {
    OSVERSIONINFOEXA version = Version(1, 4, 10);
    // Windows 9x repeats its version in the high word of the build number: 0x040A is 4.10. The low
    // word, 2222, is what must be shown.
    version.dwBuildNumber = 0x040A0000 + 2222;
    // Two spaces, because the empty service pack still has its place between the version and the
    // build.
    CHECK(DescribeOS(version).Version == "4.10  (Build 2222)");
    lstrcpyA(version.szCSDVersion, "Service Pack 4");
    CHECK(DescribeOS(version).Version == "4.10 Service Pack 4 (Build 2222)");
}

TEST_CASE("memory is grouped in thousands, and does not wrap") {
    // The argument counts bytes: 640 << 10 bytes are 640 KB. The last value, 5 << 30, needs more
    // than 32 bits; cut down to them it would give 1,048,576 KB.
    CHECK(FormatKilobytes(640 << 10) == "640 KB");
    CHECK(FormatKilobytes(523760ull << 10) == "523,760 KB");
    CHECK(FormatKilobytes(5ull << 30) == "5,242,880 KB");

    MEMORYSTATUSEX status{sizeof status};
    GlobalMemoryStatusEx(&status);
    CHECK(PhysicalMemory() == status.ullTotalPhys);
}

TEST_CASE_FIXTURE(TInstallation,
                  "the report holds the facts, and the bugs and files as they are at the click") {
    // The fixture leaves this library out; without it the report would have no version to give for
    // the shell extension.
    CopyWholeFile(BuiltFile("dist\\QLShlExt.dll"), Folder / "QLShlExt.dll");
    TfrmAbout box{Types};
    user::Open(box);
    // The five strings of state are, in order: whether the shell extension is registered, the
    // number of invalid types, their messages, the .ini file and the log.
    const auto report = [](const TStrings& state) {
        const int shell = GetShellVersion();
        return JoinLines(
            {"*** automatically generated system information report ***",
             "Quillon 2001 release 4",
             "Version: 2.0.4.72",
             "Shell extension module version: 2.0.4.72",
             "OS: " + DetectOS().Name,
             "OS version: " + DetectOS().Version,
             "Shell library version: " + std::to_string(shell >> 16) + '.' + std::to_string(shell & 0xFFFF),
             "Memory available: " + FormatKilobytes(PhysicalMemory()),
             "File types registered: 2",
             "Shell extension registered: " + state[0],
             "Invalid file types: " + state[1],
             "Invalid file types details:",
             "***",
             state[2],
             "***",
             "Contents of .ini file:",
             "***",
             state[3],
             "***",
             "Contents of log file:",
             "***",
             state[4],
             "***",
             "*** end of report ***"});
    };
    user::Click(box.lnkCopy);
    CHECK(ClipboardText() == report({"False", "0", "", "", ""}));

    TClassKeys keys;
    keys.Add(std::string{"CLSID\\"} + QuillonMenuClassId);
    Types.Bugs() = {{.Message = "first"}, {.Message = "second"}};
    // The percent signs must reach the report untouched, which they would not if the file's text
    // were used as a format string.
    const TSettingsFile settings{"[A]\nParameters=%1 %s"};
    WriteWholeFile(Folder / "log.txt", "logged\r\n");
    user::Click(box.lnkCopy);
    // The settings were written with a bare LF and no final line break; in the report both lines
    // end in CR LF.
    CHECK(ClipboardText() ==
          report({"True", "2", "first\r\nsecond\r\n", "[A]\r\nParameters=%1 %s\r\n", "logged\r\n"}));
    CHECK(box.Visible());
}

TEST_CASE_FIXTURE(TInstallation, "Enter, Esc and OK close the box; other keys do not") {
    const std::function<void(TfrmAbout&)> ways[] = {[](TfrmAbout&) { user::Press(VK_RETURN); },
                                                    [](TfrmAbout&) { user::Press(VK_ESCAPE); },
                                                    [](TfrmAbout& box) { user::Click(box.lnkOk); }};
    for (const auto& close : ways) {
        // ShowAboutBox does not return until the box is closed, so the steps have to be in place
        // before the call.
        const auto act = user::InDialog<TfrmAbout>([&](TfrmAbout& box) {
            // Empty because the fixture has no QLShlExt.dll beside the program.
            CHECK(box.lblShlExtVersion.Text() == "");
            user::Type("o ");
            CHECK(box.ModalResult == mrNone);
            close(box);
            CHECK(box.ModalResult != mrNone);
        });
        ShowAboutBox(Types);
    }
}

TEST_CASE_FIXTURE(TInstallation,
                  "a link is underlined under the mouse, yellow while pressed, and opens its address") {
    const TReporter mailer;
    TClassKeys keys;
    keys.Add("mailto").WriteString("URL Protocol", "");
    // Windows now starts the reporter for mailto links, and the test can read its arguments. The
    // quotes around %1 keep the address, with the space in its subject, in one argument.
    keys.Add("mailto\\shell\\open\\command", '"' + mailer.Path() + "\" \"%1\"");
    TfrmAbout box{Types};
    user::Open(box);
    const auto shown = [&] { return user::TSnapshot{box.lnkMail}; };

    // The mouse first goes to another label, so that the plain picture cannot show a link that is
    // already under the pointer.
    user::MoveTo(user::Middle(box.lblDate));
    const user::TSnapshot plain = shown();
    user::MoveTo(user::Middle(box.lnkMail));
    const user::TSnapshot hovered = shown();
    // The text is white already, so the underline shows as extra white pixels. Half the width is
    // asked for, which leaves room for a line shorter than the label.
    CHECK(hovered.Count(clWhite) > plain.Count(clWhite) + box.lnkMail.Bounds().Width / 2);

    user::PressButton(user::Middle(box.lnkMail));
    // Equal counts mean that the text and its underline both change colour, not just one of them.
    CHECK(shown().Count(clYellow) == hovered.Count(clWhite));
    user::ReleaseButton();
    // The address is opened with the release of the button, so the reporter is asked after it.
    CHECK(mailer.Take().Arguments == TStrings{"mailto:support@example.org?subject=Quillon 2001"});
    CHECK(shown().Count(clYellow) == 0);
    user::MoveTo(user::Middle(box.lblDate));
    CHECK(shown() == plain);
}
