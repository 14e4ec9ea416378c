// Filling a list or a tree with a row or a node for each string, in place of those it had.
#pragma once

#include "model/AdvStringList.h"
#include "ui/ListView.h"
#include "ui/TreeView.h"

void AssignTo(const TAdvStringList& strings, TListView& list);
// The children of `parent`; without one, the whole tree.
void AssignTo(const TAdvStringList& strings, TTreeView& tree, TTreeNode parent = {});
