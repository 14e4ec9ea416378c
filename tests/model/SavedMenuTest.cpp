// The editor's model and the built shell extension meet only in the settings file.
#include "model/ComDecl.h"
#include "tests/model/Menus.h"
#include "tests/support/Explorer.h"
#include "tests/support/Reporter.h"

TEST_CASE_FIXTURE(TDynamicFixture,
                  "What the dynamic menu saves is what the built extension shows and starts") {
    TReporter reporter;
    TClassKeys keys;
    keys.Add(One.Key);
    const TSettingsFile settings;

    Add(Category(All), "Everywhere");
    TDynamicSubMenu& tools = AddSubmenu(Category(One), "&Tools");
    TDynamicMenuItem& plain = Add(tools, "Default");
    plain.SetApplication(reporter.Path());
    // The line break ends up as one blank in the help text, "Two lines".
    plain.SetHint("Two\r\nlines");
    plain.SetIconFile("shell32.dll");
    plain.SetIconIndex(3);
    Add(tools, "").SetIsSeparator(true);
    TDynamicMenuItem& quoted = Add(AddSubmenu(tools, "More"), "\"Quoted\"");
    quoted.SetApplication(reporter.Path());
    // %1 becomes the file's path, which holds a blank and must still arrive as one argument
    // between "a b" and "c d".
    quoted.SetParameters("\"a b\" %1 \"c d\"");
    // Saved, but absent from the outline expected below.
    Add(Category(One), "Inactive").SetChecked(false);
    Add(Category(One), " Last ");

    const std::string file = Folder / "my file.txt";
    WriteWholeFile(file, "");
    const TIniFile ini{SettingsFileName};
    // The first pass saves the menu as built here, the second saves what LoadFromIni has read back
    // at the end of the first, so a property lost on the way would fail the same checks.
    for (const char* session : {"as edited", "as loaded again"}) {
        INFO(std::string{session});
        Subject.SaveToIni(ini, DynamicItemsSection);
        // Made after the save and gone at the end of the pass, so each pass has its own.
        const TRegisteredExtension extension;
        CHECK(TRightClick{"*", Files({file})}.Outline() == "Everywhere");

        const TRightClick click{One.Key, Files({file})};
        CHECK(click.Outline() == "&Tools(Default, -, More(\"Quoted\")),  Last ");
        CHECK(click.HelpText(click["Default"]) == "Two lines");
        CHECK(click["Default"].Icon);
        CHECK_FALSE(click["More"].Icon);

        REQUIRE(click.Choose(click["Default"]) == S_OK);
        CHECK(reporter.Take().Arguments == TStrings{file});
        REQUIRE(click.Choose(click["\"Quoted\""]) == S_OK);
        CHECK(reporter.Take().Arguments == TStrings{"a b", file, "c d"});
        Subject.LoadFromIni(ini, DynamicItemsSection);
    }
}
