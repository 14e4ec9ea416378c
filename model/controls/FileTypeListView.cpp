#include "model/controls/FileTypeListView.h"

#include <algorithm>

TFileTypeListView::TFileTypeListView(TWinControl& parent, const TBounds& bounds)
    : TListView{parent, bounds, LVS_SINGLESEL} {
    SetupColumns();
    FLink.OnChange = FLink.OnDestroy = [this](const TFileType*) { Rebuild(); };
    FLink.OnMove = [this](const TFileType&) { Rebuild(); };
    FLink.OnRefresh = [this] { Rebuild(); };
}

void TFileTypeListView::SetFileTypes(TFileTypeList* list) {
    FLink.SetFileTypes(list ? &list->FileTypes() : nullptr);
    if (!list) // only attaching is announced
        Rebuild();
}

void TFileTypeListView::SetPredefinedTypes(TPredefinedTypes types) {
    if (std::exchange(FPredefinedTypes, types) != types)
        Rebuild();
}

void TFileTypeListView::SetViewStyle(TFileTypesViewStyle style) {
    if (std::exchange(FViewStyle, style) == style)
        return;
    SetupColumns();
    Rebuild();
}

void TFileTypeListView::SetSortType(TFileTypesSortType type) {
    if (std::exchange(FSortType, type) != type)
        SortRows(RowOrder());
}

void TFileTypeListView::ColumnClick(int column) {
    SetSortType(static_cast<TFileTypesSortType>(column));
}

TFileType* TFileTypeListView::FileTypeAt(int row) const {
    return row >= 0 && FLink.FileTypes() ? FLink.FileTypes()->FindByKey(Rows().at(row).Key) : nullptr;
}

int TFileTypeListView::RowOf(const std::string& key) const {
    const auto found = std::ranges::find(Rows(), key, &TListRow::Key);
    return found == Rows().end() ? -1 : found - Rows().begin();
}

void TFileTypeListView::SetupColumns() {
    const TListColumn type{"File Type", 3, 150};
    const TListColumn extension{"Extension", 1, 50};
    if (FViewStyle == ftvsAll)
        SetColumns({type, extension});
    else
        SetColumns({{(FViewStyle == ftvsTypes ? type : extension).Caption}}, false);
}

void TFileTypeListView::Rebuild() {
    std::vector<TListRow> rows;
    if (const TFileTypes* types = FLink.FileTypes()) {
        rows.reserve(types->Count());
        for (const TFileType& type : types->Items())
            if (!type.Predefined || FPredefinedTypes[type.PredefinedType])
                AddRows(rows, type);
    }
    if (const TRowOrder less = RowOrder(); !std::ranges::is_sorted(rows, less))
        std::ranges::stable_sort(rows, less);
    SetRows(std::move(rows));
}

void TFileTypeListView::AddRows(std::vector<TListRow>& rows, const TFileType& type) const {
    const auto add = [&](const std::string& caption, const std::string& subItem = {}) {
        rows.push_back({caption, subItem, type.Index(), type.Key});
    };
    if (FViewStyle == ftvsTypes || (FViewStyle == ftvsAll && type.Extensions.empty()))
        return add(type.Description);

    for (const std::string& extension : type.GetExtensionsList())
        if (FViewStyle == ftvsAll)
            add(type.Description, extension);
        else
            add(extension);
}

TListView::TRowOrder TFileTypeListView::RowOrder() const {
    const auto byText = [](std::string TListRow::*text) {
        return [text](const TListRow& a, const TListRow& b) { return AnsiCompareStr(a.*text, b.*text) < 0; };
    };
    if (FViewStyle == ftvsExtensions)
        return byText(&TListRow::Caption);
    if (FViewStyle == ftvsAll && FSortType == ftstExtension)
        return byText(&TListRow::SubItem);
    // A type's picture has the type's position in the collection, which is sorted already.
    return [](const TListRow& a, const TListRow& b) { return a.ImageIndex < b.ImageIndex; };
}
