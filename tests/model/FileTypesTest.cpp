/*
 * Checks how file types are gathered from the registry, with their extensions, versions, icons and
 * faults, and how menus and observers follow them. Tests write keys of their own under the classes
 * root, run a scan and compare only entries that carry their prefix, since the machine has types
 * of its own. Icons are compared by drawing them and reading the pixels. Later tests rescan with
 * observers or menus attached, and take away access rights to see that a failure leaves the list
 * usable. There the exception comes at the end of the scan, so the state after it is checked too.
 */
#include "model/FileIcons.h"
#include "model/FileTypeList.h"
#include "model/StaticMenu.h"
#include "model/Versions.h"
#include "tests/model/Menus.h"
#include "ui/ImageList.h"

namespace {

// Every key that these tests make has "ql" in its name.
bool IsOurs(const std::string& key) {
    return key.starts_with("ql") || key.starts_with(".ql");
}

struct TScanFixture {
    // Makes a type with one extension of the same name: "ql1" gets ".ql1". Without an extension a
    // scan would not list it.
    void AddType(const std::string& key, const std::string& description = {}) {
        Keys.Add(key, description);
        Keys.Add('.' + key, key);
    }

    // Activation does the scanning, and switching off first makes a repeated call read everything
    // again.
    void Scan() {
        List.SetActive(false);
        List.SetActive(true);
    }

    const TFileType& Type(const std::string& key) const {
        const TFileType* type = Types.FindByKey(key);
        // REQUIRE ends the test here, where a mere CHECK would go on to dereference null.
        REQUIRE(type);
        return *type;
    }

    // "key:.ext;.ext" in the collection's order.
    TStrings OurTypes() const {
        // The type's own order of extensions is kept, so the tests can also tell which one comes
        // first.
        TStrings types;
        for (const TFileType& type : Types.Items())
            if (IsOurs(type.Key))
                types.push_back(type.Key + ':' + TAdvStringList{type.Extensions}.GetSeparatedText());
        return types;
    }

    // Gives each fault as "kind|key|extra|message", with the kind as a number.
    TStrings OurBugs() {
        TStrings bugs;
        for (const TErroneousFileType& bug : List.Bugs())
            if (IsOurs(bug.KeyName))
                bugs.push_back(Format("%d|%s|%s|%s", int{bug.Kind}, bug.KeyName, bug.Extra, bug.Message));
        return bugs;
    }

    // The order matters: members are destroyed in reverse, so the list goes before the images it
    // points to, and the keys go last. Types refers into List and has to follow it.
    TClassKeys Keys;
    TImageList Images;
    TFileTypeList List;
    TFileTypes& Types = List.FileTypes();
};

std::vector<COLORREF> Pixels(const TImageList& images, int index) {
    // The bitmap is made for a window's DC, because one made for a fresh memory DC would be
    // monochrome.
    const TBitmap bitmap{CreateCompatibleBitmap(TWindowDC{}, 16, 16)};
    const TBitmapDC dc{bitmap.get()};
    // The white ground gives transparent parts the same colour in each drawing, so equal icons
    // give equal pixels.
    PatBlt(dc, 0, 0, 16, 16, WHITENESS);
    images.Draw(dc, 0, 0, index);
    std::vector<COLORREF> pixels;
    // Pixels are read row by row: number 17 is column 1 of row 1.
    for (int at = 0; at < 16 * 16; ++at)
        pixels.push_back(GetPixel(dc, at % 16, at / 16));
    return pixels;
}

// Takes the icon through an image list and the same drawing, so that the result can be compared
// with the pixels of a scanned type.
std::vector<COLORREF> ShellIconPixels(int index) {
    TImageList images;
    images.AddIcon(ExtractFileIcon("shell32.dll", index, true).get());
    return Pixels(images, 0);
}

} // namespace

