/*
 * These cases put broken file types into HKEY_CLASSES_ROOT, let the scan or a handwritten entry
 * name the bug, and check which keys a repair deletes. TBrokenRegistry records the keys to watch
 * and compares them before and after the work, so a key deleted by mistake shows up as well as one
 * left behind. A key is removed whole only if nothing uses or names it; otherwise just the bad
 * pointer goes. TRegistryRepair is tried alone first, then with its walks of the registry counted,
 * and at the end through the dialog that lists the bugs.
 */
#include "editor/RegistryBugs.h"

#include "editor/RegistryRepair.h"
#include "model/FileTypeList.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/Sandbox.h"
#include "tests/support/user/User.h"

#include <doctest.h>

#include <algorithm>
#include <set>

namespace {

constexpr char NoIcon[] = "C:\\nowhere\\gone.dll,1";
constexpr char Warning[] = "Errors detected while fixing the registry. Some bugs may appear unfixed.";

using TPaths = std::set<std::string>;
using TKeys = std::vector<std::pair<std::string, std::string>>;

// A path that cannot be opened adds nothing. Otherwise the key and all readable keys below it are
// added under their full paths, and the set counts a key once even if two watched paths lead to
// it.
void CollectKeys(const std::string& path, TPaths& paths) {
    if (const TRegistry key = TRegistry{HKEY_CLASSES_ROOT, KEY_READ}.OpenKey(path)) {
        paths.insert(path);
        for (const std::string& name : key.KeyNames())
            CollectKeys(path + "\\" + name, paths);
    }
}

struct TBrokenRegistry {
    // Watches exactly the paths given. "ql.old\\CurVer" does not watch its parent "ql.old", so a
    // test that cares whether the parent survives must add it to Watched itself.
    void Add(const TKeys& keys) {
        for (const auto& [path, value] : keys) {
            Keys.Add(path, value);
            Watched.insert(path);
        }
    }

    // Of the keys that the test made or named, and all below them.
    TPaths DeletedBy(const std::function<void()>& work) const {
        // The keys are listed before the work and those that still exist are dropped afterwards.
        // Keys that the work creates are therefore not reported, nor are changes to values, which
        // need checks of their own.
        TPaths paths;
        for (const std::string& path : Watched)
            CollectKeys(path, paths);
        work();
        std::erase_if(paths, ClassKeyExists);
        return paths;
    }

    TClassKeys Keys;
    TPaths Watched;
};

struct TBugsDialog : TBrokenRegistry {
    // The type "ql.gone" is never created, which makes each of the three extensions an orphan. The
    // bugs are written by hand, so the dialog can be tested without a scan and in a known order.
    TBugsDialog() {
        for (const std::string extension : {".qla", ".qlb", ".qlc"}) {
            Add({{extension, "ql.gone"}});
            Bugs.push_back({bkOrphanExtension, extension, "ql.gone", "Orphan " + extension});
        }
    }

    // The steps are registered first, because ShowRegistryBugs() returns only when the dialog is
    // closed. It works on Bugs itself, so a second Run() shows what the first one left.
    void Run(const std::function<void(TfrmRegistryBugs&)>& act) {
        const auto inside = user::InDialog<TfrmRegistryBugs>(act);
        ShowRegistryBugs(Bugs);
    }

    // For each row "-" or "+" (repaired), in brackets when it is selected.
    static std::string State(const TfrmRegistryBugs& form) {
        // Four rows of which the last two are repaired and the first is selected give "[-]-++
        // 2/4".
        std::string state;
        for (int row = 0; row < form.lvBugs.Count(); ++row) {
            const std::string mark = form.lvBugs.Rows()[row].ImageIndex == imgBugFixed ? "+" : "-";
            state += form.lvBugs.IsSelected(row) ? "[" + mark + "]" : mark;
        }
        return state + " " + form.lblBugsFixed.Text() + "/" + form.lblBugsTotal.Text();
    }

    static void ClickRow(const TfrmRegistryBugs& form, int row) {
        user::Click(user::Middle(form.lvBugs, form.lvBugs.RowRect(row)));
    }

