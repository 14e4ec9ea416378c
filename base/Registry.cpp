/*
 * Opens, reads, changes and deletes registry keys, using the UTF-16 functions on Windows NT where
 * a name or text must survive unchanged and the ANSI ones elsewhere. Opening and creating end in
 * Adopt, which records the result and settles who closes the handle. Text is read through
 * QueryString, which throws for data that is no string. Deletion is a recursive walk that can also
 * run dry, and its outcome is judged by looking for the key again. Questions about emptiness rest
 * on a single query, ContentOf.
 */
#include "base/Registry.h"

#include "base/Format.h"
#include "base/Platform.h"
#include "base/RegistryNative.h"

#include <algorithm>

namespace {

using namespace registry_native;

// The result points into `path`, so it is good only while that string lives. At most one backslash
// is skipped, since the comparison adds 0 or 1 to the pointer.
const char* Relative(const std::string& path) {
    return path.c_str() + path.starts_with('\\');
}

// Each part between backslashes must hold something. With "a\b" the first round takes off "a\" and
// the second finds no backslash in "b", so it passes. After "a\" nothing is left, and in "a\\b"
// the second part starts with a backslash, so both fail.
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

// `nativeName` selects the ANSI or the UTF-16 function through its character type; `name` serves
// only the error messages.
template <class Char>
std::basic_string<Char> QueryString(HKEY key, const std::string& name, const Char* nativeName) {
    std::basic_string<Char> data(MAX_PATH, Char{});
    for (;;) {
        DWORD type = REG_NONE;
        // In bytes, not characters, and set anew in each round because the call overwrites it.
        DWORD size = data.size() * sizeof(Char);
        const LONG result = ForChar<Char>(RegQueryValueExA, RegQueryValueExW)(
            key, nativeName, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
        if (result == ERROR_FILE_NOT_FOUND)
            return {};
        if (result == ERROR_MORE_DATA) {
            // Doubling guarantees progress even if the reported size is no larger than the buffer,
            // for instance when the value changes between two calls.
            data.resize(std::max<size_t>(size / sizeof(Char), data.size() * 2));
            continue;
        }
        if (result != ERROR_SUCCESS)
            throw ERegistryException{Format("Failed to get data for '%s'", name)};
        // Checked only after a successful read, so a long binary value is first fetched whole and
        // then refused.
        if (type != REG_SZ && type != REG_EXPAND_SZ)
            throw ERegistryTypeError{Format("Invalid data type for '%s'", name)};

        // The stored data may lack its terminator, or go on behind it.
        data.resize(size / sizeof(Char));
        // Going through c_str() cuts the text at its first zero; the string's own terminator
        // stands in for one that was not stored.
        return data.c_str();
    }
}

template <class Char>
std::basic_string<Char> InChars(const std::string& text) {
    if constexpr (std::same_as<Char, char>)
        return text;
    else
        return ToWide(text);
}

// Opening such a key opens its target, which may lie anywhere.
template <class Char>
bool IsSymbolicLink(HKEY parent, const std::basic_string<Char>& path) {
    TKeyHandle key;
    DWORD type = REG_NONE;
    // REG_OPTION_OPEN_LINK opens the link itself instead of its target. Only the type of the value
    // is asked for; a key that does not open or has no such value leaves REG_NONE, and so counts
    // as no link.
    if (Open(parent, path, REG_OPTION_OPEN_LINK, KEY_QUERY_VALUE, key) == ERROR_SUCCESS)
        RegQueryValueExA(key.get(), "SymbolicLinkValue", nullptr, &type, nullptr, nullptr);
    return type == REG_LINK;
}

// Windows NT deletes only keys without subkeys. Stops at the first key that stays. A dry run
// only opens every key as the deletion would.
template <class Char>
bool DeleteBranch(HKEY parent, const std::basic_string<Char>& path, bool dryRun = false) {
    // Must come before the ordinary Open below, which would follow the link and let the walk
    // delete the subkeys of its target.
    if (IsSymbolicLink(parent, path))
        return false;
    TKeyHandle key;
    // A key that is not there counts as deleted. Any other failure to open it stops the walk.
    if (const LONG result = Open(parent, path, 0, KEY_READ | KEY_WRITE | DELETE, key); !key)
        return result == ERROR_FILE_NOT_FOUND;
    // The names are collected in full before the first deletion, as deleting during enumeration
    // would shift the indexes and skip keys.
    for (const auto& name : SubkeyNames<Char>(key.get()))
        if (!DeleteBranch(key.get(), name, dryRun))
            return false;
    return dryRun || ForChar<Char>(RegDeleteKeyA, RegDeleteKeyW)(parent, path.c_str()) == ERROR_SUCCESS;
}

// Windows 95 gives every key an empty default value, so a key that holds nothing may show one
// value without a name.
struct TKeyContent {
    DWORD SubKeys = 0;
    DWORD Values = 0;
    DWORD LongestName = 0;
    DWORD LongestData = 0;

    bool OnlyDefaultValue() const {
        // The default value has an empty name, so one value with a longest name of 0 can only be
        // that one. A single value named "Path" gives 4 and counts as content.
        return SubKeys == 0 && (Values == 0 || (Values == 1 && LongestName == 0));
    }
    // Two bytes are room for no more than a terminator in UTF-16, so an empty default text passes,
    // while a DWORD with its four bytes does not.
    bool Empty() const { return OnlyDefaultValue() && (Values == 0 || LongestData <= sizeof(WCHAR)); }
};

std::optional<TKeyContent> ContentOf(HKEY key) {
    TKeyContent content;
    if (RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, &content.SubKeys, nullptr, nullptr, &content.Values,
                         &content.LongestName, &content.LongestData, nullptr, nullptr) != ERROR_SUCCESS)
        return std::nullopt;
    return content;
}

} // namespace

