#include "base/Registry.h"

#include "base/Format.h"

#include <algorithm>

namespace {

const char* Relative(const std::string& path) {
    return path.c_str() + path.starts_with('\\');
}

bool NamesASubkey(std::string_view path) {
    for (;;) {
        const size_t end = FindFirstOf(path, "\\");
        if (path.empty() || end == 0)
            return false;
        if (end == path.npos)
            return true;
        path.remove_prefix(end + 1);
    }
}

// Opening such a key opens its target, which may lie anywhere.
bool IsSymbolicLink(HKEY parent, const char* path) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(parent, path, REG_OPTION_OPEN_LINK, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return false;
    const TOwnedHandle<HKEY, RegCloseKey> owned{key};
    DWORD type = REG_NONE;
    RegQueryValueExA(key, "SymbolicLinkValue", nullptr, &type, nullptr, nullptr);
    return type == REG_LINK;
}

} // namespace

TRegistry TRegistry::Adopt(LONG result, HKEY key) const {
    TRegistry adopted{result == ERROR_SUCCESS ? key : nullptr, FAccess};
    // Windows 95 answers an empty path with the very handle that it was given.
    if (adopted.FKey != FKey)
        adopted.FOwned.reset(adopted.FKey);
    return adopted;
}

TRegistry TRegistry::OpenKey(const std::string& path) const {
    HKEY key = nullptr;
    const LONG result = RegOpenKeyExA(FKey, Relative(path), 0, FAccess, &key);
    return Adopt(result, key);
}

TRegistry TRegistry::CreateKey(const std::string& path) const {
    HKEY key = nullptr;
    const LONG result = RegCreateKeyExA(FKey, Relative(path), 0, nullptr, REG_OPTION_NON_VOLATILE, FAccess,
                                        nullptr, &key, nullptr);
    return Adopt(result, key);
}

bool TRegistry::KeyExists(const std::string& path) const {
    HKEY key = nullptr;
    const LONG result = RegOpenKeyExA(FKey, Relative(path), 0, KEY_QUERY_VALUE, &key);
    return Adopt(result, key) || result == ERROR_ACCESS_DENIED;
}

bool TRegistry::DeleteKey(const std::string& path) const {
    if (!FKey || !NamesASubkey(Relative(path)) || IsSymbolicLink(FKey, Relative(path)))
        return false;

    // Windows NT deletes only keys without subkeys.
    if (const TRegistry key = TRegistry{FKey, KEY_READ | KEY_WRITE | DELETE}.OpenKey(path)) {
        for (const std::string& name : key.KeyNames())
            if (!key.DeleteKey(name))
                return false;
        RegDeleteKeyA(FKey, Relative(path));
    }
    return !KeyExists(path);
}

bool TRegistry::DeleteKeyIfEmpty(const std::string& path) const {
    const TRegistry key = TRegistry{FKey, KEY_READ}.OpenKey(path);
    DWORD subkeys = 0;
    DWORD values = 0;
    DWORD longestName = 0;
    DWORD longestData = 0;
    if (RegQueryInfoKeyA(key.FKey, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values,
                         &longestName, &longestData, nullptr, nullptr) != ERROR_SUCCESS)
        return false;

    // Windows 95 gives every key an empty default value.
    const bool holdsValues = values > 1 || (values == 1 && (longestName > 0 || longestData > sizeof(WCHAR)));
    return subkeys == 0 && !holdsValues && DeleteKey(path);
}

TStrings TRegistry::KeyNames() const {
    TStrings names;
    for (DWORD index = 0;; ++index) {
        char name[1024];
        DWORD length = sizeof name;
        if (RegEnumKeyExA(FKey, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            return names;
        names.emplace_back(name);
    }
}

std::string TRegistry::ReadString(const std::string& name) const {
    if (!FKey)
        return {};

    std::string data(MAX_PATH, '\0');
    for (;;) {
        DWORD type = REG_NONE;
        DWORD size = data.size();
        const LONG result =
            RegQueryValueExA(FKey, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
        if (result == ERROR_FILE_NOT_FOUND)
            return {};
        if (result == ERROR_MORE_DATA) {
            data.resize(std::max<size_t>(size, data.size() * 2));
            continue;
        }
        if (result != ERROR_SUCCESS)
            throw ERegistryException{Format("Failed to get data for '%s'", name)};
        if (type != REG_SZ && type != REG_EXPAND_SZ)
            throw ERegistryException{Format("Invalid data type for '%s'", name)};

        // The stored data may lack its terminator, or go on behind it.
        const std::string_view stored{data.data(), size};
        return std::string{stored.substr(0, stored.find('\0'))};
    }
}

void TRegistry::WriteString(const std::string& name, const std::string& value) const {
    const auto* data = reinterpret_cast<const BYTE*>(value.c_str());
    if (RegSetValueExA(FKey, name.c_str(), 0, REG_SZ, data, value.size() + 1) != ERROR_SUCCESS)
        throw ERegistryException{Format("Failed to set data for '%s'", name)};
}

bool TRegistry::DeleteValue(const std::string& name) const {
    return RegDeleteValueA(FKey, name.c_str()) == ERROR_SUCCESS;
}
