// Finding the icons that files and file types name.
#pragma once

#include "base/Handles.h"
#include "model/FileTypes.h"

inline constexpr char UnknownFileIcon[] = "shell32.dll,0";

// Raises when the file has no icon at that index. A small icon may stand in for a large one.
TIcon ExtractFileIcon(const std::string& fileName, int index, bool small);

// The icon that a type's IconLocation, or a text like it, names; empty when it cannot be had.
// A file that does not exist is recorded against the type.
TIcon LoadIconFromLocation(const TFileType& type, const std::string& location, bool preferSmall,
                           TBugList& bugs);

// Whether loading from that location would record a bug.
bool IsIconFileMissing(const std::string& location);

// The location of the icon that a class's server key names. Its value is the command line that
// starts the server, such as "\"C:\\app.exe\" /Automation", and the icon is that of the file it
// starts. A value that names no existing file is read as any other location.
std::string ServerIconLocation(const std::string& commandLine);

// As far as the running Windows knows environment variables in icon locations.
std::string ExpandEnvVars(const std::string& path);
// What Windows 95 knows: a leading %SystemRoot% or %WinDir%.
std::string ExpandWindowsDirectory(const std::string& path);
