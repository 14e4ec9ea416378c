/*
 * Runs TRegistry and TKeyCopy against the real HKEY_CLASSES_ROOT, under keys whose names begin
 * with "ql.". A test builds a branch through TClassKeys, acts on it through TRegistry, and then
 * looks at the registry again. Raw Windows calls set up what the string functions cannot express:
 * wide names, links, unterminated strings and other value types.
 */
#include "tests/support/Sandbox.h"

#include <doctest.h>

TEST_CASE("DeleteKey removes a whole branch, and never a key further up") {
    TClassKeys keys;
    keys.Add("ql.test\\a\\b\\c", "deep");
    const TRegistry parent = keys.Add("ql.test");
    keys.Add("ql.test\\ab");

    // Each path has an empty component. An empty name can stand for the key it is opened from, so
    // such a path might take the parent itself; all five are refused.
    for (const char* path : {"", "\\", "\\\\", "a\\", "a\\\\b"})
        CHECK_FALSE(parent.DeleteKey(path));
    CHECK(ClassKeyExists("ql.test\\a\\b\\c"));

    {
        // The restricted key lies below the one to delete, so a failure deep in the branch has to
        // come back as false from the top. The block destroys the object before the delete that
        // must succeed.
        const TRestrictedKey locked{HKEY_CLASSES_ROOT, "ql.test\\a\\b"};
        CHECK_FALSE(parent.DeleteKey("a"));
    }
    // Registry names ignore case, so "A" removes "a"; "ab", which merely begins alike, stays.
    CHECK(parent.DeleteKey("A"));
    CHECK(parent.KeyNames() == TStrings{"ab"});
}

TEST_CASE("keys that the code page cannot spell are not listed, but go with their branch") {
    TClassKeys keys;
    const TRegistry branch = keys.Add("ql.test");
    for (const wchar_t* path : {L"\x416\\\x417\\deep", L"\x100", L"a\xFF3C"}) // read as "?", "A" and "a\"
        AddWideKey(branch, path);
    // The three wide keys are the sole subkeys here, so an empty list from KeyNames does not mean
    // that a key has no subkeys.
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
    // The handle belongs to the link itself, not to its target. The test needs it to set the
    // link's value and to delete the link at the end.
    REQUIRE(RegCreateKeyExA(branch.Handle(), "link", 0, nullptr, REG_OPTION_CREATE_LINK, KEY_ALL_ACCESS,
                            nullptr, &link, nullptr) == ERROR_SUCCESS);
    const TOwnedHandle<HKEY, RegCloseKey> owned{link};
    // A link takes the kernel's path, not an HKEY name, and its value has no terminator, so the
    // size below counts the characters alone.
    const std::wstring_view target = L"\\Registry\\Machine\\Software\\Classes\\ql.target";
    RegSetValueExW(link, L"SymbolicLinkValue", 0, REG_LINK, reinterpret_cast<const BYTE*>(target.data()),
                   target.size() * sizeof(WCHAR));
    // Proves that the link works; with a dead link the checks below would pass without testing
    // anything.
    REQUIRE(ClassKeyExists("ql.linking\\link\\precious"));

    CHECK_FALSE(TRegistry{HKEY_CLASSES_ROOT}.DeleteKey("ql.linking"));
    CHECK(ClassKeyExists("ql.target\\precious"));
    // An empty subkey name deletes the key of the handle, here the link.
    RegDeleteKeyA(link, "");
}

TEST_CASE("DeleteKeyIfEmpty keeps a key with a subkey or a value; a default value alone holds no more") {
    TClassKeys keys;
    keys.Add("ql.test\\default", "x");
    keys.Add("ql.test\\empty");
    keys.Add("ql.test\\named").WriteString("n", "");
    keys.Add("ql.test\\parent\\child");

    const TRegistry key = keys.Add("ql.test");
    for (const std::string& name : key.KeyNames()) {
        // "named" counts because it has a value with a name, even though that value's text is
        // empty.
        CHECK(key.OpenKey(name).HoldsMoreThanDefaultValue() == (name == "named" || name == "parent"));
        key.DeleteKeyIfEmpty(name);
    }
    // The two tests for emptiness differ: "default" holds no more than its default value, yet
    // DeleteKeyIfEmpty keeps it.
    CHECK(key.KeyNames() == TStrings{"default", "named", "parent"});
}

