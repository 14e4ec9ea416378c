// The main window: a frame around three pages, which owns the file types and both menus.
//
//     Main.cpp           the frame: loading, applying, closing, and the shell extension's switch
//     MainStatic.cpp     the page "Static Items"
//     MainDynamic.cpp    the page "Submenu Items"; an X in a name marks what belongs to it
//     MainMenuFiles.cpp  its drop-downs "Menu" and "Icon"
//     MainCleanup.cpp    the page "Items Cleanup"
#pragma once

#include "base/Files.h"
#include "editor/ItemPage.h"
#include "editor/controls/GradientPanel.h"
#include "editor/controls/Hover.h"
#include "model/ComDecl.h"
#include "model/FileTypeList.h"
#include "model/controls/FileTypeListView.h"
#include "resources/Pictures.h"
#include "ui/FormStorage.h"
#include "ui/Image.h"
#include "ui/ListBox.h"
#include "ui/PageControl.h"
#include "ui/SpeedButton.h"

// The strip across the top of a page's panel.
struct TPanelHeader : TGradientPanel {
    TPanelHeader(TPanel& panel, int height);
};

// A white panel of a page, with a lowered edge.
struct TPagePanel : TPanel {
    TPagePanel(TTabSheet& page, const TBounds& bounds);
};

// Another program's verb, as the cleanup page lists it.
struct TMenuItemRec {
    std::string VerbCaption;
    std::string VerbCommand;
    std::string VerbKey; // below HKEY_CLASSES_ROOT
};

class TfrmMain : public TForm {
public:
    // Scans the file types, with its progress on the loading window.
    TfrmMain();
    ~TfrmMain() override;

    // Restores the position, appears, and loads both menus.
    void Show() override;

    // clang-format off

    TImageList ilMain = TImageList::FromResource(IDB_ACTIONS);
    TImageList ilGlyphs = TImageList::FromResource(IDB_ITEM_STATES);
    TImageList ilFileTypes;
    TImageList ilRecentIcons;

    TFileTypeList FileTypes;
    TStaticMenu   FStaticMenu{&FileTypes.FileTypes()};
    TDynamicMenu  FDynamicMenu{&FileTypes.FileTypes()};

    // The commands

    TActionList alMain;
    TAction actAdd   {alMain, "Static", "&Add Item",         imgAdd,    "Add new menu item", {VK_INSERT}};
    TAction actDel   {alMain, "Static", "&Delete",           imgDelete, "Delete menu item",  {VK_DELETE}};
    TAction actFind  {alMain, "Static", "&Find Application", imgFind,   FindHint,            {'F', Ctrl}};
    TAction actUp    {alMain, "Static", "Move &Up",          imgUp,     "Move up",           {VK_UP, Ctrl}};
    TAction actDown  {alMain, "Static", "Move Do&wn",        imgDown,   "Move down",         {VK_DOWN, Ctrl}};
    TAction actRename{alMain, "Static", "&Rename",           imgRename, "Rename menu item",  {VK_F2}};
    TAction actSort  {alMain, "Static", "&Sort by Name",     imgSort,   "Sort item by name"};

    TAction actXAdd       {alMain, "ActiveX", "&Add Item",         imgAdd,          "Add menu item", {VK_INSERT}};
    TAction actXSeparator {alMain, "ActiveX", "Add &Separator",    imgAddSeparator, "Add separator"};
    TAction actXSub       {alMain, "ActiveX", "Add Sub&menu",      imgAddSubmenu,   "Place item into submenu"};
    TAction actXDel       {alMain, "ActiveX", "&Delete",           imgDelete,       "Delete menu item", {VK_DELETE}};
    TAction actXUp        {alMain, "ActiveX", "Move &Up",          imgUp,           "Move up", {VK_UP, Ctrl}};
    TAction actXDown      {alMain, "ActiveX", "Move Do&wn",        imgDown,         "Move down", {VK_DOWN, Ctrl}};
    TAction actXFind      {alMain, "ActiveX", "&Find Application", imgFind,         FindHint, {'F', Ctrl}};
    TAction actXRename    {alMain, "ActiveX", "&Rename",           imgRename,       "Rename menu item", {VK_F2}};
    TAction actXSort      {alMain, "ActiveX", "Sort by &Name",     imgSort,         "Sort item by name"};
    TAction actXSelectIcon{alMain, "ActiveX", "&Select...",        imgSelectIcon,   "Change menu item icon", {'I', Ctrl}};
    TAction actXRemoveIcon{alMain, "ActiveX", "&Remove",           imgRemoveIcon,   "Remove menu item icon"};
    TAction actXMenuNew   {alMain, "ActiveX", "&New",              imgNew,          "Empty menu to start from nothing"};
    TAction actXMenuOpen  {alMain, "ActiveX", "&Open...",          imgOpen,         "Open a file with menu items"};
    TAction actXMenuSave  {alMain, "ActiveX", "&Save...",          imgSave,         "Save menu items to a file"};
    TAction actXMenuRevert{alMain, "ActiveX", "Re&vert",           imgRevert,       "Revert menu items to last saved state"};
    TAction actXMenuCustom{alMain, "ActiveX", "&Customize...",     imgCustomize,    "Customize menu items"};