    TBugList Bugs;
    TMessageBoxes Boxes;
};

} // namespace

TEST_CASE_FIXTURE(TBrokenRegistry, "Repairing what a scan found deletes exactly what is broken") {
    // Keys starting with "q" but not "ql" are mostly types still in use, which lose only a bad
    // CurVer. Some rows are there to mislead: ql.old.1 is a key of its own and no reason to keep
    // ql.old, QL.SELF differs from its key only in case, and the class of ql.subkey is a path
    // below a class rather than a class. The type qb.type is named by nothing but the CurVer of
    // qa.type, and that is enough to keep it.
    Add({{".qlorphan", "ql.gone"},
         {".qlorphan\\ShellNew", ""},
         {".qlmime", "ql.gone"},
         {".qlorphan2", "ql.icon"},
         {"ql.icon\\DefaultIcon", NoIcon},
         {"ql.icon\\shell\\open", ""},
         {"ql.icon\\CLSID", "{ql-healthy}"},
         {"CLSID\\{ql-healthy}\\DefaultIcon", "shell32.dll,1"},
         {".qlclass", "ql.class"},
         {"ql.class\\CLSID", "{ql-broken}"},
         {"CLSID\\{ql-broken}\\DefaultIcon", NoIcon},
         {"CLSID\\{ql-broken}\\InProcServer32", "shell32.dll"},
         {"ql.old\\CurVer", "ql.old.9"},
         {"ql.old.1", ""},
         {"ql.progid", "A class by name"},
         {"ql.progid\\CLSID", "{ql-registered}"},
         {"ql.progid\\CurVer", "ql.progid.9"},
         {"CLSID\\{ql-registered}\\InProcServer32", "shell32.dll"},
         {"ql.unregistered\\CLSID", "{ql-unregistered}"},
         {"ql.unregistered\\CurVer", "ql.gone"},
         {"ql.noclass\\CLSID", ""},
         {"ql.noclass\\CurVer", "ql.gone"},
         {"ql.subkey\\CLSID", "{ql-registered}\\InProcServer32"},
         {"ql.subkey\\CurVer", "ql.gone"},
         {"ql.self\\CurVer", "QL.SELF"},
         {".qtst", "qtest.type"},
         {"qtest.type", "A type in use"},
         {"qtest.type\\DefaultIcon", "shell32.dll,1"},
         {"qtest.type\\shell\\open\\command", "notepad.exe %1"},
         {"qtest.type\\CurVer", "ql.gone"},
         {".qself", "qself.type"},
         {"qself.type\\shell\\edit", ""},
         {"qself.type\\CurVer", "qself.type"},
         {".qnamed", "QL.Named"},
         {"ql.named\\CurVer", "ql.gone"},
         {".bcic", "bcIconClsid"},
         {"bcIconClsid\\DefaultIcon", ""},
         {"bcIconClsid\\CLSID", "{ql-class-icon}"},
         {"CLSID\\{ql-class-icon}\\DefaultIcon", "C:\\nowhere\\classicon.dll,2"},
         {".qlshare1", "ql.share1"},
         {"ql.share1\\CLSID", "{ql-shared}"},
         {".qlshare2", "ql.share2"},
         {"ql.share2\\CLSID", "{ql-shared}"},
         {"CLSID\\{ql-shared}\\DefaultIcon", NoIcon},
         {".qa", "qa.type"},
         {"qa.type\\shell\\open\\command", "notepad.exe %1"},
         {"qa.type\\CurVer", "qb.type"},
         {"qb.type", "The version that qa.type names"},
         {"qb.type\\CurVer", "qb.gone"},
         {"Folder\\CurVer", "ql.gone"},
         {"Folder\\shell\\qlverb", ""},
         {"*\\CurVer", "*"},
         {"*\\shell\\qlverb", ""},
         {"TypeLib\\CurVer", "ql.gone"},
         {"TypeLib\\{ql-library}", ""}});
    // The parents, which Add() does not watch. Folder and * are among them so that damage to these
    // predefined keys would be noticed. TypeLib is not, since watching it would list every type
    // library of the machine.
    Watched.insert({"ql.old", "ql.self", "ql.icon", "ql.class", "ql.progid", "ql.unregistered", "ql.noclass",
                    "ql.subkey", "qtest.type", "qself.type", "ql.named", "qa.type", "qb.type", "bcIconClsid",
                    "ql.share1", "ql.share2", "Folder", "*"});
    Keys.Add("qb.type").WriteString("FriendlyTypeName", "Version B");
    // A second value in the extension, so that it holds more than the name of the missing type and
    // has to survive the repair.
    Keys.Add(".qlmime").WriteString("Content Type", "text/plain");
    // The scan also reports bugs that the machine had before. Without this filter the test would
    // repair those too. TypeLib needs its own condition because it is not in Watched.
    const auto isOurs = [&](const TErroneousFileType& bug) {
        return Watched.contains(bug.KeyName) || SameText(bug.KeyName, "TypeLib");
    };

    TFileTypeList types;
    TImageList images;
    types.SetImages(&images);
    // Switching the list on runs the scan that fills Bugs().
    types.SetActive(true);
    // One object repairs the whole list, as one press in the dialog does, so that what it learns
    // about types in use is shared.
    TRegistryRepair repair;
    const TPaths deleted = DeletedBy([&] {
        for (const TErroneousFileType& bug : types.Bugs())
            if (isOurs(bug))
                CHECK_MESSAGE(repair.Repair(bug), bug.Message);
    });
    // ql.old goes whole because it held only its CurVer and nothing names it. ql.progid keeps its
    // key because its class is registered, while ql.unregistered loses everything because its
    // class is not. The icon of {ql-shared} appears once although two types lead to it. Neither
    // .qlorphan nor .qlmime is in the set, as both hold more than a name.
    CHECK(deleted == TPaths{"ql.icon\\DefaultIcon",
                            "CLSID\\{ql-broken}\\DefaultIcon",
                            "CLSID\\{ql-class-icon}\\DefaultIcon",
                            "CLSID\\{ql-shared}\\DefaultIcon",
                            "ql.old",
                            "ql.old\\CurVer",
                            "ql.self",
                            "ql.self\\CurVer",
                            "ql.progid\\CurVer",
                            "qtest.type\\CurVer",
                            "qself.type\\CurVer",
                            "ql.named\\CurVer",
                            "qb.type\\CurVer",
                            "ql.unregistered",
                            "ql.unregistered\\CLSID",
                            "ql.unregistered\\CurVer",
                            "ql.noclass",
                            "ql.noclass\\CLSID",
                            "ql.noclass\\CurVer",
                            "ql.subkey",
                            "ql.subkey\\CLSID",
                            "ql.subkey\\CurVer",
                            "Folder\\CurVer",
                            "*\\CurVer",
                            "TypeLib\\CurVer"});
    // An extension that holds more loses only the name of the missing type.
    CHECK(ClassKeyValue(".qlorphan").empty());
    CHECK(ClassKeyValue(".qlmime").empty());
    CHECK(ClassKeyValue(".qlmime", "Content Type") == "text/plain");

    // The next scan finds none of them again, nor a bug that a repair made.
    types.Refresh();
    for (const TErroneousFileType& bug : types.Bugs())
        CHECK_MESSAGE(!isOurs(bug), bug.Message);
}

