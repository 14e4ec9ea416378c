// How a window shares the mouse with the graphic controls on it.
#include "ui/WinControl.h"

#include <commctrl.h>

namespace {

POINT Within(const TControl& control, POINT point) {
    return {point.x - control.Bounds().Left, point.y - control.Bounds().Top};
}

} // namespace

TGraphicControl* TWinControl::GraphicAt(POINT point) const {
    for (auto child = FChildren.rbegin(); child != FChildren.rend(); ++child) {
        auto* graphic = dynamic_cast<TGraphicControl*>(*child);
        const RECT area = (*child)->Bounds().Rect();
        if (graphic && graphic->Usable() && PtInRect(&area, point))
            return graphic;
    }
    return nullptr;
}

// True when a graphic control took the message.
bool TWinControl::RouteMouse(const TMessage& message) {
    const POINT point = message.Point();
    switch (message.Id) {
    case WM_MOUSEMOVE:
        TrackMouse(point);
        return false;
    case WM_MOUSELEAVE:
        if (!FCaptured)
            TrackMouse(std::nullopt);
        return false;
    case WM_CAPTURECHANGED:
        if (TGraphicControl* lost = std::exchange(FCaptured, nullptr)) {
            lost->FPressed = false;
            lost->MouseStateChanged();
            TrackPointer();
        }
        return false;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        return RouteButtonDown(mbLeft, point);
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        return RouteButtonDown(mbRight, point);
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        return RouteButtonDown(mbMiddle, point);
    case WM_LBUTTONUP:
        return RouteButtonUp(mbLeft, point);
    case WM_RBUTTONUP:
        return RouteButtonUp(mbRight, point);
    case WM_MBUTTONUP:
        return RouteButtonUp(mbMiddle, point);
    default:
        return false;
    }
}

bool TWinControl::RouteButtonDown(TMouseButton button, POINT point) {
    if (FCaptured)
        return true; // one button at a time
    TGraphicControl* graphic = GraphicAt(point);
    if (!graphic) {
        MouseDown(button, point);
        return false;
    }
    TrackMouse(point);
    SetCapture(FHandle);
    FCaptured = graphic;
    FCapturedButton = button;

    // The press may open a menu, which a tooltip that is still to come would cover.
    graphic->UpdateToolTip(false);
    const Finally restore{[graphic] { graphic->UpdateToolTip(); }};
    graphic->MouseDown(button, Within(*graphic, point));
    return true;
}

bool TWinControl::RouteButtonUp(TMouseButton button, POINT point) {
    if (!FCaptured) {
        MouseUp(button, point);
        return false;
    }
    if (button == FCapturedButton) {
        TGraphicControl* graphic = std::exchange(FCaptured, nullptr);
        ReleaseCapture();
        const Finally catchUp{[this] { TrackPointer(); }}; // a click may open a menu or a dialog
        graphic->MouseUp(button, Within(*graphic, point));
    }
    return true;
}

// Tells this control and its graphic controls when the mouse comes and goes. Nothing means "gone".
void TWinControl::TrackMouse(std::optional<POINT> point) {
    if (point && !FMouseInside) {
        FMouseInside = true;
        WatchForLeave(FHandle);
        MouseEnter();
    }

    TGraphicControl* hot = point ? GraphicAt(*point) : nullptr;
    if (FCaptured && hot != FCaptured)
        hot = nullptr;
    if (TControl* left = std::exchange(FHot, hot); left != hot) {
        if (left)
            left->MouseLeave();
        if (TControl* entered = hot)
            entered->MouseEnter();
    }

    if (!point && std::exchange(FMouseInside, false))
        MouseLeave();
}

// Looks where the mouse really is, after a time in which its messages went elsewhere.
void TWinControl::TrackPointer() {
    const POINT pointer = MousePosition();
    if (WindowFromPoint(pointer) != FHandle)
        return TrackMouse(std::nullopt);
    WatchForLeave(FHandle);
    TrackMouse(ScreenToClient(pointer));
}

void TWinControl::WatchForLeave(HWND window) {
    TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, window};
    _TrackMouseEvent(&request); // the common controls' version, which Windows 95 has too
}