TEST_CASE("The predefined types follow the shell's version and the platform") {
    CHECK(PredefinedFileTypes(0, false).size() == 8);
    // Version 4.70 still has the 8 basic types, whichever the platform; 4.71 brings 5 more, and
    // the platform decides the key of the last.
    CHECK(PredefinedFileTypes(MakeVersion(4, 70), true).size() == 8);
    CHECK(PredefinedFileTypes(MakeVersion(4, 71), false).size() == 13);
    CHECK(PredefinedFileTypes(MakeVersion(4, 71), false).back().Key == "DVDFile");
    CHECK(PredefinedFileTypes(MakeVersion(5, 0), true).back().Key == "DVD");

    CHECK(GetShellVersion() >= MakeVersion(4, 71));
    CHECK(GetDllVersion("kernel32.dll") == 0); // has no DllGetVersion
    CHECK(GetDllVersion("no such.dll") == 0);
    CHECK(GetVersionInfo(BuiltFile("dist\\Quillon.exe")).FileVersion == "2.0.4.72");
}

TEST_CASE_FIXTURE(TScanFixture,
                  "A scan lists the predefined types, then by description those that have extensions") {
    AddType("ql1", "Zebra");
    AddType("ql2", "apple");
    AddType("ql3");
    // Neither the extension nor the type name matches in case, yet .QL0 has to join ql1.
    Keys.Add(".QL0", "QL1");
    Keys.Add("qlunused", "No extension");
    Keys.Add("NetServer", "Servers");
    // A predefined type keeps its place even if it names a current version; only its description
    // is taken from the registry.
    Keys.Add("NetServer\\CurVer", "ql1");
    Scan();

    // Sorting ignores case, as "apple" comes before "Zebra", and a type without a description is
    // sorted by its key.
    CHECK(OurTypes() == TStrings{"ql2:.ql2", "ql3:.ql3", "ql1:.QL0;.ql1"});
    CHECK(OurBugs().empty());
    for (int index = 0; const TPredefinedFileType& row : PredefinedFileTypes())
        CHECK(Type(row.Key).Index() == index++);
    CHECK(Types[0].IconLocation == ModuleFileName() + ",-2000");
    CHECK(Type("netserver").Description == "Servers");
    CHECK(Type("NetShare").Description == "All network shares");
    CHECK(Type("ql3").Description == "ql3");
    CHECK_FALSE(Types.FindByKey("qlunused"));
}

TEST_CASE_FIXTURE(TScanFixture,
                  "Old versions hand their extensions to the current one, in whatever order they stand") {
    // Each pair is a type and the version it calls current. The circle has no end, so its last
    // type before the start, qlc3, collects the extensions. The last two name themselves or an
    // extension, and stay as they are.
    const std::pair<std::string, std::string> versions[] = {
        {"qla1", "qla2"}, {"qla2", "qla3"}, {"qla3", ""},     // forwards
        {"qlb1", ""},     {"qlb2", "qlb1"}, {"qlb3", "QLB2"}, // backwards
        {"qlc1", "qlc2"}, {"qlc2", "qlc3"}, {"qlc3", "qlc1"}, // in a circle
        {"qld", "qld"},   {"qle", ".qld"}};
    for (const auto& [key, current] : versions) {
        AddType(key);
        Keys.Add(key + "\\CurVer", current);
    }
    // A class makes it legitimate for a type to name itself; without one it would be recorded as
    // broken, as qlself is in the next test.
    Keys.Add("qld\\CLSID");
    Scan();

    CHECK(OurTypes() == TStrings{"qla3:.qla3;.qla2;.qla1", "qlb1:.qlb1;.qlb2;.qlb3", "qlc3:.qlc3;.qlc2;.qlc1",
                                 "qld:.qld", "qle:.qle"});
    // This list is sorted, whereas Extensions starts with the type's own and goes on to ever older
    // versions.
    CHECK(Type("qla3").GetExtensionsList() == TStrings{".qla1", ".qla2", ".qla3"});
    CHECK(OurBugs().empty());
}

