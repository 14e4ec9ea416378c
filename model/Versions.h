// The versions of DLLs, as one number: 4.71 is 0x00040047, and 0 means unknown.
#pragma once

#include <string>

constexpr int MakeVersion(unsigned major, unsigned minor) {
    return static_cast<int>(major << 16 | (minor & 0xFFFF));
}

struct TFileVersionInfo {
    bool Valid = false;
    std::string FileVersion;
};

TFileVersionInfo GetVersionInfo(const std::string& fileName);

// What the DLL's DllGetVersion says; only one that cannot be loaded is judged by its version resource.
int GetDllVersion(const std::string& fileName);

// Of shell32.dll; asked for once.
int GetShellVersion();
