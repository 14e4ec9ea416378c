// TWinControl: a control that is a window. It is made with the object and ends with it.
#pragma once

#include "ui/Control.h"

#include <vector>

struct TMessage {
    UINT Id;
    WPARAM WParam;
    LPARAM LParam;

    POINT Point() const { return {static_cast<short>(LOWORD(LParam)), static_cast<short>(HIWORD(LParam))}; }
};

struct TWindowParams {
    const char* ClassName = nullptr; // null: a window that does nothing by itself
    DWORD Style = 0;
    DWORD ExStyle = 0;
    HWND Owner = nullptr; // of a top-level window
};

inline bool IsKeyMessage(const MSG& message) {
    return message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
}

// Answers the one that the window had.
WNDPROC ReplaceWindowProc(HWND window, WNDPROC procedure);

class TWinControl : public TControl {
public:
    ~TWinControl() override;

    // The control of that window; and that of the window or, for the inner windows of a native
    // control, of its nearest parent. Null when there is none.
    static TWinControl* FromHandle(HWND window);
    static TWinControl* Containing(HWND window);

    HWND Handle() const { return FHandle; }
    const std::vector<TControl*>& Children() const { return FChildren; }

    // SendMessage, for integers and pointers alike.
    template <class W = WPARAM, class L = LPARAM>
    LRESULT Send(UINT message, W wParam = 0, L lParam = 0) const {
        return SendMessageA(FHandle, message, ToParam(wParam), ToParam(lParam));
    }

    RECT ClientRect() const override;
    POINT ClientToScreen(POINT point) const override;
    POINT ScreenToClient(POINT point) const;

    std::string Text() const override;
    void SetText(const std::string& text) override;

    void Invalidate() override;
    void Repaint() override;

    // Holds painting back; the brackets nest.
    void BeginUpdate();
    void EndUpdate();

    // Makes this its form's active control, if it is usable.
    virtual void SetFocus();
    // The same, and a text field selects its text.
    void FocusByKeyboard();
    bool Focused() const { return GetFocus() == FHandle; }

    // Whether the focused window, this control's own or an inner one, takes a key that would
    // otherwise move the focus or press a button.
    virtual bool WantsKey(const MSG& message) const;

    // What lies under a transparent child.
    virtual void PaintBackground(HDC dc);

    bool TabStop;

    // The form's active control changed; switching to another program fires neither.
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

protected:
    // A child window, visible; or, without a parent, a hidden top-level window.
    TWinControl(TWinControl* parent, const TBounds& bounds, const TWindowParams& params,
                const std::string& text = {});

    // An exception that leaves it goes to the application's error box.
    virtual LRESULT WndProc(const TMessage& message);
    LRESULT DefaultProc(const TMessage& message);

    // What the native control tells its parent comes back to it here.
    virtual void Command(WORD /*code*/) {}
    virtual LRESULT Notify(NMHDR&) { return 0; }
    virtual void OwnerDraw(const DRAWITEMSTRUCT&) {}
    virtual HBRUSH ControlColor(HDC dc);

    // After the children followed their anchors.
    virtual void Resized() {}
    virtual void SysColorChanged() {}
    // The part under which the popup menu opens when the keyboard asks for it.
    virtual RECT MenuSubject() const { return {}; }

    // Tells the form that this control, or an inner window of it, has got the focus.
    void FocusArrived();
    // Asks for one WM_MOUSELEAVE.
    static void WatchForLeave(HWND window);

    void SetStyle(DWORD bits, bool on);

    void BoundsChanged(const TBounds& old) override;
    void VisibleChanged() override;
    void EnabledChanged() override;
    void FontChanged() override;

private:
    friend class TControl;
    friend class TGraphicControl;

    template <class T>
    static LPARAM ToParam(T value) {
        if constexpr (std::is_pointer_v<T>)
            return reinterpret_cast<LPARAM>(value);
        else
            return static_cast<LPARAM>(value);
    }

    static LRESULT CALLBACK WindowProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> Reflect(const TMessage& message);
    void WindowMoved();
    void GiveUpFocus();
    bool ShowCursor(HWND window);
    POINT MenuPoint() const;
    bool ShowPopupMenu(const TMessage& message);
    void PlaceToolTip(const TControl& child, const std::string& text);
    void RemoveChild(TControl& child);

    // In WinControlMouse.cpp.
    TGraphicControl* GraphicAt(POINT point) const;
    bool RouteMouse(const TMessage& message);
    bool RouteButtonDown(TMouseButton button, POINT point);
    bool RouteButtonUp(TMouseButton button, POINT point);
    void TrackMouse(std::optional<POINT> point);
    void TrackPointer();

    HWND FHandle = nullptr;
    WNDPROC FDefaultProc = nullptr;
    std::vector<TControl*> FChildren;
    SIZE FClientSize{};
    int FUpdateCount = 0;
    HWND FToolTips = nullptr;
    TBrush FBrush;
    COLORREF FBrushColor = 0;

    bool FMouseInside = false;
    TGraphicControl* FHot = nullptr;      // under the mouse
    TGraphicControl* FCaptured = nullptr; // gets the mouse until the button is released
    TMouseButton FCapturedButton = mbLeft;
};

// A window that paints itself, and the graphic controls on it.
class TCustomControl : public TWinControl {
public:
    void PaintBackground(HDC dc) override { Paint(dc); }

protected:
    TCustomControl(TWinControl* parent, const TBounds& bounds, const TWindowParams& params = {},
                   const std::string& text = {});

    // The context has the control's font.
    virtual void Paint(HDC dc);

    LRESULT WndProc(const TMessage& message) override;
    void Resized() override { Invalidate(); }

private:
    void PaintAll(HDC dc);
};
