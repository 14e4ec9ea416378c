// File names, and whole files.
#pragma once

#include "base/Handles.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// "C:\a\b.txt" has the path "C:\a\", the directory "C:\a" (but "C:\" for a root) and the name "b.txt".
std::string ExtractFilePath(std::string_view fileName);
std::string ExtractFileDir(std::string_view fileName);
std::string ExtractFileName(std::string_view fileName);
std::string IncludeTrailingBackslash(std::string path);

// The full path of a loaded module; null means the running program.
std::string ModuleFileName(HMODULE module = nullptr);
// As Windows gives it: without a trailing backslash, unless it is a root.
std::string WindowsDirectory();

// The path as a program of the ANSI code page can open it: the path itself where the code page spells it
// exactly, else its short form, each only when shorter than `limit`. Nothing when neither will do, or
// when the path holds a character that no file name does: whoever listed it in the code page left it.
std::optional<std::string> AnsiFileName(const std::wstring& path, size_t limit = std::string::npos);

// The names of a list of dropped files (a CF_HDROP handle), whole and unconverted; none when the memory
// holds no such list. Read directly: DragQueryFileA alters names, Windows 95 has no DragQueryFileW,
// and both walk the list from its start for every name.
std::vector<std::wstring> DroppedFileNames(HGLOBAL list);

// True for a file, not for a folder.
bool FileExists(const std::string& fileName);

// CreateFile, with an empty handle for a failure.
TKernelHandle OpenFileHandle(const std::string& fileName, DWORD access, DWORD sharing, DWORD disposition);
bool WriteAll(HANDLE file, std::string_view data);
std::optional<std::string> ReadAll(HANDLE file);

// Nothing when the file cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& fileName);
