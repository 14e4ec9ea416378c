// TAdvTreeView: a tree that takes files dropped from Explorer, and can leave the drag picture to others.
#pragma once

#include "base/Strings.h"
#include "ui/TreeView.h"

class TAdvTreeView : public TTreeView {
public:
    using TTreeView::TTreeView;

    // Whether the tree shows its own picture of the dragged node. Raises on a change during a drag.
    void SetDefaultDragging(bool value);
    void SetAcceptFiles(bool accept);

    // Where the present drag began; none outside a drag.
    TTreeNode DragNode() const { return FDragNode; }

    // The dropped files that the ANSI code page can name; then, in the other event, those it cannot.
    TEvent<const TStrings&> OnFilesDrop;
    TEvent<const TStrings&> OnFilesLeftOut;

protected:
    LRESULT WndProc(const TMessage& message) override;
    void DoStartDrag(TTreeNode node, std::unique_ptr<TDragObject>& object) override;
    void DoEndDrag() override { FDragNode = {}; }
    std::unique_ptr<TDragImageList> GetDragImages() override;

private:
    bool FDefaultDragging = true;
    TTreeNode FDragNode;
};
