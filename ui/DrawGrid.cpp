/*
 * Paints equal cells through a buffer and lets mouse and keyboard move one optional current cell.
 * User input goes through Choose, which leaves checking, repainting and scrolling to SetCurrent
 * and clicks only if the cell changed. Scroll bar, wheel and selection all end in ScrollTo, which
 * alone limits FLeftCol and updates the bar, so its callers may pass columns out of range.
 */
#include "ui/DrawGrid.h"

#include <algorithm>

TDrawGrid::TDrawGrid(TWinControl& parent, const TBounds& bounds, SIZE cellSize)
    : TCustomControl{&parent, bounds, {.Style = WS_TABSTOP | WS_HSCROLL, .ExStyle = WS_EX_CLIENTEDGE}},
      FCellSize{cellSize} {
    SetColor(clWindow);
    ScrollTo(0);
}

void TDrawGrid::SetShape(int colCount, int rowCount) {
    FColCount = colCount;
    FRowCount = rowCount;
    FCurrent.reset();
    ScrollTo(0);
    Invalidate();
}

void TDrawGrid::SetCurrent(std::optional<TCell> cell) {
    if (cell && !CanSelect(*cell))
        return;
    // Called twice because it works from FCurrent: first for the cell that loses the highlight,
    // then for the one that gets it.
    InvalidateCurrent();
    FCurrent = cell;
    InvalidateCurrent();
    if (cell)
        ScrollTo(std::clamp(FLeftCol, cell->Col - PageCols() + 1, cell->Col));
}

RECT TDrawGrid::CellRect(TCell cell) const {
    const auto [width, height] = FCellSize;
    return TBounds{(cell.Col - FLeftCol) * width, cell.Row * height, width, height}.Rect();
}

void TDrawGrid::Paint(HDC target) {
    const RECT client = ClientRect();
    const TPaintBuffer dc{target, client};
    FillColor(dc, client, Color());
    // One column more than fits whole, as the last may show in part. Visibility is asked of the
    // target, whose clipping tells what needs painting.
    for (int col = FLeftCol; col < std::min(FColCount, FLeftCol + PageCols() + 1); ++col)
        for (int row = 0; row < FRowCount; ++row)
            if (const RECT rect = CellRect({col, row}); RectVisible(target, &rect))
                PaintCell(dc, {col, row});
}

void TDrawGrid::PaintCell(HDC dc, TCell cell) const {
    const RECT rect = CellRect(cell);
    if (cell == FCurrent)
        FillColor(dc, rect, clHighlight);
    OnDrawCell(dc, cell, rect);
    if (Focused() && cell == FCurrent.value_or(TCell{}))
        DrawFocusRect(dc, &rect);
}

// Without a current cell, the first one shows the focus.
void TDrawGrid::InvalidateCurrent() {
    const RECT rect = CellRect(FCurrent.value_or(TCell{}));
    InvalidateRect(Handle(), &rect, FALSE);
}

bool TDrawGrid::CanSelect(TCell cell) const {
    bool can = cell.Col >= 0 && cell.Col < FColCount && cell.Row >= 0 && cell.Row < FRowCount;
    // Handlers are asked only about cells inside the grid.
    if (can)
        OnSelectCell(cell, can);
    return can;
}

void TDrawGrid::Choose(TCell cell) {
    const std::optional<TCell> old = FCurrent;
    SetCurrent(cell);
    if (FCurrent != old)
        Click();
}

void TDrawGrid::MouseDown(TMouseButton button, POINT point) {
    if (button == mbLeft) {
        SetFocus();
        Choose({FLeftCol + point.x / FCellSize.cx, point.y / FCellSize.cy});
    }
    TCustomControl::MouseDown(button, point);
}

