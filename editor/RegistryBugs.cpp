#include "editor/RegistryBugs.h"

#include "base/Format.h"
#include "editor/ComUtils.h"
#include "editor/Hints.h"
#include "editor/RegistryRepair.h"
#include "model/controls/AssignTo.h"

void ShowRegistryBugs(TBugList& bugs) {
    TfrmRegistryBugs{bugs}.ShowModal();
}

TfrmRegistryBugs::TfrmRegistryBugs(TBugList& bugs)
    : TForm{"Registry Bugs", {521, 305}, fbsSizeable}, FBugList{bugs} {
    SetupLook();
    SetupHints();
    SetupActions();
    RefillList();
}

TfrmRegistryBugs::~TfrmRegistryBugs() {
    std::erase_if(FBugList, [](const TErroneousFileType& bug) { return bug.Fixed; });
}

void TfrmRegistryBugs::SetupLook() {
    Panel1.Anchors = lvBugs.Anchors = akAll;
    GradientPanel1.Anchors = akLeft | akTop | akRight;
    for (TLabel* label : {&Label1, &lblBugsTotal, &Label2, &lblBugsFixed})
        label->Anchors = akTop | akRight;
    Label6.Anchors = akLeft | akBottom;
    btnClose.Anchors = akRight | akBottom;

    GradientPanel1.Gradient.Set(gtHorizontal, clWindow, clBtnFace);
    Label1.Alignment = Label2.Alignment = taRightJustify;
    lvBugs.SetImages(ilBugs);
    lvBugs.SetColumns({{"Description"}});
    btnClose.SetGlyph(TImageList::FromResource(IDB_ACTIONS), imgClose);
    btnClose.SetDefault(true);
    btnClose.Cancel = true;
}

void TfrmRegistryBugs::SetupHints() {
    lvBugs.Hint =
        "List of registry bugs \r\n"
        "The list contains all bugs detected while Quillon has been scanning the registry to obtain "
        "registered file types.\r\n"
        "\x95 In most cases all found bugs are safely to delete, so you can carefree use Fix All "
        "command to correct the registry.\r\n"
        "\x95 You can leave found bugs unfixed and correct them later using your favorite repair "
        "utility.";
    btnClose.Hint = "|Close button\r\nCloses Registry Bugs dialog";
    btnClose.PopupMenu = &pmHint;
    ConnectQuickHint(*this, actQuickHint, pmHint);
}

void TfrmRegistryBugs::SetupActions() {
    Actions = &alBugs;
    lvBugs.PopupMenu = &pmBugs;
    lvBugs.OnSelectionChanged = [this] { alBugs.Update(); };
    HoverLabel1.OpenOnClick(pmBugs);

    actFix.OnUpdate = [this] { spbFix.SetEnabled(actFix.Enabled = OnBugsSelected()); };
    actFixAll.OnUpdate = [this] { spbFixAll.SetEnabled(actFixAll.Enabled = OnBugsPresent()); };
    actSelectAll.OnUpdate = [this] { actSelectAll.Enabled = OnBugsPresent(); };
    actInvertSelected.OnUpdate = [this] { actInvertSelected.Enabled = OnBugsPresent(); };
    actSelectNone.OnUpdate = [this] { actSelectNone.Enabled = OnBugsSelected(); };

    spbFix.OnClick = actFix.OnExecute = [this] { FixBugs(false); };
    spbFixAll.OnClick = actFixAll.OnExecute = [this] { FixBugs(true); };
    actSelectAll.OnExecute = [this] { lvBugs.SetAllSelected(true); };
    actSelectNone.OnExecute = [this] { lvBugs.SetAllSelected(false); };
    actInvertSelected.OnExecute = [this] { InvertSelection(); };
}

void TfrmRegistryBugs::RefillList() {
    TAdvStringList messages;
    for (const TErroneousFileType& bug : FBugList)
        messages.push_back(bug.Message);
    AssignTo(messages, lvBugs);
    lblBugsTotal.SetText(std::to_string(lvBugs.Count()));
    UpdateFixedLabel();
    alBugs.Update();
}

void TfrmRegistryBugs::UpdateFixedLabel() {
    lblBugsFixed.SetText(std::to_string(FFixedCount));
}

void TfrmRegistryBugs::InvertSelection() {
    for (int row = 0; row < lvBugs.Count(); ++row)
        lvBugs.SetSelected(row, !lvBugs.IsSelected(row));
}

void TfrmRegistryBugs::FixBugs(bool all) {
    TRegistryRepair repair;
    bool failed = false;
    for (int row = 0; row < lvBugs.Count(); ++row) {
        if (!all && !lvBugs.IsSelected(row))
            continue;
        try {
            FixBug(repair, row);
            lvBugs.SetSelected(row, false);
        } catch (const Exception&) {
            failed = true;
        }
    }
    alBugs.Update();
    if (failed)
        ShowMessageBox("Errors detected while fixing the registry. Some bugs may appear unfixed.",
                       MB_ICONWARNING);
}

void TfrmRegistryBugs::FixBug(TRegistryRepair& repair, int row) {
    TErroneousFileType& bug = FBugList[row];
    if (bug.Fixed)
        return;
    if (!repair.Repair(bug)) {
        ShowMessageBox(Format("Unable to fix the problem:\r\n%s", bug.Message), MB_ICONSTOP);
        return;
    }
    bug.Fixed = true;
    ++FFixedCount;
    lvBugs.SetImageIndex(row, imgBugFixed);
    UpdateFixedLabel();
}