std::optional<std::string> TKeyName::Ansi() const {
    if (const auto* ansi = std::get_if<std::string>(&FName))
        return *ansi;
    return ExactAnsi(std::get<std::wstring>(FName));
}

std::wstring TKeyName::Wide() const {
    if (const auto* wide = std::get_if<std::wstring>(&FName))
        return *wide;
    return ToWide(std::get<std::string>(FName));
}

// Takes over a handle fresh from an open or create call. The result is kept for IsMissing, and the
// access is passed on to keys opened from this one. On failure `key` is ignored and the new object
// is false.
TRegistry TRegistry::Adopt(LONG result, HKEY key) const {
    TRegistry adopted{result == ERROR_SUCCESS ? key : nullptr, FAccess};
    adopted.FOpenResult = result;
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

TRegistry TRegistry::OpenKey(const TKeyName& name, const std::string& below) const {
    // The backslash is added only when something follows, so that an empty `below` opens the named
    // key itself.
    const std::string tail = below.empty() ? "" : "\\" + below;
    TKeyHandle key;
    const LONG result = std::visit(
        [&]<class Char>(const std::basic_string<Char>& native) {
            // The name is passed on in the characters it was enumerated in; only the tail is
            // converted to match.
            return Open(FKey, native + InChars<Char>(tail), 0, FAccess, key);
        },
        name.FName);
    return Adopt(result, key.release());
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
    // Adopt serves here to close the handle again when the temporary object goes.
    return Adopt(result, key) || result == ERROR_ACCESS_DENIED;
}

bool TRegistry::DeleteKey(const std::string& path) const {
    const std::string relative = Relative(path);
    if (!FKey || !NamesASubkey(relative))
        return false;
    // The answer of the walk is dropped, because the check that follows decides. A walk that
    // stopped halfway has still deleted the keys it had finished.
    IsWindowsNT() ? DeleteBranch(FKey, ToWide(relative)) : DeleteBranch(FKey, relative);
    return !KeyExists(path);
}

bool TRegistry::MayDeleteKey(const std::string& path) const {
    const std::string relative = Relative(path);
    if (!FKey || !NamesASubkey(relative))
        return false;
    // Nothing is deleted, but each key is opened with the same rights that the deletion asks for,
    // so one refused key makes the answer false.
    return IsWindowsNT() ? DeleteBranch(FKey, ToWide(relative), true) : DeleteBranch(FKey, relative, true);
}

bool TRegistry::DeleteKeyIfEmpty(const std::string& path) const {
    // Reopened with KEY_READ, so that looking needs no write access. The temporary key is closed
    // at the end of this statement, before DeleteKey starts. A key that did not open gives no
    // content and thus false.
    const auto content = ContentOf(TRegistry{FKey, KEY_READ}.OpenKey(path).FKey);
    return content && content->Empty() && DeleteKey(path);
}

bool TRegistry::HoldsMoreThanDefaultValue() const {
    const auto content = ContentOf(FKey);
    // FKey is tested first, since a key that did not open also yields no content but must answer
    // false.
    return FKey && (!content || !content->OnlyDefaultValue());
}

std::vector<TKeyName> TRegistry::SubKeys() const {
    std::vector<TKeyName> keys;
    const auto add = [&](auto&& names) {
        for (auto& name : names)
            keys.push_back(TKeyName{std::move(name)});
    };
    IsWindowsNT() ? add(SubkeyNames<wchar_t>(FKey)) : add(SubkeyNames<char>(FKey));
    return keys;
}

TStrings TRegistry::KeyNames() const {
    TStrings names;
    for (const TKeyName& key : SubKeys())
        if (auto ansi = key.Ansi())
            names.push_back(std::move(*ansi));
    return names;
}

std::optional<TRegistry::TCounts> TRegistry::Counts() const {
    const auto content = ContentOf(FKey);
    return content ? std::optional{TCounts{content->SubKeys, content->Values}} : std::nullopt;
}

std::optional<DWORD> TRegistry::ValueType(const std::string& name) const {
    DWORD type = REG_NONE;
    // Without a data buffer the call reports just the type, whatever the size of the value.
    if (!FKey || RegQueryValueExA(FKey, name.c_str(), nullptr, &type, nullptr, nullptr) != ERROR_SUCCESS)
        return std::nullopt;
    return type;
}

bool TRegistry::HasSubKeys() const {
    // Stays 0 when the query fails, which makes a key that did not open answer false.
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
    // Read as UTF-16 and then converted, because the ANSI function would already have replaced
    // what the code page lacks. A missing value gives an empty text here, not nothing.
    return ExactAnsi(QueryString(FKey, name, ToWide(name).c_str()));
}

std::wstring TRegistry::ReadWideString(const std::string& name) const {
    if (!FKey)
        return {};
    return IsWindowsNT() ? QueryString(FKey, name, ToWide(name).c_str()) : ToWide(ReadString(name));
}

void TRegistry::WriteString(const std::string& name, const std::string& value) const {
    const auto* data = reinterpret_cast<const BYTE*>(value.c_str());
    // The size includes the terminator: "ab" is stored with three bytes. A key that did not open
    // fails here and raises the exception too.
    if (RegSetValueExA(FKey, name.c_str(), 0, REG_SZ, data, value.size() + 1) != ERROR_SUCCESS)
        throw ERegistryException{Format("Failed to set data for '%s'", name)};
}

bool TRegistry::DeleteValue(const std::string& name) const {
    // Also false when there was no such value.
    return RegDeleteValueA(FKey, name.c_str()) == ERROR_SUCCESS;
}
