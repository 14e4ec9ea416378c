// What the extension puts into a menu, and what it says about it.
#include "tests/shellext/Fixture.h"

#include <random>

TEST_CASE_FIXTURE(TExtensionFixture, "each class key gets its own items, as the file has them now") {
    // The third type differs from FileKey only in case, and its item is expected in none of the
    // menus: types are compared exactly.
    Settings.Write(
        Items({"Caption=All|FileType=*", "Caption=Own", "Caption=Other case|FileType=quillon.testfile"}));
    const TRightClick all{"*"}, own{FileKey};
    CHECK(all.Outline() == "All");
    CHECK(own.Outline() == "Own");
    CHECK(TRightClick{BackgroundKey}.Outline() == "All"); // registered, but no longer in the file
    // Finding out the class must leave no subkey behind; "shellex" comes from the registration.
    CHECK(TRegistry{HKEY_CLASSES_ROOT}.OpenKey(FileKey).KeyNames() == TStrings{"shellex"});

    Settings.Write(Items({"Caption=New"}));
    const TMenuHandle menu{CreatePopupMenu()};
    // The same handler, not initialized again: it reads the settings anew for each menu, so the
    // old item is gone.
    CHECK(own.Handler()->QueryContextMenu(menu.get(), 0, 1, 99, CMF_NORMAL) == 1);
    CHECK(MenuOutline(menu.get()) == "New");

    // With no file there are no items, and the click still has to succeed.
    DeleteFileA(TSettingsFile::Path().c_str());
    CHECK(TRightClick{FileKey}.Outline() == "");
}

TEST_CASE_FIXTURE(TExtensionFixture, "the tree follows Parent, and leaves out what is inactive") {
    // Items are numbered from 1, and Parent refers to those numbers, in decimal or as $1 or 0x4. A
    // parent that comes later, is the item itself, has another type or does not exist puts the
    // item at the top. Only the low byte of IsSeparator counts: 256 gives 0, 257 gives 1.
    // Checked=0 removes an item with all below it, while "?" is no number and leaves it active. In
    // the last case T loses its one item and goes, and then so does S.
    const std::pair<TStrings, std::string> cases[] = {
        {{"Caption=S", "Caption=x|FileType=*", "caption=a|PARENT=1", "Caption=T|Parent=$1",
          "Caption=b|Parent=0x4", "IsSeparator=1|Caption=no", "Caption=Empty|Submenu=1"},
         "S(a, T(b)), -, Empty"},
        {{"Caption=later|Parent=2", "Caption=self|Parent=2", "Caption=x|FileType=*",
          "Caption=foreign|Parent=3", "Caption=none|Parent=99"},
         "later, self, foreign, none"},
        {{"Caption=a|IsSeparator=256", "IsSeparator=257"}, "a, -"},
        {{"Caption=a|Checked=0", "IsSeparator=1|Checked=0", "Caption=b|Checked=1", "Caption=c|Checked=?"},
         "b, c"},
        {{"Caption=S|Checked=0", "Caption=T|Parent=1", "Caption=a|Parent=2", "Caption=b"}, "b"},
        {{"Caption=S", "Caption=T|Parent=1", "Caption=a|Parent=2|Checked=0", "Caption=U",
          "Caption=b|Parent=4|Checked=0", "Caption=c|Parent=4"},
         "U(c)"},
    };
    for (const auto& [items, outline] : cases) {
        Settings.Write(Items(items));
        CHECK(TRightClick{FileKey}.Outline() == outline);
    }

    // Count=1 ends the list although the file has keys for a second item.
    Settings.Write(Items({"Caption=a", "Caption=beyond Count"}, 1));
    CHECK(TRightClick{FileKey}.Outline() == "a");
}

TEST_CASE_FIXTURE(TExtensionFixture, "ids rise in pre-order and stay within the caller's range") {
    Settings.Write(Items(
        {"Caption=S", "Caption=a|Parent=1", "Caption=b|Parent=1|Hint=of b", "IsSeparator=1", "Caption=c"}));
    const TRightClick click{FileKey};
    // Each call fills a fresh menu between two foreign entries, so the outline also shows that the
    // items went in at position 1.
    const auto query = [&](UINT lastId, UINT flags, HRESULT expected) {
        const TMenuHandle menu{CreatePopupMenu()};
        AppendMenuA(menu.get(), MF_STRING, 1, "Open");
        AppendMenuA(menu.get(), MF_STRING, 2, "Cut");
        CHECK(click.Handler()->QueryContextMenu(menu.get(), 1, TRightClick::FirstId, lastId, flags) ==
              expected);
        return MenuOutline(menu.get());
    };
    // Submenus and separators use up ids too: the separator has 103, hence c has 104.
    CHECK(std::vector{click["S"].Id, click["a"].Id, click["b"].Id, click["c"].Id} ==
          std::vector{100u, 101u, 102u, 104u});
    CHECK(query(999, CMF_EXPLORE, 5) == "Open, S(a, b), -, c, Cut");
    // 100 to 102 is room for three ids, which S, a and b take. The result is the number of ids
    // used, and the separator and c are left out.
    CHECK(query(102, CMF_NORMAL, 3) == "Open, S(a, b), Cut");
    CHECK(query(999, CMF_DEFAULTONLY, S_OK) == "Open, Cut");
    CHECK(query(999, CMF_VERBSONLY, S_OK) == "Open, Cut");
    // Offset 2, that is 102 - 100, still finds b after two queries that inserted nothing.
    CHECK(click.HelpText(click["b"]) == "of b");
    // Offset 4 is beyond the last query that inserted anything, and c names no file to run.
    CHECK(click.Choose(click["c"]) == E_FAIL);
}

