/*
 * Finds the TTimer from the timer's id, which is its address, and raises OnTimer.
 */
#include "ui/Timer.h"

#include "ui/Application.h"

void CALLBACK TTimer::Tick(HWND, UINT, UINT_PTR id, DWORD) {
    ShowingErrors([id] { reinterpret_cast<TTimer*>(id)->OnTimer(); });
}
