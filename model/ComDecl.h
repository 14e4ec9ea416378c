// What the editor and the shell extension both go by: where the settings lie.
#pragma once

#include <string>

// A bare name, so the file lies in the Windows directory.
inline constexpr char SettingsFileName[] = "QL2001.ini";

inline constexpr char StaticItemsSection[] = "Static Items";
inline constexpr char DynamicItemsSection[] = "Dynamic Items";

// The full path of the running editor; the main window sets it.
inline std::string ProgramPath;
