// The native buttons: push button, check box and radio button.
#pragma once

#include "ui/Form.h"
#include "ui/ImageList.h"

class TButtonControl : public TWinControl {
public:
    bool AccessKey(char key) override;

protected:
    TButtonControl(TWinControl& parent, const TBounds& bounds, const std::string& caption, DWORD style)
        : TWinControl{&parent, bounds, {"BUTTON", WS_TABSTOP | style}, caption} {}

    void Command(WORD code) override;
};

class TButton : public TButtonControl {
public:
    TButton(TWinControl& parent, const TBounds& bounds, const std::string& caption,
            TModalResult result = mrNone)
        : TButtonControl{parent, bounds, caption, BS_PUSHBUTTON}, FModalResult{result} {}

    // Shown where the common controls can (Windows XP).
    void SetGlyph(const TImageList& images, int index);

    // Enter presses the default button, unless another push button has the focus; on a form that
    // lets Enter press no button, neither.
    void SetDefault(bool isDefault);
    void UpdateDefaultLook();

    // The form gets the button's modal result only when OnClick did not fail.
    void Click() override;
    bool DialogKey(UINT key) override;

    bool Cancel = false; // Esc presses it

private:
    bool TakesEnter();

    TModalResult FModalResult;
    bool FDefault = false;
    std::optional<TImageList> FGlyphs;
};

// A box or a dot beside a caption, on the parent's background.
class TCheckControl : public TButtonControl {
public:
    bool Checked() const { return Send(BM_GETCHECK) == BST_CHECKED; }

protected:
    using TButtonControl::TButtonControl;

    LRESULT WndProc(const TMessage& message) override;
    HBRUSH ControlColor(HDC dc) override;
};

class TCheckBox : public TCheckControl {
public:
    TCheckBox(TWinControl& parent, const TBounds& bounds, const std::string& caption)
        : TCheckControl{parent, bounds, caption, BS_CHECKBOX} {}

    // A change fires OnClick, whether the user or the code makes it.
    void SetChecked(bool checked);
    void Click() override { SetChecked(!Checked()); }
};

class TRadioButton : public TCheckControl {
public:
    TRadioButton(TWinControl& parent, const TBounds& bounds, const std::string& caption)
        : TCheckControl{parent, bounds, caption, BS_RADIOBUTTON} {}

    // Checking it clears the parent's other radio buttons and fires OnClick.
    void SetChecked(bool checked);
    void Click() override { SetChecked(true); }

protected:
    LRESULT WndProc(const TMessage& message) override;
    void Command(WORD code) override;

private:
    bool FTakingFocus = false;
};
