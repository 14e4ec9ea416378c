/*
 * Splits a file drop into two events and records the node being dragged, leaving the rest of the
 * tree's behaviour to its base class.
 */
#include "editor/controls/AdvTreeView.h"

#include "base/Exception.h"
#include "ui/DroppedFiles.h"

#include <shellapi.h>

void TAdvTreeView::SetDefaultDragging(bool value) {
    if (value != FDefaultDragging && Dragging())
        throw Exception{"Cannot set DefaultDragging property while dragging"};
    FDefaultDragging = value;
}

void TAdvTreeView::SetAcceptFiles(bool accept) {
    DragAcceptFiles(Handle(), accept);
}

LRESULT TAdvTreeView::WndProc(const TMessage& message) {
    if (message.Id != WM_DROPFILES)
        return TTreeView::WndProc(message);
    const TDroppedFiles files = TakeDroppedFiles(message.WParam);
    if (!files.Paths.empty())
        OnFilesDrop(files.Paths);
    if (!files.LeftOut.empty())
        OnFilesLeftOut(files.LeftOut);
    return 0;
}

void TAdvTreeView::DoStartDrag(TTreeNode node, std::unique_ptr<TDragObject>& object) {
    {
        // Handlers run by the base call can already read DragNode. Leaving the scope undoes this,
        // so a start that yields no drag object leaves no node recorded.
        const ScopedValue starting{FDragNode, node};
        TTreeView::DoStartDrag(node, object);
    }
    if (object)
        FDragNode = node;
}

std::unique_ptr<TDragImageList> TAdvTreeView::GetDragImages() {
    return FDefaultDragging ? TTreeView::GetDragImages() : nullptr;
}
