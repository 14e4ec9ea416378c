// TTreeView: the native tree, with label editing, drawing events, and dragging of its nodes within it.
#pragma once

#include "ui/DragObject.h"
#include "ui/WinControl.h"

#include <unordered_map>

class TTreeView;

struct TNodeLook {
    std::string Text;
    int ImageIndex = -1; // leaves the picture's place empty
    bool Bold = false;

    bool operator==(const TNodeLook&) const = default;
};

// Names a node, or none. It is valid only as long as the node is: hold none across a notification.
class TTreeNode {
public:
    TTreeNode() = default;
    TTreeNode(const TWinControl& tree, HTREEITEM item) : FTree{&tree}, FItem{item} {}

    explicit operator bool() const { return FItem != nullptr; }
    bool operator==(const TTreeNode& other) const { return FItem == other.FItem; }
    HTREEITEM Handle() const { return FItem; }
    TTreeView& TreeView() const;

    TTreeNode Parent() const { return Relative(TVGN_PARENT); }
    TTreeNode FirstChild() const { return Relative(TVGN_CHILD); }
    TTreeNode NextSibling() const { return Relative(TVGN_NEXT); }
    int Index() const;

    TNodeLook Look() const;
    // Setting the present look does nothing.
    void SetLook(const TNodeLook& look) const;
    std::string Text() const { return Look().Text; }
    void SetText(const std::string& text) const;
    void* Data() const; // null for no node
    bool Expanded() const { return Get(TVIF_STATE).state & TVIS_EXPANDED; }

    void Expand() const { FTree->Send(TVM_EXPAND, TVE_EXPAND, FItem); }
    void Collapse() const { FTree->Send(TVM_EXPAND, TVE_COLLAPSE, FItem); }
    void MakeVisible() const { FTree->Send(TVM_ENSUREVISIBLE, 0, FItem); }
    void EditText() const { FTree->Send(TVM_EDITLABELA, 0, FItem); }
    void Delete() const { FTree->Send(TVM_DELETEITEM, 0, FItem); }
    RECT TextRect() const { return Rect(true); }
    void Invalidate() const;

private:
    friend class TTreeView;

    TTreeNode Relative(UINT relation) const;
    TVITEMA Get(UINT mask) const;
    RECT Rect(bool textOnly) const;

    const TWinControl* FTree = nullptr;
    HTREEITEM FItem = nullptr;
};

class TTreeView : public TWinControl {
public:
    TTreeView(TWinControl& parent, const TBounds& bounds, const TImageList* images = nullptr);

    // As the last child of `parent`; without one, at the top level.
    TTreeNode AddChild(TTreeNode parent, const TNodeLook& look, void* data = nullptr);
    // Behind the child `after`; without one, as the first.
    TTreeNode InsertChild(TTreeNode parent, TTreeNode after, const TNodeLook& look, void* data);
    // Puts a node, with all below it, at `index` among its siblings. The native tree cannot move a
    // node, so the answer is a new one.
    TTreeNode Move(TTreeNode node, int index);

    TTreeNode FirstNode() const { return Special(TVGN_ROOT); }
    TTreeNode FirstChildOf(TTreeNode parent) const { return parent ? parent.FirstChild() : FirstNode(); }
    TTreeNode Selected() const { return Special(TVGN_CARET); }
    void Select(TTreeNode node) { Send(TVM_SELECTITEM, TVGN_CARET, node.Handle()); }
    TTreeNode DropTarget() const { return Special(TVGN_DROPHILITE); }

    // The newest node that carries the data.
    TTreeNode NodeOf(const void* data) const;
    TTreeNode NodeAt(POINT point) const;
    // TVHT_ flags.
    UINT HitTest(POINT point) const;

    // How many rows are scrolled out at the top.
    int TopRow() const { return GetScrollPos(Handle(), SB_VERT); }
    void SetTopRow(int row) { Send(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, row)); }

    int Indent() const { return Send(TVM_GETINDENT); }
    void SetIndent(int indent) { Send(TVM_SETINDENT, indent); }

    bool IsEditing() const { return FEditing; }
    // Accepts the text typed so far, if a node is being edited.
    void EndEdit() { Send(TVM_ENDEDITLABELNOW, FALSE); }
    bool Dragging() const { return FDragObject != nullptr; }
    // The picture and the text of the selected node; null when none shows.
    std::unique_ptr<TDragImageList> CreateDragImage() const;

    TEvent<TTreeNode> OnChange; // of the selection
    TEvent<TTreeNode> OnExpanding;
    TEvent<TTreeNode> OnCollapsing;
    TEvent<TTreeNode, bool&> OnEditing;
    TEvent<TTreeNode, const std::string&> OnEdited; // the node has the new text already

    // Before a node that is not selected is painted: the colour of its text. And after any node is.
    TEvent<TTreeNode, TColor&> OnNodeColor;
    TEvent<TTreeNode, HDC> OnNodePainted;

    // The node is selected by then. The handler may replace the object; clearing it cancels the drag.
    TEvent<std::unique_ptr<TDragObject>&> OnStartDrag;
    TEvent<TDragObject&, POINT, bool&> OnDragOver;
    // Only where the last OnDragOver accepted.
    TEvent<TDragObject&, POINT> OnDragDrop;

protected:
    LRESULT WndProc(const TMessage& message) override;
    LRESULT Notify(NMHDR& header) override;
    RECT MenuSubject() const override { return Selected() ? Selected().TextRect() : RECT{}; }

    virtual void DoStartDrag(TTreeNode node, std::unique_ptr<TDragObject>& object);
    virtual void DoEndDrag() {}
    // The picture for a drag whose object has none.
    virtual std::unique_ptr<TDragImageList> GetDragImages();

private:
    TTreeNode Insert(HTREEITEM parent, HTREEITEM after, const TNodeLook& look, void* data);
    TTreeNode Copy(TTreeNode node, HTREEITEM parent, HTREEITEM after);
    TTreeNode Special(UINT which) const;
    LRESULT CustomDraw(NMTVCUSTOMDRAW& draw);
    LRESULT LeftButtonDown(const TMessage& message);
    void ReportUnsaidSelection();

    // In TreeViewDrag.cpp.
    void BeginDrag(TTreeNode node);
    bool DragMessage(const TMessage& message);
    void DragTo(POINT point);
    void ScrollAtEdge();
    void EndDrag(bool drop);
    TDragImageList* DragImages() const;

    const TImageList* FImages;
    std::unordered_map<const void*, HTREEITEM> FNodesByData;
    HTREEITEM FReportedSelection = nullptr;
    bool FEditing = false;
    std::optional<POINT> FSwallowedClick;

    std::unique_ptr<TDragObject> FDragObject;
    std::unique_ptr<TDragImageList> FOwnDragImages;
    POINT FDragPoint{};
    bool FDropAccepted = false;
};
