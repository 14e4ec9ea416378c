// TPageControl: a row of flat tab buttons over the one TTabSheet that they choose.
#pragma once

#include "ui/ImageList.h"
#include "ui/WinControl.h"

class TTabSheet;

class TPageControl : public TWinControl {
public:
    TPageControl(TWinControl& parent, const TBounds& bounds, const TImageList& images);

    int ActivePageIndex() const { return FActiveIndex; }
    void SetActivePageIndex(int index);

    // Ctrl+Tab and Ctrl+Shift+Tab turn the pages.
    bool DialogKey(UINT key) override;

    // The user turned to another page.
    TNotifyEvent OnChange;

protected:
    LRESULT WndProc(const TMessage& message) override;
    LRESULT Notify(NMHDR& header) override;

private:
    friend class TTabSheet;
    TBounds PageBounds() const;
    void TurnTo(int index);
    void TurnBy(int step);
    void AddPage(TTabSheet& page, const std::string& caption, int imageIndex);

    std::vector<TTabSheet*> FPages;
    int FActiveIndex = 0;
};

// The active page is the visible one.
class TTabSheet : public TCustomControl {
public:
    TTabSheet(TPageControl& pages, const std::string& caption, int imageIndex);

    TNotifyEvent OnShow;
};
