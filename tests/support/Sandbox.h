// Real files and registry keys that a test makes, and that go away with it.
#pragma once

#include "base/Files.h"
#include "base/Registry.h"

// A file of the build folder, such as "dist\\Quillon.exe".
std::string BuiltFile(const std::string& relativePath);

// Both raise on a failure.
void WriteWholeFile(const std::string& fileName, std::string_view content);
void CopyWholeFile(const std::string& from, const std::string& to);

// A new, empty folder. Its path ends in a backslash.
class TTempFolder : NonCopyable {
public:
    TTempFolder();
    ~TTempFolder();

    const std::string& Path() const { return FPath; }
    std::string operator/(const std::string& name) const { return FPath + name; }

private:
    std::string FPath;
};

// The settings file in the Windows directory.
class TSettingsFile : NonCopyable {
public:
    explicit TSettingsFile(std::string_view content = {}) { Write(content); }
    ~TSettingsFile() { DeleteFileA(Path().c_str()); }

    static std::string Path();
    void Write(std::string_view content) const { WriteWholeFile(Path(), content); }
    std::string Text() const { return ReadWholeFile(Path()).value_or(""); }
};

// Keeps everybody from writing to a file. (The read-only attribute does not stop root.)
[[nodiscard]] TKernelHandle DenyWriting(const std::string& fileName);
// Nor may anybody read it.
[[nodiscard]] TKernelHandle DenyReading(const std::string& fileName);

// Keys below HKEY_CLASSES_ROOT. Those that did not exist before are deleted again.
class TClassKeys : NonCopyable {
public:
    ~TClassKeys();

    // Creates the key, and gives it a default value unless that is empty.
    TRegistry Add(const std::string& path, const std::string& value = {});

private:
    TStrings FCreated;
};

// For names and values that the ANSI code page cannot spell. An empty `path` means `parent` itself.
void AddWideKey(const TRegistry& parent, const std::wstring& path, const std::wstring& value = {});
void SetWideValue(const TRegistry& key, const std::wstring& name, const std::wstring& value);
// Nothing for a missing value.
std::optional<std::wstring> WideValue(HKEY root, const std::wstring& path, const std::wstring& name = {});

bool ClassKeyExists(const std::string& path);
std::string ClassKeyValue(const std::string& path, const std::string& name = {});

// Leaves everybody only `allowed` access to an existing key.
class [[nodiscard]] TRestrictedKey : NonCopyable {
public:
    TRestrictedKey(HKEY root, const std::string& path, REGSAM allowed = KEY_READ);
    ~TRestrictedKey();

private:
    void Allow(REGSAM access) const;

    TRegistry FKey;
};