TEST_CASE_FIXTURE(TExtensionFixture, "every request for a command's text writes it or is refused") {
    Settings.Write(Items({"Caption=a|Hint=Caf\xE9 hint"}));
    const TRightClick click{FileKey};
    using namespace std::string_view_literals;
    // Size counts characters including the final zero, for wide text too: 5 gives four letters and
    // a zero in ten bytes. A text that is too long is cut, and the zero is still written. The
    // suffix sv keeps the zeros within the literals.
    const struct {
        UINT Offset, Type, Size;
        HRESULT Result;
        std::string_view Written;
    } cases[] = {
        {0, GCS_HELPTEXTA, 10, S_OK, "Caf\xE9 hint\0"sv},
        {0, GCS_HELPTEXTA, 5, S_OK, "Caf\xE9\0"sv},
        {0, GCS_HELPTEXTA, 1, S_OK, "\0"sv},
        {0, GCS_HELPTEXTW, 5, S_OK, "C\0a\0f\0\xE9\0\0\0"sv},
        {0, GCS_HELPTEXTA, 0, E_INVALIDARG},
        {1, GCS_HELPTEXTA, 10, E_INVALIDARG},
        {0, GCS_VALIDATEA, 0, S_OK},
        {1, GCS_VALIDATEW, 0, S_FALSE},
        {0, GCS_VERBA, 10, E_NOTIMPL},
        {0, GCS_VERBW, 10, E_NOTIMPL},
    };
    for (const auto& [offset, type, size, result, written] : cases) {
        // The filler shows how far a call wrote. Where Written is empty, the whole buffer must
        // come back unchanged.
        std::string buffer(24, '#');
        CHECK(click.Handler()->GetCommandString(offset, type, nullptr, buffer.data(), size) == result);
        CHECK(buffer == std::string{written}.append(24 - written.size(), '#'));
    }
}

TEST_CASE_FIXTURE(TExtensionFixture,
                  "a handler whose probe fails does nothing until it is initialized again") {
    // "FileType=" is there but empty, so Items() adds no type.
    Settings.Write(Items({"Caption=a", "Caption=typeless|FileType="}));
    const THandler handler;
    const TMenuHandle menu{CreatePopupMenu()};
    // A handler that was never initialized offers the items without a type.
    CHECK(handler->QueryContextMenu(menu.get(), 0, 1, 99, CMF_NORMAL) == 1);
    // The key does not exist. From here on the handler must refuse to work rather than fall back
    // to the typeless items.
    CHECK(handler.Initialize("Quillon.NoSuchKey") == E_INVALIDARG);

    char text[8];
    CMINVOKECOMMANDINFO command{sizeof command};
    CHECK(handler->QueryContextMenu(menu.get(), 0, 1, 99, CMF_NORMAL) == E_FAIL);
    CHECK(handler->GetCommandString(0, GCS_HELPTEXTA, nullptr, text, sizeof text) == E_FAIL);
    CHECK(handler->InvokeCommand(&command) == E_FAIL);

    CHECK(handler.Initialize(FileKey) == S_OK);
    // The new item goes behind the first. The outline then proves that the failed query in between
    // added nothing.
    CHECK(handler->QueryContextMenu(menu.get(), 1, 2, 99, CMF_NORMAL) == 1);
    CHECK(MenuOutline(menu.get()) == "typeless, a");
}