TEST_CASE_FIXTURE(TBrokenRegistry,
                  "A missing icon stays, as listed, where the scan would then take a missing server") {
    // Each type lacks an icon, and the server behind it is missing as well. Were the icon entry
    // deleted, the next scan would look at the server and report that instead, so the repair would
    // only swap one bug for another.
    Add({{".qlserver", "ql.server"},
         {"ql.server\\CLSID", "{ql-server}"},
         {"CLSID\\{ql-server}\\DefaultIcon", "C:\\nowhere\\server.dll,1"},
         {"CLSID\\{ql-server}\\InProcServer32", "C:\\nowhere\\server.dll"},
         {".qllocal", "ql.local"},
         {"ql.local\\DefaultIcon", "C:\\nowhere\\local.exe,0"},
         {"ql.local\\CLSID", "{ql-local}"},
         {"CLSID\\{ql-local}\\LocalServer32", "C:\\nowhere\\local.exe"}});
    Watched.insert({"ql.server", "ql.local"});
    // Returns messages in the order of the list, so that the lists before and after the attempt
    // can be compared as they stand.
    const auto ours = [&](const TBugList& bugs) {
        TStrings messages;
        for (const TErroneousFileType& bug : bugs)
            if (Watched.contains(bug.KeyName))
                messages.push_back(bug.Message);
        return messages;
    };

    TFileTypeList types;
    TImageList images;
    types.SetImages(&images);
    types.SetActive(true);
    // Copied now, because Refresh() below fills the list anew.
    const TStrings listed = ours(types.Bugs());
    CHECK(listed.size() == 2);
    TRegistryRepair repair;
    // Each repair has to answer false, and no watched key may disappear.
    CHECK(DeletedBy([&] {
              for (const TErroneousFileType& bug : types.Bugs())
                  if (Watched.contains(bug.KeyName))
                      CHECK_FALSE_MESSAGE(repair.Repair(bug), bug.Message);
          }).empty());

    types.Refresh();
    CHECK(ours(types.Bugs()) == listed);
}

