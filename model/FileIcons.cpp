#include "model/FileIcons.h"

#include "base/Files.h"
#include "base/Icons.h"
#include "base/Platform.h"
#include "ui/ImageList.h"

#include <shellapi.h>

#include <cstdlib>

namespace {

constexpr char EachFilesIcon[] = "%1";

// An empty file whose name ends in `extension`; no name when it cannot be made.
std::string MakeTempFile(const std::string& extension) {
    // The extension is the name of a registry key, which could lead out of the folder.
    if (FindFirstOf(extension, "\\/:") != extension.npos)
        return {};

    char folder[MAX_PATH];
    char stem[MAX_PATH];
    const DWORD length = GetTempPathA(sizeof folder, folder);
    if (length == 0 || length >= sizeof folder || !GetTempFileNameA(folder, "ql", 1, stem))
        return {};
    const std::string name = stem + extension;
    return OpenFileHandle(name, GENERIC_WRITE, 0, CREATE_ALWAYS) ? name : "";
}

TIcon IconOfEmptyFile(const std::string& extension) {
    const std::string file = MakeTempFile(extension);
    const Finally remove{[&] { DeleteFileA(file.c_str()); }};

    std::string path = file + std::string(MAX_PATH, '\0'); // the shell writes the icon's file into it
    WORD index = 0;
    return TIcon{ExtractAssociatedIconA(GetModuleHandleA(nullptr), path.data(), &index)};
}

struct TIconLocation {
    std::string File;
    int Index;
};

TIconLocation ParseLocation(std::string_view location) {
    const size_t comma = location.rfind(',');
    std::string_view file = location.substr(0, comma);
    file.remove_prefix(file.starts_with('"'));
    file.remove_suffix(file.ends_with('"'));
    return {ExpandEnvVars(std::string{file}),
            comma == location.npos ? 0 : StrToIntDef(location.substr(comma + 1), 0)};
}

// The attributes of the file that the system finds by searching for it; nothing when it finds none.
std::optional<DWORD> FindFile(const std::string& file) {
    const std::string folder = ExtractFileDir(file);
    char found[MAX_PATH];
    const DWORD length = SearchPathA(folder.empty() ? nullptr : folder.c_str(), ExtractFileName(file).c_str(),
                                     nullptr, sizeof found, found, nullptr);
    if (length == 0)
        return std::nullopt;
    // A name longer than the buffer was found all the same.
    return length < sizeof found ? GetFileAttributesA(found) : FILE_ATTRIBUTE_NORMAL;
}

bool CanBeFound(const std::string& file) {
    return FindFile(file).has_value();
}

// A folder may be found too, but starts nothing.
bool NamesProgramFile(std::string_view file) {
    const auto attributes = FindFile(ExpandEnvVars(std::string{file}));
    return attributes && !(*attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// A file's name as a location, where a comma in the name is not taken for the index's.
std::string LocationOfFile(std::string_view file) {
    return file.find(',') == file.npos ? std::string{file} : '"' + std::string{file} + "\",0";
}

TIcon ExtractEitherSize(const TIconLocation& location, bool preferSmall) {
    for (const bool small : {preferSmall, !preferSmall})
        if (TIcon icon = ExtractSizedIcon(location.File, location.Index, small))
            return icon;
    // Some shells take the index -1 for the question how many icons there are.
    return location.Index == -1 ? ExtractEitherSize({location.File, 0}, preferSmall) : nullptr;
}

int AddPlaceholder(TImageList& images) {
    const SIZE size = images.Size();
    const TBitmap bitmap = ScreenBitmap(size);
    PatBlt(TBitmapDC{bitmap.get()}, 0, 0, size.cx, size.cy, BLACKNESS);
    return images.AddMasked(bitmap.get(), RGB(0, 0, 0));
}

void CheckIconAdded(int index) {
    if (index < 0)
        throw Exception{LoadStr(IDS_NO_MEMORY_FOR_ICONS)};
}

// Many types name the same icon, so the latest ones are kept.
class TIconLoader {
public:
    TIconLoader(bool preferSmall, TBugList& bugs) : FPreferSmall{preferSmall}, FBugs{bugs} {}

    // Null when the icon cannot be had. Valid until the next call.
    const TIconImage* Load(const TFileType& type, const std::string& location) {
        if (const auto kept = FKept.find(location); kept != FKept.end() && location != EachFilesIcon)
            return &kept->second;
        TIcon icon = location.empty() ? nullptr : LoadIconFromLocation(type, location, FPreferSmall, FBugs);
        if (!icon)
            return nullptr;
        if (FKept.size() == Capacity)
            FKept.clear();
        return &FKept.insert_or_assign(location, TIconImage{std::move(icon)}).first->second;
    }

private:
    static constexpr size_t Capacity = 200; // GDI handles are scarce on Windows 95

    bool FPreferSmall;
    TBugList& FBugs;
    std::unordered_map<std::string, TIconImage> FKept;
};

} // namespace

TIcon ExtractFileIcon(const std::string& fileName, int index, bool small) {
    TIcon icon = ExtractSizedIcon(fileName, index, small);
    if (!icon && !small)
        icon = ExtractSizedIcon(fileName, index, true);
    if (!icon)
        throw Exception{LoadStr(IDS_ICON_EXTRACTION_FAILED)};
    return icon;
}

TIcon LoadIconFromLocation(const TFileType& type, const std::string& location, bool preferSmall,
                           TBugList& bugs) {
    if (location == EachFilesIcon)
        return IconOfEmptyFile(type.Extensions.empty() ? "" : type.Extensions.front());

    const TIconLocation parsed = ParseLocation(location);
    if (!CanBeFound(parsed.File))
        bugs.push_back({bkMissingIcon, type.Key, type.Description,
                        Format(LoadStr(IDS_BUG_MISSING_ICON), parsed.File, type.Description, type.Key)});
    return ExtractEitherSize(parsed, preferSmall);
}

bool IsIconFileMissing(const std::string& location) {
    return location != EachFilesIcon && !CanBeFound(ParseLocation(location).File);
}

// As Windows reads the command line that it starts: a file in quotes, or else the whole line where
// it names a file, or else the shortest part before a blank that does.
std::string ServerIconLocation(const std::string& commandLine) {
    const std::string_view line = commandLine;
    if (line.starts_with('"')) {
        const std::string_view quoted = line.substr(1);
        return LocationOfFile(quoted.substr(0, quoted.find('"')));
    }
    if (line.empty() || NamesProgramFile(line))
        return LocationOfFile(line);
    for (size_t blank = 0; (blank = line.find_first_of(" \t", blank + 1)) != line.npos;)
        if (NamesProgramFile(line.substr(0, blank)))
            return LocationOfFile(line.substr(0, blank));
    return commandLine;
}

std::string ExpandEnvVars(const std::string& path) {
    if (!IsWindowsNT())
        return ExpandWindowsDirectory(path);

    char expanded[4 * MAX_PATH];
    if (path.size() >= sizeof expanded) // no file's name, and the system may crash on a huge one
        return path;
    const DWORD size = ExpandEnvironmentStringsA(path.c_str(), expanded, sizeof expanded);
    return size > 0 && size < sizeof expanded ? expanded : path;
}

std::string ExpandWindowsDirectory(const std::string& path) {
    const std::string name = path.substr(0, FindFirstOf(path, "\",\\"));
    const bool known = SameText(name, "%SystemRoot%") || SameText(name, "%WinDir%");
    return known ? WindowsDirectory() + path.substr(name.size()) : path;
}

void TFileTypes::LoadIcons(TImageList& images, TBugList& bugs) {
    images.Clear();
    LoadIcons(images, bugs, 0);
}

void TFileTypes::LoadNewIcons(TImageList& images, TBugList& bugs) {
    LoadIcons(images, bugs, images.Count());
}

void TFileTypes::LoadIcons(TImageList& images, TBugList& bugs, int first) {
    const auto distanceTo = [&](int metric) { return std::abs(images.Size().cx - GetSystemMetrics(metric)); };
    const bool preferSmall = distanceTo(SM_CXSMSIZE) < distanceTo(SM_CXICON);

    TIconLoader loader{preferSmall, bugs};
    for (int index = first; index < Count(); ++index) {
        const TFileType& type = (*this)[index];
        const TIconImage* image = loader.Load(type, type.IconLocation);
        if (!image)
            image = loader.Load(type, UnknownFileIcon);
        CheckIconAdded(image ? images.Add(*image) : AddPlaceholder(images));
        Notify([&](TFileTypeLink& link) { link.OnLoadIcon(type); });
    }
}
