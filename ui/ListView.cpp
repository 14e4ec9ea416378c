#include "ui/ListView.h"

#include "base/Strings.h"

#include <algorithm>

namespace {

constexpr int CaptionMargins = 18;
constexpr UINT FitColumnsMessage = WM_APP;

} // namespace

TListView::TListView(TWinControl& parent, const TBounds& bounds, DWORD style)
    : TWinControl{&parent,
                  bounds,
                  {WC_LISTVIEWA, WS_TABSTOP | WS_CLIPCHILDREN | LVS_REPORT | LVS_OWNERDATA |
                                     LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS | style}} {
    SetColor(clWindow);
    // With tips, a caption that its column cuts short unfolds under the mouse.
    Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_INFOTIP);
}

void TListView::SetColumns(std::vector<TListColumn> columns, bool showHeader) {
    // The first column is used again: the old common controls cannot delete it. Only its caption
    // changes here. A new width would meet the minimum of the column it was, and the native list
    // would then lay out its rows for another width than its header shows.
    for (; FColumns.size() > 1; FColumns.pop_back())
        Send(LVM_DELETECOLUMN, FColumns.size() - 1);
    for (TListColumn& column : columns) {
        const int index = &column - columns.data();
        const bool reused = index < std::ssize(FColumns);
        const LVCOLUMNA native{.mask = reused ? UINT{LVCF_TEXT} : LVCF_TEXT | LVCF_WIDTH,
                               .pszText = column.Caption.data()};
        Send(reused ? LVM_SETCOLUMNA : LVM_INSERTCOLUMNA, index, &native);
        column.MinWidth =
            std::max<int>(column.MinWidth, MeasureText(Font().Handle(), column.Caption).cx + CaptionMargins);
    }
    FColumns = std::move(columns);
    SetStyle(LVS_NOCOLUMNHEADER, !showHeader);
    FFittedWidth = 0;
    FitColumns();
}

void TListView::BoundsChanged(const TBounds& old) {
    TWinControl::BoundsChanged(old);
    FitColumns();
}

// Also called while the native list shows or hides a scroll bar, when it must not be disturbed.
void TListView::Resized() {
    PostMessageA(Handle(), FitColumnsMessage, 0, 0);
}

void TListView::FitColumns() {
    // The first pass may take the horizontal scroll bar away, and with it the need for the other.
    for (int pass = 0; pass < 2 && FFittedWidth != WidthOf(ClientRect()); ++pass) {
        FFittedWidth = WidthOf(ClientRect());
        ShareOut(FColumns.size() == 1 ? FFittedWidth - 1 : FFittedWidth);
    }
}

void TListView::ShareOut(int room) {
    int shares = 0;
    int reserved = 0; // for the columns still to come
    for (const TListColumn& column : FColumns) {
        shares += column.Share;
        reserved += column.MinWidth;
    }
    for (const TListColumn& column : FColumns) {
        reserved -= column.MinWidth;
        const int width = std::max(column.MinWidth, std::min(room * column.Share / shares, room - reserved));
        Send(LVM_SETCOLUMNWIDTH, &column - FColumns.data(), width);
        room -= width;
        shares -= column.Share;
    }
}

void TListView::SetRows(std::vector<TListRow> rows) {
    const bool hadSelection = SelectedRow() >= 0 || FocusedRow() >= 0;
    {
        const ScopedValue quiet{FQuiet, true};
        Select(-1);
        MakeVisible(0); // a native list that shrinks while scrolled may show a gap
        FRows = std::move(rows);
        Send(LVM_SETITEMCOUNT, FRows.size());
        FitColumns();
        Invalidate();
    }
    if (hadSelection)
        OnSelectionChanged();
}

void TListView::SortRows(const TRowOrder& less) {
    const int focused = FocusedRow();
    const std::optional row = focused < 0 ? std::nullopt : std::optional{FRows[focused]};
    std::ranges::stable_sort(FRows, less);
    Invalidate();
    if (!row)
        return;

    const ScopedValue quiet{FQuiet, true};
    const bool selected = IsSelected(focused);
    const int moved = std::ranges::find(FRows, *row) - FRows.begin();
    Select(moved);
    SetSelected(moved, selected);
    MakeVisible(moved);
}

void TListView::SetImageIndex(int row, int imageIndex) {
    FRows.at(row).ImageIndex = imageIndex;
    Send(LVM_REDRAWITEMS, row, row);
}

void TListView::Select(int row) {
    SetState(AllRows, LVIS_SELECTED | LVIS_FOCUSED, false);
    if (row >= 0)
        SetState(row, LVIS_SELECTED | LVIS_FOCUSED, true);
}