    TAction actRegistryBugs{alMain, "Common", "&Registry Bugs...", imgBugs};
    TAction actAbout       {alMain, "Common", "&About...",         imgAbout};
    TAction actQuickHint   {alMain, "Common", "&Quick Hint",       imgQuickHint};
    TAction actApply       {alMain, "Common", "&Apply",            imgApply};

    TAction actCleanupRefresh  {alMain, "Cleanup", "&Refresh",          imgRefresh};
    TAction actCleanupFind     {alMain, "Cleanup", "&Find Application", imgFind};
    TAction actCleanupDelete   {alMain, "Cleanup", "&Delete",           imgDelete, "", {VK_DELETE}};
    TAction actCleanupDeleteAll{alMain, "Cleanup", "Delete &All",       imgDeleteAll};

    TAction actFileTypesRefresh   {alMain, "File Types", "&Refresh",            imgRefresh};
    TAction actFileTypesTypes     {alMain, "File Types", "View by &File Types", imgViewTypes};
    TAction actFileTypesExtensions{alMain, "File Types", "View by &Extensions", imgViewExtensions};
    TAction actFileTypesAll       {alMain, "File Types", "View &All",           imgViewAll};

    TPopupMenu pmHint       {ilMain, {actQuickHint}};
    TPopupMenu pmMenu       {ilMain, {actAdd, actRename, actDel, actFind, Line, actUp, actDown, Line, actSort, Line,
                                      actQuickHint}};
    TPopupMenu pmXMenus     {ilMain, {{"&Create", imgAdd, {actXAdd, actXSub, actXSeparator}}, actXRename, actXDel,
                                      actXFind, Line, actXUp, actXDown, Line, actXMenuCustom, actXSort, Line,
                                      actQuickHint}};
    TPopupMenu pmXAddItem   {ilMain, {actXAdd, actXSub, actXSeparator}};
    TPopupMenu pmXItemIcon  {ilMain, {actXSelectIcon, {"Se&lect Recent", imgRecentIcons}, Line, actXRemoveIcon}};
    TPopupMenu pmXMenuScheme{ilMain, {actXMenuNew, actXMenuOpen, {"Open &Recent"}, Line, actXMenuSave, actXMenuRevert}};
    TPopupMenu pmMenuItems  {ilMain, {actCleanupDelete, actCleanupDeleteAll, Line, actCleanupFind, actCleanupRefresh,
                                      Line, actQuickHint}};
    TPopupMenu pmFileTypes  {ilMain, {actFileTypesRefresh, Line, actFileTypesTypes, actFileTypesExtensions,
                                      actFileTypesAll, Line, actQuickHint}};
    TMenuItem& miReselectIcon = pmXItemIcon.Items[1];
    TMenuItem& miReopen = pmXMenuScheme.Items[2];

    TFormStorage FormStorage{*this, SettingsFileName, "Quillon"};
    TMRUManager  mruIcons{FormStorage, "TfrmMain.mruIcons", 30, miReselectIcon, 5, ExtractFileName};
    TMRUManager  mruMenus{FormStorage, "TfrmMain.mruMenus", 5, miReopen, 5, ExtractFileName};

    // The header

    TGradientPanel GradientPanel5{*this, {0, 0, 585, 65}};
    TImage         Image5      {GradientPanel5, 8, 10, IDI_QUILLON};
    TLabel         Label10     {GradientPanel5, 48, 7, "Context menu items management utility", {.Bold = true}};
    TLabel         lblTabDescr {GradientPanel5, {48, 23, 420, 40}};
    TSpeedButton   SpeedButton3{GradientPanel5, {472, 6, 109, 24},  ilMain, imgAbout, "About", "Show info on this stuff"};
    TSpeedButton   spbBugs     {GradientPanel5, {472, 33, 109, 24}, ilMain, imgBugs, "Registry Bugs !",
                                "Display registry bugs detected"};