TEST_CASE_FIXTURE(TScanFixture, "Broken entries are recorded, healthy ones never") {
    Keys.Add(".qlorphan", "qlgone");
    // An extension without a type is healthy, and so are the next two: one names a class, the
    // other an existing extension.
    Keys.Add(".qlempty");
    Keys.Add(".qlclass", "CLSID\\{gone}");
    Keys.Add(".qlalias", ".qlempty");
    Keys.Add("qlstale", "Stale");
    Keys.Add("qlstale\\CurVer", "qlgone");
    Keys.Add("qlself\\CurVer", "qlself");
    // The name leads to an existing subkey, so it does not count as a missing type.
    Keys.Add(".qlnested", "qlself\\CurVer");
    const DWORD number = 7;
    RegSetValueExA(Keys.Add("qlnumber\\DefaultIcon").Handle(), "", 0, REG_DWORD,
                   reinterpret_cast<const BYTE*>(&number), sizeof number);
    Scan();
    // The second scan must start its list of faults afresh, or each entry would stand there twice.
    Scan();

    CHECK(
        OurBugs() ==
        TStrings{
            R"(2|qlnumber\DefaultIcon||Invalid data type for value "" of registry key "qlnumber\DefaultIcon")",
            R"(0|.qlorphan|qlgone|Extension ".qlorphan" belongs to non-existing file type "qlgone")",
            R"(1|qlself|qlself|File type "qlself" ("qlself") refers recurrent to itself and is not linked to any CLSID)",
            R"(1|qlstale|qlgone|File type "qlstale" ("Stale") refers to non-existing file type "qlgone")"});
}

TEST_CASE_FIXTURE(TScanFixture,
                  "Names that the code page cannot spell neither stop a scan nor count as bugs") {
    const TRegistry classes{HKEY_CLASSES_ROOT};
    AddWideKey(classes, L"ql\x416");
    // The key has to go even if a check ends the test early. Its name needs the wide function,
    // since the code page cannot spell it.
    const Finally remove{[] { RegDeleteKeyW(HKEY_CLASSES_ROOT, L"ql\x416"); }};
    AddType("qlA");
    AddWideKey(Keys.Add(".qlforeign"), L"", L"ql\x416");
    AddWideKey(Keys.Add(".qlalike"), L"", L"ql\x100"); // converts to "qlA"
    // If the converted name were followed here or for .qlalike, qlA would gain or lose extensions;
    // instead it keeps its own one.
    AddWideKey(Keys.Add("qlA"), L"CurVer", L"ql\x416");
    AddWideKey(Keys.Add("qlA"), L"DefaultIcon", L"C:\\\x416.ico");
    List.SetImages(&Images);
    Scan();

    CHECK(OurTypes() == TStrings{"qlA:.qlA"});
    CHECK(OurBugs().empty());
}

TEST_CASE_FIXTURE(TScanFixture, "Registry strings of any length are read safely") {
    const std::string huge(100'000, 'x');
    AddType("qlhuge", huge);
    // The same 100,000 characters stand as icon location, current version, class and type name, so
    // each way of reading a string meets them.
    for (const char* key : {"qlhuge\\DefaultIcon", "qlhuge\\CurVer", "qlother\\CLSID", ".qlother"})
        Keys.Add(key, huge);
    AddType("qlopen");
    // The 6 bytes are three wide characters with no terminating null, which the registry stores as
    // given. The reader has to end the text itself, hence "abc".
    RegSetValueExW(Keys.Add("qlopen").Handle(), L"", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"abcdef"), 6);
    List.SetImages(&Images);
    Scan();

    CHECK((Type("qlhuge").Description == huge));
    CHECK(Type("qlopen").Description == "abc");
    // Each type needs its image, even if its icon location is of no use.
    CHECK(Images.Count() == Types.Count());
}

