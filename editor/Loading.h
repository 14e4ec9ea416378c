// The window that shows the progress of start-up.
#pragma once

#include "editor/controls/GradientPanel.h"
#include "resources/Pictures.h"
#include "ui/Form.h"
#include "ui/Image.h"

// Shows from its creation to its end.
class TfrmLoading : public TForm {
public:
    TfrmLoading();
    ~TfrmLoading() override;

    // For as long as this window lives, the application's title, on the taskbar too, says that it is
    // starting.
    void SetStartingTitle();

    TGradientPanel Panel1{*this, {0, 0, 377, 69}, bvRaised, bvLowered};
    TImage Image1{Panel1, 6, 8, IDI_QUILLON};
    TLabel RxLabel1{
        Panel1, 44, 16, "Starting Quillon 2001", {.Name = "MS Sans Serif", .Height = -11, .Bold = true}};
    TLabel lblLoading{Panel1, {44, 40, 329, 17}, "Initializing...", {.Name = "MS Sans Serif", .Height = -11}};

private:
    std::string FSavedTitle;
};

// Does nothing while there is no loading window.
void SetLoadingStatus(const std::string& text);
// The same for one of thousands of small steps, of which it shows no more than the eye can follow.
void SetLoadingStep(const std::string& text);
