// The two shipped files, as files: what they need of Windows, and that they start.
#include "base/VersionResource.h"
#include "tests/support/Processes.h"
#include "tests/support/Sandbox.h"

#include <doctest.h>

#include <algorithm>
#include <set>

namespace {

const std::string Editor = BuiltFile("dist\\Quillon.exe");
const std::string Extension = BuiltFile("dist\\QLShlExt.dll");

class TPortableExecutable {
public:
    explicit TPortableExecutable(const std::string& fileName)
        : FImage{LoadLibraryExA(fileName.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES)} {
        REQUIRE(FImage);
    }

    const IMAGE_NT_HEADERS& Headers() const {
        return *At<IMAGE_NT_HEADERS>(At<IMAGE_DOS_HEADER>(0)->e_lfanew);
    }

    TStrings ImportedLibraries() const {
        TStrings names;
        for (auto* entry = Directory<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT); entry->Name;
             ++entry)
            names.push_back(AnsiLowerCase(At<char>(entry->Name)));
        return names;
    }

    TStrings ImportedFunctions() const {
        TStrings names;
        for (auto* entry = Directory<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT); entry->Name;
             ++entry)
            for (auto* thunk = At<DWORD>(entry->OriginalFirstThunk); *thunk; ++thunk)
                if (!IMAGE_SNAP_BY_ORDINAL32(*thunk))
                    names.push_back(At<char>(*thunk + offsetof(IMAGE_IMPORT_BY_NAME, Name)));
        return names;
    }

    TStrings Exports() const {
        const auto* table = Directory<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
        TStrings names(table->NumberOfFunctions);
        for (DWORD i = 0; i < table->NumberOfNames; ++i)
            names[i] = At<char>(At<DWORD>(table->AddressOfNames)[i]);
        return names;
    }

private:
    template <class T>
    const T* At(DWORD offset) const {
        return reinterpret_cast<const T*>(reinterpret_cast<const char*>(FImage.get()) + offset);
    }

    template <class T>
    const T* Directory(int index) const {
        return At<T>(Headers().OptionalHeader.DataDirectory[index].VirtualAddress);
    }

    TLibrary FImage;
};

} // namespace

TEST_CASE("both files are small, stripped, versioned, and need only Windows' own libraries") {
    const std::set<std::string> allowed{"kernel32.dll", "user32.dll",  "gdi32.dll",    "advapi32.dll",
                                        "shell32.dll",  "ole32.dll",   "oleaut32.dll", "comctl32.dll",
                                        "comdlg32.dll", "version.dll", "msvcrt.dll"};
    for (const auto& [file, kibibytes] : {std::pair{Editor, 1536u}, std::pair{Extension, 400u}}) {
        INFO(file);
        const TPortableExecutable image{file};
        CHECK(image.Headers().FileHeader.Machine == IMAGE_FILE_MACHINE_I386);
        CHECK(image.Headers().FileHeader.NumberOfSymbols == 0);
        CHECK(image.Headers().OptionalHeader.MajorSubsystemVersion == 4);
        CHECK(ReadWholeFile(file)->size() <= kibibytes * 1024);
        CHECK(TVersionResource{file}.Text("FileVersion") == "2.0.4.72");
        for (const std::string& library : image.ImportedLibraries())
            CHECK_MESSAGE(allowed.contains(library), library);
    }
}

TEST_CASE("neither file comes to rely on a Unicode function, which fails on Windows 95, 98 and Me") {
    // The compiler's runtime brings the first three; the others are not called there, or may fail.
    const std::set<std::string> known{"CreateSemaphoreW",  "GetModuleHandleW", "LoadLibraryW",
                                      "GetShortPathNameW", "RegCreateKeyExW",  "RegDeleteKeyW",
                                      "RegEnumKeyExW",     "RegEnumValueW",    "RegOpenKeyExW",
                                      "RegQueryValueExW",  "RegSetValueExW",   "CharUpperBuffW"};
    for (const std::string& file : {Editor, Extension}) {
        const TStrings functions = TPortableExecutable{file}.ImportedFunctions();
        REQUIRE(std::ranges::count(functions, "RegOpenKeyExA") == 1);
        for (const std::string& function : functions)
            if (function.ends_with('W'))
                CHECK_MESSAGE(known.contains(function), file, ": ", function);
    }
}

TEST_CASE("the extension exports exactly the four COM functions, and loads") {
    CHECK(TPortableExecutable{Extension}.Exports() ==
          TStrings{"DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer", "DllUnregisterServer"});

    const TLibrary library{LoadLibraryA(Extension.c_str())};
    REQUIRE(library);
    CHECK(FindExport<HRESULT WINAPI()>(library.get(), "DllCanUnloadNow")() == S_OK);
}

TEST_CASE("the editor opens its window and ends when that is closed") {
    const TProcess editor{'"' + Editor + '"'};
    const HWND window = editor.WaitForWindow("Quillon 2001");
    REQUIRE(window);
    PostMessageA(window, WM_CLOSE, 0, 0);
    CHECK(editor.WaitForExit() == 0u);
}