    TPageControl pgcMain{*this, {4, 70, 577, 237}, ilMain};

    // Static Items

    TTabSheet    tshtStaticMenus{pgcMain, "Static Items", imgStaticPage};
    TPagePanel   Panel1         {tshtStaticMenus, {0, 0, 266, 209}};
    TPanelHeader GradientPanel1 {Panel1, 40};
    TPanelTitle  HoverLabel1    {GradientPanel1, 2, 11, " Menu Items "};
    TSpeedButton spbAdd         {GradientPanel1, {120, 0, 40, 40},  ilMain, imgAdd, "Add ", "Add new static menu item"};
    TSpeedButton spbDelete      {GradientPanel1, {160, 0, 40, 40},  ilMain, imgDelete, "Delete", "Delete menu item"};
    TSpeedButton spbFind        {GradientPanel1, {200, 0, 40, 40},  ilMain, imgFind, "Find", FindHint};
    TSpeedButton spbUp          {GradientPanel1, {241, 0, 23, 20},  ilMain, imgUp, "", "Move up"};
    TSpeedButton spbDown        {GradientPanel1, {241, 20, 23, 20}, ilMain, imgDown, "", "Move down"};
    TAdvTreeView tvMenu         {Panel1, {1, 41, 264, 167}, &ilFileTypes};

    TPagePanel        pnlStaticDetails {tshtStaticMenus, {272, 0, 305, 209}};
    TPanelHeader      GradientPanel7   {pnlStaticDetails, 41};
    TPanelTitle       HoverLabel5      {GradientPanel7, 2, 11, " Item Details:  "};
    TPanel            pnlInclude       {GradientPanel7, {228, 8, 68, 25}, bvRaised};
    TCheckBox         chkInclude       {pnlInclude, {7, 4, 58, 17}, "A&ctive"};
    TImage            Image4           {pnlStaticDetails, 4, 50, ilMain, imgApplication};
    TLabel            Label1           {pnlStaticDetails, 23, 51, "&Application:"};
    TGradientPanel    GradientPanel10  {pnlStaticDetails, {88, 48, 209, 21}};
    TFilenameEdit     edApplication    {GradientPanel10, InFrame, bsNone};
    TLabel            Label4           {pnlStaticDetails, 23, 75, "&Parameters:"};
    TGradientPanel    GradientPanel12  {pnlStaticDetails, {88, 72, 209, 21}};
    TEdit             edParameters     {GradientPanel12, InFrame, bsNone};
    TLabel            Label5           {pnlStaticDetails, 23, 99, "&File Type:"};
    TGradientPanel    GradientPanel13  {pnlStaticDetails, {88, 96, 209, 21}};
    TFileTypeComboBox cbFileType       {GradientPanel13, InFrame, bsNone};
    TMemo             memFileExtensions{pnlStaticDetails, {90, 143, 207, 54}, bsNone};
    TEdit             edFileType       {pnlStaticDetails, {90, 123, 207, 16}, bsNone};

    // Submenu Items

    TTabSheet    tshtActiveXMenus{pgcMain, "Submenu Items", imgSubmenuPage};
    TPagePanel   Panel5          {tshtActiveXMenus, {0, 0, 266, 209}};
    TPanelHeader GradientPanel6  {Panel5, 72};
    TPanelTitle  lblXMenuItems   {GradientPanel6, 2, 6, " Menu Items  "};
    TCheckBox    chkShellExt     {GradientPanel6, {124, 7, 138, 17}, "Enable &Dynamic Items"};
    TSpeedButton spbXNew         {GradientPanel6, {0, 31, 40, 40},   ilMain, imgAdd, "Item", "Add dynamic menu item"};
    TSpeedButton spbXDelete      {GradientPanel6, {40, 31, 40, 40},  ilMain, imgDelete, "Delete", "Delete menu item"};
    TSpeedButton spbXFind        {GradientPanel6, {80, 31, 40, 40},  ilMain, imgFind, "Find", FindHint};
    TSpeedButton spbXBitmap      {GradientPanel6, {120, 31, 40, 40}, ilMain, imgSelectIcon, "Icon", "Change menu item icon"};
    TSpeedButton spbXCustom      {GradientPanel6, {160, 31, 40, 40}, ilMain, imgCustomize, "Custom", "Customize menu items"};
    TSpeedButton spbXMenu        {GradientPanel6, {200, 31, 40, 40}, ilMain, imgMenu, "Menu", "Customize menu item"};
    TSpeedButton spbXUp          {GradientPanel6, {241, 31, 23, 20}, ilMain, imgUp, "", "Move up"};
    TSpeedButton spbXDown        {GradientPanel6, {241, 51, 23, 20}, ilMain, imgDown, "", "Move down"};
    TAdvTreeView tvXMenu         {Panel5, {1, 73, 264, 135}, &ilFileTypes};

