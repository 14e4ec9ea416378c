/*
 * Checks the menu whose active items become verbs, keys below a type's shell key in
 * HKEY_CLASSES_ROOT, while all items go into a section of an ini file. Tests change the tree, call
 * Save or Load, and read both stores back. Edits reach the registry only with a save; loading adds
 * verbs that are missing. Several tests lock a key or the file and expect the failed save to leave
 * both stores as they were, to keep the menu modified and to succeed when repeated.
 */
#include "model/StaticMenu.h"
#include "tests/model/Menus.h"

#include <list>

namespace {

struct TStaticFixture : TMenuFixture<TStaticMenu> {
    TStaticFixture() {
        Keys.Add(One.Key);
        Keys.Add(Two.Key);
    }

    static TStrings Verbs(const TFileType& type) {
        return TRegistry{HKEY_CLASSES_ROOT, KEY_READ}.OpenKey(type.Key + "\\shell").KeyNames();
    }

    // Every key below the path, with its default value.
    static std::string Tree(const std::string& path) {
        std::string text;
        for (const std::string& name : TRegistry{HKEY_CLASSES_ROOT, KEY_READ}.OpenKey(path).KeyNames()) {
            const std::string below = path + '\\' + name;
            // A key is followed by what lies below it. Only default values are included, so other
            // values need a check of their own.
            text += below + '=' + ClassKeyValue(below) + '\n' + Tree(below);
        }
        return text;
    }

    TClassKeys Keys;
};

} // namespace

TEST_CASE_FIXTURE(TStaticFixture, "Saving writes the active items as verbs and all items to the section") {
    // Added first, but saved as item 1: the section follows the tree, where ql.one precedes
    // ql.two\deep.
    Add(Category(Two), "&Edit: it").SetApplication("edit.exe");
    Add(Category(One), "Off").SetChecked(false);
    Save();

    // A verb's key is named by the caption plus " (*)", and its default value is the caption
    // itself.
    CHECK(ClassKeyValue("ql.two\\deep\\shell\\&Edit: it (*)") == "&Edit: it");
    CHECK(ClassKeyValue("ql.two\\deep\\shell\\&Edit: it (*)\\command") == "edit.exe \"%1\"");
    CHECK_FALSE(ClassKeyExists("ql.one\\shell"));
    // Parameters get an extra pair of quotes, so that reading, which strips one pair, gives back
    // "%1" with its own.
    CHECK(Stored() ==
          JoinLines({"[Items]", "Application0=", "Parameters0=\"\"%1\"\"", "Caption0=Off", "Checked0=0",
                     "FileType0=ql.one", "Application1=edit.exe", "Parameters1=\"\"%1\"\"",
                     "Caption1=&Edit: it", "Checked1=1", "FileType1=ql.two\\deep", "Count=2"}));
    CHECK_FALSE(Subject.GetModified());

    Load();
    CHECK(Shape() == "ql.one(Off) ql.two\\deep(&Edit: it)");
    CHECK(Item("Off").Parameters() == "\"%1\"");
    CHECK_FALSE(Subject.GetModified());
}

TEST_CASE("After a save the registry holds the verbs of the active items, and no others") {
    const struct {
        const char* What;
        void (*Act)(TStaticFixture&);
        TStrings VerbsOfOne, VerbsOfTwo;
    } cases[] = {
        {"rename", [](TStaticFixture& m) { m.Item("a").SetCaption("b"); }, {"b (*)"}, {}},
        {"deactivate", [](TStaticFixture& m) { m.Item("a").SetChecked(false); }, {}, {}},
        {"delete", [](TStaticFixture& m) { m.Item("a").Delete(); }, {}, {}},
        {"clear", [](TStaticFixture& m) { m.Subject.Items().Clear(); }, {}, {}},
        {"retype", [](TStaticFixture& m) { m.Item("a").SetFileType(&m.Two); }, {}, {"a (*)"}},
        {"copy",
         [](TStaticFixture& m) { m.Item("a").CopyOrMove(m.Category(m.Two), 0, false); },
         {"a (*)"},
         {"a (*)"}},
        {"replace by a namesake",
         [](TStaticFixture& m) {
             // The old and the new item share the key "a (*)", so deleting for the one must not
             // remove the verb of the other.
             m.Item("a").Delete();
             m.Add(m.Category(m.One), "a");
         },
         {"a (*)"},
         {}},
        {"reload", [](TStaticFixture& m) { m.Load(); }, {"a (*)"}, {}},
    };
    for (const auto& test : cases) {
        INFO(std::string{test.What});
        TStaticFixture menu;
        menu.Add(menu.Category(menu.One), "a");
        menu.Save();
        test.Act(menu);
        // Before the save the registry is as it was, whatever Act did.
        CHECK(menu.Verbs(menu.One) == TStrings{"a (*)"});

        menu.Save();
        CHECK(menu.Verbs(menu.One) == test.VerbsOfOne);
        CHECK(menu.Verbs(menu.Two) == test.VerbsOfTwo);
        // The shell key goes with the last verb, while the key of the type stays.
        CHECK(ClassKeyExists("ql.one\\shell") == !test.VerbsOfOne.empty());
        CHECK(ClassKeyExists("ql.one"));
    }
}

