#include "tests/support/Sandbox.h"

#include "base/Format.h"
#include "model/ComDecl.h"

#include <algorithm>

namespace {

const TRegistry Classes{HKEY_CLASSES_ROOT};

void RemoveFolder(const std::string& path) {
    WIN32_FIND_DATAA entry;
    const HANDLE search = FindFirstFileA((path + '*').c_str(), &entry);
    for (bool more = search != INVALID_HANDLE_VALUE; more; more = FindNextFileA(search, &entry)) {
        const std::string name = entry.cFileName;
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            DeleteFileA((path + name).c_str());
        else if (name != "." && name != "..")
            RemoveFolder(path + name + '\\');
    }
    FindClose(search);
    RemoveDirectoryA(path.c_str());
}

} // namespace

std::string BuiltFile(const std::string& relativePath) {
    std::string folder = "Z:" BUILD_FOLDER "/"; // Wine's view of the host's files
    std::ranges::replace(folder, '/', '\\');
    return folder + relativePath;
}

void WriteWholeFile(const std::string& fileName, std::string_view content) {
    const auto file = OpenFileHandle(fileName, GENERIC_WRITE, 0, CREATE_ALWAYS);
    if (!file || !WriteAll(file.get(), content))
        throw Exception{"Cannot write " + fileName};
}

void CopyWholeFile(const std::string& from, const std::string& to) {
    if (!CopyFileA(from.c_str(), to.c_str(), FALSE))
        throw Exception{Format("Cannot copy %s to %s", from, to)};
}

TTempFolder::TTempFolder() {
    static int made = 0;
    FPath = Format("C:\\test%x_%d\\", GetCurrentProcessId(), ++made);
    if (!CreateDirectoryA(FPath.c_str(), nullptr))
        throw Exception{"Cannot create " + FPath};
}

TTempFolder::~TTempFolder() {
    RemoveFolder(FPath);
}

std::string TSettingsFile::Path() {
    return IncludeTrailingBackslash(WindowsDirectory()) + SettingsFileName;
}

TKernelHandle DenyWriting(const std::string& fileName) {
    return OpenFileHandle(fileName, GENERIC_READ, FILE_SHARE_READ, OPEN_ALWAYS);
}

TKernelHandle DenyReading(const std::string& fileName) {
    return OpenFileHandle(fileName, GENERIC_READ, 0, OPEN_EXISTING);
}

TClassKeys::~TClassKeys() {
    for (const std::string& path : FCreated)
        Classes.DeleteKey(path);
}

TRegistry TClassKeys::Add(const std::string& path, const std::string& value) {
    for (size_t end = 0; end != path.npos;) {
        end = path.find('\\', end + 1);
        if (!Classes.KeyExists(path.substr(0, end))) {
            FCreated.push_back(path.substr(0, end));
            break;
        }
    }
    TRegistry key = Classes.CreateKey(path);
    if (!value.empty())
        key.WriteString("", value);
    return key;
}

void AddWideKey(const TRegistry& parent, const std::wstring& path, const std::wstring& value) {
    if (RegSetValueW(parent.Handle(), path.c_str(), REG_SZ, value.c_str(), 0) != ERROR_SUCCESS)
        throw Exception{"Cannot create " + FromWide(path)};
}

void SetWideValue(const TRegistry& key, const std::wstring& name, const std::wstring& value) {
    const auto* data = reinterpret_cast<const BYTE*>(value.c_str());
    if (RegSetValueExW(key.Handle(), name.c_str(), 0, REG_SZ, data, (value.size() + 1) * sizeof(wchar_t)) !=
        ERROR_SUCCESS)
        throw Exception{"Cannot write " + FromWide(name)};
}

std::optional<std::wstring> WideValue(HKEY root, const std::wstring& path, const std::wstring& name) {
    wchar_t data[1024];
    DWORD size = sizeof data;
    if (RegGetValueW(root, path.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, data, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return data;
}

bool ClassKeyExists(const std::string& path) {
    return Classes.KeyExists(path);
}

std::string ClassKeyValue(const std::string& path, const std::string& name) {
    return TRegistry{HKEY_CLASSES_ROOT, KEY_READ}.OpenKey(path).ReadString(name);
}

TRestrictedKey::TRestrictedKey(HKEY root, const std::string& path, REGSAM allowed)
    : FKey{TRegistry{root}.OpenKey(path)} {
    if (!FKey)
        throw Exception{"Cannot open " + path};
    Allow(allowed);
}

TRestrictedKey::~TRestrictedKey() {
    Allow(KEY_ALL_ACCESS);
}

void TRestrictedKey::Allow(REGSAM access) const {
    SID everyone{SID_REVISION, 1, {SECURITY_WORLD_SID_AUTHORITY}, {SECURITY_WORLD_RID}};
    alignas(ACL) char buffer[64];
    auto* list = reinterpret_cast<ACL*>(buffer);
    InitializeAcl(list, sizeof buffer, ACL_REVISION);
    AddAccessAllowedAce(list, ACL_REVISION, access, &everyone);

    SECURITY_DESCRIPTOR descriptor;
    InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
    SetSecurityDescriptorDacl(&descriptor, TRUE, list, FALSE);
    RegSetKeySecurity(FKey.Handle(), DACL_SECURITY_INFORMATION, &descriptor);
}
