// The editor's only contact with the shell extension's code: switching it on and off.
#pragma once

#include <string>

// The extension in the editor's own folder.
std::string ShellExtFileName();

// Loads the library and calls its registration export; raises on any failure.
void CallServerRegistration(const std::string& fileName, bool unregister);

// Whether the extension's class key opens with full access.
bool IsShellExtRegistered();
