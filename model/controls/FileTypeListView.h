// TFileTypeListView: the file types, their extensions or both, with the types' icons.
#pragma once

#include "model/FileTypeList.h"
#include "ui/ListView.h"

enum TFileTypesViewStyle {
    ftvsTypes,      // a row for each type
    ftvsExtensions, // a row for each extension
    ftvsAll,        // a row for each extension with its type, and one for a type without extensions
};

// The columns of ftvsAll, in their order.
enum TFileTypesSortType { ftstType, ftstExtension };

// A scan frees the types long before it says so. The rows therefore hold copies of the texts, and
// know their type by its key alone.
class TFileTypeListView : public TListView {
public:
    TFileTypeListView(TWinControl& parent, const TBounds& bounds);

    void SetFileTypes(TFileTypeList* list);
    // Types that are not predefined always show.
    void SetPredefinedTypes(TPredefinedTypes types);

    TFileTypesViewStyle ViewStyle() const { return FViewStyle; }
    void SetViewStyle(TFileTypesViewStyle style);
    // Matters in ftvsAll only.
    TFileTypesSortType SortType() const { return FSortType; }
    void SetSortType(TFileTypesSortType type);

    // Null for no row.
    TFileType* FileTypeAt(int row) const;
    TFileType* SelectedFileType() const { return FileTypeAt(SelectedRow()); }
    // The first row of the type with that key; -1 when there is none.
    int RowOf(const std::string& key) const;

protected:
    void ColumnClick(int column) override;

private:
    void SetupColumns();
    void Rebuild();
    void AddRows(std::vector<TListRow>& rows, const TFileType& type) const;
    TRowOrder RowOrder() const;

    TFileTypesViewStyle FViewStyle = ftvsAll;
    TFileTypesSortType FSortType = ftstType;
    TPredefinedTypes FPredefinedTypes = AllPredefinedTypes;
    TFileTypeLink FLink;
};
