/*
 * Holds the state that controls with and without a window share, and reports changes through hooks
 * such as BoundsChanged and TextChanged. The setters store a new value before they call its hook,
 * so the hook can read it from the control. Questions about the form, usability and colour climb
 * the chain of parents. A control without a window invalidates its rectangle in the parent's
 * window, and asks the parent about hovering and capture.
 */
#include "ui/Control.h"

#include "ui/Form.h"

POINT MousePosition() {
    POINT point{};
    GetCursorPos(&point);
    return point;
}

TControl::TControl(TWinControl* parent, const TBounds& bounds, std::string text)
    : FParent{parent}, FBounds{bounds}, FText{std::move(text)} {
    if (FParent)
        FParent->FChildren.push_back(this);
}

TControl::~TControl() {
    if (FParent)
        FParent->RemoveChild(*this);
}

TForm* TControl::Form() {
    return FParent ? FParent->Form() : dynamic_cast<TForm*>(this);
}

bool TControl::IsSameOrInside(const TControl& other) const {
    return this == &other || (FParent && FParent->IsSameOrInside(other));
}

void TControl::SetBounds(const TBounds& bounds) {
    if (bounds == FBounds)
        return;
    BoundsChanged(std::exchange(FBounds, bounds));
    UpdateToolTip();
}

// Each level adds its offset and hands the point up, so this version needs a parent.
POINT TControl::ClientToScreen(POINT point) const {
    return FParent->ClientToScreen({point.x + FBounds.Left, point.y + FBounds.Top});
}

void TControl::SetVisible(bool visible) {
    if (std::exchange(FVisible, visible) == visible)
        return;
    VisibleChanged();
    UpdateToolTip();
}

void TControl::SetEnabled(bool enabled) {
    if (std::exchange(FEnabled, enabled) != enabled)
        EnabledChanged();
}

// The topmost control counts as usable whatever its own flags say.
bool TControl::Usable() const {
    return !FParent || (FVisible && FEnabled && FParent->Usable());
}

void TControl::SetText(const std::string& text) {
    if (text == FText)
        return;
    FText = text;
    TextChanged();
}

void TControl::SetFont(TFont font) {
    if (font == FFont)
        return;
    FFont = std::move(font);
    FontChanged();
}

TColor TControl::Color() const {
    return FColor ? *FColor : FParent ? FParent->Color() : clBtnFace;
}

void TControl::SetColor(TColor color) {
    if (std::exchange(FColor, color) != color)
        Invalidate();
}

void TControl::SetToolTip(std::string text) {
    FToolTip = std::move(text);
    UpdateToolTip();
}

void TControl::UpdateToolTip(bool offered) {
    if (!FToolTip.empty())
        FParent->PlaceToolTip(*this, FVisible && offered ? FToolTip : "");
}

TGraphicControl::TGraphicControl(TWinControl& parent, const TBounds& bounds, std::string text)
    : TControl{&parent, bounds, std::move(text)} {}

void TGraphicControl::Invalidate() {
    const RECT area = Bounds().Rect();
    InvalidateRect(Parent()->Handle(), &area, FALSE);
}

void TGraphicControl::Repaint() {
    Invalidate();
    UpdateWindow(Parent()->Handle());
}

bool TGraphicControl::Hot() const {
    return Parent()->FHot == this;
}

bool TGraphicControl::HasMouseCapture() const {
    return Parent()->FCaptured == this;
}

void TGraphicControl::BoundsChanged(const TBounds& old) {
    // Bounds() is the new place already; the old one must be repainted too, or the control's
    // picture would stay there.
    const RECT vacated = old.Rect();
    InvalidateRect(Parent()->Handle(), &vacated, FALSE);
    Invalidate();
}

void TGraphicControl::MouseDown(TMouseButton button, POINT point) {
    // Or-ing keeps the press when another button goes down while the left one is held.
    FPressed |= button == mbLeft;
    MouseStateChanged();
    TControl::MouseDown(button, point);
}

void TGraphicControl::MouseUp(TMouseButton button, POINT point) {
    const RECT client = ClientRect();
    // The order matters: another button's release leaves FPressed alone, while the left one's
    // clears it even outside the control, where no click follows.
    const bool clicked = button == mbLeft && std::exchange(FPressed, false) && PtInRect(&client, point);
    MouseStateChanged();
    TControl::MouseUp(button, point);
    if (clicked)
        Click();
}

void TGraphicControl::MouseEnter() {
    MouseStateChanged();
    TControl::MouseEnter();
}

void TGraphicControl::MouseLeave() {
    MouseStateChanged();
    TControl::MouseLeave();
}