void TListView::SetState(int row, UINT bits, bool on) {
    const LVITEMA item{.state = on ? bits : 0, .stateMask = bits};
    Send(LVM_SETITEMSTATE, row, &item);
}

int TListView::RowAt(POINT point) const {
    LVHITTESTINFO hit{point};
    return Send(LVM_HITTEST, 0, &hit);
}

RECT TListView::RowRect(int row) const {
    RECT rect{.left = LVIR_BOUNDS};
    return row >= 0 && Send(LVM_GETITEMRECT, row, &rect) ? rect : RECT{};
}

int TListView::RowHeight() {
    if (!FRows.empty())
        return HeightOf(RowRect(0));
    SetRows({TListRow{}});
    const Finally remove{[this] { SetRows({}); }};
    return RowHeight();
}

int TListView::HeaderHeight() const {
    RECT rect{};
    if (!(GetWindowLongA(Handle(), GWL_STYLE) & LVS_NOCOLUMNHEADER))
        GetWindowRect(reinterpret_cast<HWND>(Send(LVM_GETHEADER)), &rect);
    return HeightOf(rect);
}

RECT TListView::MenuSubject() const {
    RECT row = RowRect(FocusedRow());
    row.left = HeightOf(row); // past the picture
    return row;
}

LRESULT TListView::WndProc(const TMessage& message) {
    if (message.Id == WM_NOTIFY && HeaderNotify(*reinterpret_cast<NMHEADERA*>(message.LParam)))
        return 0;
    if (message.Id == FitColumnsMessage)
        FitColumns();
    return TWinControl::WndProc(message);
}

// True when the native list is not to hear of it. The header speaks ANSI or Unicode, as it likes.
bool TListView::HeaderNotify(const NMHEADERA& notice) {
    switch (notice.hdr.code) {
    case HDN_ITEMCLICKA:
    case HDN_ITEMCLICKW:
        ColumnClick(notice.iItem); // the native list would take the focus first
        return true;
    case HDN_ITEMCHANGINGA:
    case HDN_ITEMCHANGINGW:
        if (notice.pitem->mask & HDI_WIDTH && notice.iItem < std::ssize(FColumns))
            notice.pitem->cxy = std::max(notice.pitem->cxy, FColumns[notice.iItem].MinWidth);
        return false;
    default:
        return false;
    }
}

LRESULT TListView::Notify(NMHDR& header) {
    const auto& search = reinterpret_cast<NMLVFINDITEMA&>(header);
    const auto& wide = reinterpret_cast<NMLVFINDITEMW&>(header);
    switch (header.code) {
    case LVN_GETDISPINFOA:
        Describe(reinterpret_cast<NMLVDISPINFOA&>(header).item);
        return 0;
    case LVN_ODFINDITEMA:
        return search.lvfi.psz ? FindCaption(search.lvfi.psz, search.iStart) : -1;
    case LVN_ODFINDITEMW: // some versions send this one to an ANSI window too
        return wide.lvfi.psz ? FindCaption(FromWide(wide.lvfi.psz), wide.iStart) : -1;
    case LVN_ITEMCHANGED:
    case LVN_ODSTATECHANGED:
        if (!FQuiet)
            StateChanged(header);
        return 0;
    default:
        return 0;
    }
}

void TListView::StateChanged(const NMHDR& header) {
    const auto& item = reinterpret_cast<const NMLISTVIEW&>(header);
    const auto& range = reinterpret_cast<const NMLVODSTATECHANGE&>(header);
    OnSelectionChanged();
    if (header.code == LVN_ODSTATECHANGED)
        OnRowStateChanged(range.iFrom == range.iTo ? range.iFrom : -1);
    else if (item.uChanged & LVIF_STATE)
        OnRowStateChanged(item.iItem);
}

void TListView::Describe(LVITEMA& item) const {
    if (item.iItem < 0 || item.iItem >= Count())
        return;
    const TListRow& row = FRows[item.iItem];
    if (item.mask & LVIF_TEXT)
        lstrcpynA(item.pszText, (item.iSubItem == 0 ? row.Caption : row.SubItem).c_str(), item.cchTextMax);
    if (item.mask & LVIF_IMAGE)
        item.iImage = row.ImageIndex;
}

// What the user types leads to the next row that begins so, around the end of the list.
int TListView::FindCaption(std::string_view start, int from) const {
    for (int step = 0; step < Count(); ++step) {
        const int row = (std::max(from, 0) + step) % Count();
        if (AnsiCompareText(std::string_view{FRows[row].Caption}.substr(0, start.size()), start) == 0)
            return row;
    }
    return -1;
}
