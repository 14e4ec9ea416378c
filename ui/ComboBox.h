// TCustomComboBox: the native combo box. OnClick says that the user chose an entry.
#pragma once

#include "ui/WinControl.h"

// Only the first has a text field; in the last, DrawItem draws the entries.
enum TComboBoxStyle : DWORD {
    csDropDown = CBS_DROPDOWN | CBS_AUTOHSCROLL,
    csDropDownList = CBS_DROPDOWNLIST,
    csOwnerDraw = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
};

struct TTextSelection {
    int Start = 0;
    int Length = 0;

    bool operator==(const TTextSelection&) const = default;
};

class TCustomComboBox : public TWinControl {
public:
    ~TCustomComboBox() override;

    int Count() const { return Send(CB_GETCOUNT); }
    std::string ItemText(int index) const;
    // Keeps the selection.
    void SetItemText(int index, const std::string& text);
    void Add(const std::string& text) { Send(CB_ADDSTRING, 0, text.c_str()); }
    void Clear() { Send(CB_RESETCONTENT); }

    // -1 is none. Setting it fires no event.
    int ItemIndex() const { return Send(CB_GETCURSEL); }
    void SetItemIndex(int index) { Send(CB_SETCURSEL, index); }

    bool DroppedDown() const { return Send(CB_GETDROPPEDSTATE); }

    // Of the text field. A length of 0 is no limit.
    TTextSelection Selection() const;
    void Select(int start, int length) { Send(CB_SETEDITSEL, 0, MAKELPARAM(start, start + length)); }
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int length) { Send(CB_LIMITTEXT, FMaxLength = length); }

    // Enter and Esc are the form's, unless the list is open.
    bool WantsKey(const MSG& message) const override;

    int DropDownCount = 8;

    // The user chose an entry or changed the text.
    TNotifyEvent OnChange;
    TNotifyEvent OnDropDown;
    // May change the character, or make it 0 to drop it.
    TEvent<char&> OnKeyPress;

protected:
    // The height of the closed box follows from its font.
    TCustomComboBox(TWinControl& parent, const TBounds& bounds, TComboBoxStyle style);

    bool HasEdit() const { return FEdit != nullptr; }
    void SetItemHeight(int height);

    LRESULT WndProc(const TMessage& message) override;
    // The window procedure of the text field.
    virtual LRESULT ComboWndProc(TMessage message);
    void Command(WORD code) override;
    void MouseEnter() override { FollowMouse(); }
    void MouseLeave() override { FollowMouse(); }

    virtual void KeyPress(char& key) { OnKeyPress(key); }
    // The character of a WM_CHAR, as KeyPress leaves it.
    BYTE DoKeyPress(const TMessage& message);

    void OwnerDraw(const DRAWITEMSTRUCT& item) override;
    // The rectangle is filled already, and the context has the control's font.
    virtual void DrawItem(HDC, int /*index*/, const RECT&, bool /*selected*/) {}

private:
    static LRESULT CALLBACK EditProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam);
    void FitList();
    void FollowMouse();

    HWND FEdit = nullptr;
    WNDPROC FDefaultEditProc = nullptr;
    int FMaxLength = 0;
    bool FHovered = false;
};
