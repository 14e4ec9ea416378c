#include "base/IniFile.h"

#include "base/Exception.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/IniText.h"
#include "base/Strings.h"

using namespace ini_text;

namespace {

struct TSectionChange {
    std::string_view Name;
    const TIniValues& Values;
    bool KeepOtherKeys;

    std::string Text() const {
        if (Values.Entries().empty() && !KeepOtherKeys)
            return {};
        std::string text = Format("[%s]\r\n", Name);
        for (const auto& [key, value] : Values.Entries())
            text.append(key).append("=").append(value).append("\r\n");
        return text;
    }

    template <class Char>
    bool Drops(TText<Char> line) const {
        const auto named = [&](const TIniValues::TEntry& entry) { return IsName(KeyName(line), entry.Key); };
        return !KeepOtherKeys || std::ranges::any_of(Values.Entries(), named);
    }
};

// `text` with `fresh`, the section's new header and keys, in the place of the old ones. Like the
// profile functions, only the first copy of a section counts; later ones stay as they stand.
template <class Char>
std::basic_string<Char> Splice(TText<Char> text, const TSectionChange& change, TText<Char> fresh) {
    std::basic_string<Char> result;
    bool inside = false;
    bool passed = false; // the first copy is behind us
    while (!text.empty()) {
        const TText<Char> line = TakeLine(text);
        const auto name = SectionName(line);
        if (name) {
            passed |= inside;
            inside = !passed && IsName(*name, change.Name);
        }

        if (inside && name)
            result += std::exchange(fresh, {});
        else if (!inside || !change.Drops(line))
            result += line;
    }
    if (!fresh.empty() && !result.empty() && !IsLineBreak(result.back()))
        result += {'\r', '\n'};
    return result += fresh;
}

// The file keeps its encoding.
std::string Changed(const std::string& file, const TSectionChange& change) {
    if (file.starts_with(Utf16Mark)) {
        const std::wstring text = Splice<wchar_t>(Utf16Text(file), change, ToWide(change.Text()));
        return std::string{Utf16Mark}.append(reinterpret_cast<const char*>(text.data()), text.size() * 2);
    }
    if (file.starts_with(Utf8Mark)) {
        const std::string fresh = FromWide(ToWide(change.Text()), CP_UTF8);
        return std::string{Utf8Mark} +
               Splice<char>(std::string_view{file}.substr(Utf8Mark.size()), change, fresh);
    }
    return Splice<char>(file, change, change.Text());
}

// The present content of a file that may be written; a missing file counts as empty.
std::optional<std::string> ReadForChange(const std::string& path) {
    if (const auto file = OpenFileHandle(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING))
        return ReadAll(file.get());
    return GetLastError() == ERROR_FILE_NOT_FOUND ? std::optional{std::string{}} : std::nullopt;
}

bool WriteToDisk(const std::string& path, std::string_view data) {
    const auto file = OpenFileHandle(path, GENERIC_WRITE, 0, CREATE_ALWAYS);
    return file && WriteAll(file.get(), data) && FlushFileBuffers(file.get());
}

bool MoveOver(const std::string& from, const std::string& to) {
    if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING))
        return true;
    // Windows 95 cannot replace a file in one step.
    return GetLastError() == ERROR_CALL_NOT_IMPLEMENTED && CopyFileA(from.c_str(), to.c_str(), FALSE);
}

// The new content is complete on the disk before it takes the old one's place.
bool ReplaceContent(const std::string& path, std::string_view data) {
    const std::string draft = Format("%s.%x.tmp", path, GetCurrentProcessId());
    const bool replaced = WriteToDisk(draft, data) && MoveOver(draft, path);
    DeleteFileA(draft.c_str());
    return replaced;
}

} // namespace

void TIniValues::AddString(std::string key, std::string_view value) {
    std::string text = SingleLine(std::string{value});
    const bool readsBack = Unquote(Trim<char>(text)).size() == text.size();
    AddVerbatim(std::move(key), readsBack ? std::move(text) : '"' + text + '"');
}

void TIniValues::AddInteger(std::string key, int value) {
    AddVerbatim(std::move(key), std::to_string(value));
}

void TIniValues::AddVerbatim(std::string key, std::string text) {
    FEntries.push_back({std::move(key), std::move(text)});
}

void TIniFile::ReplaceSection(std::string_view section, const TIniValues& values) const {
    Write(section, values, false);
}

void TIniFile::UpdateSection(std::string_view section, const TIniValues& values) const {
    Write(section, values, true);
}

void TIniFile::Write(std::string_view section, const TIniValues& values, bool keepOtherKeys) const {
    const std::string path = ResolveFileName(FFileName);
    const auto old = ReadForChange(path);
    if (!old || !ReplaceContent(path, Changed(*old, {section, values, keepOtherKeys})))
        throw Exception{Format("Unable to write to %s", FFileName)};
}
