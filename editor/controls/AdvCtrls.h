// TAdvCustomComboBox: a combo box that finds its entries by what the user types, with a choice of borders.
//
// Without a text field, the characters typed in quick succession select the first entry that begins
// with them. With one, the text is completed from that entry, and the added part is selected.
#pragma once

#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/Timer.h"

class TAdvCustomComboBox : public TCustomComboBox {
public:
    // The first entry that begins with the text, in any case, or -1.
    int FindMatch(const std::string& text) const { return Send(CB_FINDSTRING, -1, text.c_str()); }
    const std::string& SearchText() const { return FSearchText; }

    // The border is sunken with Ctl3D, else a plain line. Setting the style sets Ctl3D to match.
    void SetBorderStyle(TBorderStyle style);
    void SetCtl3D(bool value);
    bool IsFlat() const { return FBorderStyle != bsSingle; }

    // 0 or less is the control's own width.
    void SetDropDownWidth(int width) { Send(CB_SETDROPPEDWIDTH, width > 0 ? width : Bounds().Width); }

    bool AllowFreeText = true; // the field may hold a text that is no entry
    bool BeepOnNoMatch = true;
    bool ReadOnly = false; // typing completes nothing

    TNotifyEvent OnCloseUp;
    TNotifyEvent OnMatch; // the text was completed

protected:
    TAdvCustomComboBox(TWinControl& parent, const TBounds& bounds, TComboBoxStyle style);

    virtual void NoMatch();
    virtual void DoCloseUp() { OnCloseUp(); }

    LRESULT WndProc(const TMessage& message) override;
    LRESULT ComboWndProc(TMessage message) override;
    void Command(WORD code) override;
    void KeyPress(char& key) override;
    void TextChanged() override;

private:
    void Choose(int index);
    void ClearChoice(const TMessage& message);
    void DrawFlatBorder(HDC dc, const RECT& rect) const;

    // Without a text field.
    void ListChar(const TMessage& message);
    void ListBackspace(const TMessage& message);
    void SearchList(const std::string& text, const TMessage& message);
    void SearchTimeout();

    // With one. Those that take a key answer whether the field is to see it too.
    bool EditKeyDown(WPARAM key);
    bool EditChar(TMessage& message);
    bool EditBackspace(const TMessage& message);
    bool EditType(TMessage& message);
    bool CompleteText(const TMessage& message);
    void MatchText();
    void SelectCompletion(int index, int typed);

    TBorderStyle FBorderStyle = bsSingle;
    bool FCtl3D = true;

    std::string FSearchText;
    TTimer FSearchTimer{*this, 1500};
    int FSearching = 0; // a handler that shows a dialog must not let the timer empty the text
    bool FSettingText = false;
};
