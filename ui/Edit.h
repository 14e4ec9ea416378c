// The native text fields: TEdit with one line, TMemo with several.
#pragma once

#include "ui/WinControl.h"

enum TBorderStyle { bsNone, bsSingle };

class TCustomEdit : public TWinControl {
public:
    void SetText(const std::string& text) override;
    void SetReadOnly(bool readOnly) { Send(EM_SETREADONLY, readOnly); }
    // Limits typing only.
    void SetMaxLength(int length) { Send(EM_LIMITTEXT, length); }
    void SelectAll() { Send(EM_SETSEL, 0, -1); }

    // Enter, Esc and Tab are the form's.
    bool WantsKey(const MSG& message) const override;

    // The text changed, by the user or by SetText.
    TNotifyEvent OnChange;

protected:
    TCustomEdit(TWinControl& parent, const TBounds& bounds, TBorderStyle border, DWORD style);

    // A field may have one child: a button in its right end, which is enabled along with it.
    void KeepTextOffButton();

    void EnabledChanged() override;
    void FontChanged() override;
    void Command(WORD code) override;
    LRESULT WndProc(const TMessage& message) override;
    virtual void Change() { OnChange(); }

private:
    bool FSettingText = false;
};

class TEdit : public TCustomEdit {
public:
    TEdit(TWinControl& parent, const TBounds& bounds, TBorderStyle border = bsSingle)
        : TCustomEdit{parent, bounds, border, ES_AUTOHSCROLL} {}
};

class TMemo : public TCustomEdit {
public:
    TMemo(TWinControl& parent, const TBounds& bounds, TBorderStyle border = bsSingle)
        : TCustomEdit{parent, bounds, border, ES_MULTILINE | ES_AUTOVSCROLL} {}
};
