#include "shellext/Arguments.h"

#include "base/Exception.h"
#include "base/Files.h"

namespace shellext {

namespace {

constexpr std::string_view Placeholder = "%1";

// A summary lists no more files than this.
constexpr size_t SummaryEntries = 5;

// The path in the ANSI code page, if that form still names the same file for any program.
std::optional<std::string> AnsiPath(std::wstring_view path) {
    auto ansi = ExactAnsi(path);
    return ansi && !ansi->empty() && ansi->size() < MAX_PATH ? ansi : std::nullopt;
}

// A path of any length is accepted behind one of these prefixes.
constexpr std::wstring_view LongPrefix = L"\\\\?\\";
constexpr std::wstring_view LongNetworkPrefix = L"\\\\?\\UNC\\";

std::wstring WithLongPrefix(const std::wstring& path) {
    return path.starts_with(L"\\\\") ? std::wstring{LongNetworkPrefix}.append(path, 2)
                                     : std::wstring{LongPrefix} + path;
}

std::wstring WithoutLongPrefix(const std::wstring& path) {
    if (path.starts_with(LongNetworkPrefix))
        return L"\\\\" + path.substr(LongNetworkPrefix.size());
    return path.starts_with(LongPrefix) ? path.substr(LongPrefix.size()) : path;
}

// Empty when there is none of a usable length, and always on Windows 95.
std::wstring ShortPath(const std::wstring& path) {
    wchar_t buffer[MAX_PATH + LongNetworkPrefix.size()];
    const DWORD length = GetShortPathNameW(WithLongPrefix(path).c_str(), buffer, std::size(buffer));
    return length < std::size(buffer) ? WithoutLongPrefix({buffer, length}) : L"";
}

std::optional<std::string> PassablePath(const std::wstring& selected) {
    const std::wstring path = WithoutLongPrefix(selected);
    // No name holds these characters: they are left from a conversion by whoever listed the files.
    if (path.find_first_of(L"\"*?") != path.npos)
        return std::nullopt;
    const auto exact = AnsiPath(path);
    return exact ? exact : AnsiPath(ShortPath(path));
}

// A backslash before the closing quote would escape it, unless it is doubled.
std::string Quoted(const std::string& path) {
    return '"' + path + (IncludeTrailingBackslash(path) == path ? "\\\"" : "\"");
}

bool LeavesQuoteOpen(std::string_view text) {
    bool open = false;
    bool escaped = false;
    for (const wchar_t c : ToWide(text)) {
        open ^= c == '"' && !escaped;
        escaped = c == '\\' && !escaped;
    }
    return open;
}

// The folder gets quotes only where it needs them, and none inside a longer quoted text.
std::string FolderBetween(std::string_view before, const std::string& folder, std::string_view after,
                          bool enclosed) {
    if (!enclosed && LeavesQuoteOpen(before))
        return after.starts_with('"') ? folder + '\\' : folder;
    return enclosed || FindFirstOf(folder, " &") != folder.npos ? Quoted(folder) : folder;
}

} // namespace

TArgumentList::TArgumentList(const TSelection& selection) : FIsFolder{selection.IsBackground()} {
    for (const std::wstring& selected : selection.Paths()) {
        const auto passable = PassablePath(selected);
        const std::string path = passable ? *passable : FromWide(selected);
        if (!passable && FRefusedPath.empty())
            FRefusedPath = path;
        FText += FIsFolder ? IncludeTrailingBackslash(path) : Quoted(path) + ' ';
        if (++FCount <= SummaryEntries)
            FSummarySize = FText.size();
    }
}

std::string TArgumentList::Summary() const {
    if (FCount <= SummaryEntries)
        return FText;
    return FText.substr(0, FSummarySize) + Format("and %u more files", FCount - SummaryEntries);
}

std::string TArgumentList::BuildArgLine(std::string_view argFmt) const {
    const size_t at = argFmt.find(Placeholder);
    if (at == argFmt.npos)
        return std::string{argFmt};
    if (!FRefusedPath.empty())
        throw Exception{Format("The path %s is too long or has characters that cannot be passed to the "
                               "application, and it has no usable short name",
                               FRefusedPath)};

    std::string_view before = argFmt.substr(0, at);
    std::string_view after = argFmt.substr(at + Placeholder.size());
    const bool enclosed = before.ends_with('"') && after.starts_with('"');
    if (enclosed) { // these quotes count as the list's own
        before.remove_suffix(1);
        after.remove_prefix(1);
    }

    const std::string list = FIsFolder ? FolderBetween(before, FText, after, enclosed) : FText;
    return std::string{before}.append(list).append(after);
}

} // namespace shellext
