// TDrawGrid: cells of one size that the owner draws. It scrolls sideways, by whole columns.
#pragma once

#include "ui/WinControl.h"

struct TCell {
    int Col = 0;
    int Row = 0;

    bool operator==(const TCell&) const = default;
};

class TDrawGrid : public TCustomControl {
public:
    TDrawGrid(TWinControl& parent, const TBounds& bounds, SIZE cellSize);

    // Starts afresh: at the first column, and without a current cell.
    void SetShape(int colCount, int rowCount);

    // The current cell is drawn as selected. Setting it scrolls it into view; a cell that is outside
    // the grid, or that OnSelectCell refuses, changes nothing.
    std::optional<TCell> Current() const { return FCurrent; }
    void SetCurrent(std::optional<TCell> cell);

    RECT CellRect(TCell cell) const;

    // OnClick says that the user moved the current cell, with the mouse or the keyboard.
    TEvent<TCell, bool&> OnSelectCell;
    // The cell's background is there already.
    TEvent<HDC, TCell, const RECT&> OnDrawCell;

protected:
    void Paint(HDC dc) override;
    LRESULT WndProc(const TMessage& message) override;
    void MouseDown(TMouseButton button, POINT point) override;

private:
    void PaintCell(HDC dc, TCell cell) const;
    void InvalidateCurrent();

    bool CanSelect(TCell cell) const;
    void Choose(TCell cell);
    TCell KeyTarget(UINT key) const;
    TCell LastCell() const;

    int PageCols() const;
    void ScrollTo(int leftCol);
    int ScrollTarget(WORD request) const;
    void TurnWheel(int delta);

    SIZE FCellSize;
    int FColCount = 0;
    int FRowCount = 0;
    int FLeftCol = 0;
    std::optional<TCell> FCurrent;
    int FWheelRest = 0; // a fine wheel reports parts of a notch
};
