/*
 * Checks the bytes that TIniFile leaves on disk, and what its own reader and the Windows profile
 * functions make of them. A test puts the file into a known state where that matters, writes
 * section S with a single key through ReplaceSection or UpdateSection, and compares the whole
 * text, so a changed line break fails too.
 */
#include "base/IniFile.h"
#include "tests/support/Sandbox.h"

#include <doctest.h>

namespace {

struct TIniFixture {
    TTempFolder Folder;
    // Members are initialised in this order, so Folder must stay above Path and Path above Ini.
    std::string Path = Folder / "test.ini";
    TIniFile Ini{Path};

    static TIniValues OneKey(std::string_view value) {
        TIniValues values;
        values.AddString("Key", value);
        return values;
    }
};

std::string Utf16(std::wstring_view text) {
    return {reinterpret_cast<const char*>(text.data()), text.size() * 2};
}

} // namespace

TEST_CASE_FIXTURE(TIniFixture, "a written value reads back unchanged, through Windows too") {
    // Values that a careless round trip would alter: Windows drops one pair of enclosing quotes
    // and trims outer blanks when it reads.
    for (const char* value : {"plain", "", "\"%1\"", "\"a\" \"b\"", "'x'", " outer\t", "\"", "a=b;[c]"}) {
        Ini.ReplaceSection("S", OneKey(value));
        char byWindows[32];
        GetPrivateProfileStringA("S", "Key", "?", byWindows, sizeof byWindows, Path.c_str());
        CHECK(std::string{byWindows} == value);
        CHECK(Ini.ReadSection("S").ReadString("Key", "?") == value);
    }
    // A line break in a value becomes one space, CR LF included, so "[c]" cannot start a section.
    Ini.ReplaceSection("S", OneKey("a\r\nb\n[c]"));
    CHECK(ReadWholeFile(Path) == "[S]\r\nKey=a b [c]\r\n");
}

TEST_CASE_FIXTURE(TIniFixture, "writing a section leaves the rest of the file as it is") {
    // The header is rewritten too, "[s]" as "[S]". New lines end in CR LF, while the others keep
    // their LF.
    const std::pair<std::string, std::string> cases[] = {
        {";note\n[A]\na=1\n[s]\nold=1\n[B]\nb=2", ";note\n[A]\na=1\n[S]\r\nKey=v\r\n[B]\nb=2"},
        {"[A]\na=1", "[A]\na=1\r\n[S]\r\nKey=v\r\n"},
        // Only the first copy counts, as for the profile functions; the second keeps its keys.
        {"[S]\nx=1\n[A]\n[S]\ny=1\n", "[S]\r\nKey=v\r\n[A]\n[S]\ny=1\n"},
        {"[A]\na=1\n[S]\nx=1\n[S]\ny=1", "[A]\na=1\n[S]\r\nKey=v\r\n[S]\ny=1"},
        {Utf16(L"\xFEFF[A]\r\na=\x416\r\n[S]\r\nold=1"), Utf16(L"\xFEFF[A]\r\na=\x416\r\n[S]\r\nKey=v\r\n")},
    };
    for (const auto& [before, after] : cases) {
        WriteWholeFile(Path, before);
        Ini.ReplaceSection("S", OneKey("v"));
        CHECK(ReadWholeFile(Path) == after);
    }

    WriteWholeFile(Path, "[S]\r\nkey = old\r\nOther=1\r\n");
    Ini.UpdateSection("S", OneKey("v"));
    CHECK(ReadWholeFile(Path) == "[S]\r\nKey=v\r\nOther=1\r\n");

    // No section gains a key from a later copy of the one written.
    WriteWholeFile(Path, "[S]\r\nKey=old\r\n[O]\r\na=1\r\n[S]\r\nZed=1\r\n");
    Ini.UpdateSection("S", OneKey("v"));
    CHECK(ReadWholeFile(Path) == "[S]\r\nKey=v\r\n[O]\r\na=1\r\n[S]\r\nZed=1\r\n");
    CHECK(GetPrivateProfileIntA("O", "Zed", 7, Path.c_str()) == 7);
    CHECK(Ini.ReadSection("O").ReadString("Zed", "none") == "none");
}

TEST_CASE_FIXTURE(TIniFixture, "a failed write raises and changes nothing") {
    WriteWholeFile(Path, "[S]\r\nKey=old\r\n");
    // Held in a variable, since a temporary would be gone before the write is tried.
    const auto locked = DenyWriting(Path);
    CHECK_THROWS_AS(Ini.ReplaceSection("S", OneKey("new")), Exception);
    CHECK(ReadWholeFile(Path) == "[S]\r\nKey=old\r\n");
    CHECK_THROWS_AS(TIniFile{Folder / "missing\\test.ini"}.ReplaceSection("S", OneKey("new")), Exception);
}