    TPagePanel        pnlDynamicDetails {tshtActiveXMenus, {272, 0, 305, 209}};
    TPanelHeader      GradientPanel8    {pnlDynamicDetails, 41};
    TPanelTitle       HoverLabel6       {GradientPanel8, 2, 11, " Item Details:  "};
    TPanel            pnlXInclude       {GradientPanel8, {228, 8, 68, 25}, bvRaised};
    TCheckBox         chkXInclude       {pnlXInclude, {7, 4, 58, 17}, "A&ctive"};
    TImage            imgXApplication   {pnlDynamicDetails, 4, 50, ilMain, imgApplication};
    TLabel            lblXApplication   {pnlDynamicDetails, 23, 51, "&Application:"};
    TGradientPanel    pnlXApplication   {pnlDynamicDetails, {88, 48, 209, 21}};
    TFilenameEdit     edXApplication    {pnlXApplication, InFrame, bsNone};
    TLabel            lblXParameters    {pnlDynamicDetails, 23, 75, "&Parameters:"};
    TGradientPanel    pnlXParameters    {pnlDynamicDetails, {88, 72, 209, 21}};
    TEdit             edXParameters     {pnlXParameters, InFrame, bsNone};
    TImage            Image3            {pnlDynamicDetails, 4, 98, ilMain, imgMenuHint};
    TLabel            lblXMenuHint      {pnlDynamicDetails, 23, 99, "&Menu Hint:"};
    TGradientPanel    pnlXMenuHint      {pnlDynamicDetails, {88, 96, 209, 21}};
    TEdit             edXMenuHint       {pnlXMenuHint, InFrame, bsNone};
    TLabel            Label9            {pnlDynamicDetails, 23, 123, "&File Type:"};
    TGradientPanel    pnlXFileType      {pnlDynamicDetails, {88, 120, 209, 21}};
    TFileTypeComboBox cbXFileType       {pnlXFileType, InFrame, bsNone};
    TMemo             memXFileExtensions{pnlDynamicDetails, {90, 167, 207, 30}, bsNone};
    TEdit             edXFileType       {pnlDynamicDetails, {90, 147, 207, 16}, bsNone};

    // Items Cleanup

    TTabSheet         tshtCleanup   {pgcMain, "Items Cleanup", imgCleanupPage};
    TPagePanel        Panel2        {tshtCleanup, {0, 0, 265, 209}};
    TPanelHeader      GradientPanel2{Panel2, 40};
    TPanelTitle       HoverLabel3   {GradientPanel2, 2, 11, " File Types "};
    TSpeedButton      spbRefresh    {GradientPanel2, {215, 0, 48, 40}, ilMain, imgRefresh, "Refresh",
                                     "Update file types list from registry"};
    TFileTypeListView lvFileTypes   {Panel2, {1, 41, 263, 167}};

    TPagePanel   Panel3        {tshtCleanup, {272, 0, 305, 121}};
    TPanelHeader GradientPanel3{Panel3, 40};
    TPanelTitle  lblMenuItems  {GradientPanel3, 2, 11, " Menu Items "};
    TSpeedButton spbItemRefresh{GradientPanel3, {135, 0, 48, 40}, ilMain, imgRefresh, "Refresh", "Refresh items"};
    TSpeedButton spbItemFind   {GradientPanel3, {183, 0, 40, 40}, ilMain, imgFind, "Find", "Find program at its location"};
    TSpeedButton spbItemDelete {GradientPanel3, {223, 0, 40, 40}, ilMain, imgDelete, "Delete", "Delete menu item"};
    TSpeedButton spbItemClear  {GradientPanel3, {263, 0, 40, 40}, ilMain, imgDeleteAll, "Clear", "Clear all items"};
    TListBox     lbMenuItems   {Panel3, {1, 41, 303, 79}};

    TPagePanel   Panel4        {tshtCleanup, {272, 128, 305, 81}};
    TPanelHeader GradientPanel4{Panel4, 30};
    TPanelTitle  HoverLabel2   {GradientPanel4, 2, 6, " Item Details:  "};
    TLabel       lblAppPath    {Panel4, 7, 37, "&Command:"};
    TEdit        edAppPath     {Panel4, {80, 37, 220, 16}, bsNone};
    TLabel       lblRegistryKey{Panel4, 7, 58, "Registry &Key:"};
    TEdit        edRegistryKey {Panel4, {80, 58, 220, 16}, bsNone};

