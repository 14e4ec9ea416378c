// TCustomDrawnMenuInfo: how the shell extension draws its menu items, as kept in the settings file.
//
//     if (info.Settings().Enabled)
//         info.Set(&TCustomDrawnSettings::TextIndent, 24);
#pragma once

#include "base/Event.h"
#include "base/IniSection.h"

#include <windows.h>

#include <string>
#include <string_view>
#include <type_traits>

// A stored colour is an RGB value, a system colour's index under the high byte $FF, or this one:
// the system's own colour for the element.
inline constexpr COLORREF DefaultMenuColor = 0x20000000;

enum TMenuFrameStyle : BYTE { frNone, frRaised, frLowered, frBordered };

// The initial values also stand in for keys that are missing or hold no number.
struct TCustomDrawnSettings {
    bool Enabled = false;
    bool FirstLevelDefault = true; // the system draws the first menu level
    bool BackgroundFix = true;     // the system draws the submenu entries of a folder's background
    int TextIndent = 20;
    std::string TextFontFace; // empty: the stock font, whatever the size
    int TextFontSize = 0;     // in points
    COLORREF NormalTextColor = DefaultMenuColor;
    COLORREF SelectedTextColor = DefaultMenuColor;
    COLORREF NormalBackColor = DefaultMenuColor;
    COLORREF SelectedBackColor = DefaultMenuColor;
    COLORREF NormalIconBackColor = DefaultMenuColor;
    COLORREF SelectedIconBackColor = DefaultMenuColor;

    // Kept in the file, but no frame is drawn.
    TMenuFrameStyle FrameStyle = frNone;
    COLORREF FrameLightColor = DefaultMenuColor;
    COLORREF FrameShadowColor = DefaultMenuColor;
    COLORREF FrameBorderColor = DefaultMenuColor;
    bool FrameAll = false;

    bool operator==(const TCustomDrawnSettings&) const = default;
};

class TCustomDrawnMenuInfo {
public:
    TNotifyEvent OnChange;   // the settings changed outside an update
    TNotifyEvent OnModified; // Modified was set, be it to the value that it had

    // Both load at once. The first raises when the file is there but cannot be read; the second is
    // for a file that has just been read.
    explicit TCustomDrawnMenuInfo(const std::string& fileName);
    TCustomDrawnMenuInfo(std::string fileName, TIniContent content);

    const TCustomDrawnSettings& Settings() const { return FSettings; }

    // The setter of every setting. A value that it has already changes nothing.
    template <class T>
    void Set(T TCustomDrawnSettings::*setting, std::type_identity_t<T> value) {
        if (FSettings.*setting == value)
            return;
        FSettings.*setting = std::move(value);
        Changed();
    }

    bool Modified() const { return FModified; }
    void SetModified(bool value);

    // Changes in between fire no OnChange, not even at the end.
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate() { --FUpdateCount; }

    void Load();
    // Raises when the file cannot be written; Modified then stays as it is.
    void Save();

private:
    void Changed();
    void ReadSettings(TIniContent content);

    std::string FFileName;
    TCustomDrawnSettings FSettings;
    bool FModified = false;
    int FUpdateCount = 0;
};

// Only the word "True", in any case, is true.
bool IniTextToBool(std::string_view text);

// A stored colour as one to draw with; `fallback` takes the place of DefaultMenuColor.
COLORREF SysColorToRGB(COLORREF color);
COLORREF ResolveMenuColor(COLORREF color, COLORREF fallback);
