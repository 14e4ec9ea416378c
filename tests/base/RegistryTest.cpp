#include "tests/support/Sandbox.h"

#include <doctest.h>

TEST_CASE("DeleteKey removes a whole branch, and never a key further up") {
    TClassKeys keys;
    keys.Add("ql.test\\a\\b\\c", "deep");
    const TRegistry parent = keys.Add("ql.test");
    keys.Add("ql.test\\ab");

    for (const char* path : {"", "\\", "\\\\", "a\\", "a\\\\b"})
        CHECK_FALSE(parent.DeleteKey(path));
    CHECK(ClassKeyExists("ql.test\\a\\b\\c"));

    {
        const TRestrictedKey locked{HKEY_CLASSES_ROOT, "ql.test\\a\\b"};
        CHECK_FALSE(parent.DeleteKey("a"));
    }
    CHECK(parent.DeleteKey("A"));
    CHECK(parent.KeyNames() == TStrings{"ab"});
}

TEST_CASE("keys that the code page cannot spell are not listed, but go with their branch") {
    TClassKeys keys;
    const TRegistry branch = keys.Add("ql.test");
    for (const wchar_t* path : {L"\x416\\\x417\\deep", L"\x100", L"a\xFF3C"}) // read as "?", "A" and "a\"
        AddWideKey(branch, path);
    CHECK(branch.HasSubKeys());
    keys.Add("ql.test\\caf\xE9");
    CHECK(branch.KeyNames() == TStrings{"caf\xE9"});
    CHECK(TRegistry{HKEY_CLASSES_ROOT}.DeleteKey("ql.test"));
}

TEST_CASE("DeleteKey does not follow a symbolic link out of its branch") {
    TClassKeys keys;
    keys.Add("ql.target\\precious");
    const TRegistry branch = keys.Add("ql.linking");
    HKEY link = nullptr;
    REQUIRE(RegCreateKeyExA(branch.Handle(), "link", 0, nullptr, REG_OPTION_CREATE_LINK, KEY_ALL_ACCESS,
                            nullptr, &link, nullptr) == ERROR_SUCCESS);
    const TOwnedHandle<HKEY, RegCloseKey> owned{link};
    const std::wstring_view target = L"\\Registry\\Machine\\Software\\Classes\\ql.target";
    RegSetValueExW(link, L"SymbolicLinkValue", 0, REG_LINK, reinterpret_cast<const BYTE*>(target.data()),
                   target.size() * sizeof(WCHAR));
    REQUIRE(ClassKeyExists("ql.linking\\link\\precious"));

    CHECK_FALSE(TRegistry{HKEY_CLASSES_ROOT}.DeleteKey("ql.linking"));
    CHECK(ClassKeyExists("ql.target\\precious"));
    RegDeleteKeyA(link, "");
}

TEST_CASE("DeleteKeyIfEmpty keeps a key with a subkey or a value") {
    TClassKeys keys;
    keys.Add("ql.test\\default", "x");
    keys.Add("ql.test\\empty");
    keys.Add("ql.test\\named").WriteString("n", "");
    keys.Add("ql.test\\parent\\child");

    const TRegistry key = keys.Add("ql.test");
    for (const std::string& name : key.KeyNames())
        key.DeleteKeyIfEmpty(name);
    CHECK(key.KeyNames() == TStrings{"default", "named", "parent"});
}

TEST_CASE("strings of any length read safely, other types raise") {
    TClassKeys keys;
    const TRegistry key = keys.Add("ql.test");
    for (const size_t length : {0, 1, 259, 260, 261, 100'000}) {
        const std::wstring unterminated(length + 1, L'x');
        RegSetValueExW(key.Handle(), L"", 0, REG_SZ, reinterpret_cast<const BYTE*>(unterminated.data()),
                       length * 2);
        CHECK(key.ReadString() == std::string(length, 'x'));
        CHECK(key.ReadExactString() == std::string(length, 'x'));
    }
    CHECK(key.ReadString("missing").empty());

    const DWORD number = 1;
    RegSetValueExA(key.Handle(), "", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
    CHECK_THROWS_AS(key.ReadString(), ERegistryException);
}