TEST_CASE_FIXTURE(
    TBrokenRegistry,
    "A missing icon goes where the scan would then take it from the file that a server starts") {
    const std::string notepad = WindowsDirectory() + "\\notepad.exe";
    // Here the server exists, so the scan can take the icon from it once the bad entry is gone.
    // The program must be found both in quotes and with arguments behind a bare path. ql.served
    // has no icon entry at all and shows that such a server is no bug.
    Add({{".qlquoted", "ql.quoted"},
         {"ql.quoted\\DefaultIcon", NoIcon},
         {"ql.quoted\\CLSID", "{ql-quoted}"},
         {"CLSID\\{ql-quoted}\\LocalServer32", '"' + notepad + "\" /Automation"},
         {".qlshare1", "ql.share1"},
         {"ql.share1\\CLSID", "{ql-shared}"},
         {".qlshare2", "ql.share2"},
         {"ql.share2\\CLSID", "{ql-shared}"},
         {"CLSID\\{ql-shared}\\DefaultIcon", NoIcon},
         {"CLSID\\{ql-shared}\\LocalServer32", notepad + " -Embedding"},
         {".qlserved", "ql.served"},
         {"ql.served\\CLSID", "{ql-served}"},
         {"CLSID\\{ql-served}\\LocalServer32", notepad + " -Embedding"}});
    Watched.insert({"ql.quoted", "ql.share1", "ql.share2", "ql.served"});
    const auto isOurs = [&](const TErroneousFileType& bug) { return Watched.contains(bug.KeyName); };

    TFileTypeList types;
    TImageList images;
    types.SetImages(&images);
    types.SetActive(true);
    // One for ql.quoted and one for each of the two types that share a class.
    CHECK(std::ranges::count_if(types.Bugs(), isOurs) == 3);
    TRegistryRepair repair;
    // Three repairs succeed but only two keys go. The second type of the shared class finds the
    // bad icon already deleted, and that counts as repaired.
    CHECK(DeletedBy([&] {
              for (const TErroneousFileType& bug : types.Bugs())
                  if (isOurs(bug))
                      CHECK_MESSAGE(repair.Repair(bug), bug.Message);
          }) == TPaths{"ql.quoted\\DefaultIcon", "CLSID\\{ql-shared}\\DefaultIcon"});

    types.Refresh();
    CHECK(std::ranges::none_of(types.Bugs(), isOurs));
}

