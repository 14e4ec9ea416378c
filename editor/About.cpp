#include "editor/About.h"

#include "base/Files.h"
#include "base/Format.h"
#include "editor/ActiveXUnit.h"
#include "editor/ComUtils.h"
#include "editor/SystemInfo.h"
#include "model/ComDecl.h"
#include "model/Versions.h"
#include "ui/Clipboard.h"

namespace {

constexpr char ReportFormat[] = "*** automatically generated system information report ***\r\n"
                                "Quillon 2001 release 4\r\n"
                                "Version: %s\r\n"
                                "Shell extension module version: %s\r\n"
                                "OS: %s\r\n"
                                "OS version: %s\r\n"
                                "Shell library version: %d.%d\r\n"
                                "Memory available: %s\r\n"
                                "File types registered: %s\r\n"
                                "Shell extension registered: %s\r\n"
                                "Invalid file types: %d\r\n"
                                "Invalid file types details:\r\n"
                                "***\r\n%s\r\n***\r\n"
                                "Contents of .ini file:\r\n"
                                "***\r\n%s\r\n***\r\n"
                                "Contents of log file:\r\n"
                                "***\r\n%s\r\n***\r\n"
                                "*** end of report ***\r\n";

std::string MessagesOf(const TBugList& bugs) {
    TStrings messages;
    for (const TErroneousFileType& bug : bugs)
        messages.push_back(bug.Message);
    return JoinLines(messages);
}

// With CR LF after every line; empty when the file cannot be read.
std::string ReadTextFile(const std::string& fileName) {
    return JoinLines(SplitLines(ReadWholeFile(fileName).value_or("")));
}

std::string ReadIniFileText() {
    return ReadTextFile(IncludeTrailingBackslash(WindowsDirectory()) + SettingsFileName);
}

std::string ReadLogFileText() {
    return ReadTextFile(LoadLogFileName());
}

} // namespace

void ShowAboutBox(const TFileTypeList& fileTypes) {
    TfrmAbout{fileTypes}.ShowModal();
}

TFont TfrmAbout::Plain(TColor color) {
    return {.Name = "MS Sans Serif", .Height = -11, .Color = color};
}

TFont TfrmAbout::Bold() {
    TFont font = Plain(clWhite);
    font.Bold = true;
    return font;
}

TfrmAbout::TTitle::TTitle(TWinControl& parent, int left, int top, std::string caption, TColor color)
    : TLabel{parent,
             {left, top, 0, 30},
             std::move(caption),
             {.Name = "Arial", .Height = -23, .Bold = true, .Italic = true, .Color = color}} {
    // The shadow and the slant reach beyond the text's own width.
    SetBounds({left, top, MeasureText(Font().Handle(), Text()).cx + 6, Bounds().Height});
}

void TfrmAbout::TTitle::PaintCaption(HDC dc) {
    DrawCopy(dc, clBlack, 2, 2);
    TLabel::PaintCaption(dc);
}

TfrmAbout::THeading::THeading(TWinControl& parent, int top, std::string caption)
    : TLabel{parent, {ColumnLeft, top, ColumnWidth, 17}, std::move(caption), Bold()} {}

void TfrmAbout::THeading::PaintCaption(HDC dc) {
    TLabel::PaintCaption(dc);
    RECT line = ClientRect();
    line.top = line.bottom - 1;
    FillColor(dc, line, clWhite);
}

TfrmAbout::TFact::TFact(TWinControl& parent, int top, std::string name)
    : TLabel{parent, {ColumnLeft, top, ColumnWidth, 14}, {}, Plain(clWhite)}, FName{parent, ColumnLeft, top,
                                                                                    std::move(name),
                                                                                    Plain(clSilver)} {
    Alignment = taRightJustify;
}

TfrmAbout::TfrmAbout(const TFileTypeList& fileTypes)
    : TForm{"About Quillon", {440, 333}, fbsNone}, FFileTypes{fileTypes} {
    SetUpLooks();
    SetUpEvents();
    FillInfo();
}

void TfrmAbout::SetUpLooks() {
    Panel.Gradient.Set(gtHorizontal, clBlue, clBlack);
    lblDate.Alignment = taRightJustify;
    for (TLinkLabel* link : {&lnkCopy, &lnkOk}) {
        link->SetColor(clBlack);
        link->Transparent = false;
    }
}

void TfrmAbout::SetUpEvents() {
    for (TLinkLabel* link : {&lnkMail, &lnkWeb})
        link->OnClick = [link] { OpenLink(link->Text()); };
    lnkCopy.OnClick = [this] { SetClipboardText(Report()); };
    lnkOk.OnClick = [this] { Close(); };
    OnKeyPress = [this](char key) {
        if (key == VK_RETURN || key == VK_ESCAPE)
            Close();
    };
}

void TfrmAbout::FillInfo() {
    const TOSDescription os = DetectOS();
    lblOS.SetText(os.Name);
    lblOSVersion.SetText(os.Version);
    lblPhysMem.SetText(FormatKilobytes(PhysicalMemory()));
    lblVersion.SetText(GetFileVersionStrings(ProgramPath).FileVersion);
    lblShlExtVersion.SetText(GetFileVersionStrings(ShellExtFileName()).FileVersion);
    lblFileTypes.SetText(std::to_string(FFileTypes.FileTypes().Count()));
}

std::string TfrmAbout::Report() const {
    const int shell = GetShellVersion();
    const TBugList& bugs = FFileTypes.Bugs();
    return Format(ReportFormat, lblVersion.Text(), lblShlExtVersion.Text(), lblOS.Text(), lblOSVersion.Text(),
                  HIWORD(shell), LOWORD(shell), lblPhysMem.Text(), lblFileTypes.Text(),
                  BoolToText(IsShellExtRegistered()), bugs.size(), MessagesOf(bugs), ReadIniFileText(),
                  ReadLogFileText());
}
