/*
 * Wraps the native tree: TTreeNode pairs a tree with an item handle and turns calls into messages,
 * while TTreeView inserts nodes and turns notifications into events. Insert records a node's data
 * in FNodesByData, and the notification of its deletion takes the entry out. FReportedSelection
 * holds the selection last told to OnChange, so that a change without a notification can be found
 * afterwards. During a drag, DragMessage sees each message first.
 */
#include "ui/TreeView.h"

namespace {

// -1 would make the tree ask for the picture. An index beyond the list draws nothing.
constexpr int NoImage = 0x7FFF;

TVITEMA NativeItem(HTREEITEM handle, const TNodeLook& look) {
    const int image = look.ImageIndex < 0 ? NoImage : look.ImageIndex;
    return {.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE,
            .hItem = handle,
            .state = look.Bold ? TVIS_BOLD : 0u,
            .stateMask = TVIS_BOLD,
            .pszText = const_cast<char*>(look.Text.c_str()),
            .iImage = image,
            .iSelectedImage = image};
}

} // namespace

TTreeView& TTreeNode::TreeView() const {
    // The node knows its tree only as a const TWinControl. The cast holds only if the window
    // belongs to a TTreeView.
    return static_cast<TTreeView&>(*TWinControl::FromHandle(FTree->Handle()));
}

TTreeNode TTreeNode::Relative(UINT relation) const {
    return FItem
               ? TTreeNode{*FTree, reinterpret_cast<HTREEITEM>(FTree->Send(TVM_GETNEXTITEM, relation, FItem))}
               : TTreeNode{};
}

TVITEMA TTreeNode::Get(UINT mask) const {
    TVITEMA item{.mask = mask, .hItem = FItem, .stateMask = TVIS_EXPANDED};
    // For no node nothing is sent and the fields stay zero, so Data gives null and Expanded gives
    // false.
    if (FItem)
        FTree->Send(TVM_GETITEMA, 0, &item);
    return item;
}

int TTreeNode::Index() const {
    int index = 0;
    for (TTreeNode node = Relative(TVGN_PREVIOUS); node; node = node.Relative(TVGN_PREVIOUS))
        ++index;
    return index;
}

TNodeLook TTreeNode::Look() const {
    char text[2048];
    // If the message fails, the look still gets an empty text.
    text[0] = '\0';
    TVITEMA item{.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_STATE,
                 .hItem = FItem,
                 .stateMask = TVIS_BOLD,
                 .pszText = text,
                 .cchTextMax = sizeof text};
    FTree->Send(TVM_GETITEMA, 0, &item);
    // The text is read through pszText, since the control may point it at a buffer of its own.
    // NoImage turns back into -1, or SetLook would never find a look without a picture equal to
    // the present one.
    return {item.pszText, item.iImage == NoImage ? -1 : item.iImage, (item.state & TVIS_BOLD) != 0};
}

void TTreeNode::SetLook(const TNodeLook& look) const {
    if (look == Look())
        return;
    const TVITEMA item = NativeItem(FItem, look);
    FTree->Send(TVM_SETITEMA, 0, &item);
}

void TTreeNode::SetText(const std::string& text) const {
    const TVITEMA item{.mask = TVIF_TEXT, .hItem = FItem, .pszText = const_cast<char*>(text.c_str())};
    FTree->Send(TVM_SETITEMA, 0, &item);
}

void* TTreeNode::Data() const {
    return reinterpret_cast<void*>(Get(TVIF_PARAM).lParam);
}

RECT TTreeNode::Rect(bool textOnly) const {
    // TVM_GETITEMRECT expects the item's handle in the memory where it then writes the rectangle.
    // It fails for a node that is not visible, such as one under a folded parent, and the result
    // is then empty.
    union {
        HTREEITEM Item;
        RECT Rect;
    } query{.Item = FItem};
    return FTree->Send(TVM_GETITEMRECT, textOnly, &query) ? query.Rect : RECT{};
}

void TTreeNode::Invalidate() const {
    const RECT row = Rect(false);
    InvalidateRect(FTree->Handle(), &row, TRUE);
}

TTreeView::TTreeView(TWinControl& parent, const TBounds& bounds, const TImageList* images)
    : TWinControl{&parent,
                  bounds,
                  {WC_TREEVIEWA, WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                                     TVS_EDITLABELS | TVS_SHOWSELALWAYS}},
      FImages{images} {
    SetColor(clWindow);
    if (images)
        Send(TVM_SETIMAGELIST, TVSIL_NORMAL, images->Handle());
}

