// TKeyCopy: a key copied with everything below it, on Windows NT through the UTF-16 functions.
#include "base/Registry.h"

#include "base/Platform.h"
#include "base/RegistryNative.h"

#include <algorithm>
#include <variant>

namespace {

using namespace registry_native;

// One key in memory: its values and, recursively, its subkeys, with names in the characters of the
// functions that read them.
template <class Char>
struct TKeyTree {
    using TName = std::basic_string<Char>;

    struct TValue {
        TName Name;
        DWORD Type;
        // Raw bytes in a string, with zeros and terminators kept, so that any type is compared and
        // written back byte for byte.
        std::string Data;

        // Gives std::ranges::sort its order and the comparison of the trees its equality.
        auto operator<=>(const TValue&) const = default;
    };

    // Values in any order: one that is written over an older one may keep the older one's place.
    bool operator==(const TKeyTree& other) const {
        // Sorted as copies, since both trees are const.
        auto values = Values;
        auto others = other.Values;
        std::ranges::sort(values);
        std::ranges::sort(others);
        return values == others && Subkeys == other.Subkeys;
    }

    std::vector<TValue> Values;
    std::vector<std::pair<TName, TKeyTree>> Subkeys;
};

// A null key gives an empty tree: the query leaves both lengths at 0 and the first enumeration
// fails.
template <class Char>
TKeyTree<Char> ReadTree(HKEY key) {
    TKeyTree<Char> tree;
    DWORD longestName = 0;
    DWORD longestData = 0;
    // Only a first guess at the sizes: a longer one comes back as ERROR_MORE_DATA.
    RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &longestName,
                     &longestData, nullptr, nullptr);
    // The reported length leaves out the terminator, for which the call needs room. The extra
    // character also keeps the buffer from being empty, which doubling could not enlarge.
    std::basic_string<Char> name(longestName + 1, Char{});
    std::string data(longestData + 1, '\0');
    // Advances only after a value was stored, so that a retry with larger buffers asks for the
    // same one.
    for (DWORD index = 0;;) {
        DWORD nameLength = name.size();
        DWORD size = data.size();
        DWORD type = REG_NONE;
        const LONG result =
            ForChar<Char>(RegEnumValueA, RegEnumValueW)(key, index, name.data(), &nameLength, nullptr, &type,
                                                        reinterpret_cast<BYTE*>(data.data()), &size);
        // The call does not tell which buffer was too small, so both grow. The limit on the name
        // ends the retries: from 11 characters it doubles up to 22,528 and then 45,056, after
        // which another ERROR_MORE_DATA ends the loop.
        if (result == ERROR_MORE_DATA && name.size() <= 32'768) { // a longer one than guessed
            name.resize(name.size() * 2);
            data.resize(std::max<size_t>(size, data.size() * 2));
            continue;
        }
        if (result != ERROR_SUCCESS)
            break;
        // Cuts both to the lengths reported for this value, as the buffers may hold remains of
        // longer ones.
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

// Carries on after a failure and writes what it can; `whole` only remembers that something was
// missed.
template <class Char>
bool WriteTree(HKEY key, const TKeyTree<Char>& tree) {
    // Makes a null key a failure even when the tree is empty.
    bool whole = key != nullptr;
    for (const auto& value : tree.Values)
        whole &= ForChar<Char>(RegSetValueExA, RegSetValueExW)(
                     key, value.Name.c_str(), 0, value.Type, reinterpret_cast<const BYTE*>(value.Data.data()),
                     value.Data.size()) == ERROR_SUCCESS;
    for (const auto& [name, subtree] : tree.Subkeys) {
        HKEY created = nullptr;
        // Opens the subkey if it exists already, so its other values and subkeys stay.
        const LONG result = ForChar<Char>(RegCreateKeyExA, RegCreateKeyExW)(
            key, name.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE, nullptr, &created,
            nullptr);
        const TKeyHandle subkey{result == ERROR_SUCCESS ? created : nullptr};
        // A subkey that could not be created arrives as null, and the call answers false for it.
        whole &= WriteTree(subkey.get(), subtree);
    }
    return whole;
}

} // namespace

// A type of its own, so that the header can declare it without knowing the trees.
struct TKeyCopy::TContent : std::variant<TKeyTree<char>, TKeyTree<wchar_t>> {};

// The platform picks the alternative, so two copies made in the same process hold the same one and
// can be compared.
TKeyCopy::TKeyCopy(const TRegistry& key)
    : FContent{new TContent{IsWindowsNT() ? TContent{ReadTree<wchar_t>(key.Handle())}
                                          : TContent{ReadTree<char>(key.Handle())}}} {}

// Leaves the source without content; WriteTo and Matches must not be called on it afterwards, as
// both dereference FContent.
TKeyCopy::TKeyCopy(TKeyCopy&&) noexcept = default;
TKeyCopy& TKeyCopy::operator=(TKeyCopy&&) noexcept = default;
// Defined here because the unique_ptr needs the complete TContent to delete it.
TKeyCopy::~TKeyCopy() = default;

bool TKeyCopy::WriteTo(const TRegistry& key) const {
    return std::visit([&](const auto& tree) { return WriteTree(key.Handle(), tree); },
                      static_cast<const TContent::variant&>(*FContent));
}

bool TKeyCopy::Matches(const TRegistry& key) const {
    // Reads the key afresh into a temporary copy, so the cost grows with the whole branch.
    return static_cast<const TContent::variant&>(*TKeyCopy{key}.FContent) ==
           static_cast<const TContent::variant&>(*FContent);
}