TEST_CASE_FIXTURE(TStaticFixture, "What others wrote beside a verb survives its deletion") {
    // A default value of the shell key and a verb without the " (*)" suffix: neither comes from
    // this menu, so the save must leave them.
    Keys.Add("ql.one\\shell", "open");
    Keys.Add("ql.two\\deep\\shell\\a");
    Add(Category(One), "a");
    Add(Category(Two), "a");
    Save();
    Subject.Items().Clear();
    Save();
    CHECK(ClassKeyValue("ql.one\\shell") == "open");
    CHECK(Verbs(Two) == TStrings{"a"});
}

TEST_CASE_FIXTURE(TStaticFixture, "A caption names one key, the same one in the next session") {
    // The backslash, which would separate keys, becomes a slash, and the line break one blank; the
    // default value keeps the caption unchanged.
    Add(Category(One), "open\\x\r\ny");
    Save();
    CHECK(ClassKeyValue("ql.one\\shell\\open/x y (*)") == "open\\x\r\ny");
    {
        TStaticMenu next{&Types};
        next.LoadFromIni(TIniFile{Path}, "Items");
        next.Items().Clear();
        CHECK(Verbs(One) == TStrings{"open/x y (*)"});
    }
    CHECK(Verbs(One).size() == 1); // closing without a save deletes nothing

    // This menu never saw the first save, so it must derive the key's name from the caption it
    // loads.
    TStaticMenu last{&Types};
    last.LoadFromIni(TIniFile{Path}, "Items");
    last.Items().Clear();
    last.SaveToIni(TIniFile{Path}, "Items");
    CHECK(Verbs(One).empty());
}

TEST_CASE_FIXTURE(TStaticFixture, "Only an existing program with a blank in its path is quoted") {
    const std::string spaced = Folder / "my tool.exe";
    const std::string plain = Folder / "tool.exe";
    WriteWholeFile(spaced, "");
    WriteWholeFile(plain, "");
    // A path already in quotes is not quoted twice. "tool.exe /s" also has a blank, but names no
    // existing file, so it stays bare. The blank at the end of each command separates the
    // parameters, empty here.
    const std::pair<std::string, std::string> cases[] = {{spaced, '"' + spaced + "\" "},
                                                         {'"' + spaced + '"', '"' + spaced + "\" "},
                                                         {plain, plain + ' '},
                                                         {plain + " /s", plain + " /s "}};
    TStaticMenuItem& item = Add(Category(One), "a");
    item.SetParameters("");
    for (const auto& [application, command] : cases) {
        item.SetApplication(application);
        Save();
        CHECK(ClassKeyValue("ql.one\\shell\\a (*)\\command") == command);
    }
}