TEST_CASE_FIXTURE(TScanFixture,
                  "Every type gets the icon that its location names, or the one of unknown files") {
    // Locations may have a blank after the comma, no index, or quotes and a variable. Where no
    // icon can be had, the result is shell icon 0, the one for unknown files.
    const struct {
        std::string Key;
        std::string Location;
        int ShellIcon;
    } cases[] = {{"qlindex", "shell32.dll, 3", 3},
                 {"qlbare", "shell32.dll", 0},
                 {"qlquoted", "\"%SystemRoot%\\system32\\shell32.dll\",8", 8},
                 {"qlbeyond", "shell32.dll,9999", 0},
                 {"qlmissing", "C:\\gone.dll,3", 0},
                 {"qlnone", "", 0},
                 {"qlclass", "", 11}};
    for (const auto& test : cases) {
        AddType(test.Key, "Type");
        Keys.Add(test.Key + "\\DefaultIcon", test.Location);
    }
    Keys.Add("qlclass\\CLSID", "{ql}");
    Keys.Add("CLSID\\{ql}\\InProcServer32", "shell32.dll,11");
    // The in-process server comes first: qlclass gets icon 11, not the 3 named here.
    Keys.Add("CLSID\\{ql}\\LocalServer32", "shell32.dll,3");
    List.SetImages(&Images);
    Scan();
    Scan();

    CHECK(Images.Count() == Types.Count());
    // If these two icons looked alike, the comparisons below would prove nothing.
    REQUIRE(ShellIconPixels(0) != ShellIconPixels(3));
    for (const auto& test : cases)
        CHECK_MESSAGE(Pixels(Images, Type(test.Key).Index()) == ShellIconPixels(test.ShellIcon), test.Key);
    CHECK(Pixels(Images, 0) != ShellIconPixels(0)); // the program's own
    // A missing file is recorded, but an index beyond the last icon is not.
    CHECK(
        OurBugs() ==
        TStrings{
            R"(3|qlmissing|Type|Icon file "C:\gone.dll" of file type "Type" ("qlmissing") does not exist or unavailable)"});

    // The variable is replaced in any case of letters, but only at the start and not when other
    // text follows it directly.
    CHECK(ExpandWindowsDirectory("%WINDIR%\\a,%WinDir%") == WindowsDirectory() + "\\a,%WinDir%");
    CHECK(ExpandWindowsDirectory("%WinDir%s\\a") == "%WinDir%s\\a");
}

TEST_CASE_FIXTURE(TScanFixture, "A class's server gives the icon of the file that its command line starts") {
    const TTempFolder folder;
    CreateDirectoryA((folder / "ql app").c_str(), nullptr);
    const std::string notepad = WindowsDirectory() + "\\notepad.exe";
    // The copies have a blank and a comma in their paths, the characters at which a command line
    // or an icon location might be cut too early.
    for (const char* copy : {"ql app\\notepad.exe", "ql,app.exe"})
        CopyWholeFile(notepad, folder / copy);
    // Without quotes, the end of the file name has to be found: qlblank has blanks both inside its
    // path and before the argument. In qlcomma the comma belongs to the name and does not
    // introduce an index.
    const struct {
        std::string Key;
        std::string Server;
        bool Missing;
    } cases[] = {
        {"qlquoted", '"' + notepad + "\" /Automation", false},
        {"qlbare", notepad + " -Embedding", false},
        {"qlblank", folder / "ql app\\notepad.exe /Automation", false},
        {"qlcomma", '"' + folder / "ql,app.exe\" -Embedding", false},
        {"qlgonequoted", "\"C:\\nowhere\\server.exe\" /Automation", true},
        {"qlgonebare", "C:\\nowhere\\server.exe -Embedding", true},
    };
    AddType("qlnotepad");
    // This type names notepad directly and so provides the picture expected of all servers that
    // exist.
    Keys.Add("qlnotepad\\DefaultIcon", notepad);
    for (const auto& test : cases) {
        AddType(test.Key, "Server");
        Keys.Add(test.Key + "\\CLSID", "{" + test.Key + "}");
        Keys.Add("CLSID\\{" + test.Key + "}\\LocalServer32", test.Server);
    }
    List.SetImages(&Images);
    Scan();

    const auto notepadIcon = Pixels(Images, Type("qlnotepad").Index());
    REQUIRE(notepadIcon != ShellIconPixels(0));
    for (const auto& test : cases)
        CHECK_MESSAGE(Pixels(Images, Type(test.Key).Index()) ==
                          (test.Missing ? ShellIconPixels(0) : notepadIcon),
                      test.Key);
    // Without quotes no file name could be told from its arguments, so the message gives the whole
    // command line; with quotes it gives the quoted part.
    CHECK(
        OurBugs() ==
        TStrings{
            R"(3|qlgonebare|Server|Icon file "C:\nowhere\server.exe -Embedding" of file type "Server" ("qlgonebare") does not exist or unavailable)",
            R"(3|qlgonequoted|Server|Icon file "C:\nowhere\server.exe" of file type "Server" ("qlgonequoted") does not exist or unavailable)"});
}

