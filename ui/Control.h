// TControl: anything that has a place on a form.
//
// Controls are members of their form, each declared after its parent. That order is also the order
// of painting and of the Tab key.
#pragma once

#include "base/Event.h"
#include "ui/Cursors.h"
#include "ui/Graphics.h"

#include <optional>

class TForm;
class TPopupMenu;
class TWinControl;

struct TBounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    RECT Rect() const { return {Left, Top, Left + Width, Top + Height}; }
    bool operator==(const TBounds&) const = default;
};

// The edges of the parent from which a control keeps its distance.
enum TAnchor { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8, akAll = 15 };

enum TMouseButton { mbLeft, mbRight, mbMiddle };

inline bool IsKeyDown(int key) {
    return GetKeyState(key) < 0;
}

inline bool IsArrowKey(WPARAM key) {
    return key >= VK_LEFT && key <= VK_DOWN;
}

POINT MousePosition();

class TControl : NonCopyable {
public:
    virtual ~TControl();

    TWinControl* Parent() const { return FParent; }
    // The form that the control is on (or is); null inside a popup window.
    TForm* Form();
    bool IsSameOrInside(const TControl& other) const;

    // In the parent's client area; for a top-level window, on the screen.
    const TBounds& Bounds() const { return FBounds; }
    void SetBounds(const TBounds& bounds);
    virtual RECT ClientRect() const { return {0, 0, FBounds.Width, FBounds.Height}; }
    virtual POINT ClientToScreen(POINT point) const;

    bool Visible() const { return FVisible; }
    void SetVisible(bool visible);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);
    // Visible and enabled, and so is every parent below the top-level window.
    bool Usable() const;

    // The caption or the content. Setting the present text does nothing.
    virtual std::string Text() const { return FText; }
    virtual void SetText(const std::string& text);

    const TFont& Font() const { return FFont; }
    void SetFont(TFont font);
    // The parent's, until the control gets its own.
    TColor Color() const;
    void SetColor(TColor color);

    void SetToolTip(std::string text);

    virtual void Invalidate() = 0;
    // Paints now rather than with the next WM_PAINT.
    virtual void Repaint() = 0;

    virtual void Click() { OnClick(); }

    // Keys that the form offers to every usable control; true when this one took the key.
    virtual bool AccessKey(char) { return false; }
    virtual bool DialogKey(UINT) { return false; }

    std::string Hint; // for the quick hint: "|title\r\ntext"
    TCursor Cursor = crDefault;
    int Anchors = akLeft | akTop;
    TPopupMenu* PopupMenu = nullptr;

    TNotifyEvent OnClick;
    TEvent<TMouseButton, POINT> OnMouseDown;
    TEvent<TMouseButton, POINT> OnMouseUp;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

protected:
    TControl(TWinControl* parent, const TBounds& bounds, std::string text = {});

    // Each is called after the property took its new value.
    virtual void BoundsChanged(const TBounds& old) = 0;
    virtual void VisibleChanged() = 0;
    virtual void EnabledChanged() { Invalidate(); }
    virtual void FontChanged() { Invalidate(); }
    virtual void TextChanged() { Invalidate(); }

    // Points are in the control's client area.
    virtual void MouseDown(TMouseButton button, POINT point) { OnMouseDown(button, point); }
    virtual void MouseUp(TMouseButton button, POINT point) { OnMouseUp(button, point); }
    virtual void MouseEnter() { OnMouseEnter(); }
    virtual void MouseLeave() { OnMouseLeave(); }

private:
    friend class TWinControl;

    void UpdateToolTip(bool offered = true);

    TWinControl* FParent;
    TBounds FBounds;
    bool FVisible = true;
    bool FEnabled = true;
    std::string FText;
    std::string FToolTip;
    TFont FFont;
    std::optional<TColor> FColor;
};

// A control without a window: its parent paints it, over its own background, and passes it the mouse.
class TGraphicControl : public TControl {
public:
    void Invalidate() override;
    void Repaint() override;

protected:
    TGraphicControl(TWinControl& parent, const TBounds& bounds, std::string text = {});

    // The context has its origin at the control, and the control's font.
    virtual void Paint(HDC dc) = 0;

    // The mouse is over it.
    bool Hot() const;
    // The left button went down here and is still down.
    bool Pressed() const { return FPressed; }
    // The same for any button.
    bool HasMouseCapture() const;
    // One of these three changed. The events follow.
    virtual void MouseStateChanged() {}

    void BoundsChanged(const TBounds& old) override;
    void VisibleChanged() override { Invalidate(); }
    void MouseDown(TMouseButton button, POINT point) override;
    void MouseUp(TMouseButton button, POINT point) override;
    void MouseEnter() override;
    void MouseLeave() override;

private:
    friend class TCustomControl;
    friend class TWinControl;

    bool FPressed = false;
};
