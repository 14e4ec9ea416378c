#include "model/controls/AssignTo.h"

void AssignTo(const TAdvStringList& strings, TListView& list) {
    std::vector<TListRow> rows;
    for (const std::string& string : strings)
        rows.push_back({string});
    list.SetRows(std::move(rows));
}

void AssignTo(const TAdvStringList& strings, TTreeView& tree, TTreeNode parent) {
    const auto updating = ScopedUpdate(tree);
    while (const TTreeNode old = tree.FirstChildOf(parent))
        old.Delete();
    for (const std::string& string : strings)
        tree.AddChild(parent, {string});
}