TEST_CASE("The icon of a %1 type comes from a temporary file, which is never somebody else's") {
    const TTempFolder folder;
    char previous[MAX_PATH] = "";
    GetEnvironmentVariableA("TMP", previous, sizeof previous);
    // Declared after the folder, so TMP is put back before the folder goes.
    const Finally restore{[&] { SetEnvironmentVariableA("TMP", previous); }};
    // Windows looks at TMP first when asked for the temporary folder, so the temporary files are
    // made in this one.
    SetEnvironmentVariableA("TMP", folder.Path().c_str());
    WriteWholeFile(folder / "victim", "precious");

    TBugList bugs;
    TFileType type{"ql"};
    type.Extensions = {".txt"};
    // A leftover under such a temporary name must not stay behind after the icon is loaded.
    WriteWholeFile(folder / "ql1.tmp.txt", "left by a crash");
    LoadIconFromLocation(type, "%1", true, bugs); // Wine's shell has no icon for an empty file
    CHECK_FALSE(FileExists(folder / "ql1.tmp.txt"));

    // Appended to a name such as ql1.tmp, this extension would give ql1.tmp.x/../victim, which
    // resolves to the file victim in the same folder.
    type.Extensions = {".x/../victim"};
    LoadIconFromLocation(type, "%1", true, bugs);
    CHECK(ReadWholeFile(folder / "victim") == "precious");
    CHECK(bugs.empty());
}

TEST_CASE_FIXTURE(TScanFixture,
                  "A rescan tells the observers of its progress and of its end, and of nothing between") {
    AddType("qlkept");
    Keys.Add("qlunused");
    List.SetImages(&Images);
    Scan();

    TStrings heard;
    // The returned handler outlives this call, so it holds its own copy of the prefix text; the
    // list of notices is shared by reference.
    const auto noteOurs = [&](std::string what) {
        return [&, what](const TFileType& type) {
            if (IsOurs(type.Key))
                heard.push_back(what + type.Key);
        };
    };
    // These three note every type, not just the tests' own, so a single "change" shows that no
    // other such notice came during the scan.
    List.OnChange = [&](const TFileType*) { heard.push_back("change"); };
    List.OnDestroy = [&](const TFileType*) { heard.push_back("destroy"); };
    List.OnMove = [&](const TFileType&) { heard.push_back("move"); };
    List.OnRefreshItem = noteOurs("read ");
    List.OnRefresh = [&] { heard.push_back("refresh"); };
    List.OnLoadIcon = noteOurs("icon ");
    Scan();
    // Both types are read, but qlunused has no extension and so gets no icon. Icons come only
    // after the refresh notice.
    CHECK(std::exchange(heard, {}) ==
          TStrings{"change", "read qlkept", "read qlunused", "refresh", "icon qlkept"});

    Types.SetIndex(Types[1], 2);
    Types.Delete(Type("qlkept"));
    CHECK(heard == TStrings{"move", "destroy", "change"});
    CHECK_FALSE(Types.FindByKey("qlkept"));
    // The list belongs to the fixture and outlives the local heard; a destroy notice sent while it
    // is torn down would write to a dead string.
    List.OnDestroy = nullptr;
}

