/*
 * Checks how the custom-drawn menu settings are read from an ini file, written back and announced
 * to observers. The info object loads on construction, Set changes one field through a member
 * pointer, and Save writes all keys. A settings file object has to exist first and outlive the
 * reading, as the info object is given only a file name.
 */
#include "model/CustDraw.h"
#include "model/ComDecl.h"
#include "tests/support/Sandbox.h"

#include <doctest.h>

namespace {

using S = TCustomDrawnSettings;

const std::string Header = "[Custom-drawn Menu Properties]\r\n";

// The settings are returned by value, so they outlast both the file and the info object.
S Loaded(const std::string& keys) {
    const TSettingsFile file{Header + keys};
    return TCustomDrawnMenuInfo{SettingsFileName}.Settings();
}

} // namespace

TEST_CASE("custom-drawn settings: any text reads as a value") {
    // The word true counts in any case; 1, yes and an empty value read as false, even where the
    // default is true.
    CHECK(Loaded("Enabled=TRUE\nFirstLevelDefault=1\nBackgroundFix=\nFrameAll=yes") ==
          S{.Enabled = true, .FirstLevelDefault = false, .BackgroundFix = false});
    // Text that is no number gives the default, but a negative size is kept as it stands.
    CHECK(Loaded("TextIndent=wide\nTextFontSize=-3\nFrameStyle=259") ==
          S{.TextFontSize = -3, .FrameStyle = frBordered});
    // A dollar sign marks hexadecimal, so $ff and 255 are the same colour.
    CHECK(Loaded(
              "NormalTextColor=$ff\nSelectedTextColor=255\nNormalBackColor=red\nFrameLightColor=$FF000007") ==
          S{.NormalTextColor = 255, .SelectedTextColor = 255, .FrameLightColor = 0xFF000007});
}

TEST_CASE("custom-drawn settings: all keys are saved and read back, and the rest of the file stays") {
    const TSettingsFile file{"[Other]\r\na=1\r\n" + Header + "Mine=1\r\n"};
    TCustomDrawnMenuInfo info{SettingsFileName};
    CHECK(!info.Modified());
    info.Set(&S::TextFontFace, "Arial");
    info.Set(&S::FrameStyle, frLowered);
    // The fields get 0, 10, 20 and so on up to 60, saved as $0, $A, $14 up to $3C. As the values
    // differ, a mix-up of two keys would show.
    COLORREF color = 0;
    for (const auto setting :
         {&S::NormalTextColor, &S::SelectedTextColor, &S::NormalBackColor, &S::SelectedBackColor,
          &S::NormalIconBackColor, &S::SelectedIconBackColor, &S::FrameLightColor})
        info.Set(setting, std::exchange(color, color + 10));
    info.Set(&S::FrameShadowColor, 0xFF000007);
    {
        const auto locked = DenyWriting(file.Path());
        CHECK_THROWS_AS(info.Save(), Exception);
        // A failed save must leave the flag set, or the changes would pass for stored.
        CHECK(info.Modified());
    }
    info.Save();
    CHECK(!info.Modified());
    CHECK(file.Text() ==
          "[Other]\r\na=1\r\n" + Header +
              JoinLines({"Enabled=False", "FirstLevelDefault=True", "BackgroundFix=True", "TextIndent=20",
                         "TextFontFace=Arial", "TextFontSize=0", "NormalTextColor=$0", "SelectedTextColor=$A",
                         "NormalBackColor=$14", "SelectedBackColor=$1E", "NormalIconBackColor=$28",
                         "SelectedIconBackColor=$32", "FrameStyle=2", "FrameLightColor=$3C",
                         "FrameShadowColor=$FF000007", "FrameBorderColor=$20000000", "FrameAll=False",
                         "Mine=1"}));
    CHECK(TCustomDrawnMenuInfo{SettingsFileName}.Settings() == info.Settings());
}

TEST_CASE("custom-drawn settings: who is told of a change") {
    const TSettingsFile file;
    TCustomDrawnMenuInfo info{SettingsFileName};
    std::string events;
    info.OnChange = [&] { events += "change "; };
    info.OnModified = [&] { events += info.Modified() ? "modified " : "clean "; };

    // 20 is the default already, so setting it tells nobody.
    info.Set(&S::TextIndent, 20);
    info.SetModified(false);
    CHECK(std::exchange(events, {}) == "clean ");

    info.Set(&S::TextIndent, 30);
    CHECK(std::exchange(events, {}) == "modified change ");

    info.BeginUpdate();
    // Inside an update the flag is still announced, but the change is not, nor does EndUpdate make
    // up for it.
    info.Set(&S::Enabled, true);
    info.EndUpdate();
    CHECK(std::exchange(events, {}) == "modified ");

    info.Load();
    // Loading discards both edits; it gives a single change notice and reports the clean state
    // last.
    CHECK(events == "modified modified modified change clean ");
    CHECK(info.Settings() == S{});
}
