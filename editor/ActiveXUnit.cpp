#include "editor/ActiveXUnit.h"

#include "base/Files.h"
#include "base/Format.h"
#include "base/Registry.h"
#include "model/CLSID.h"
#include "model/ComDecl.h"
#include "resources/StringIds.h"

std::string ShellExtFileName() {
    return ExtractFilePath(ProgramPath) + "QLShlExt.DLL";
}

void CallServerRegistration(const std::string& fileName, bool unregister) {
    const TLibrary library{LoadLibraryA(fileName.c_str())};
    if (!library)
        throw Exception{Format(LoadStr(IDS_LIBRARY_NOT_LOADED), fileName)};

    const char* const name = unregister ? "DllUnregisterServer" : "DllRegisterServer";
    auto* const call = FindExport<HRESULT WINAPI()>(library.get(), name);
    if (!call)
        throw Exception{Format(LoadStr(IDS_EXPORT_NOT_FOUND), name, fileName)};
    if (call() != S_OK)
        throw Exception{Format(LoadStr(IDS_EXPORT_FAILED), name, fileName)};
}

bool IsShellExtRegistered() {
    return static_cast<bool>(TRegistry{HKEY_CLASSES_ROOT}.OpenKey(ClassIdKey()));
}