TEST_CASE_FIXTURE(TStaticFixture, "Loading restores missing verbs, and reads all items even if one fails") {
    // The verb exists already, so loading leaves its command alone; "lost" has none and gets one.
    Keys.Add("ql.one\\shell\\kept (*)\\command", "edited by hand");
    // Key names are limited to 255 characters, so 300 make the registry refuse this verb.
    const std::string tooLong(300, 'x'); // for a key's name
    // The count is far above the five items listed, and loading must still end. Item 1 has no type
    // and is skipped, QL.ONE is found regardless of case, and the unknown type of item 4 turns
    // into "*".
    Store("Count=2147483647\n"
          "FileType0=ql.one\nChecked0=1\nCaption0=" +
          tooLong +
          "\n"
          "FileType1=\nChecked1=1\nCaption1=skipped\n"
          "FileType2=QL.ONE\nChecked2=1\nCaption2=lost\n"
          "FileType3=ql.one\nChecked3=1\nCaption3=kept\n"
          "FileType4=gone\nChecked4=5\nCaption4=odd\n");
    // Thrown, yet the failing item and those behind it are in the tree, and the missing verb of
    // "lost" is written.
    CHECK_THROWS_WITH(Load(), "Registry operation error");

    CHECK(Shape() == "*(odd) ql.one(" + tooLong + " lost kept)");
    CHECK(Subject.Log().size() == 2);
    CHECK(Verbs(One) == TStrings{"kept (*)", "lost (*)"});
    CHECK(ClassKeyValue("ql.one\\shell\\kept (*)\\command") == "edited by hand");
    CHECK_FALSE(Subject.GetModified());
}

TEST_CASE_FIXTURE(
    TStaticFixture,
    "Loading keeps each item in a type that the registry has, and writes no verb under another") {
    // In the registry but not in Types; loading adds it there, with the key's default value as
    // description.
    Keys.Add("ql.unlisted", "Not listed");
    Keys.Add("ql.unlisted\\shell\\there (*)\\command", "there.exe");
    // Both must exist, so that their refusal below cannot be put down to a missing key.
    REQUIRE(ClassKeyExists("Interface"));
    REQUIRE(ClassKeyExists("TypeLib"));
    Store("Count=6\n"
          "FileType0=ql.unlisted\nChecked0=1\nCaption0=there\n"
          "FileType1=QL.UNLISTED\nChecked1=1\nCaption1=back\n"
          "FileType2=ql.gone\nChecked2=1\nCaption2=moved\n"
          "FileType3=CLSID\nChecked3=1\nCaption3=shared\n"
          "FileType4=Interface\nChecked4=1\nCaption4=shared\n"
          "FileType5=typelib\nChecked5=1\nCaption5=shared\n");
    Load();

    CHECK(Shape() == "*(moved shared shared shared) ql.unlisted(there back)");
    // Matches the four items that ended up below "*"; they are checked, yet get no verb there.
    CHECK(Subject.Log().size() == 4);
    CHECK(Verbs(All).empty());
    for (const char* shared : {"CLSID", "Interface", "TypeLib"}) {
        CHECK_FALSE(ClassKeyExists(std::string{shared} + "\\shell"));
        CHECK_FALSE(Types.FindByKey(shared));
    }
    const TFileType* unlisted = Types.FindByKey("ql.unlisted");
    REQUIRE(unlisted);
    CHECK(unlisted->Description == "Not listed");
    CHECK(Verbs(*unlisted) == TStrings{"back (*)", "there (*)"});
    CHECK_FALSE(Subject.GetModified());
}

TEST_CASE_FIXTURE(TStaticFixture,
                  "A failed save keeps the section and the changes, and the next one completes it") {
    Add(Category(One), "a");
    Add(Category(One), "b");
    Save();
    const std::string before = Stored();
    Item("a").Delete();
    Item("b").SetCaption("c");
    {
        // Two verbs have to go, but one is locked, so b must remain too although its own key is
        // free.
        const TRestrictedKey locked{HKEY_CLASSES_ROOT, "ql.one\\shell\\a (*)"};
        CHECK_THROWS_WITH(Save(), "Registry operation error");
        CHECK(Verbs(One) == TStrings{"a (*)", "b (*)"});
    }
    {
        const auto denied = DenyWriting(Path);
        CHECK_THROWS(Save());
    }
    CHECK(Stored() == before);
    CHECK(Subject.GetModified());

    // The name c never reached a finished save. The next one still has to know that the registry
    // holds a and b, and to remove both.
    Item("c").SetCaption("d");
    Save();
    CHECK(Verbs(One) == TStrings{"d (*)"});
}

