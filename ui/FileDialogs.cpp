#include "ui/FileDialogs.h"

#include "base/Files.h"
#include "base/Platform.h"
#include "ui/Application.h"

#include <commdlg.h>

#include <algorithm>

namespace {

const char* NullIfEmpty(const std::string& text) {
    return text.empty() ? nullptr : text.c_str();
}

std::optional<std::string> Run(decltype(GetOpenFileNameA)* show, const TFileDialog& dialog, DWORD flags,
                               const std::string& start) {
    std::string filter = dialog.Filter + '|';
    std::ranges::replace(filter, '|', '\0');
    const std::string folder = ExtractFileDir(start);

    // The dialog refuses to open on a name that is no valid one.
    char file[4096] = "";
    if (FileExists(start))
        lstrcpynA(file, ExtractFileName(start).c_str(), sizeof file);

    OPENFILENAMEA request{
        // Windows 95 and 98 know only the shorter structure.
        .lStructSize = WindowsMajorVersion() >= 5 ? sizeof request : offsetof(OPENFILENAMEA, pvReserved),
        .hwndOwner = Application.ActiveWindow(),
        .lpstrFilter = filter.c_str(),
        .lpstrFile = file,
        .nMaxFile = sizeof file,
        .lpstrInitialDir = NullIfEmpty(folder),
        .lpstrTitle = NullIfEmpty(dialog.Title),
        .Flags =
            flags | OFN_EXPLORER | OFN_ENABLESIZING | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR,
        .lpstrDefExt = NullIfEmpty(dialog.DefaultExt)};
    return show(&request) ? std::optional<std::string>{file} : std::nullopt;
}

} // namespace

std::optional<std::string> TFileDialog::Open(const std::string& start) const {
    return Run(GetOpenFileNameA, *this, OFN_FILEMUSTEXIST, start);
}

std::optional<std::string> TFileDialog::Save() const {
    return Run(GetSaveFileNameA, *this, OFN_OVERWRITEPROMPT, {});
}
