#include "model/Versions.h"

#include "base/Handles.h"
#include "base/Strings.h"
#include "base/VersionResource.h"

#include <shlwapi.h>

namespace {

int ExportedVersion(HMODULE library) {
    auto* const getVersion = FindExport<HRESULT CALLBACK(DLLVERSIONINFO*)>(library, "DllGetVersion");
    DLLVERSIONINFO info{.cbSize = sizeof info};
    const bool known = getVersion && SUCCEEDED(getVersion(&info));
    return known ? MakeVersion(info.dwMajorVersion, info.dwMinorVersion) : 0;
}

int ParseVersion(std::string_view text) {
    const size_t dot = text.find('.');
    if (dot == text.npos)
        return 0;
    const std::string_view rest = text.substr(dot + 1);
    return MakeVersion(StrToIntDef(text.substr(0, dot), 0), StrToIntDef(rest.substr(0, rest.find('.')), 0));
}

} // namespace

TFileVersionInfo GetVersionInfo(const std::string& fileName) {
    const TVersionResource resource{fileName};
    return {resource.HasTranslation(), resource.Text("FileVersion")};
}

int GetDllVersion(const std::string& fileName) {
    const TLibrary library{LoadLibraryA(fileName.c_str())};
    return library ? ExportedVersion(library.get()) : ParseVersion(GetVersionInfo(fileName).FileVersion);
}

int GetShellVersion() {
    static const int version = GetDllVersion("shell32.dll");
    return version;
}