TEST_CASE("A repair deletes nothing where a name leads elsewhere, or the entry is no longer broken") {
    // Each row pairs a bug as it was once reported with the keys as they are now, and the repair
    // must refuse. One group has names that would lead to another key, such as a backslash in
    // front of Folder or a class id with a path in it. The other has entries that changed after
    // the scan: in "extension taken over" the bug speaks of ql.gone, but .ql now names ql.a, which
    // exists. The repair therefore has to read the registry again and may not rely on the list.
    const struct {
        const char* What;
        TErroneousFileType Bug;
        TKeys Keys;
    } cases[] = {
        {"no name", {bkBadCurVer, "", "ql.gone"}, {{"CurVer", "ql.gone"}}},
        {"no name, icon", {bkMissingIcon, ""}, {{"DefaultIcon", NoIcon}}},
        {"predefined behind a backslash",
         {bkBadCurVer, "\\Folder", "ql.gone"},
         {{"Folder\\CurVer", "ql.gone"}}},
        {"nested name", {bkOrphanExtension, ".ql\\sub", "ql.gone"}, {{".ql\\sub", "ql.gone"}}},
        {"no extension", {bkOrphanExtension, "ql.a", "ql.gone"}, {{"ql.a", "ql.gone"}}},
        {"value type", {bkBadValueType, "ql.a"}, {{"ql.a", ""}}},
        {"empty class id", {bkMissingIcon, "ql.a"}, {{"ql.a\\CLSID", ""}, {"CLSID\\DefaultIcon", NoIcon}}},
        {"nested class id",
         {bkMissingIcon, "ql.a"},
         {{"ql.a\\CLSID", "{ql}\\Other"}, {"CLSID\\{ql}\\Other\\DefaultIcon", NoIcon}}},
        {"class without icon",
         {bkMissingIcon, "ql.a"},
         {{"ql.a\\CLSID", "{ql}"}, {"CLSID\\{ql}\\InProcServer32", NoIcon}}},
        {"icon of a class's server",
         {bkMissingIcon, "ql.a"},
         {{"ql.a\\DefaultIcon", ""}, {"ql.a\\CLSID", "{ql}"}, {"CLSID\\{ql}\\LocalServer32", NoIcon}}},
        {"icon of the predefined type",
         {bkMissingIcon, "Folder"},
         {{"Folder\\CLSID", "{ql}"}, {"CLSID\\{ql}\\DefaultIcon", NoIcon}}},
        {"type gone", {bkMissingIcon, "ql.a"}, {}},
        {"type installed since", {bkOrphanExtension, ".ql", "ql.a"}, {{".ql", "ql.a"}, {"ql.a", ""}}},
        {"extension taken over", {bkOrphanExtension, ".ql", "ql.gone"}, {{".ql", "ql.a"}, {"ql.a", ""}}},
        {"version installed since", {bkBadCurVer, "ql.a", "ql.b"}, {{"ql.a\\CurVer", "ql.b"}, {"ql.b", ""}}},
        {"CurVer removed since", {bkBadCurVer, "ql.a", "ql.gone"}, {{"ql.a", ""}}},
        {"CurVer of a type in use put right since",
         {bkBadCurVer, "ql.a", "ql.gone"},
         {{"ql.a\\shell", ""}, {"ql.a\\CurVer", "ql.b"}, {"ql.b", ""}}},
        {"class given since", {bkBadCurVer, "ql.a", "ql.a"}, {{"ql.a\\CurVer", "ql.a"}, {"ql.a\\CLSID", ""}}},
        {"icon back", {bkMissingIcon, "ql.a"}, {{"ql.a\\DefaultIcon", "shell32.dll,1"}}},
        {"icon of each file", {bkMissingIcon, "ql.a"}, {{"ql.a\\DefaultIcon", "%1"}}},
        {"healthy class icon",
         {bkMissingIcon, "ql.a"},
         {{"ql.a\\CLSID", "{ql}"}, {"CLSID\\{ql}\\DefaultIcon", "shell32.dll,1"}}},
    };
    for (const auto& test : cases) {
        INFO(std::string{test.What});
        // Many rows use ql.a with different contents, so each gets a registry object of its own.
        TBrokenRegistry registry;
        registry.Add(test.Keys);
        // False alone is not enough: the set of deleted keys has to be empty too, in case a repair
        // deletes something and then gives up.
        CHECK(registry.DeletedBy([&] { CHECK_FALSE(TRegistryRepair{}.Repair(test.Bug)); }).empty());
    }
}