TEST_CASE_FIXTURE(TStaticFixture, "A save whose section cannot be written puts the verbs back as they were") {
    Add(Category(One), "a");
    Add(Category(One), "b");
    Add(Category(Two), "off").SetChecked(false);
    Save();
    const std::string verbOfA = "ql.one\\shell\\a (*)";
    const TRegistry edited = TRegistry{HKEY_CLASSES_ROOT}.OpenKey(verbOfA);
    // Things a menu item does not describe: an extra value, a command edited by hand, wide text
    // and a subkey. Writing the verb again from its item would lose them, so the restore must
    // bring back the key as it stood.
    edited.WriteString("Extra", "by hand");
    edited.OpenKey("command").WriteString("", "edited by hand");
    SetWideValue(edited, L"Icon", L"\x416.ico");
    SetWideValue(edited, L"\x416", L"named");
    AddWideKey(edited, L"\x417", L"\x418");
    const std::string section = Stored();
    const std::string registry = Tree(One.Key) + Tree(Two.Key);

    Item("a").SetCaption("c");
    Item("b").Delete();
    Item("off").SetChecked(true);
    Add(Category(Two), "new");
    {
        // The registry can be written, so the save fails only at the file and has to undo its
        // verbs.
        const auto denied = DenyWriting(Path);
        CHECK_THROWS_WITH(Save(), ("Unable to write to " + Path).c_str());
    }
    CHECK(Tree(One.Key) + Tree(Two.Key) == registry);
    CHECK(ClassKeyValue(verbOfA, "Extra") == "by hand");
    CHECK(ClassKeyValue(verbOfA + "\\command") == "edited by hand");
    CHECK(WideValue(HKEY_CLASSES_ROOT, ToWide(verbOfA), L"Icon") == L"\x416.ico");
    CHECK(WideValue(HKEY_CLASSES_ROOT, ToWide(verbOfA), L"\x416") == L"named");
    CHECK(WideValue(HKEY_CLASSES_ROOT, ToWide(verbOfA) + L"\\\x417") == L"\x418");
    // The item "off" was inactive, so there was no shell key before; one made for the new verbs
    // has to go again.
    CHECK_FALSE(ClassKeyExists("ql.two\\deep\\shell"));
    CHECK(Stored() == section);
    CHECK(Subject.GetModified());

    Save();
    CHECK(Verbs(One) == TStrings{"c (*)"});
    CHECK(Verbs(Two) == TStrings{"new (*)", "off (*)"});
}

