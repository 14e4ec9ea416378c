// The editor's way from its start to the message loop.
#include "base/Platform.h"
#include "editor/AdvCursors.h"
#include "editor/Loading.h"
#include "editor/Main.h"
#include "editor/MultInst.h"
#include "ui/Application.h"

#include <objbase.h>

namespace {

constexpr char Title[] = "Quillon 2001";

bool RefuseOldWindowsNT() {
    if (!IsWindowsNT() || WindowsMajorVersion() >= 5)
        return false;
    MessageBoxA(GetDesktopWindow(),
                "Your version of Microsoft Windows NT is not supported.\r\n"
                "Quillon requires Windows 95/98/Me/2000/XP to run properly.\r\n\r\n"
                "\x95 Press OK to close the application.",
                Title, MB_ICONWARNING);
    return true;
}

std::unique_ptr<TfrmMain> CreateMainWindow() {
    TfrmLoading frmLoading;
    frmLoading.SetStartingTitle();
    return std::make_unique<TfrmMain>();
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, char*, int) {
    // An icon on an empty or missing drive is a bug to report, not a reason to ask for a disk.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    CoInitialize(nullptr); // for the shell's dialogs and verbs
    const Finally uninitialize{CoUninitialize};

    ShowingErrors([] {
        Application.SetTitle(Title);
        RegisterDragCursors();
        const TSingleInstance instance;
        if (instance.IsFirst() && !RefuseOldWindowsNT())
            Application.Run(*CreateMainWindow());
    });
    return 0;
}
