// What the editor and the shell extension both go by: where the settings lie.
#pragma once

#include "base/Files.h"

// A bare name, so the file lies in the Windows directory.
inline constexpr char SettingsFileName[] = "QL2001.ini";

inline constexpr char StaticItemsSection[] = "Static Items";
inline constexpr char DynamicItemsSection[] = "Dynamic Items";

// How many levels a menu may have, its file-type categories counted as one. The editor moves an item
// that would lie deeper to the top level of its category, with what it holds, and so does the
// extension, so that Explorer shows what the editor does.
inline constexpr int MaxMenuDepth = 128;

// The full path of the running editor; the main window sets it.
inline std::string ProgramPath;

// Where the editor lists what it had to repair while loading the menus.
inline std::string LoadLogFileName() {
    return ExtractFilePath(ProgramPath) + "log.txt";
}
