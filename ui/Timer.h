// TTimer: an event at intervals, through the message loop.
#pragma once

#include "ui/WinControl.h"

class TTimer : NonCopyable {
public:
    // Stopped at first. The timer is a member of its control, and the interval is in milliseconds.
    TTimer(const TWinControl& control, UINT interval) : FWindow{control.Handle()}, FInterval{interval} {}
    ~TTimer() { Stop(); }

    // A running timer begins its interval anew.
    void Start() { SetTimer(FWindow, Id(), FInterval, Tick); }
    void Stop() { KillTimer(FWindow, Id()); }

    TNotifyEvent OnTimer;

private:
    UINT_PTR Id() const { return reinterpret_cast<UINT_PTR>(this); }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD);

    HWND FWindow;
    UINT FInterval;
};
