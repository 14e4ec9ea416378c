#include "editor/Loading.h"

#include "base/Format.h"
#include "ui/Application.h"

namespace {

TfrmLoading* frmLoading = nullptr;

} // namespace

TfrmLoading::TfrmLoading() : TForm{"Loading...", {377, 69}, fbsNone}, FSavedTitle{Application.Title()} {
    Panel1.Gradient.Set(gtHorzSplit, clBtnFace, clWindow);
    lblLoading.ShowAccelChar = false;

    StayOnTop();
    Show();
    Repaint();
    Application.ProcessMessages();
    frmLoading = this;
}

TfrmLoading::~TfrmLoading() {
    frmLoading = nullptr;
    Application.ShowTaskbarEntry(false);
    Application.SetTitle(FSavedTitle);
}

void TfrmLoading::SetStartingTitle() {
    Application.SetTitle(Format("%s starting...", FSavedTitle));
    Application.ShowTaskbarEntry(true);
}

void SetLoadingStatus(const std::string& text) {
    if (!frmLoading)
        return;
    frmLoading->lblLoading.SetText(text + "...");
    frmLoading->lblLoading.Repaint();

    MSG waiting; // a look at the queue tells Windows that the program has not hung
    PeekMessageA(&waiting, nullptr, 0, 0, PM_NOREMOVE);
}

void SetLoadingStep(const std::string& text) {
    constexpr DWORD Interval = 40;
    static DWORD lastShown = 0;
    if (GetTickCount() - lastShown < Interval)
        return;
    SetLoadingStatus(text);
    lastShown = GetTickCount();
}
