// A menu in a tree view. Each node's data is the item that it shows.
#pragma once

#include "model/CustomMenu.h"
#include "ui/TreeView.h"

// Null for no node.
inline TTreeItem* ItemOf(TTreeNode node) {
    return static_cast<TTreeItem*>(node.Data());
}

// None when the item is null, or when the view does not show it under its parent.
TTreeNode FindNode(const TTreeItem* item, const TTreeView& tree);

// A category shows its file type's description and icon, a menu item its caption; a submenu is bold.
TNodeLook LookOf(const TTreeItem& item);