TEST_CASE("A save deletes no verb that it could not write again, and leaves alone one that stays as it is") {
    // In each case "a" of ql.one is also renamed to "b", free of locks. If the locked part cannot
    // be saved, that rename must not go through either.
    const struct {
        const char* What;
        TStrings Locked; // nobody may write to them while the save runs
        void (*Act)(TStaticFixture&, TFileType& three);
        bool Saves;            // else it fails with the registry as it was
        TStrings VerbsOfTwo;   // once the save succeeded, the first one or the next
        TStrings VerbsOfThree; //
    } cases[] = {
        {"a verb left as it was in a locked type",
         {"ql.two\\deep", "ql.two\\deep\\shell", "ql.two\\deep\\shell\\r (*)",
          "ql.two\\deep\\shell\\r (*)\\command"},
         [](TStaticFixture& m, TFileType&) {
             // Off and on again leaves the verb as it was, so nothing needs writing and the locks
             // do no harm.
             m.Item("r").SetChecked(false);
             m.Item("r").SetChecked(true);
         },
         true,
         {"r (*)"},
         {}},
        {"a verb deactivated in a locked type, whose shell key may not go",
         {"ql.two\\deep"},
         [](TStaticFixture& m, TFileType&) { m.Item("r").SetChecked(false); },
         true,
         {},
         {}},
        {"a verb renamed under a locked shell key",
         {"ql.two\\deep\\shell"},
         [](TStaticFixture& m, TFileType&) { m.Item("r").SetCaption("r2"); },
         false,
         {"r2 (*)"},
         {}},
        {"a verb deleted from a locked shell key",
         {"ql.two\\deep\\shell"},
         [](TStaticFixture& m, TFileType&) { m.Item("r").Delete(); },
         false,
         {},
         {}},
        {"a locked verb renamed",
         {"ql.two\\deep\\shell\\r (*)", "ql.two\\deep\\shell\\r (*)\\command"},
         [](TStaticFixture& m, TFileType&) { m.Item("r").SetCaption("r2"); },
         false,
         {"r2 (*)"},
         {}},
        {"a locked verb given another command",
         {"ql.two\\deep\\shell\\r (*)\\command"},
         [](TStaticFixture& m, TFileType&) { m.Item("r").SetApplication("other.exe"); },
         false,
         {"r (*)"},
         {}},
        {"a new verb in a locked type without a shell key",
         {"ql.three"},
         [](TStaticFixture& m, TFileType& three) { m.Add(m.Category(three), "n"); },
         false,
         {"r (*)"},
         {"n (*)"}},
        {"a verb moved into a locked type",
         {"ql.three"},
         [](TStaticFixture& m, TFileType& three) { m.Item("r").SetFileType(&three); },
         false,
         {},
         {"r (*)"}},
    };
    for (const auto& test : cases) {
        INFO(std::string{test.What});
        TStaticFixture menu;
        menu.Keys.Add("ql.three");
        TFileType& three = menu.Types.Add("ql.three");
        menu.Add(menu.Category(menu.One), "a");
        menu.Add(menu.Category(menu.Two), "r");
        menu.Save();
        menu.Item("a").SetCaption("b"); // what the registry allows, it takes only with the rest
        test.Act(menu, three);

        const TRegistry classes{HKEY_CLASSES_ROOT, KEY_READ};
        const auto copies = [&] {
            std::vector<TKeyCopy> copies;
            for (const char* key : {"ql.one", "ql.two", "ql.three"})
                copies.emplace_back(classes.OpenKey(key));
            return copies;
        };
        const std::vector<TKeyCopy> before = copies();
        const std::string section = menu.Stored();
        {
            // A list builds each lock in place and never moves it. The locks hold until the end of
            // the block, so the comparisons run under them too.
            std::list<TRestrictedKey> locked;
            for (const std::string& path : test.Locked)
                locked.emplace_back(HKEY_CLASSES_ROOT, path);
            if (test.Saves) {
                CHECK_NOTHROW(menu.Save());
            } else {
                CHECK_THROWS_WITH(menu.Save(), "Registry operation error");
                CHECK(before[0].Matches(classes.OpenKey("ql.one")));
                CHECK(before[1].Matches(classes.OpenKey("ql.two")));
                CHECK(before[2].Matches(classes.OpenKey("ql.three")));
                CHECK(menu.Stored() == section);
                CHECK(menu.Subject.GetModified());
            }
        }
        if (test.Saves) {
            // In the second case the emptied shell key stays, because its parent is locked; a
            // leftover empty key does not fail the save.
            CHECK(ClassKeyExists("ql.two\\deep\\shell"));
        } else {
            // The locks are gone and nothing was edited in between, so the menu must still hold
            // its pending changes.
            CHECK_NOTHROW(menu.Save());
            CHECK(ClassKeyExists("ql.two\\deep\\shell") == !test.VerbsOfTwo.empty());
        }
        CHECK(menu.Verbs(menu.One) == TStrings{"b (*)"});
        CHECK(menu.Verbs(menu.Two) == test.VerbsOfTwo);
        CHECK(menu.Verbs(three) == test.VerbsOfThree);
    }
}

TEST_CASE_FIXTURE(TStaticFixture, "A save that cannot put back what it changed says so") {
    // Under a volatile key only volatile keys can be made, such as another program's verb.
    for (const char* path :
         {"ql.one\\shell", "ql.one\\shell\\open", "ql.one\\shell\\a (*)", "ql.one\\shell\\a (*)\\command"}) {
        HKEY created = nullptr;
        REQUIRE(RegCreateKeyExA(HKEY_CLASSES_ROOT, path, 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS,
                                nullptr, &created, nullptr) == ERROR_SUCCESS);
        RegCloseKey(created);
    }
    Store("Count=1\nCaption0=a\nApplication0=C:\\a.exe\nChecked0=1\nFileType0=ql.one\n");
    // The verb's key exists, so loading does not make it again and it stays volatile.
    Load();
    Item("a").SetApplication("C:\\b.exe"); // a verb of ours is written afresh
    // The old verb is deleted first; then neither the new one nor the old can be made under the
    // volatile shell key, so the message has a second part.
    CHECK_THROWS_WITH(Save(), ("Registry operation error.\r\n" + LoadStr(IDS_VERBS_NOT_RESTORED)).c_str());
    CHECK(Verbs(One) == TStrings{"open"});
    CHECK(Subject.GetModified());
}
