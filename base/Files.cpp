#include "base/Files.h"

#include "base/Strings.h"

#include <shlobj.h>

namespace {

size_t NameOffset(std::string_view fileName) {
    return FindLastOf(fileName, "\\:") + 1;
}

bool EndsInBackslash(std::string_view path) {
    return !path.empty() && FindLastOf(path, "\\") == path.size() - 1;
}

// A path of any length is accepted behind one of these prefixes.
constexpr std::wstring_view LongPrefix = L"\\\\?\\";
constexpr std::wstring_view LongNetworkPrefix = L"\\\\?\\UNC\\";

std::wstring WithLongPrefix(const std::wstring& path) {
    return path.starts_with(L"\\\\") ? std::wstring{LongNetworkPrefix}.append(path, 2)
                                     : std::wstring{LongPrefix} + path;
}

std::wstring WithoutLongPrefix(const std::wstring& path) {
    if (path.starts_with(LongNetworkPrefix))
        return L"\\\\" + path.substr(LongNetworkPrefix.size());
    return path.starts_with(LongPrefix) ? path.substr(LongPrefix.size()) : path;
}

// Empty when there is none of a usable length, and always on Windows 95.
std::wstring ShortPath(const std::wstring& path) {
    wchar_t buffer[MAX_PATH + LongNetworkPrefix.size()];
    const DWORD length = GetShortPathNameW(WithLongPrefix(path).c_str(), buffer, std::size(buffer));
    return length < std::size(buffer) ? WithoutLongPrefix({buffer, length}) : L"";
}

// Each name ends in a zero, and an empty one ends the list.
std::vector<std::wstring> SplitNames(std::wstring_view list) {
    std::vector<std::wstring> names;
    for (size_t end; (end = list.find(L'\0')) != list.npos && end > 0; list.remove_prefix(end + 1))
        names.emplace_back(list.substr(0, end));
    return names;
}

} // namespace

std::optional<std::string> AnsiFileName(const std::wstring& path, size_t limit) {
    const std::wstring bare = WithoutLongPrefix(path);
    if (bare.find_first_of(L"\"*?") != bare.npos)
        return std::nullopt;
    const auto usable = [limit](const std::wstring& name) {
        auto ansi = ExactAnsi(name);
        return ansi && !ansi->empty() && ansi->size() < limit ? ansi : std::nullopt;
    };
    auto exact = usable(bare);
    return exact ? exact : usable(ShortPath(bare));
}

std::vector<std::wstring> DroppedFileNames(HGLOBAL list) {
    const auto* const drop = static_cast<const DROPFILES*>(GlobalLock(list));
    if (!drop)
        return {};
    const Finally unlock{[list] { GlobalUnlock(list); }};
    const size_t size = GlobalSize(list);
    if (size < sizeof(DROPFILES) || drop->pFiles > size)
        return {};

    const std::string_view names{reinterpret_cast<const char*>(drop) + drop->pFiles, size - drop->pFiles};
    if (drop->fWide)
        return SplitNames({reinterpret_cast<const wchar_t*>(names.data()), names.size() / sizeof(wchar_t)});
    return SplitNames(ToWide(names));
}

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
