// TRegistry: one open registry key, from which the keys below it are reached.
//
//     if (const TRegistry key = TRegistry{HKEY_CLASSES_ROOT, KEY_READ}.OpenKey("txtfile\\DefaultIcon"))
//         location = key.ReadString();
//
// Paths are relative to the key; one leading backslash is ignored. A key that did not open is
// false, has neither subkeys nor values, and refuses every change.
#pragma once

#include "base/Exception.h"
#include "base/Handles.h"
#include "base/Strings.h"

#include <memory>
#include <variant>

class ERegistryException : public Exception {
public:
    using Exception::Exception;
};

// A value that was read, and is of another type than the one asked for.
class ERegistryTypeError : public ERegistryException {
public:
    using ERegistryException::ERegistryException;
};

// A subkey's name as the registry keeps it: in UTF-16 on Windows NT, where it may hold what the
// code page cannot spell, and in the code page on Windows 95. Only by it is such a key reached.
class TKeyName {
public:
    // Nothing where the code page cannot spell the name.
    std::optional<std::string> Ansi() const;
    // For comparing names; on Windows 95 widened from the code page.
    std::wstring Wide() const;

private:
    friend class TRegistry;
    explicit TKeyName(std::variant<std::string, std::wstring> name) : FName{std::move(name)} {}

    std::variant<std::string, std::wstring> FName;
};

class TRegistry {
public:
    // `root` stays the caller's. Every key reached from it is opened with `access`.
    explicit TRegistry(HKEY root, REGSAM access = KEY_ALL_ACCESS) : FKey{root}, FAccess{access} {}

    explicit operator bool() const { return FKey != nullptr; }
    HKEY Handle() const { return FKey; }

    TRegistry OpenKey(const std::string& path) const;
    // The key of that name, or one below it, such as "CurVer".
    TRegistry OpenKey(const TKeyName& name, const std::string& below = {}) const;
    // For a key that did not open: whether it is not there, rather than not let open.
    bool IsMissing() const { return FOpenResult == ERROR_FILE_NOT_FOUND; }
    // Creates the missing keys on the way.
    TRegistry CreateKey(const std::string& path) const;
    // Also true for a key that may not be opened.
    bool KeyExists(const std::string& path) const;

    // Deletes a key with everything below it, and answers whether it is gone. A path that is empty
    // or has an empty part would mean a key further up, and is refused. So is a symbolic link.
    bool DeleteKey(const std::string& path) const;
    // The same, but only for a key that holds neither subkeys nor values.
    bool DeleteKeyIfEmpty(const std::string& path) const;
    // Whether DeleteKey would be let delete every key of the branch; also true where there is none.
    bool MayDeleteKey(const std::string& path) const;

    // In the registry's own order.
    std::vector<TKeyName> SubKeys() const;
    // The same, but a name that the code page cannot spell is left out: converted, it would open
    // another key or none.
    TStrings KeyNames() const;
    // Those count here too.
    bool HasSubKeys() const;
    // A subkey, or any value but the default one; also true for an open key that cannot tell.
    bool HoldsMoreThanDefaultValue() const;
    // The default value among the values. Nothing for a key that cannot tell.
    struct TCounts {
        DWORD SubKeys = 0;
        DWORD Values = 0;
    };
    std::optional<TCounts> Counts() const;
    // Such as REG_SZ; nothing for a missing value.
    std::optional<DWORD> ValueType(const std::string& name = {}) const;

    // An empty name means the default value. A missing value reads as empty; one that is no
    // string raises ERegistryTypeError, one that cannot be read ERegistryException, and so does a
    // failed write.
    std::string ReadString(const std::string& name = {}) const;
    // For a value that names a key or a file: nothing when the code page cannot spell it.
    std::optional<std::string> ReadExactString(const std::string& name = {}) const;
    // As ReadString, but as Windows NT keeps the text; on Windows 95 widened from the code page.
    std::wstring ReadWideString(const std::string& name = {}) const;
    void WriteString(const std::string& name, const std::string& value) const;
    bool DeleteValue(const std::string& name) const;

private:
    TRegistry Adopt(LONG result, HKEY key) const;

    HKEY FKey;
    REGSAM FAccess;
    LONG FOpenResult = ERROR_SUCCESS;
    TOwnedHandle<HKEY, RegCloseKey> FOwned;
};

// A key with its values and every key below it, as they were when the copy was made: names and texts
// that the code page cannot spell too, and values of any type.
class TKeyCopy {
public:
    explicit TKeyCopy(const TRegistry& key);
    TKeyCopy(TKeyCopy&&) noexcept;
    TKeyCopy& operator=(TKeyCopy&&) noexcept;
    ~TKeyCopy();

    // On top of what the key holds. Answers whether every value and key was written.
    bool WriteTo(const TRegistry& key) const;
    // Whether the key holds just what the copy does, no more and no less.
    bool Matches(const TRegistry& key) const;

private:
    struct TContent;
    std::unique_ptr<const TContent> FContent;
};