TEST_CASE("strings of any length read safely, other types raise") {
    TClassKeys keys;
    const TRegistry key = keys.Add("ql.test");
    for (const size_t length : {0, 1, 259, 260, 261, 100'000}) {
        // One character longer than what is written, so that no terminator is stored and none lies
        // right behind the data either. It also gives length 0 a character to point at.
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

TEST_CASE("a key copy puts back every name, type and value, also those that the code page cannot spell") {
    TClassKeys keys;
    const TRegistry original = keys.Add("ql.test", "default");
    SetWideValue(original, L"Icon", L"\x416.ico");
    SetWideValue(original, L"\x416", L"named");
    AddWideKey(original, L"\x417\\deep", L"\x418");
    keys.Add("ql.test\\plain\\empty");
    // The explicit length keeps the zero bytes, which would otherwise end the string at once.
    const std::string binary{"\0\1\2\0", 4}, large(70'000, 'x');
    RegSetValueExA(original.Handle(), "Binary", 0, REG_BINARY, reinterpret_cast<const BYTE*>(binary.data()),
                   4);
    RegSetValueExA(original.Handle(), "Large", 0, REG_BINARY, reinterpret_cast<const BYTE*>(large.data()),
                   large.size());
    RegSetValueExA(original.Handle(), "None", 0, REG_NONE, nullptr, 0);

    const TKeyCopy copy{original};
    // The control for the checks below: the copy matches its source before the branch is deleted,
    // and the bare new key does not match.
    CHECK(copy.Matches(original));
    REQUIRE(TRegistry{HKEY_CLASSES_ROOT}.DeleteKey("ql.test"));
    const TRegistry back = TRegistry{HKEY_CLASSES_ROOT}.CreateKey("ql.test");
    CHECK_FALSE(copy.Matches(back));
    CHECK(copy.WriteTo(back));
    CHECK(copy.Matches(back));

    CHECK(WideValue(HKEY_CLASSES_ROOT, L"ql.test", L"Icon") == L"\x416.ico");
    CHECK(WideValue(HKEY_CLASSES_ROOT, L"ql.test", L"\x416") == L"named");
    CHECK(WideValue(HKEY_CLASSES_ROOT, L"ql.test\\\x417\\deep") == L"\x418");
    CHECK(ClassKeyValue("ql.test") == "default");
    CHECK(ClassKeyExists("ql.test\\plain\\empty"));
    std::string data(large.size() + 1, '\0');
    DWORD type = REG_NONE, size = data.size();
    RegQueryValueExA(back.Handle(), "Large", nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
    // The extra parentheses are needed, as doctest cannot take apart an expression with && in it.
    CHECK((type == REG_BINARY && data.substr(0, size) == large));

    back.WriteString("Added", "");
    // Matches must notice a value too many as well as one that is missing.
    CHECK_FALSE(copy.Matches(back));

    // A volatile key takes no lasting subkey, and the copy says that it is not whole.
    REQUIRE(TRegistry{HKEY_CLASSES_ROOT}.DeleteKey("ql.test"));
    HKEY created = nullptr;
    REQUIRE(RegCreateKeyExA(HKEY_CLASSES_ROOT, "ql.test", 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS,
                            nullptr, &created, nullptr) == ERROR_SUCCESS);
    const TRegistry fleeting{created, KEY_ALL_ACCESS};
    CHECK_FALSE(copy.WriteTo(fleeting));
    RegCloseKey(created);
}
