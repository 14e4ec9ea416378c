#include "editor/PictureUnit.h"

#include "base/Files.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "editor/ComUtils.h"
#include "resources/Pictures.h"
#include "resources/StringIds.h"

#include <shellapi.h>

#include <algorithm>

namespace {

// The icons run down each column in turn.
constexpr int IconsPerColumn = 4;

int IndexOf(TCell cell) {
    return cell.Col * IconsPerColumn + cell.Row;
}

TCell CellOf(int index) {
    return {index / IconsPerColumn, index % IconsPerColumn};
}

std::string GetSystemDir() {
    char path[MAX_PATH] = "";
    GetSystemDirectoryA(path, sizeof path);
    return path;
}

// An icon's handle, or 0 or 1 for a failure; for the index -1, the number of icons.
INT_PTR Extract(const std::string& fileName, int index) {
    return reinterpret_cast<INT_PTR>(ExtractIconA(GetModuleHandleA(nullptr), fileName.c_str(), index));
}

TIcon LoadFileIcon(const std::string& fileName, int index) {
    const INT_PTR result = Extract(fileName, index);
    return TIcon{result == 1 ? nullptr : reinterpret_cast<HICON>(result)};
}

} // namespace

TfrmSelectIcon::TfrmSelectIcon() : TForm{"Select Menu Item Icon", {371, 321}, fbsDialog} {
    SetUpFileName();
    SetUpGrid();
    SetUpButtons();
}

void TfrmSelectIcon::SetUpFileName() {
    edFileName.Dialog = {.Title = "Select a File with Icons",
                         .Filter = "All Files (*.*)|*.*|Executables (*.exe)|*.exe|"
                                   "Libraries (*.dll;*.bpl;*.ax;*.ocx;*.vbx)|*.dll;*.bpl;*.ax;*.ocx;*.vbx|"
                                   "Icons (*.ico)|*.ico"};
    edFileName.OnChange = [this] { edFileNameChange(); };
    // Enter after typing a name must not close the dialog.
    edFileName.OnEnter = [this] { btnOK.SetDefault(false); };
    edFileName.OnExit = [this] { btnOK.SetDefault(true); };
}

void TfrmSelectIcon::SetUpGrid() {
    dgPictures.OnSelectCell = [this](TCell cell, bool& can) { can = IndexOf(cell) < IconList.Count(); };
    dgPictures.OnClick = [this] { SetIconIndex(IndexOf(*dgPictures.Current())); };
    dgPictures.OnDrawCell = [this](HDC dc, TCell cell, const RECT& rect) {
        const auto [width, height] = IconList.Size();
        IconList.Draw(dc, rect.left + (WidthOf(rect) - width) / 2, rect.top + (HeightOf(rect) - height) / 2,
                      IndexOf(cell));
    };
}

void TfrmSelectIcon::SetUpButtons() {
    const TImageList glyphs = TImageList::FromResource(IDB_ACTIONS);
    btnOK.SetGlyph(glyphs, imgOk);
    btnOK.SetEnabled(false);
    btnCancel.SetGlyph(glyphs, imgCancel);
    btnCancel.Cancel = true;
}

void TfrmSelectIcon::SetFileName(const std::string& fileName) {
    edFileName.SetFileName(fileName.empty() ? IncludeTrailingBackslash(GetSystemDir()) + "shell32.dll"
                                            : fileName);
}

void TfrmSelectIcon::SetIconIndex(int index) {
    if (index >= IconList.Count())
        index = IconList.Count() > 0 ? 0 : -1;
    FIconIndex = index;
    dgPictures.SetCurrent(index < 0 ? std::nullopt : std::optional{CellOf(index)});
    lblIconIndex.SetText(index < 0 ? "" : std::to_string(index));
}

void TfrmSelectIcon::edFileNameChange() {
    btnOK.SetEnabled(!GetFileName().empty() && LoadIcons());
}

bool TfrmSelectIcon::LoadIcons() {
    const std::string fileName = GetFileName();
    const std::string failed = FillIconList(fileName);
    const int count = IconList.Count();
    dgPictures.SetShape((count + IconsPerColumn - 1) / IconsPerColumn, std::min(count, IconsPerColumn));
    SetIconIndex(0);

    if (count == 0)
        ShowMessageBox(LoadStr(IDS_NO_ICONS_IN_FILE), MB_ICONWARNING);
    if (!failed.empty())
        ShowMessageBox(Format("Error loading icon(s):\r\n%s\r\nfrom file:\r\n\"%s\"", failed, fileName),
                       MB_ICONWARNING);
    return count > 0;
}

std::string TfrmSelectIcon::FillIconList(const std::string& fileName) {
    const ScopedHourglass hourglass;
    IconList.Clear();
    std::string failed;
    for (int index = 0, count = Extract(fileName, -1); index < count; ++index) {
        if (const TIcon icon = LoadFileIcon(fileName, index); icon && IconList.AddIcon(icon.get()) >= 0)
            continue;
        // A placeholder keeps the following icons at their own indexes.
        IconList.AddIcon(LoadIconA(GetModuleHandleA(nullptr), "DEFAULT"));
        failed += (failed.empty() ? "" : ",") + std::to_string(index);
    }
    return failed;
}
