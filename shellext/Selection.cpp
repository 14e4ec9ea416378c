#include "shellext/Selection.h"

#include "base/Exception.h"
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

// Each name ends in a zero, and an empty one ends the list.
std::vector<std::wstring> SplitNames(std::wstring_view list) {
    std::vector<std::wstring> names;
    for (size_t end; (end = list.find(L'\0')) != list.npos && end > 0; list.remove_prefix(end + 1))
        names.emplace_back(list.substr(0, end));
    return names;
}

// Read directly: DragQueryFileA alters names, Windows 95 has no DragQueryFileW, and both walk the
// list from its start for every name.
std::vector<std::wstring> DroppedFiles(HGLOBAL memory) {
    const auto* const drop = static_cast<const DROPFILES*>(GlobalLock(memory));
    if (!drop)
        return {};
    const Finally unlock{[memory] { GlobalUnlock(memory); }};
    const size_t size = GlobalSize(memory);
    if (size < sizeof(DROPFILES) || drop->pFiles > size)
        return {};

    const std::string_view list{reinterpret_cast<const char*>(drop) + drop->pFiles, size - drop->pFiles};
    if (drop->fWide)
        return SplitNames({reinterpret_cast<const wchar_t*>(list.data()), list.size() / sizeof(wchar_t)});
    return SplitNames(ToWide(list));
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
    return FStgMedium.tymed == TYMED_HGLOBAL ? DroppedFiles(FStgMedium.hGlobal) : std::vector<std::wstring>{};
}

} // namespace shellext
