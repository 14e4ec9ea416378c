/*
 * Turns cursor numbers into handles, a registered one before the system's, and counts the
 * hourglass scopes alive.
 */
#include "ui/Cursors.h"

#include <map>

namespace {

std::map<TCursor, HCURSOR> Registered;
int Hourglasses = 0;

LPCSTR SystemName(TCursor cursor) {
    switch (cursor) {
    case crHourGlass:
        return IDC_WAIT;
    case crNo:
        return IDC_NO;
    case crHandPoint:
        return MAKEINTRESOURCEA(32649); // IDC_HAND, new in Windows 98
    default:
        return IDC_ARROW;
    }
}

} // namespace

void RegisterCursor(TCursor cursor, HCURSOR handle) {
    Registered[cursor] = handle;
}

HCURSOR CursorHandle(TCursor cursor) {
    if (const auto own = Registered.find(cursor); own != Registered.end())
        return own->second;
    const HCURSOR handle = LoadCursorA(nullptr, SystemName(cursor));
    // A system without the wanted cursor gives null, and the arrow stands in.
    return handle ? handle : LoadCursorA(nullptr, IDC_ARROW);
}

ScopedHourglass::ScopedHourglass() {
    ++Hourglasses;
    SetCursor(CursorHandle(crHourGlass));
}

ScopedHourglass::~ScopedHourglass() {
    // With two scopes alive, the first to end leaves a count of 1 and the hourglass up.
    if (--Hourglasses == 0)
        SetCursor(CursorHandle(crArrow));
}

bool ScopedHourglass::Shown() {
    return Hourglasses > 0;
}