    // The bottom row

    TLabel  Label6   {*this, 8, 322, "Press F1 on dialog's control to get quick hint."};
    TButton btnOk    {*this, {344, 316, 75, 25}, "OK"};
    TButton btnCancel{*this, {425, 316, 75, 25}, "Cancel"};
    TButton btnApply {*this, {506, 316, 75, 25}, "Apply"};

    // clang-format on

private:
    using THandler = std::function<void()>;
    using TRule = std::function<bool()>;

    // An action, what it does, when it is enabled, and the speed button that follows it.
    struct TCommand {
        TAction& Action;
        THandler Execute;
        TRule Enabled;
        TControl* Button = nullptr;
    };

    static constexpr bool Ctrl = true;
    static constexpr char FindHint[] = "Find application associated with menu item";
    static constexpr TBounds InFrame{2, 3, 205, 16}; // a field within the panel that frames it
    static inline const TMenuItem Line = TMenuItem::Line();

    // Main.cpp
    void ConnectFrame();
    void FormCreate();
    static void Bind(const TCommand& command);
    void BindPageCommands(TItemPage& page, TRule pageRule, std::initializer_list<TCommand> commands);
    void SetActionShortCut(const TAdvTreeView& tree, TAction& action, TShortCut shortCut) const;
    void UpdateActionCategory(std::string_view category) { alMain.Update(category); }
    static void ConnectFieldFrame(TCustomEdit& field);
    static void ConnectLabel(TLabel& label, TCustomEdit& field);
    static void SelectNodeAt(TAdvTreeView& tree, POINT point);
    void pgcMainChange();
    void RefreshFileTypes();
    void LoadMenus();
    bool WriteLoadLog() const;
    bool IsModified() const { return FStaticMenu.GetModified() || FDynamicMenu.GetModified(); }
    void ApplyChanges();
    void SaveDynamicMenu();
    bool FormCloseQuery();
    bool IsShellExtEnabled() const { return chkShellExt.Checked(); }
    void chkShellExtClick();

    // MainStatic.cpp
    void ConnectStaticPage();
    bool OnStaticEnabled() const;
    TStaticMenuItem* GlyphAt(POINT point) const;
    void tvMenuMouseDown(TMouseButton button, POINT point);
    void tvMenuMouseUp(POINT point);
    void DrawStaticGlyph(TTreeNode node, HDC dc) const;

    // MainDynamic.cpp
    void ConnectDynamicPage();
    void ConnectDynamicTree();
    bool OnActiveXEnabled() const;
    void AddDynamicSubMenu();
    void AddDynamicSeparator();
    void ShowDynamicDetails(const TDynamicMenuItem& item);
    void DrawDynamicIcon(TTreeNode node, HDC dc) const;

    // MainMenuFiles.cpp
    void ConnectMenuFiles();
    void actXMenuNewExecute();
    void actXMenuOpenExecute();
    void actXMenuSaveExecute();
    void actXMenuRevertExecute();
    void LoadDynamicMenuFile(const std::string& fileName, bool modified);
    void SaveDynamicMenuFile(const std::string& fileName);
    void SetItemIcon(TDynamicMenuItem& item, const std::string& fileName, int index);
    void actXSelectIconExecute();
    void actXRemoveIconExecute();
    void mruIconsClick(const TMRUManager::TEntry& entry);
    void miReselectIconClick();

    // MainCleanup.cpp
    void ConnectCleanupPage();
    void ConnectFileTypeList();
    bool OnCleanupEnabled() const { return tshtCleanup.Visible(); }
    const TMenuItemRec* SelectedVerb() const;
    void SelectVerb(int line);
    void RefreshCleanupList();
    void lbMenuItemsClick();
    void actCleanupFindExecute();
    void actCleanupDeleteExecute();
    void actCleanupDeleteAllExecute();

    TItemPage FStaticPage{FStaticMenu,  tvMenu,     pnlStaticDetails, chkInclude,       edApplication,
                          edParameters, cbFileType, edFileType,       memFileExtensions};
    TItemPage FDynamicPage{FDynamicMenu,  tvXMenu,     pnlDynamicDetails, chkXInclude,       edXApplication,
                           edXParameters, cbXFileType, edXFileType,       memXFileExtensions};

    bool FLoading = false;                          // the switch is being set from code
    const TStaticMenuItem* FPressedGlyph = nullptr; // only compared, never followed
    std::vector<TMenuItemRec> FVerbs;               // one for each line of lbMenuItems
};
