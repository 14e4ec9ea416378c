#include "base/IniSection.h"
#include "tests/support/Sandbox.h"

#include <doctest.h>

#include <climits>

using namespace std::string_literals;

namespace {

struct TReaderFixture {
    TTempFolder Folder;
    int Files = 0;

    // A new name each time, since Windows caches a file that it has read.
    std::string NewFile(std::string_view content) {
        const std::string path = Folder / (std::to_string(++Files) + ".ini");
        WriteWholeFile(path, content);
        return path;
    }
};

std::string Utf16(std::wstring_view text) {
    return {reinterpret_cast<const char*>(text.data()), text.size() * 2};
}

} // namespace

TEST_CASE_FIXTURE(TReaderFixture, "odd files read as they do through Windows") {
    const std::string files[] = {
        "",
        "[s]\r\nA=upper\r\nb=lower",
        "[S]\na=LF\nb=only\n",
        "[S]\ra=CR\rb=only\r",
        "  [S]  \r\n \t a \t = \t blanks  inside \t \r\n\r\n\r\nb=\r\nc c=1",
        "[ S ]\r\na=1",
        "[S] text\r\na=1\r\n[T\r\nb=2\r\n[T]\r\nc c=3",
        "[S]\r\na=\"quoted\"\r\nb=' single '\r\nc c=\"\"twice\"\"",
        "[S]\r\na=\"one\" \"two\"\r\nb=\"mixed'\r\nc c=\"",
        "[S]\r\n;a=comment\r\nb=1 ; no comment\r\n;[T]\r\n#c c=1\r\nc c=2",
        "[S]\r\na=first\r\nA=second\r\nb==x=y\r\n=nameless\r\nc c",
        "[S]\r\na=1\r\n[T]\r\nb=2\r\n[S]\r\na=3\r\nc c=4",
        "a=no section\r\n[SS]\r\nb=[S]\r\nc c=1\r\n[S]\r\nb=[T]\r\nc c=2",
        "[S]\r\na=" + std::string(2047, 'x') + "\r\nb=" + std::string(5000, 'y') + "\r\nc c=after",
        "[S]\r\na=\"" + std::string(3000, 'x') + "\"\r\nb=\"" + std::string(2046, 'y') + '"',
        "[S]\r\na=caf\xE9\xA0\r\nb=cut\0off\r\nc c=end\x1A"s,
        "\xEF\xBB\xBF[S]\r\na=caf\xC3\xA9",
        Utf16(L"\xFEFF[S]\r\na=caf\xE9\r\nb=\x0416\nc c='q'"),
    };
    for (const std::string& content : files) {
        const std::string path = NewFile(content);
        const TIniSection section{ReadIniContent(path), "S"};
        for (const char* key : {"a", "B", "c c", "missing"})
            for (const char* fallback : {"", "\"%1\""}) {
                INFO("file ", Files, ", key ", std::string{key});
                char expected[TIniSection::MaxValueLength + 1];
                GetPrivateProfileStringA("S", key, fallback, expected, sizeof expected, path.c_str());
                CHECK(section.ReadString(key, fallback) == std::string{expected});
            }
    }
}

TEST_CASE_FIXTURE(TReaderFixture,
                  "integers are decimal or hexadecimal, and anything else gives the default") {
    const std::pair<std::string, int> cases[] = {{"-12", -12}, {"0x1F", 31}, {"$1f", 31}, {"\"5\"", 5},
                                                 {"0x", 7},    {"12abc", 7}, {"", 7},     {"2147483648", 7}};
    for (const auto& [text, number] : cases)
        CHECK(TIniSection{ReadIniContent(NewFile("[S]\nn=" + text)), "S"}.ReadInteger("n", 7) == number);
}

TEST_CASE_FIXTURE(TReaderFixture, "the numbers of numbered keys are those that can be read") {
    const TIniSection section{
        ReadIniContent(NewFile("[S]\nb3=\nA3=\na1=\na1=\na0=\na02=\nb2147483647=\na2147483648=\nab4=\na=")),
        "S"};
    CHECK(section.Numbers("a", 1, INT_MAX) == std::vector{1, 3});
    CHECK(section.Numbers("a", 0, 2) == std::vector{0, 1});
    CHECK(section.Numbers(1, INT_MAX) == std::vector{1, 3, 4, INT_MAX});
}