TEST_CASE_FIXTURE(TBrokenRegistry, "A pointer that the registry refuses to delete is no repair") {
    Keys.Add(".qlkept", "ql.gone").WriteString("Content Type", "text/plain");
    // Restricted only after the key and its values were written. The refusal must come out as an
    // exception, which differs from the false for a bug that is no longer there.
    const TRestrictedKey locked{HKEY_CLASSES_ROOT, ".qlkept"};
    CHECK_THROWS_AS(TRegistryRepair{}.Repair({bkOrphanExtension, ".qlkept", "ql.gone"}), Exception);
    CHECK(ClassKeyValue(".qlkept") == "ql.gone");
}

// Counts its walks of HKEY_CLASSES_ROOT.
struct TCountingRepair : TRegistryRepair {
    // Replaces the virtual method that a repair calls when it has to know which types are named
    // anywhere, counts the call and passes it on.
    TNamedTypes LearnNamedTypes() override {
        ++Walks;
        return TRegistryRepair::LearnNamedTypes();
    }

    int Walks = 0;
};

TEST_CASE_FIXTURE(TBrokenRegistry,
                  "One press walks the registry once at most, and only if the cheap checks leave a doubt") {
    // An orphan can be judged from its own key, and ql.verbs is in use because it has a shell key.
    // ql.named and the leftovers hold nothing but a CurVer, so only a walk can tell whether
    // something names them.
    Add({{".qlorphan", "ql.gone"},
         {"ql.verbs\\shell\\open", ""},
         {"ql.verbs\\CurVer", "ql.gone"},
         {".qlnamed", "ql.named"},
         {"ql.named\\CurVer", "ql.gone"}});
    const TStrings leftovers{"ql.left1", "ql.left2", "ql.left3"};
    for (const std::string& type : leftovers) {
        Add({{type + "\\CurVer", "ql.gone"}});
        Watched.insert(type);
    }

    const TPaths deleted = DeletedBy([&] {
        TCountingRepair cheap;
        CHECK(cheap.Repair({bkOrphanExtension, ".qlorphan", "ql.gone"}));
        CHECK(cheap.Repair({bkBadCurVer, "ql.verbs", "ql.gone"}));
        CHECK(cheap.Walks == 0);

        // A new object starts with no walk behind it. Its first repair causes one, and the three
        // leftovers have to be decided from the same result.
        TCountingRepair press;
        CHECK(press.Repair({bkBadCurVer, "ql.named", "ql.gone"}));
        for (const std::string& type : leftovers)
            CHECK(press.Repair({bkBadCurVer, type, "ql.gone"}));
        CHECK(press.Walks == 1);
    });
    // .qlorphan held nothing but the name of the missing type and goes whole. ql.named survives
    // because .qlnamed names it, while the leftovers are deleted along with their CurVer.
    CHECK(deleted == TPaths{".qlorphan", "ql.verbs\\CurVer", "ql.named\\CurVer", "ql.left1",
                            "ql.left1\\CurVer", "ql.left2", "ql.left2\\CurVer", "ql.left3",
                            "ql.left3\\CurVer"});
}

// A scan, and one press that repairs what it found of the named types.
struct TScanAndRepair {
    // The number of bugs found of ours.
    long Scan() {
        try {
            // Switching off and on again forces a new scan. If that throws over a key that may not
            // be read, the bugs found are still counted.
            List.SetActive(false);
            List.SetActive(true);
        } catch (const Exception&) { // the scan leaves out a key that may not be read
        }
        return std::ranges::count_if(List.Bugs(), [&](const TErroneousFileType& bug) { return IsOurs(bug); });
    }

    // Press lives as long as this object, so the walks of several calls add up in one counter.
    TPaths Repair(const TBrokenRegistry& registry) {
        return registry.DeletedBy([&] {
            for (const TErroneousFileType& bug : List.Bugs())
                if (IsOurs(bug))
                    CHECK_MESSAGE(Press.Repair(bug), bug.Message);
        });
    }

