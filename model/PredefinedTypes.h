// The pseudo types that the shell knows, such as "*" and "Folder". They are always offered,
// whether or not the registry lists them.
#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

// In the order in which they are listed.
enum TPredefinedType : unsigned char {
    ptypAllFiles,
    ptypAllFileSystemObjects,
    ptypUnknown,
    ptypFolder,
    ptypDirectory,
    ptypBackground,
    ptypNetwork,
    ptypNetShare,
    ptypNetServer,
    ptypPrinters,
    ptypDrive,
    ptypAudioCD,
    ptypDVD,
};

// A filter:  TPredefinedTypes{AllPredefinedTypes}.reset(ptypPrinters)
using TPredefinedTypes = std::bitset<ptypDVD + 1>;
inline constexpr TPredefinedTypes AllPredefinedTypes{~0ull};

struct TPredefinedFileType {
    TPredefinedType Type;
    std::string Key;
    std::string Description;
    std::string IconLocation;
};

// Those that exist on the given system, and those of the running one.
std::vector<TPredefinedFileType> PredefinedFileTypes(int shellVersion, bool windowsNT);
const std::vector<TPredefinedFileType>& PredefinedFileTypes();

bool IsPredefinedKey(std::string_view key);
