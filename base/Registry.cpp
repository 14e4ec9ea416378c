#include "base/Registry.h"

#include "base/Format.h"
#include "base/Platform.h"

#include <algorithm>
#include <variant>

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

using TKeyHandle = TOwnedHandle<HKEY, RegCloseKey>;

// Windows NT keeps its names and texts in UTF-16, for which Windows 95 has no functions.
template <class Char>
constexpr auto ForChar(auto ansi, auto wide) {
    if constexpr (std::same_as<Char, char>)
        return ansi;
    else
        return wide;
}

template <class Char>
LONG Open(HKEY parent, const std::basic_string<Char>& path, DWORD options, REGSAM access, TKeyHandle& key) {
    HKEY opened = nullptr;
    const LONG result =
        ForChar<Char>(RegOpenKeyExA, RegOpenKeyExW)(parent, path.c_str(), options, access, &opened);
    key.reset(result == ERROR_SUCCESS ? opened : nullptr);
    return result;
}

template <class Char>
std::vector<std::basic_string<Char>> SubkeyNames(HKEY key) {
    std::vector<std::basic_string<Char>> names;
    for (DWORD index = 0;; ++index) {
        Char name[1024];
        DWORD length = std::size(name);
        if (ForChar<Char>(RegEnumKeyExA, RegEnumKeyExW)(key, index, name, &length, nullptr, nullptr, nullptr,
                                                        nullptr) != ERROR_SUCCESS)
            return names;
        // No path reaches a key with a zero in its name.
        if (length > 0 && std::char_traits<Char>::length(name) >= length)
            names.emplace_back(name);
    }
}

template <class Char>
std::basic_string<Char> QueryString(HKEY key, const std::string& name, const Char* nativeName) {
    std::basic_string<Char> data(MAX_PATH, Char{});
    for (;;) {
        DWORD type = REG_NONE;
        DWORD size = data.size() * sizeof(Char);
        const LONG result = ForChar<Char>(RegQueryValueExA, RegQueryValueExW)(
            key, nativeName, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
        if (result == ERROR_FILE_NOT_FOUND)
            return {};
        if (result == ERROR_MORE_DATA) {
            data.resize(std::max<size_t>(size / sizeof(Char), data.size() * 2));
            continue;
        }
        if (result != ERROR_SUCCESS)
            throw ERegistryException{Format("Failed to get data for '%s'", name)};
        if (type != REG_SZ && type != REG_EXPAND_SZ)
            throw ERegistryException{Format("Invalid data type for '%s'", name)};

        // The stored data may lack its terminator, or go on behind it.
        data.resize(size / sizeof(Char));
        return data.c_str();
    }
}

// Opening such a key opens its target, which may lie anywhere.
template <class Char>
bool IsSymbolicLink(HKEY parent, const std::basic_string<Char>& path) {
    TKeyHandle key;
    DWORD type = REG_NONE;
    if (Open(parent, path, REG_OPTION_OPEN_LINK, KEY_QUERY_VALUE, key) == ERROR_SUCCESS)
        RegQueryValueExA(key.get(), "SymbolicLinkValue", nullptr, &type, nullptr, nullptr);
    return type == REG_LINK;
}

// Windows NT deletes only keys without subkeys. Stops at the first key that stays.
template <class Char>
bool DeleteBranch(HKEY parent, const std::basic_string<Char>& path) {
    if (IsSymbolicLink(parent, path))
        return false;
    TKeyHandle key;
    if (const LONG result = Open(parent, path, 0, KEY_READ | KEY_WRITE | DELETE, key); !key)
        return result == ERROR_FILE_NOT_FOUND;
    for (const auto& name : SubkeyNames<Char>(key.get()))
        if (!DeleteBranch(key.get(), name))
            return false;
    return ForChar<Char>(RegDeleteKeyA, RegDeleteKeyW)(parent, path.c_str()) == ERROR_SUCCESS;
}

template <class Char>
struct TKeyTree {
    using TName = std::basic_string<Char>;

    struct TValue {
        TName Name;
        DWORD Type;
        std::string Data;

        auto operator<=>(const TValue&) const = default;
    };

    // Values in any order: one that is written over an older one may keep the older one's place.
    bool operator==(const TKeyTree& other) const {
        auto values = Values;
        auto others = other.Values;
        std::ranges::sort(values);
        std::ranges::sort(others);
        return values == others && Subkeys == other.Subkeys;
    }

    std::vector<TValue> Values;
    std::vector<std::pair<TName, TKeyTree>> Subkeys;
};

template <class Char>
TKeyTree<Char> ReadTree(HKEY key) {
    TKeyTree<Char> tree;
    DWORD longestName = 0;
    DWORD longestData = 0;
    // Only a first guess at the sizes: a longer one comes back as ERROR_MORE_DATA.
    RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &longestName,
                     &longestData, nullptr, nullptr);
    std::basic_string<Char> name(longestName + 1, Char{});
    std::string data(longestData + 1, '\0');
    for (DWORD index = 0;;) {
        DWORD nameLength = name.size();
        DWORD size = data.size();
        DWORD type = REG_NONE;
        const LONG result =
            ForChar<Char>(RegEnumValueA, RegEnumValueW)(key, index, name.data(), &nameLength, nullptr, &type,
                                                        reinterpret_cast<BYTE*>(data.data()), &size);
        if (result == ERROR_MORE_DATA && name.size() <= 32'768) { // a value added since the query
            name.resize(name.size() * 2);
            data.resize(std::max<size_t>(size, data.size() * 2));
            continue;
        }
        if (result != ERROR_SUCCESS)
            break;
        tree.Values.push_back({name.substr(0, nameLength), type, data.substr(0, size)});
        ++index;
    }
    for (auto& subkeyName : SubkeyNames<Char>(key)) {
        TKeyHandle subkey;
        if (Open(key, subkeyName, 0, KEY_READ, subkey) == ERROR_SUCCESS) // else no save can change it
            tree.Subkeys.emplace_back(std::move(subkeyName), ReadTree<Char>(subkey.get()));
    }
    return tree;
}