TTreeNode TTreeView::AddChild(TTreeNode parent, const TNodeLook& look, void* data) {
    return Insert(parent.Handle(), TVI_LAST, look, data);
}

TTreeNode TTreeView::InsertChild(TTreeNode parent, TTreeNode after, const TNodeLook& look, void* data) {
    return Insert(parent.Handle(), after ? after.Handle() : TVI_FIRST, look, data);
}

TTreeNode TTreeView::Insert(HTREEITEM parent, HTREEITEM after, const TNodeLook& look, void* data) {
    TVINSERTSTRUCTA insert{parent, after};
    insert.item = NativeItem(nullptr, look);
    insert.item.mask |= TVIF_PARAM;
    insert.item.lParam = reinterpret_cast<LPARAM>(data);
    const auto item = reinterpret_cast<HTREEITEM>(Send(TVM_INSERTITEMA, 0, &insert));
    // A later node with the same data takes over the entry; nodes without data share the one for
    // null.
    FNodesByData[data] = item;
    return {*this, item};
}

TTreeNode TTreeView::Copy(TTreeNode node, HTREEITEM parent, HTREEITEM after) {
    const TTreeNode copy = Insert(parent, after, node.Look(), node.Data());
    for (TTreeNode child = node.FirstChild(); child; child = child.NextSibling())
        Copy(child, copy.Handle(), TVI_LAST);
    // Expanding comes after the children are copied, because a node without children cannot
    // expand.
    if (node.Expanded())
        copy.Expand();
    // The selection goes over to the copy while the old node still exists, so deleting that one
    // does not move it to some other node.
    if (node == Selected())
        Select(copy);
    return copy;
}

// The node itself is not counted. Moving B to index 2 in A, B, C, D passes A and C, so the copy
// lands behind C and the result is A, C, B, D. An index of 0 or less puts it first, one beyond the
// end puts it last.
TTreeNode TTreeView::Move(TTreeNode node, int index) {
    HTREEITEM after = TVI_FIRST;
    TTreeNode sibling = FirstChildOf(node.Parent());
    for (; sibling && index > 0; sibling = sibling.NextSibling())
        if (sibling != node) {
            after = sibling.Handle();
            --index;
        }
    const TTreeNode moved = Copy(node, node.Parent().Handle(), after);
    // The old node goes last, since Copy reads its look, data, children and state. Handles to it
    // or to nodes below it are invalid from here on.
    node.Delete();
    return moved;
}

TTreeNode TTreeView::Special(UINT which) const {
    return {*this, reinterpret_cast<HTREEITEM>(Send(TVM_GETNEXTITEM, which))};
}

TTreeNode TTreeView::NodeOf(const void* data) const {
    const auto found = FNodesByData.find(data);
    return {*this, found == FNodesByData.end() ? nullptr : found->second};
}

TTreeNode TTreeView::NodeAt(POINT point) const {
    TVHITTESTINFO hit{point};
    return {*this, reinterpret_cast<HTREEITEM>(Send(TVM_HITTEST, 0, &hit))};
}

UINT TTreeView::HitTest(POINT point) const {
    TVHITTESTINFO hit{point};
    Send(TVM_HITTEST, 0, &hit);
    return hit.flags;
}

LRESULT TTreeView::WndProc(const TMessage& message) {
    if (Dragging() && DragMessage(message))
        return 0;
    switch (message.Id) {
    case WM_LBUTTONDOWN:
        return LeftButtonDown(message);
    case WM_LBUTTONDBLCLK:
    case WM_KEYDOWN:
    case TVM_EXPAND: {
        // The native tree must act first; only then does Selected tell whether a fold has moved
        // the selection.
        const LRESULT result = TWinControl::WndProc(message);
        ReportUnsaidSelection();
        return result;
    }
    default:
        return TWinControl::WndProc(message);
    }
}

// A fold over the selected node selects the folded one. Windows reports that as any other change
// of the selection; Wine does not, and a handler would go on acting on the hidden node.
void TTreeView::ReportUnsaidSelection() {
    if (const TTreeNode selected = Selected(); selected.Handle() != FReportedSelection) {
        // Recorded before the event, so a handler that sends further messages to the tree does not
        // get the same change again.
        FReportedSelection = selected.Handle();
        OnChange(selected);
    }
}

