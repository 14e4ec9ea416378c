/*
 * Keeps a native tab control and its pages in step, with one page visible at a time. Pages add
 * themselves when they are built, and their order gives the tab indexes. Clicks, arrow keys and
 * Ctrl+Tab go through TurnTo, which also raises OnChange; SetActivePageIndex alone does not.
 */
#include "ui/PageControl.h"

#include "ui/Form.h"

namespace {

constexpr int TabHeight = 24;
constexpr int Margin = 4;

} // namespace

TPageControl::TPageControl(TWinControl& parent, const TBounds& bounds, const TImageList& images)
    : TWinControl{
          &parent,
          bounds,
          {WC_TABCONTROLA, WS_TABSTOP | WS_CLIPCHILDREN | TCS_BUTTONS | TCS_FLATBUTTONS | TCS_HOTTRACK}} {
    Send(TCM_SETIMAGELIST, 0, images.Handle());
    Send(TCM_SETITEMSIZE, 0, MAKELPARAM(0, TabHeight));
}

TBounds TPageControl::PageBounds() const {
    // A control 300 high has its pages at 28, with a height of 272.
    return {0, TabHeight + Margin, Bounds().Width, Bounds().Height - TabHeight - Margin};
}

void TPageControl::AddPage(TTabSheet& page, const std::string& caption, int imageIndex) {
    const TCITEMA tab{
        .mask = TCIF_TEXT | TCIF_IMAGE, .pszText = const_cast<char*>(caption.c_str()), .iImage = imageIndex};
    Send(TCM_INSERTITEMA, FPages.size(), &tab);
    // Only the first page starts visible.
    page.SetVisible(FPages.empty());
    FPages.push_back(&page);
}

void TPageControl::SetActivePageIndex(int index) {
    if (index == FActiveIndex)
        return;
    TTabSheet& from = *FPages[std::exchange(FActiveIndex, index)];
    TTabSheet& to = *FPages[index];
    // Read before any page is hidden, since hiding may take the focus away.
    const TWinControl* focused = Form()->ActiveControl();

    // TCM_SETCURSEL sends no TCN_SELCHANGE, so this does not come back through Notify.
    Send(TCM_SETCURSEL, index);
    to.SetVisible(true);
    from.SetVisible(false);
    // The focus moves only if it was on the page being left or nowhere; on the tabs it stays.
    if (!focused || focused->IsSameOrInside(from))
        Form()->SetActiveControl(Form()->NextTabStop(&to));
    to.OnShow();
}

bool TPageControl::DialogKey(UINT key) {
    if (key != VK_TAB || !IsKeyDown(VK_CONTROL))
        return false;
    TurnBy(IsKeyDown(VK_SHIFT) ? -1 : +1);
    return true;
}

// Among tabs that are buttons, the native arrow keys would move the focus and leave the page.
LRESULT TPageControl::WndProc(const TMessage& message) {
    if (message.Id != WM_KEYDOWN || (message.WParam != VK_LEFT && message.WParam != VK_RIGHT))
        return TWinControl::WndProc(message);
    TurnBy(message.WParam == VK_LEFT ? -1 : +1);
    return 0;
}

LRESULT TPageControl::Notify(NMHDR& header) {
    // The native control has already moved its selection, so the new index can be asked for.
    if (header.code == TCN_SELCHANGE)
        TurnTo(Send(TCM_GETCURSEL));
    return 0;
}

void TPageControl::TurnTo(int index) {
    const Finally changed{[this] { OnChange(); }}; // the page is there, whatever its OnShow does
    SetActivePageIndex(index);
}

void TPageControl::TurnBy(int step) {
    // Adding the size keeps a step back from going below 0: of 3 pages, page 0 leads to (0 + 3 -
    // 1) % 3 = 2. There must be at least one page.
    TurnTo((FActiveIndex + FPages.size() + step) % FPages.size());
}

TTabSheet::TTabSheet(TPageControl& pages, const std::string& caption, int imageIndex)
    : TCustomControl{&pages, pages.PageBounds()} {
    pages.AddPage(*this, caption, imageIndex);
}