    bool IsOurs(const TErroneousFileType& bug) const { return Ours.contains(bug.KeyName); }

    // Has to stay the first member: the tests initialise the struct with just this set in braces.
    std::set<std::string> Ours;
    TFileTypeList List;
    TCountingRepair Press;
};

TEST_CASE("While an extension or a type may not be read, a bad CurVer loses only itself") {
    // ql.left is named by nothing that can be read and would normally be deleted whole. But the
    // locked key might be what names it, so as long as one key stays unread both types keep their
    // keys. In the first row this matters: .qlbadx does name ql.bad, and the walk cannot see it.
    const struct {
        const char* What;
        TKeys Keys;
        const char* Locked;
    } cases[] = {
        {"extension", {}, ".qlbadx"},
        {"type", {{"ql.other\\CurVer", "ql.left"}}, "ql.other"},
        {"CurVer", {{"ql.other\\CurVer", "ql.left"}}, "ql.other\\CurVer"},
    };
    for (const auto& test : cases) {
        INFO(std::string{test.What});
        TBrokenRegistry registry;
        registry.Add({{".qlbadx", "ql.bad"},
                      {"ql.bad", "Named by an extension"},
                      {"ql.bad\\CurVer", "ql.gone"},
                      {"ql.left\\CurVer", "ql.gone"}});
        registry.Add(test.Keys);
        registry.Watched.insert({"ql.bad", "ql.left"});
        // Locked after the keys are written and, being declared later, released before the
        // registry object goes.
        const TRestrictedKey locked{HKEY_CLASSES_ROOT, test.Locked, KEY_SET_VALUE};
        TScanAndRepair press{{"ql.bad", "ql.left"}};
        CHECK(press.Scan() == 2);
        CHECK(press.Repair(registry) == TPaths{"ql.bad\\CurVer", "ql.left\\CurVer"});
        CHECK(press.Press.Walks == 1);
        // Taking only the CurVer is enough, since a type without one is no bug. The second scan
        // proves it.
        CHECK(press.Scan() == 0);
    }
}

TEST_CASE("The walk counts the keys whose names the code page cannot spell, and keeps what they name") {
    // An unspellable name is not an unreadable key: the walk still has to learn what it points to.
    // QL.WIDE keeps ql.wide although the case differs, and ql.own is kept because a subkey with
    // such a name is still content.
    const struct {
        const char* What;
        std::wstring Key; // made below HKEY_CLASSES_ROOT
        std::wstring Value;
        std::string Named; // the type that it keeps in use
    } cases[] = {
        {"extension", L".\x436\x436", L"QL.WIDE", "ql.wide"},
        {"class key", L"ql\x416\\CurVer", L"ql.old", "ql.old"},
        {"subkey of the type itself", L"ql.own\\\x416", L"", "ql.own"},
    };
    for (const auto& test : cases) {
        INFO(std::string{test.What});
        TBrokenRegistry registry;
        registry.Add({{test.Named, "Named by a key of its own"},
                      {test.Named + "\\CurVer", "ql.gone"},
                      {"ql.left\\CurVer", "ql.gone"}});
        registry.Watched.insert({test.Named, "ql.left"});
        // The narrow strings of TBrokenRegistry cannot hold these names, so the key is made
        // separately and also has to be removed separately.
        AddWideKey(TRegistry{HKEY_CLASSES_ROOT}, test.Key, test.Value);
        const Finally remove{[&] {
            // The deeper key goes first, because Windows does not delete a key that has subkeys.
            // The second call takes the part before the first backslash; if there is none, it is
            // the same name again and finds nothing.
            RegDeleteKeyW(HKEY_CLASSES_ROOT, test.Key.c_str());
            RegDeleteKeyW(HKEY_CLASSES_ROOT, test.Key.substr(0, test.Key.find(L'\\')).c_str());
        }};
        TScanAndRepair press{{test.Named, "ql.left"}};
        CHECK(press.Scan() == 2);
        // ql.left goes whole here, unlike under a locked key: the walk was complete, so it is
        // certain that nothing names it.
        CHECK(press.Repair(registry) == TPaths{test.Named + "\\CurVer", "ql.left", "ql.left\\CurVer"});
        CHECK(press.Press.Walks == 1);
    }
}

