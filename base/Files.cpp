#include "base/Files.h"

#include "base/Strings.h"

namespace {

size_t NameOffset(std::string_view fileName) {
    return FindLastOf(fileName, "\\:") + 1;
}

bool EndsInBackslash(std::string_view path) {
    return !path.empty() && FindLastOf(path, "\\") == path.size() - 1;
}

} // namespace

std::string ExtractFilePath(std::string_view fileName) {
    return std::string{fileName.substr(0, NameOffset(fileName))};
}

std::string ExtractFileDir(std::string_view fileName) {
    std::string path = ExtractFilePath(fileName);
    if (path.size() > 1 && EndsInBackslash(path) && !path.ends_with(":\\"))
        path.pop_back();
    return path;
}

std::string ExtractFileName(std::string_view fileName) {
    return std::string{fileName.substr(NameOffset(fileName))};
}

std::string IncludeTrailingBackslash(std::string path) {
    if (!EndsInBackslash(path))
        path += '\\';
    return path;
}

std::string ModuleFileName(HMODULE module) {
    char path[MAX_PATH + 1] = "";
    GetModuleFileNameA(module, path, MAX_PATH);
    return path;
}

std::string WindowsDirectory() {
    char path[MAX_PATH] = "";
    GetWindowsDirectoryA(path, sizeof path);
    return path;
}

bool FileExists(const std::string& fileName) {
    const DWORD attributes = GetFileAttributesA(fileName.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

TKernelHandle OpenFileHandle(const std::string& fileName, DWORD access, DWORD sharing, DWORD disposition) {
    const HANDLE file =
        CreateFileA(fileName.c_str(), access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    return TKernelHandle{file == INVALID_HANDLE_VALUE ? nullptr : file};
}

bool WriteAll(HANDLE file, std::string_view data) {
    DWORD written = 0;
    return WriteFile(file, data.data(), data.size(), &written, nullptr) && written == data.size();
}

std::optional<std::string> ReadAll(HANDLE file) {
    DWORD sizeHigh = 0;
    const DWORD size = GetFileSize(file, &sizeHigh);
    if (sizeHigh != 0 || size > std::string{}.max_size())
        return std::nullopt;

    std::string data(size, '\0');
    DWORD read = 0;
    if (!ReadFile(file, data.data(), size, &read, nullptr))
        return std::nullopt;
    data.resize(read);
    return data;
}

std::optional<std::string> ReadWholeFile(const std::string& fileName) {
    const auto file =
        OpenFileHandle(fileName, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
    return file ? ReadAll(file.get()) : std::nullopt;
}