// The native tree waits inside the press for either a drag or the release, which it swallows.
LRESULT TTreeView::LeftButtonDown(const TMessage& message) {
    FSwallowedClick.reset();
    // During this call Notify may record a click in FSwallowedClick or begin a drag, and the lines
    // below act on what it left.
    const LRESULT result = TWinControl::WndProc(message);
    ReportUnsaidSelection();
    if (!Dragging()) // a drag that did not start leaves its node marked
        Send(TVM_SELECTITEM, TVGN_DROPHILITE, HTREEITEM{});
    // Passes on the release that the native tree kept for itself, provided the button is up by
    // now.
    if (FSwallowedClick && !IsKeyDown(VK_LBUTTON))
        MouseUp(mbLeft, *FSwallowedClick);
    return result;
}

LRESULT TTreeView::Notify(NMHDR& header) {
    // Both names view the same header; the notification code decides which of them may be read.
    const auto& change = reinterpret_cast<NMTREEVIEWA&>(header);
    const auto& label = reinterpret_cast<NMTVDISPINFOA&>(header);
    switch (header.code) {
    case TVN_SELCHANGEDA:
        FReportedSelection = change.itemNew.hItem;
        OnChange({*this, change.itemNew.hItem});
        return 0;
    case TVN_DELETEITEMA:
        if (change.itemOld.hItem == FReportedSelection) // its handle may come back for another node
            FReportedSelection = nullptr;
        // The entry goes only if it still names this node. After Move it already names the copy,
        // and must stay.
        if (const auto* data = reinterpret_cast<void*>(change.itemOld.lParam);
            NodeOf(data).Handle() == change.itemOld.hItem)
            FNodesByData.erase(data);
        return 0;
    case TVN_ITEMEXPANDINGA:
        (change.action & TVE_EXPAND ? OnExpanding : OnCollapsing)({*this, change.itemNew.hItem});
        return FALSE;
    case TVN_BEGINLABELEDITA: {
        bool allow = true;
        // The handler runs with FEditing true; afterwards, even after an exception, FEditing holds
        // what it allowed. The tree takes TRUE as a refusal, hence the negated result.
        const Finally begun{[&] { FEditing = allow; }};
        FEditing = true;
        OnEditing({*this, label.item.hItem}, allow);
        return !allow;
    }
    case TVN_ENDLABELEDITA:
        FEditing = false;
        // The native tree would store the text after the handler, which may have deleted the node.
        if (const TTreeNode node{*this, label.item.hItem}; label.item.pszText) {
            // A cancelled edit has no text and does not get here. FALSE below keeps the tree from
            // storing the text a second time.
            node.SetText(label.item.pszText);
            OnEdited(node, label.item.pszText);
        }
        return FALSE;
    case TVN_BEGINDRAGA:
        BeginDrag({*this, change.itemNew.hItem});
        return 0;
    case NM_CLICK:
        // GetMessagePos packs screen coordinates as a mouse message packs its point, so TMessage
        // can unpack them.
        FSwallowedClick = ScreenToClient(TMessage{.LParam = static_cast<LPARAM>(GetMessagePos())}.Point());
        return 0;
    case NM_CUSTOMDRAW:
        return CustomDraw(reinterpret_cast<NMTVCUSTOMDRAW&>(header));
    default:
        return 0;
    }
}

LRESULT TTreeView::CustomDraw(NMTVCUSTOMDRAW& draw) {
    const TTreeNode node{*this, reinterpret_cast<HTREEITEM>(draw.nmcd.dwItemSpec)};
    switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
        // Each answer asks for the next stage: this one for a call per node, and the one at a
        // node's prepaint for another call once it is painted.
        return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
        // Selected nodes and the drop target keep the colours that the tree gives them.
        if (node != Selected() && node != DropTarget()) {
            TColor color = draw.clrText;
            OnNodeColor(node, color);
            if (color != draw.clrText)
                draw.clrText = ColorToRGB(color);
        }
        return CDRF_NOTIFYPOSTPAINT;
    case CDDS_ITEMPOSTPAINT:
        OnNodePainted(node, draw.nmcd.hdc);
        [[fallthrough]];
    default:
        return CDRF_DODEFAULT;
    }
}
