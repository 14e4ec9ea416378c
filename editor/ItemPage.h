// What the pages "Static Items" and "Submenu Items" have in common: a tree that mirrors a menu, a
// panel with the details of its focused item, and the commands on that item.
//
// The page only drives the model. Every change comes back through the model's events.
#pragma once

#include "editor/controls/AdvTreeView.h"
#include "model/controls/DraggedItem.h"
#include "model/controls/FileTypeComboBox.h"
#include "ui/Buttons.h"
#include "ui/FilenameEdit.h"

struct TItemPage {
    TCustomMenu& Menu;
    TAdvTreeView& Tree;
    TWinControl& Details;
    TCheckBox& Include;
    TFilenameEdit& Program;
    TEdit& Parameters;
    TFileTypeComboBox& FileType;
    TEdit& Key;
    TMemo& Extensions;

    // Above 0 while the page fills its controls from the model; their events then write nothing back.
    int Lock = 0;
    // The verdict of the last drag-over.
    bool DropOk = false;

    TNotifyEvent OnUpdateActions;
    // After the common fields were filled from an item.
    TEvent<TCustomMenuItem&> OnShowDetails;
    // The item got its application from a file that the user chose or dropped.
    TEvent<TCustomMenuItem&> OnFileChosen;
    TEvent<TTreeItem&> OnCopied;

    // Wires the controls and the model to this page, and takes the model's events off again.
    void Connect(const char* kindOfItems);
    void Disconnect();

    // The focused item, if the details may write to it now.
    TCustomMenuItem* EditedItem() const { return Lock > 0 ? nullptr : Menu.FocusedItem(); }
    bool CanRename() const;
    bool CanMove(int step) const;

    void AddItemByDialog();
    void AddItemsFromFiles(const TStrings& files);
    void DeleteItem();
    void Rename();
    void Move(int step);
    void Sort();
    void FindApplication();

    // Rebuilds the nodes of an item's children, or of a collection, or (with neither) all.
    void MenuChanged(TTreeItems* collection = nullptr, TTreeItem* item = nullptr);

    // Gives a drag its picture.
    std::unique_ptr<TDragObject> StartDrag(std::unique_ptr<TDraggedItem> dragged) const;
    bool ShowsDropTarget(TTreeNode node) const;
    // Where a node's picture goes: one indent left of its text.
    POINT GlyphPlace(TTreeNode node) const;

private:
    void ConnectTree();
    void ConnectDetails();

    void SelectionChanged();
    void ItemChanged(TTreeItem& item);
    void ShowDetails();
    void ApplicationChosen(const std::string& fileName);
    TCustomMenuItem& AddItemFromFile(TCustomMenuItems& items, const std::string& fileName);

    bool DragOver(TDraggedItem& dragged, POINT point);
    void DragDrop(TCustomMenuItem& item, POINT point);
};
