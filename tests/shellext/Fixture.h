// The registered extension, and a short way to write its settings file.
#pragma once

#include "base/Format.h"
#include "tests/support/Explorer.h"

#include <doctest.h>

#include <algorithm>

inline constexpr char FileKey[] = "Quillon.TestFile";
inline constexpr char BackgroundKey[] = "Directory\\Background";

// The section "Dynamic Items", from items such as "Caption=Edit|Parent=1". They get their numbers
// in turn, and FileKey unless they name a file type.
inline std::string Items(const TStrings& items, std::optional<int> count = {}) {
    std::string text = "[Dynamic Items]\r\n";
    int n = 0;
    for (std::string item : items) {
        ++n;
        if (item.find("FileType=") == item.npos)
            item += Format("|FileType=%s", FileKey);
        std::ranges::replace(item, '|', '\n');
        for (std::string& line : SplitLines(item))
            text += line.insert(line.find('='), std::to_string(n)) + "\r\n";
    }
    return text + Format("Count=%d\r\n", count.value_or(n));
}

inline std::string CustomDrawn(const std::string& keys) {
    return "[Custom-drawn Menu Properties]\n" + keys + '\n';
}

struct TExtensionFixture {
    TSettingsFile Settings{Items({"FileType=*", "Caption=", Format("FileType=%s", BackgroundKey)})};
    TRegisteredExtension Extension;
    TTempFolder Folder;

    std::string NewFile(const std::string& name) const {
        WriteWholeFile(Folder / name, "");
        return Folder / name;
    }
};
