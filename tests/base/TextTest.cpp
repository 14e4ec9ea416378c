/*
 * Pins down the edge cases of the small text helpers, together with one string resource and the
 * Finally guard. Inputs mostly stand in tables next to their results, and an empty optional there
 * means that the text is refused.
 */
#include "base/Exception.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "resources/StringIds.h"

#include <doctest.h>

#include <climits>

TEST_CASE("Format fills its placeholders and refuses arguments that do not fit") {
    // An argument is not scanned for placeholders, so "a%s" comes out as it went in. Hex digits
    // are upper case, and "%.4x" pads 4E4 to 04E4.
    CHECK(Format("%s|%d|%u|%x|%.4x|%p|%%", "a%s", INT_MIN, -1, 0xBEEF, 0x4E4,
                 reinterpret_cast<void*>(0xAB)) == "a%s|-2147483648|4294967295|BEEF|04E4|000000AB|%");
    for (const char* format : {"%d", "%s %s", "%q", "%"})
        CHECK_THROWS_AS(Format(format, "text"), Exception);
}

TEST_CASE("numbers are decimal or follow a dollar sign, and must fit") {
    // Hex may use all 32 bits, so "$FF000007" gives a negative int, while decimal 2147483648, one
    // above INT_MAX, is refused.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {" 12", 12},
        {"-2147483648", INT_MIN},
        {"+7", 7},
        {"$fF", 255},
        {"$FF000007", int(0xFF000007)},
        {"", {}},
        {"2147483648", {}},
        {"12a", {}},
        {"$100000000", {}},
        {"$", {}},
        {"--1", {}},
    };
    for (const auto& [text, number] : cases)
        CHECK_MESSAGE(TryStrToInt(text) == number, std::string{text});
}

TEST_CASE("lines end at CR, LF or both") {
    CHECK(SplitLines("a\r\n\nb\rc\n") == TStrings{"a", "", "b", "c"});
    CHECK(SplitLines("").empty());
}

TEST_CASE("file names fall into folder and name") {
    // Dir drops the last backslash of Path except at the root, since "C:" alone means the current
    // folder of that drive.
    const struct {
        const char *Full, *Path, *Dir, *Name;
    } cases[] = {{"C:\\a\\b.c", "C:\\a\\", "C:\\a", "b.c"},
                 {"C:\\b", "C:\\", "C:\\", "b"},
                 {"C:b", "C:", "C:", "b"},
                 {"b", "", "", "b"}};
    for (const auto& name : cases) {
        CHECK(ExtractFilePath(name.Full) == name.Path);
        CHECK(ExtractFileDir(name.Full) == name.Dir);
        CHECK(ExtractFileName(name.Full) == name.Name);
    }
}

TEST_CASE("the string table gives quotes, line breaks and bullets in the ANSI code page") {
    CHECK(LoadStr(IDS_LOAD_ERRORS).ends_with("\"log.txt\".\r\n\r\n\x95 Click \"OK\" to continue"));
}

TEST_CASE("a closing action may throw, but never over another exception") {
    const auto leave = [](bool bodyFails) {
        // The closing action runs in a destructor. When the body has thrown, a second exception
        // leaving it would end the program, so "body" must be the one that arrives.
        const Finally closing{[] { throw Exception{"closing"}; }};
        if (bodyFails)
            throw Exception{"body"};
    };
    CHECK_THROWS_WITH(leave(false), "closing");
    CHECK_THROWS_WITH(leave(true), "body");
}