TEST_CASE("A link may attach or detach others while a notice is delivered") {
    TFileTypes types;
    std::string heard;
    TFileTypeLink links[4];
    for (char name = 'a'; TFileTypeLink & link : links) {
        // Links a, b and c are attached, d is not. Handlers are set after attaching, since
        // attaching itself raises the notice, as d shows below.
        link.SetFileTypes(name < 'd' ? &types : nullptr);
        link.OnChange = [&heard, own = name++](const TFileType*) { heard += own; };
    }
    links[0].OnChange = [&](const TFileType*) {
        links[0].SetFileTypes(nullptr);
        links[1].SetFileTypes(nullptr);
        links[3].SetFileTypes(&types); // hears of its attachment only
    };
    types.Add("x");
    // While a handles the notice it attaches d, which reports at once; b is detached before its
    // turn, and c hears of the new type last.
    CHECK(heard == "dc");
}

TEST_CASE_FIXTURE(TScanFixture, "Categories follow their types through a rescan") {
    for (const char* key : {"qlkept", "qllost", "qlz"})
        AddType(key, "Described");
    Scan();
    TDynamicMenu menu{&Types};

    for (const char* key : {"qlkept", "qllost"}) {
        TCustomMenuItem& item = menu.Categories().AddMenuItem();
        item.SetCaption("item");
        item.SetFileType(&Type(key));
    }
    menu.SetModified(false);
    // Both flags are cleared so that the check at the end sees only what the rescan does.
    menu.Categories().ClearModified();
    // The references are taken before the list is switched off, so the same category objects must
    // last through the rescan.
    const auto& kept = *menu.Categories().FindCategory(Type("qlkept"));
    const auto& lost = *menu.Categories().FindCategory(Type("qllost"));

    List.SetActive(false);
    // With the list inactive only the key is left to describe a type.
    CHECK(kept.GetDescription() == "qlkept");

    SUBCASE("and pass to the first type when theirs has vanished") {
        TRegistry{HKEY_CLASSES_ROOT}.DeleteKey("qllost");
        List.SetActive(true);
        CHECK(kept.GetDescription() == "Described");
        CHECK(lost.FileType() == &Types[0]);
    }
    SUBCASE("but not when theirs may not be read") {
        // The mask names the rights that remain, so the key can be written to but not read.
        const TRestrictedKey unreadable{HKEY_CLASSES_ROOT, "qllost", KEY_SET_VALUE};
        CHECK_THROWS_WITH(List.SetActive(true), "Registry operation error");
        CHECK(lost.FileType() == &Type("qllost"));
        CHECK(lost.GetDescription() == "qllost");
        // The scan has gone on past the unreadable key, and the list is still in order afterwards.
        CHECK(Type("qlz").Description == "Described");
        for (int index = 1; index < Types.Count(); ++index)
            CHECK(Types.Compare(index - 1, index) <= 0);
    }
    // The category itself keeps the type listed, so it is read again and gets its description.
    SUBCASE("nor when no extension names theirs any more") {
        TRegistry{HKEY_CLASSES_ROOT}.DeleteKey(".qllost");
        List.SetActive(true);
        CHECK(lost.FileType() == &Type("qllost"));
        CHECK(lost.GetDescription() == "Described");
    }
    CHECK(kept.FileType() == &Type("qlkept"));
    CHECK_FALSE(menu.GetModified());
}

