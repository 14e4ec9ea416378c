// Dragging a node within its tree. The tree holds the mouse until the drop, or until Esc.
#include "ui/TreeView.h"

namespace {

constexpr UINT_PTR ScrollTimer = 0x5C01; // clear of the native tree's own timers
constexpr UINT ScrollInterval = 100;

} // namespace

// Drawn here: TVM_CREATEDRAGIMAGE gives nothing for a tree without pictures, and under Wine an empty list.
std::unique_ptr<TDragImageList> TTreeView::CreateDragImage() const {
    const TTreeNode node = Selected();
    const RECT label = node ? node.TextRect() : RECT{};
    if (IsRectEmpty(&label))
        return nullptr;
    const int indent = FImages ? FImages->Size().cx : 0;
    // With pictures 16 wide and a label of 80, the whole is 96 wide and the text starts at 18.
    const RECT whole{0, 0, indent + WidthOf(label), HeightOf(label)};

    const TBitmap bitmap = ScreenBitmap({whole.right, whole.bottom});
    {
        // The block releases the bitmap before AddMasked, which cannot use one that is still
        // selected into a device context.
        const TBitmapDC dc{bitmap.get()};
        const ScopedSelect font{dc, Font().Handle()};
        FillColor(dc, whole, Color());
        if (FImages)
            FImages->Draw(dc, 0, 0, node.Look().ImageIndex);
        DrawCaption(dc, node.Text(), Offset(whole, indent + 2, 0), Font().Color,
                    DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    TImageList images{whole.right, whole.bottom};
    // Pixels in the background colour filled in above become transparent.
    images.AddMasked(bitmap.get(), ColorToRGB(Color()));
    return std::make_unique<TDragImageList>(std::move(images));
}

std::unique_ptr<TDragImageList> TTreeView::GetDragImages() {
    auto images = CreateDragImage();
    if (images)
        images->SetDragImage(0, {});
    return images;
}

TDragImageList* TTreeView::DragImages() const {
    // The tree has pictures of its own only when the object brought none. Otherwise the object is
    // asked, so a drag must be running.
    return FOwnDragImages ? FOwnDragImages.get() : FDragObject->GetDragImages();
}

void TTreeView::DoStartDrag(TTreeNode, std::unique_ptr<TDragObject>& object) {
    OnStartDrag(object);
}

void TTreeView::BeginDrag(TTreeNode node) {
    SetFocus();
    Select(node);
    auto object = std::make_unique<TDragObject>();
    DoStartDrag(node, object);
    // A cancelled drag leaves here before the capture and the timer are taken, so nothing has to
    // be undone.
    if (!object)
        return;

    if (!object->GetDragImages())
        FOwnDragImages = GetDragImages();
    SetCapture(Handle());
    SetTimer(Handle(), ScrollTimer, ScrollInterval, nullptr);
    // From here on WndProc hands messages to DragMessage. A WM_CAPTURECHANGED caused by SetCapture
    // above comes too early to end the drag.
    FDragObject = std::move(object);
    DragTo(ScreenToClient(MousePosition()));
}

// True when the message belonged to the drag.
bool TTreeView::DragMessage(const TMessage& message) {
    switch (message.Id) {
    case WM_MOUSEMOVE:
        DragTo(message.Point());
        return true;
    case WM_LBUTTONUP:
        // Asks once more at the point of release, so that FDropAccepted answers for that place.
        DragTo(message.Point());
        EndDrag(FDropAccepted);
        return true;
    case WM_KEYDOWN:
    case WM_KEYUP:
        if (message.WParam == VK_ESCAPE)
            EndDrag(false);
        else
            DragTo(FDragPoint); // Ctrl changes the cursor
        return true;
    case WM_CHAR:
        return true;
    case WM_RBUTTONDOWN:
    case WM_CAPTURECHANGED:
        EndDrag(false);
        return true;
    case WM_TIMER:
        if (message.WParam == ScrollTimer)
            ScrollAtEdge();
        // Other timers go on to the native tree.
        return message.WParam == ScrollTimer;
    default:
        return false;
    }
}

void TTreeView::DragTo(POINT point) {
    FDragPoint = point;
    TDragImageList* images = DragImages();
    // The picture stays hidden while the mark changes and UpdateWindow paints the rows, or the
    // painting would mix with it.
    if (images)
        images->Hide();

    const RECT client = ClientRect();
    const bool inside = PtInRect(&client, point);
    // Refused unless the handler accepts; outside the client area it is not even asked.
    FDropAccepted = false;
    if (inside)
        OnDragOver(*FDragObject, point, FDropAccepted);
    Send(TVM_SELECTITEM, TVGN_DROPHILITE, FDropAccepted ? NodeAt(point).Handle() : nullptr);
    UpdateWindow(Handle());

    SetCursor(CursorHandle(FDragObject->GetDragCursor(FDropAccepted)));
    if (images && inside)
        images->Show(Handle(), point);
}

void TTreeView::ScrollAtEdge() {
    constexpr int Edge = 6;
    const bool up = FDragPoint.y < Edge;
    // In a tree 200 high, y below 6 scrolls up and y from 194 scrolls down, also beyond the edges;
    // between them nothing happens.
    if (!up && FDragPoint.y < ClientRect().bottom - Edge)
        return;
    if (TDragImageList* images = DragImages())
        images->Hide();
    Send(WM_VSCROLL, up ? SB_LINEUP : SB_LINEDOWN);
    // Other rows now lie under the resting mouse, so the target is worked out again.
    DragTo(FDragPoint);
}

void TTreeView::EndDrag(bool drop) {
    // Comes before the object is moved out, because DragImages may need it.
    if (TDragImageList* images = DragImages())
        images->Hide();
    FOwnDragImages.reset();
    // Emptying FDragObject ends the dragging state, so the WM_CAPTURECHANGED from ReleaseCapture
    // does not lead back here. The local owner keeps the object alive for OnDragDrop.
    const std::unique_ptr<TDragObject> object = std::move(FDragObject);
    KillTimer(Handle(), ScrollTimer);
    if (GetCapture() == Handle())
        ReleaseCapture();
    Send(TVM_SELECTITEM, TVGN_DROPHILITE, HTREEITEM{});
    SetCursor(CursorHandle(crArrow));

    // Runs DoEndDrag after the drop handler, even if that throws, and while the object still
    // exists.
    const Finally ended{[this] { DoEndDrag(); }};
    if (drop)
        OnDragDrop(*object, FDragPoint);
}
