#include "model/controls/MenuNodes.h"

TTreeNode FindNode(const TTreeItem* item, const TTreeView& tree) {
    const TTreeNode node = item ? tree.NodeOf(item) : TTreeNode{};
    return node && ItemOf(node.Parent()) == item->ParentItem() ? node : TTreeNode{};
}

TNodeLook LookOf(const TTreeItem& item) {
    if (const auto* category = dynamic_cast<const TCustomFileTypeCategory*>(&item))
        return {category->GetDescription(), category->FileType() ? category->FileType()->Index() : -1};
    return {.Text = static_cast<const TCustomMenuItem&>(item).Caption(), .Bold = item.MayHaveChildren()};
}