// Each notice rebuilds every list of types, so the types that a load keeps must come in one.
TEST_CASE_FIXTURE(TScanFixture,
                  "The types that a load or a scan keeps come in one notice, with their images") {
    // These types have no extensions, so a scan leaves them out until a menu item asks for them.
    for (const char* key : {"qlone", "qltwo", "qlthree", "qlfour"})
        Keys.Add(key, "Unlisted");
    Keys.Add("qlthree\\DefaultIcon", "shell32.dll,3");
    AddType("qllisted");
    // Only qlfour goes without this command, so loading its item has something to write; for the
    // others the registry already holds it.
    for (const char* key : {"qlone", "qltwo", "qlthree", "qllisted"})
        Keys.Add(key + std::string{"\\shell\\x (*)\\command"}, "x.exe");
    List.SetImages(&Images);
    Scan();
    TStaticMenu menu{&Types};
    std::string heard;
    List.OnChange = [&](const TFileType*) { heard += "types "; };
    // The notice has to find an image for every type, or the menu would be drawn with wrong icons.
    menu.OnChange = [&](TTreeItems*, TTreeItem*) {
        heard += Images.Count() == Types.Count() ? "menu " : "menu without all images ";
    };
    const TTempFolder folder;
    // Active items of these types.
    const auto load = [&](const TStrings& types) {
        std::string text = Format("[Items]\nCount=%d\n", int(types.size()));
        for (int n = 0; const std::string& type : types) {
            text += Format("FileType%d=%s\nCaption%d=x\nChecked%d=1\n", n, type, n, n);
            ++n;
        }
        WriteWholeFile(folder / "menu.ini", text);
        menu.LoadFromIni(TIniFile{folder / "menu.ini"}, "Items");
        // If loading raises, this is not reached and heard keeps its notices, which the last check
        // relies on.
        return std::exchange(heard, {});
    };

    // Three types are new, one of them named twice in different case, and one is listed already;
    // still there is just one notice about types.
    CHECK(load({"qlone", "qllisted", "qltwo", "QLONE", "qlthree"}) == "types menu ");
    CHECK(Pixels(Images, Type("qlthree").Index()) == ShellIconPixels(3));
    // Both types are in the list by now, so only the menu has news.
    CHECK(load({"qltwo", "qllisted"}) == "menu ");
    List.OnRefresh = [&] { heard += "refresh "; };
    Scan(); // it keeps the types of the categories again, within its one update
    CHECK(std::exchange(heard, {}) == "types refresh ");
    CHECK(Types.FindByKey("qltwo"));
    CHECK(Images.Count() == Types.Count());

    // A verb that cannot be written raises once all items are read; the kept type is announced all the same.
    const TRestrictedKey locked{HKEY_CLASSES_ROOT, "qlfour", KEY_READ};
    CHECK_THROWS_WITH(load({"qlfour", "qllisted"}), "Registry operation error");
    CHECK(heard == "types menu ");
    CHECK(Images.Count() == Types.Count());
}

TEST_CASE_FIXTURE(TScanFixture,
                  "A key that may not be read is left out, reported once, and never called broken") {
    AddType("qla.locked", "Locked");
    Keys.Add(".qla.named", "qla.locked");
    Keys.Add(".qla.orphan", "ql.gone");
    Keys.Add("qlb.old", "Old");
    // The current version cannot be read, so the old type keeps its extension and is not called
    // broken.
    Keys.Add("qlb.old\\CurVer", "qla.locked");
    Keys.Add(".qlb", "qlb.old");
    // Its name sorts after the locked ones, so finding it with its icon shows that the scan goes
    // on past them.
    AddType("qlz", "Last");
    Keys.Add("qlz\\DefaultIcon", "shell32.dll,3");
    const TRestrictedKey unreadableType{HKEY_CLASSES_ROOT, "qla.locked", KEY_SET_VALUE};
    // This extension names a missing type, but as it cannot be read, nothing may be recorded
    // against it.
    const TRestrictedKey unreadableExtension{HKEY_CLASSES_ROOT, ".qla.orphan", KEY_SET_VALUE};
    List.SetImages(&Images);

    // Two keys are unreadable, yet one exception comes, after the remaining types and their images
    // are in place.
    CHECK_THROWS_WITH(Scan(), "Registry operation error");
    CHECK(OurTypes() == TStrings{"qlz:.qlz", "qlb.old:.qlb"});
    CHECK(OurBugs() == TStrings{});
    CHECK(Images.Count() == Types.Count());
    CHECK(Pixels(Images, Type("qlz").Index()) == ShellIconPixels(3));
}
