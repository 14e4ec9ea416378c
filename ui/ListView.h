// TListView: the native list view as a read-only report.
//
// The rows are plain data that the native control asks for when it paints, so thousands of them
// are set at once.
#pragma once

#include "ui/ImageList.h"
#include "ui/WinControl.h"

struct TListColumn {
    std::string Caption;
    int Share = 1;    // of the control's width, against those of the other columns
    int MinWidth = 0; // the caption always has room
};

struct TListRow {
    std::string Caption;
    std::string SubItem; // the second column
    int ImageIndex = 0;
    std::string Key; // names what the row stands for; unlike a pointer, it cannot dangle

    bool operator==(const TListRow&) const = default;
};

class TListView : public TWinControl {
public:
    // Borderless, and the selection always shows. `style` may add LVS_SINGLESEL and LVS_NOSORTHEADER.
    TListView(TWinControl& parent, const TBounds& bounds, DWORD style = 0);

    void SetImages(const TImageList& images) { Send(LVM_SETIMAGELIST, LVSIL_SMALL, images.Handle()); }
    // The columns fill the control's width, whatever that becomes.
    void SetColumns(std::vector<TListColumn> columns, bool showHeader = true);

    const std::vector<TListRow>& Rows() const { return FRows; }
    int Count() const { return static_cast<int>(FRows.size()); }
    // No row is selected or focused afterwards.
    void SetRows(std::vector<TListRow> rows);
    void SetImageIndex(int row, int imageIndex);

    // A row is named by its position; -1 is none.
    int FocusedRow() const { return Send(LVM_GETNEXTITEM, -1, LVNI_FOCUSED); }
    int SelectedRow() const { return Send(LVM_GETNEXTITEM, -1, LVNI_SELECTED); }
    // Focuses the row, and makes it the whole selection.
    void Select(int row);
    bool IsSelected(int row) const { return Send(LVM_GETITEMSTATE, row, LVIS_SELECTED) != 0; }
    void SetSelected(int row, bool selected) { SetState(row, LVIS_SELECTED, selected); }
    void SetAllSelected(bool selected) { SetSelected(AllRows, selected); }

    void MakeVisible(int row) { Send(LVM_ENSUREVISIBLE, row, FALSE); }
    int RowAt(POINT point) const;
    RECT RowRect(int row) const;
    int RowHeight();
    // 0 when the header does not show.
    int HeaderHeight() const;

    // A row's selection or focus changed, by the user or by the code.
    TNotifyEvent OnSelectionChanged;
    // The same, with the row whose state changed, or -1 for several. A move of the selection also
    // changes the rows that it leaves, so the row that has the focus afterwards tells where it went.
    // A list whose handler rebuilds its rows binds only one of the two.
    TEvent<int> OnRowStateChanged;

protected:
    using TRowOrder = std::function<bool(const TListRow&, const TListRow&)>;

    // For a list with one selection at most. The focused row stays so, and in view.
    void SortRows(const TRowOrder& less);
    virtual void ColumnClick(int /*column*/) {}

    LRESULT WndProc(const TMessage& message) override;
    LRESULT Notify(NMHDR& header) override;
    void BoundsChanged(const TBounds& old) override;
    void Resized() override;
    RECT MenuSubject() const override;

private:
    static constexpr int AllRows = -1;

    void SetState(int row, UINT bits, bool on);
    void StateChanged(const NMHDR& header);
    void FitColumns();
    void ShareOut(int room);
    bool HeaderNotify(const NMHEADERA& notice);
    void Describe(LVITEMA& item) const;
    int FindCaption(std::string_view start, int from) const;

    std::vector<TListColumn> FColumns;
    std::vector<TListRow> FRows;
    int FFittedWidth = 0;
    bool FQuiet = false;
};