TEST_CASE_FIXTURE(TExtensionFixture, "probes on different threads do not mislead each other") {
    // Each caption equals its own class key, so an outline that differs from the name means the
    // handler took the other thread's key for its own.
    Settings.Write(Items({"Caption=*|FileType=*", Format("Caption=%s", FileKey)}));
    // Without captures the lambda converts to the plain function that CreateThread wants; the main
    // thread calls it directly as well.
    constexpr auto countMistakes = [](void* classKey) WINAPI -> DWORD {
        // COM has to be initialized on each thread that creates handlers.
        const TApartment apartment;
        const std::string name = static_cast<const char*>(classKey);
        DWORD mistakes = 0;
        for (int i = 0; i < 200; ++i)
            mistakes += TRightClick{name}.Outline() != name;
        return mistakes;
    };
    const TKernelHandle other{CreateThread(nullptr, 0, countMistakes, const_cast<char*>("*"), 0, nullptr)};
    CHECK(countMistakes(const_cast<char*>(FileKey)) == 0);
    // Starts at 1 so that the check fails if the exit code cannot be read.
    DWORD mistakes = 1;
    // Until the thread has ended, its exit code is no count of mistakes.
    WaitForSingleObject(other.get(), INFINITE);
    GetExitCodeThread(other.get(), &mistakes);
    CHECK(mistakes == 0);
}

TEST_CASE_FIXTURE(TExtensionFixture, "null pointers get an error code") {
    Settings.Write(Items({"Caption=a"}));
    const TRightClick click{FileKey};
    const THandler& handler = click.Handler();
    CHECK(FAILED(handler->QueryInterface(IID_IUnknown, nullptr)));
    CHECK(FAILED(handler->QueryContextMenu(nullptr, 0, 1, 99, CMF_NORMAL)));
    CHECK(FAILED(handler->GetCommandString(0, GCS_HELPTEXTW, nullptr, nullptr, 10)));
    CHECK(FAILED(handler->InvokeCommand(nullptr)));
    // For these two messages lParam is the address of a structure, so zero is a null pointer as
    // well.
    CHECK(FAILED(handler->HandleMenuMsg(WM_MEASUREITEM, 0, 0)));
    CHECK(FAILED(handler->HandleMenuMsg2(WM_DRAWITEM, 0, 0, nullptr)));
}

TEST_CASE_FIXTURE(TExtensionFixture, "no settings file crashes or hangs the host") {
    SUBCASE("a count far beyond the keys") {
        // The second item has the highest number an int can hold. It must be found without trying
        // all the numbers before it, and without counting past it.
        Settings.Write(Items({"Caption=a"}, INT_MAX) +
                       Format("Caption2147483647=z\nFileType2147483647=%s", FileKey));
        CHECK(TRightClick{FileKey}.Outline() == "a, z");
    }
    SUBCASE("a chain of 30,000 parents, which goes as deep as the editor's and then starts at the top") {
        TStrings chain;
        // Item n + 1 has the parent n. The first gets Parent=0, which is no item, and so stands at
        // the top.
        for (int n = 0; n < 30000; ++n)
            chain.push_back(Format("Caption=%d|Parent=%d", n + 1, n));
        Settings.Write(Items(chain));
        const TRightClick click{FileKey};
        const std::vector<TMenuEntry> top = click.Entries();
        // 236 chains of 127 make 29,972 items, and the remaining 28 form one more.
        REQUIRE(top.size() == 237);
        for (size_t chainStart = 0; chainStart < top.size(); ++chainStart) {
            const TMenuEntry* entry = &top[chainStart];
            int length = 1;
            for (; !entry->Entries.empty(); entry = &entry->Entries.front(), ++length)
                REQUIRE(entry->Entries.size() == 1);
            // The second chain starts with item 128, the first that would have been too deep.
            CHECK(top[chainStart].Caption == std::to_string(chainStart * 127 + 1));
            CHECK(length == (chainStart < 236 ? 127 : 28));
        }
    }
    SUBCASE("random bytes, alone and strewn into a sound file") {
        // The huge font size and indent are there from the start, so even the undamaged file has
        // extreme values to cope with.
        const std::string sound =
            CustomDrawn("Enabled=True\nTextFontFace=Arial\nTextFontSize=2000000000\nTextIndent=2147483647") +
            Items({"Caption=S", "Caption=a|Parent=1|IconFile=shell32.dll|IconIndex=3",
                   "IsSeparator=1|Parent=1"});
        // The default seed gives the same bytes in each run, so a failure can be repeated.
        std::minstd_rand random;
        for (int round = 0; round < 100; ++round) {
            // Every tenth round puts the mark of UTF-16 in front of text that is not UTF-16.
            std::string text = round % 10 == 9 ? "\xFF\xFE" + sound : sound;
            // The damage grows with the square of the round: none up to round 3, one byte in round
            // 4, 980 in round 99.
            for (int damage = round * round / 10; damage > 0; --damage)
                text[random() % text.size()] = static_cast<char>(random());
            Settings.Write(text);
            const TRightClick click{FileKey};
            // Whatever the file says, drawing has to succeed and the height has to stay the
            // system's.
            for (const TMenuEntry& entry : click.Entries())
                CHECK(click.Draw(entry).Size.cy == GetSystemMetrics(SM_CYMENUSIZE));
        }
    }
}
