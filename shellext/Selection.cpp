#include "shellext/Selection.h"

#include "base/Exception.h"
#include "base/Files.h"
#include "base/Platform.h"

namespace shellext {

namespace {

// Empty for a folder outside the file system.
std::wstring FolderPath(LPCITEMIDLIST folder) {
    // Only on Windows NT can a name hold more than the ANSI function shows.
    using TGetPath = decltype(SHGetPathFromIDListW);
    if (auto* getPath = FindExport<TGetPath>(GetModuleHandleA("shell32.dll"), "SHGetPathFromIDListW");
        getPath && IsWindowsNT()) {
        wchar_t path[MAX_PATH + 1];
        return getPath(folder, path) ? path : L"";
    }
    char path[MAX_PATH + 1];
    return SHGetPathFromIDListA(folder, path) ? ToWide(path) : L"";
}

} // namespace

TSelection::TSelection(TFileDebug& debug, LPCITEMIDLIST folder, IDataObject* data) {
    if (data)
        Render(debug, *data);
    else if (folder)
        FFolder = FolderPath(folder);
}

void TSelection::Render(TFileDebug& debug, IDataObject& data) {
    FORMATETC format{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    const HRESULT result = data.GetData(&format, &FStgMedium);
    debug.LogFmt(
        "SEIInitialize: data rendered: FStgMedium=%p, FStgMedium.tymed=%s, error code=%x=(%s)", &FStgMedium,
        [&] { return TymedToText(FStgMedium.tymed); }, result, [&] { return SysErrorMessage(result); });
    if (result != S_OK)
        ReleaseMedium();
}

void TSelection::ReleaseMedium() {
    if (FStgMedium.tymed != TYMED_NULL)
        ReleaseStgMedium(&FStgMedium);
    FStgMedium = {};
}

std::vector<std::wstring> TSelection::Paths() const {
    if (IsBackground())
        return {FFolder};
    return FStgMedium.tymed == TYMED_HGLOBAL ? DroppedFileNames(FStgMedium.hGlobal)
                                             : std::vector<std::wstring>{};
}

} // namespace shellext
