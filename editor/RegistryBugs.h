// The "Registry Bugs" dialog: lists the broken entries that the scan found, and repairs them.
#pragma once

#include "editor/controls/GradientPanel.h"
#include "editor/controls/Hover.h"
#include "model/RegistryBugs.h"
#include "resources/Pictures.h"
#include "ui/Buttons.h"
#include "ui/ListView.h"
#include "ui/Menus.h"
#include "ui/SpeedButton.h"

class TRegistryRepair;

// The entries that the user repaired have left the list afterwards.
void ShowRegistryBugs(TBugList& bugs);

class TfrmRegistryBugs : public TForm {
public:
    explicit TfrmRegistryBugs(TBugList& bugs);
    ~TfrmRegistryBugs() override;

    TImageList ilBugs = TImageList::FromResource(IDB_BUGS);
    TActionList alBugs;
    TAction actFix{alBugs, "Bugs", "&Fix Bug", imgBugFixed, "Fix selected bug"};
    TAction actFixAll{alBugs, "Bugs", "Fix &All", imgFixAll, "Fix all bugs detected"};
    TAction actSelectAll{alBugs, "Bugs", "&Select All", imgSelectAll, "Select all bug entries", {'A', true}};
    TAction actInvertSelected{alBugs, "Bugs", "&Invert", imgInvertSelection, "Invert selection"};
    TAction actSelectNone{alBugs, "Bugs", "Select &None", imgSelectNone, "Deselect bug entries"};
    TAction actQuickHint{alBugs, "Bugs", "&Quick Hint", imgBugHint, "Quick hint"};
    TPopupMenu pmBugs{ilBugs,
                      {actFix, actFixAll, TMenuItem::Line(), actSelectAll, actSelectNone, actInvertSelected,
                       TMenuItem::Line(), actQuickHint}};
    TPopupMenu pmHint{ilBugs, {actQuickHint}};

    TPanel Panel1{*this, {8, 8, 505, 256}, bvLowered};
    TGradientPanel GradientPanel1{Panel1, {1, 1, 503, 41}};
    TPanelTitle HoverLabel1{GradientPanel1, 4, 11, " Bug List "};
    TSpeedButton spbFix{GradientPanel1, {96, 2, 48, 37}, ilBugs, imgBugFixed, "Fix", actFix.Hint};
    TSpeedButton spbFixAll{GradientPanel1, {144, 2, 48, 37}, ilBugs, imgFixAll, "Fix All", actFixAll.Hint};
    TLabel Label1{GradientPanel1, {332, 5, 120, 14}, "Total bugs detected:"};
    TLabel lblBugsTotal{GradientPanel1, {458, 5, 42, 14}, "", {.Bold = true}};
    TLabel Label2{GradientPanel1, {332, 22, 120, 14}, "Total bugs fixed:"};
    TLabel lblBugsFixed{GradientPanel1, {458, 22, 42, 14}, "", {.Bold = true}};
    TListView lvBugs{Panel1, {1, 42, 503, 213}, LVS_NOSORTHEADER};
    TLabel Label6{*this, 8, 278, "Press F1 on dialog's control to get quick hint."};
    TButton btnClose{*this, {432, 272, 81, 25}, "&Close", mrOk};

private:
    void SetupLook();
    void SetupHints();
    void SetupActions();
    void RefillList();
    void UpdateFixedLabel();

    bool OnBugsPresent() const { return FFixedCount < lvBugs.Count(); }
    bool OnBugsSelected() const { return OnBugsPresent() && lvBugs.SelectedRow() >= 0; }
    void InvertSelection();
    void FixBugs(bool all);
    void FixBug(TRegistryRepair& repair, int row);

    TBugList& FBugList; // row i shows entry i
    int FFixedCount = 0;
};
