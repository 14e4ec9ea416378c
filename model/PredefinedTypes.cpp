#include "model/PredefinedTypes.h"

#include "base/Files.h"
#include "base/Platform.h"
#include "base/Strings.h"
#include "model/Versions.h"

#include <algorithm>

namespace {

enum TPlatforms { Windows9x = 1, WindowsNT = 2, Both = Windows9x | WindowsNT };

constexpr int AnyShell = 0;
constexpr int Shell471 = 0x00040047;
constexpr const char* OwnIcon = nullptr;

constexpr struct {
    TPredefinedType Type;
    const char* Key;
    const char* Description;
    int LowestShell;
    TPlatforms Platforms;
    const char* Icon;
} Table[] = {
    {ptypAllFiles, "*", "All files", AnyShell, Both, OwnIcon},
    {ptypAllFileSystemObjects, "AllFileSystemObjects", "All files and file folders", Shell471, Both, OwnIcon},
    {ptypUnknown, "Unknown", "Non-associated files", AnyShell, Both, "shell32.dll,0"},
    {ptypFolder, "Folder", "All folders", AnyShell, Both, "shell32.dll,3"},
    {ptypDirectory, "Directory", "File folders", AnyShell, Both, "shell32.dll,3"},
    {ptypBackground, "Directory\\Background", "File folder background", Shell471, Both, "shell32.dll,100"},
    {ptypNetwork, "Network", "Entire network", AnyShell, Both, "shell32.dll,17"},
    {ptypNetShare, "NetShare", "All network shares", Shell471, Both, "shell32.dll,28"},
    {ptypNetServer, "NetServer", "All network servers", Shell471, Both, "shell32.dll,18"},
    {ptypPrinters, "Printers", "All printers", AnyShell, Both, "shell32.dll,16"},
    {ptypDrive, "Drive", "All drives", AnyShell, Both, "shell32.dll,8"},
    {ptypAudioCD, "AudioCD", "Audio CD in CD drive", AnyShell, Both, "shell32.dll,11"},
    {ptypDVD, "DVDFile", "DVD drive", Shell471, Windows9x, "shell32.dll,11"},
    {ptypDVD, "DVD", "DVD drive", Shell471, WindowsNT, "shell32.dll,11"},
};

} // namespace

std::vector<TPredefinedFileType> PredefinedFileTypes(int shellVersion, bool windowsNT) {
    const std::string ownIcon = ModuleFileName() + ",-2000";
    std::vector<TPredefinedFileType> types;
    for (const auto& row : Table)
        if ((row.Platforms & (windowsNT ? WindowsNT : Windows9x)) && shellVersion >= row.LowestShell)
            types.push_back({row.Type, row.Key, row.Description, row.Icon ? row.Icon : ownIcon});
    return types;
}

const std::vector<TPredefinedFileType>& PredefinedFileTypes() {
    static const auto types = PredefinedFileTypes(GetShellVersion(), IsWindowsNT());
    return types;
}

bool IsPredefinedKey(std::string_view key) {
    return std::ranges::any_of(PredefinedFileTypes(),
                               [&](const auto& type) { return SameText(type.Key, key); });
}