template <class Char>
bool WriteTree(HKEY key, const TKeyTree<Char>& tree) {
    bool whole = key != nullptr;
    for (const auto& value : tree.Values)
        whole &= ForChar<Char>(RegSetValueExA, RegSetValueExW)(
                     key, value.Name.c_str(), 0, value.Type, reinterpret_cast<const BYTE*>(value.Data.data()),
                     value.Data.size()) == ERROR_SUCCESS;
    for (const auto& [name, subtree] : tree.Subkeys) {
        HKEY created = nullptr;
        const LONG result = ForChar<Char>(RegCreateKeyExA, RegCreateKeyExW)(
            key, name.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE, nullptr, &created,
            nullptr);
        const TKeyHandle subkey{result == ERROR_SUCCESS ? created : nullptr};
        whole &= WriteTree(subkey.get(), subtree);
    }
    return whole;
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
    const std::string relative = Relative(path);
    if (!FKey || !NamesASubkey(relative))
        return false;
    IsWindowsNT() ? DeleteBranch(FKey, ToWide(relative)) : DeleteBranch(FKey, relative);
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
    if (!IsWindowsNT())
        return SubkeyNames<char>(FKey);
    TStrings names;
    for (const std::wstring& name : SubkeyNames<wchar_t>(FKey))
        if (auto ansi = ExactAnsi(name))
            names.push_back(std::move(*ansi));
    return names;
}

bool TRegistry::HasSubKeys() const {
    DWORD subkeys = 0;
    RegQueryInfoKeyA(FKey, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, nullptr, nullptr, nullptr,
                     nullptr, nullptr);
    return subkeys > 0;
}

std::string TRegistry::ReadString(const std::string& name) const {
    return FKey ? QueryString(FKey, name, name.c_str()) : "";
}

std::optional<std::string> TRegistry::ReadExactString(const std::string& name) const {
    if (!FKey || !IsWindowsNT())
        return ReadString(name);
    return ExactAnsi(QueryString(FKey, name, ToWide(name).c_str()));
}

void TRegistry::WriteString(const std::string& name, const std::string& value) const {
    const auto* data = reinterpret_cast<const BYTE*>(value.c_str());
    if (RegSetValueExA(FKey, name.c_str(), 0, REG_SZ, data, value.size() + 1) != ERROR_SUCCESS)
        throw ERegistryException{Format("Failed to set data for '%s'", name)};
}

bool TRegistry::DeleteValue(const std::string& name) const {
    return RegDeleteValueA(FKey, name.c_str()) == ERROR_SUCCESS;
}

// TKeyCopy

struct TKeyCopy::TContent : std::variant<TKeyTree<char>, TKeyTree<wchar_t>> {};

TKeyCopy::TKeyCopy(const TRegistry& key)
    : FContent{new TContent{IsWindowsNT() ? TContent{ReadTree<wchar_t>(key.Handle())}
                                          : TContent{ReadTree<char>(key.Handle())}}} {}

TKeyCopy::TKeyCopy(TKeyCopy&&) noexcept = default;
TKeyCopy& TKeyCopy::operator=(TKeyCopy&&) noexcept = default;
TKeyCopy::~TKeyCopy() = default;

bool TKeyCopy::WriteTo(const TRegistry& key) const {
    return std::visit([&](const auto& tree) { return WriteTree(key.Handle(), tree); },
                      static_cast<const TContent::variant&>(*FContent));
}

bool TKeyCopy::Matches(const TRegistry& key) const {
    return static_cast<const TContent::variant&>(*TKeyCopy{key}.FContent) ==
           static_cast<const TContent::variant&>(*FContent);
}
