// TPopupFileTypes: the drop-down of the file-type combo box.
//
// It never takes the focus, so its form stays the active window. While it is open it picks the
// keys, and the clicks outside it, from the application's messages.
#pragma once

#include "model/controls/FileTypeListView.h"

class TPopupFileTypes : public TCustomControl {
public:
    explicit TPopupFileTypes(TWinControl& field);
    ~TPopupFileTypes() override { CloseUp(); }

    TFileTypeListView& List() { return FList; }
    const TFileTypeListView& List() const { return FList; }
    // The rows that show at once; at least one.
    void SetDropDownCount(int count) { FDropDownCount = std::max(1, count); }

    // Opens next to the field, on that row.
    void DropDown(int row);
    void CloseUp();

    // The user chose this row. The drop-down has closed by then.
    TEvent<int> OnAccept;

protected:
    LRESULT WndProc(const TMessage& message) override;

private:
    class TPopupListView : public TFileTypeListView {
    public:
        explicit TPopupListView(TPopupFileTypes& popup);

    private:
        LRESULT WndProc(const TMessage& message) override;
        void FollowMouse(POINT point);

        TPopupFileTypes& FPopup;
    };

    int WantedHeight();
    void Accept();
    bool MouseMoved(POINT to);
    void Intercept(MSG& message);
    void InterceptKey(MSG& message);

    TWinControl& FField;
    TPopupListView FList{*this};
    int FDropDownCount = 8;
    POINT FMouse{}; // where it was seen last
};