TEST_CASE_FIXTURE(TBugsDialog, "Fix repairs the selected rows, which leave the list when the dialog closes") {
    Run([&](TfrmRegistryBugs& form) {
        CHECK(form.lvBugs.Focused());
        CHECK(!form.spbFix.Enabled());
        ClickRow(form, 1);
        CHECK(DeletedBy([&] { user::Click(form.spbFix); }) == TPaths{".qlb"});
        // The repaired row also loses its selection, which is why Fix is disabled right after.
        CHECK(State(form) == "-+- 1/3");
        CHECK(!form.spbFix.Enabled());

        // A repaired row cannot be selected again, so this click on Fix must not count it twice.
        ClickRow(form, 1);
        user::Click(form.spbFix);
        CHECK(State(form) == "-+- 1/3");
        // Even Esc ends the dialog with mrOk, and the repaired bug is gone from the list in the
        // next run.
        user::Press(VK_ESCAPE);
        CHECK(form.ModalResult == mrOk);
    });
    Run([&](TfrmRegistryBugs& form) {
        CHECK(State(form) == "-- 0/2");
        CHECK(form.lvBugs.Rows()[1].Caption == "Orphan .qlc");
        user::Click(form.spbFixAll);
        CHECK(State(form) == "++ 2/2");

        // With no bug left the click selects nothing, and the commands stay disabled. The boxes
        // are checked before F1, so the single one after it belongs to that key.
        ClickRow(form, 0);
        for (const TAction* action : {&form.actFix, &form.actFixAll, &form.actSelectAll, &form.actSelectNone,
                                      &form.actInvertSelected})
            CHECK(!action->Enabled);
        CHECK(Boxes.Take().empty());
        user::Press(VK_F1);
        CHECK(Boxes.TakeTexts().size() == 1);
    });
    CHECK(Bugs.empty());
}

TEST_CASE_FIXTURE(TBugsDialog,
                  "What the registry refuses, or nothing can repair, stays a bug and stops no other") {
    // Goes in as the second row, between a bug that the registry will refuse and two that can be
    // repaired. Both kinds of failure thus come before the successes.
    Bugs.insert(Bugs.begin() + 1, {bkBadValueType, ".qlb", "", "Bad value"});
    const TRestrictedKey locked{HKEY_CLASSES_ROOT, ".qla"};
    Run([&](TfrmRegistryBugs& form) {
        user::Press(VK_CONTROL, 'A');
        user::Click(form.spbFix);
        // The refused row stays selected and the one that nothing can repair does not. The last
        // two are repaired in spite of both.
        CHECK(State(form) == "[-]-++ 2/4");
    });
    // The unrepairable bug is named in a box of its own. The refusal leads to the general warning,
    // which comes once, after the rest.
    CHECK(Boxes.TakeTexts() == TStrings{"Unable to fix the problem:\r\nBad value", Warning});
    CHECK(ClassKeyExists(".qla"));
    CHECK(Bugs.size() == 2);
}

TEST_CASE_FIXTURE(TBugsDialog, "The selection commands work from the list's menu") {
    Run([&](TfrmRegistryBugs& form) {
        ClickRow(form, 0);
        // Selects the first two rows. Each command then starts from the state that the one before
        // left: inverting gives only the third row, then come all and none.
        user::Press(VK_SHIFT, VK_DOWN);
        for (const auto& [key, state] :
             {std::pair{"i", "--[-] 0/3"}, {"s", "[-][-][-] 0/3"}, {"n", "--- 0/3"}}) {
            CHECK(form.spbFix.Enabled());
            // Prepared before the click on the label, which opens the menu; the letter is the key
            // pressed in it.
            const auto choice = user::InMenu(key);
            user::Click(form.HoverLabel1);
            CHECK(State(form) == state);
        }
        CHECK(!form.spbFix.Enabled());
    });
}
