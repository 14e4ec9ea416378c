// The about box: the release, facts about the system, and the report that goes with a support message.
#pragma once

#include "editor/controls/GradientPanel.h"
#include "editor/controls/LinkLabel.h"
#include "model/FileTypeList.h"
#include "resources/Pictures.h"
#include "ui/Form.h"
#include "ui/Image.h"

void ShowAboutBox(const TFileTypeList& fileTypes);

class TfrmAbout : public TForm {
    // The column of text beside the picture.
    static constexpr int ColumnLeft = 176;
    static constexpr int ColumnWidth = 252;

    static TFont Plain(TColor color);
    static TFont Bold();

    // In large letters, with a shadow.
    class TTitle : public TLabel {
    public:
        TTitle(TWinControl& parent, int left, int top, std::string caption, TColor color);

    private:
        void PaintCaption(HDC dc) override;
    };

    // A caption over a line across the column.
    class THeading : public TLabel {
    public:
        THeading(TWinControl& parent, int top, std::string caption);

    private:
        void PaintCaption(HDC dc) override;
    };

    // A value at the right edge of the column, with its name at the left.
    class TFact : public TLabel {
    public:
        TFact(TWinControl& parent, int top, std::string name);

    private:
        TLabel FName;
    };

    TImageList FPicture = TImageList::FromResource(IDB_ABOUT, 292);
    TImageList FGlyphs = TImageList::FromResource(IDB_ACTIONS);

public:
    explicit TfrmAbout(const TFileTypeList& fileTypes);

    TGradientPanel Panel{*this, {0, 0, 440, 333}, bvRaised, bvLowered};
    TImage imPicture{Panel, 4, 56, FPicture, 0};
    TImage imIcon{Panel, 10, 12, IDI_QUILLON};
    TTitle lblCaption{Panel, 44, 7, " Quillon 2001 ", 0xFFFBF0};
    TLabel lblOwner{Panel, 51, 37, "Copyright \xA9 2001-2003 Vantorre", Plain(clSilver)};
    TTitle lblRelease{Panel, 320, 7, "Release 4", clYellow};
    TLabel lblDate{Panel, {278, 37, 150, 14}, "February 25, 2003", Plain(clSilver)};

    THeading lblBuild{Panel, 74, "Quillon Build Information"};
    TFact lblVersion{Panel, 95, "Main module:"};
    TFact lblShlExtVersion{Panel, 111, "Shell extension module:"};

    THeading lblOS{Panel, 139, ""};
    TFact lblOSVersion{Panel, 160, "OS version:"};
    TFact lblPhysMem{Panel, 176, "Memory available to Windows:"};
    TFact lblFileTypes{Panel, 192, "File types registered:"};

    THeading lblSupport{Panel, 220, "Contacting the Support"};
    TLabel lblMail{Panel, {ColumnLeft, 243, 52, 14}, "e-mail:", Plain(clSilver)};
    TImage imMail{Panel, 230, 242, FGlyphs, imgMail};
    TLinkLabel lnkMail{Panel, 252, 243, "support@example.org", Plain(clWhite), "Send report to the author"};
    TLabel lblWeb{Panel, {ColumnLeft, 263, 52, 14}, "web site:", Plain(clSilver)};
    TImage imWeb{Panel, 230, 262, FGlyphs, imgWeb};
    TLinkLabel lnkWeb{Panel,
                      252,
                      263,
                      "http://example.org/quillon",
                      Plain(clWhite),
                      "Visit our web site for latest updates"};

    THeading lblFooter{Panel, 283, ""};
    TLinkLabel lnkCopy{Panel,  ColumnLeft,
                       308,    "Copy System Information",
                       Bold(), "Copy system information to clipboard to include in the report"};
    TLinkLabel lnkOk{Panel, 410, 308, "OK", Bold(), "Close window"};

private:
    void SetUpLooks();
    void SetUpEvents();
    void FillInfo();
    std::string Report() const;

    const TFileTypeList& FFileTypes;
};
