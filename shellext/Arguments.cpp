#include "shellext/Arguments.h"

#include "base/Exception.h"
#include "base/Files.h"

namespace shellext {

namespace {

constexpr std::string_view Placeholder = "%1";

// A summary lists no more files than this.
constexpr size_t SummaryEntries = 5;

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
        // Few programs open a path of MAX_PATH characters or more.
        const auto passable = AnsiFileName(selected, MAX_PATH);
        const std::string path = passable ? *passable : FromWide(selected);
        if (!passable && FRefusedPath.empty())
            FRefusedPath = path;
        FText += FIsFolder ? IncludeTrailingBackslash(path) : Quoted(path) + ' ';
        if (++FCount <= SummaryEntries)
            FSummarySize = FText.size();
    }
}

std::string TArgumentList::Summary() const {
    if (FCount <= SummaryEntries + 1) // a sixth entry takes no more room than "and 1 more"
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