// For the keys from Page Up to Down.
TCell TDrawGrid::KeyTarget(UINT key) const {
    if (key == VK_END)
        return LastCell();
    // Without a current cell, every key but End leads to the first cell.
    if (key == VK_HOME || !FCurrent)
        return {};

    const auto [col, row] = *FCurrent;
    switch (key) {
    case VK_LEFT:
        // May leave the grid, as column -1 does; SetCurrent then refuses it and the current cell
        // stays.
        return {col - 1, row};
    case VK_RIGHT:
        return {col + 1, row};
    case VK_UP:
        return {col, row - 1};
    case VK_DOWN:
        return {col, row + 1};
    case VK_PRIOR:
        return {std::max(col - PageCols(), 0), row};
    default:
        // Page Down is the one key left.
        const TCell next{col + PageCols(), row};
        return CanSelect(next) ? next : LastCell();
    }
}

// The lowest cell of the last column that can be selected.
TCell TDrawGrid::LastCell() const {
    TCell cell{FColCount - 1, FRowCount - 1};
    // Row 0 is returned unchecked, and an empty grid gives -1 for both; SetCurrent has the last
    // word.
    while (cell.Row > 0 && !CanSelect(cell))
        --cell.Row;
    return cell;
}

// The columns that show whole.
int TDrawGrid::PageCols() const {
    // At least 1, so that paging still moves in a very narrow window.
    return std::max<int>(ClientRect().right / FCellSize.cx, 1);
}

void TDrawGrid::ScrollTo(int leftCol) {
    // With 20 columns of which 6 fit, the first column goes up to 14; when all fit, it is 0.
    leftCol = std::clamp(leftCol, 0, std::max(FColCount - PageCols(), 0));
    if (std::exchange(FLeftCol, leftCol) != leftCol)
        Invalidate();
    // Windows ends the thumb's way at nMax - nPage + 1, here 19 - 6 + 1 = 14, the same limit.
    const SCROLLINFO bar{.cbSize = sizeof bar,
                         .fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL,
                         .nMax = std::max(FColCount - 1, 0),
                         .nPage = static_cast<UINT>(PageCols()),
                         .nPos = FLeftCol};
    SetScrollInfo(Handle(), SB_HORZ, &bar, TRUE);
}

int TDrawGrid::ScrollTarget(WORD request) const {
    switch (request) {
    case SB_LINELEFT:
        return FLeftCol - 1;
    case SB_LINERIGHT:
        return FLeftCol + 1;
    case SB_PAGELEFT:
        return FLeftCol - PageCols();
    case SB_PAGERIGHT:
        return FLeftCol + PageCols();
    case SB_LEFT:
        return 0;
    case SB_RIGHT:
        return FColCount;
    case SB_THUMBTRACK: {
        // The message carries only 16 bits of the thumb's position; this gives all of it.
        SCROLLINFO bar{.cbSize = sizeof bar, .fMask = SIF_TRACKPOS};
        GetScrollInfo(Handle(), SB_HORZ, &bar);
        return bar.nTrackPos;
    }
    default:
        return FLeftCol;
    }
}

void TDrawGrid::TurnWheel(int delta) {
    // Three turns of 50 add up to 150: one column to the left at the third, and 30 kept for the
    // next.
    FWheelRest += delta;
    ScrollTo(FLeftCol - FWheelRest / WHEEL_DELTA);
    FWheelRest %= WHEEL_DELTA;
}

LRESULT TDrawGrid::WndProc(const TMessage& message) {
    switch (message.Id) {
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_KEYDOWN:
        if (message.WParam >= VK_PRIOR && message.WParam <= VK_DOWN)
            Choose(KeyTarget(message.WParam));
        return 0;
    case WM_HSCROLL:
        ScrollTo(ScrollTarget(LOWORD(message.WParam)));
        return 0;
    case WM_MOUSEWHEEL:
        TurnWheel(GET_WHEEL_DELTA_WPARAM(message.WParam));
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateCurrent();
        break;
    }
    return TCustomControl::WndProc(message);
}
