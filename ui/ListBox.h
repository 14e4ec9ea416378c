// TListBox: a native list of lines, one of which may be selected. OnClick says that the user chose one.
#pragma once

#include "ui/WinControl.h"

class TListBox : public TWinControl {
public:
    TListBox(TWinControl& parent, const TBounds& bounds);

    int Count() const { return Send(LB_GETCOUNT); }
    void Add(const std::string& text) { Send(LB_ADDSTRING, 0, text.c_str()); }
    void Delete(int index) { Send(LB_DELETESTRING, index); }
    void Clear() { Send(LB_RESETCONTENT); }

    // -1 is none.
    int ItemIndex() const { return Send(LB_GETCURSEL); }
    void SetItemIndex(int index) { Send(LB_SETCURSEL, index); }
    int IndexAt(POINT point) const;

protected:
    RECT MenuSubject() const override;
    void Command(WORD code) override;
};
