// A tree whose root holds categories and nothing else. A category goes with its last item.
#pragma once

#include "model/TreeCollection.h"

class TCategoryItem : public TTreeItem {
public:
    using TTreeItem::TTreeItem;

protected:
    void CheckPlace(const TTreeItems& collection) const override;
};

// An item below the root.
class TNodeItem : public TTreeItem {
public:
    using TTreeItem::TTreeItem;

    void MoveToCollection(TTreeItems& collection) override;
    void Delete() override;

    // Puts the item, or a copy of it and all below it, among the target's children at `index`,
    // and answers the one that stands there now.
    TTreeItem& CopyOrMove(TTreeItem& target, int index, bool move);

protected:
    void CheckPlace(const TTreeItems& collection) const override;

private:
    void MoveTo(TTreeItem& target, int index);
    TTreeItem& CopyTo(TTreeItem& target, int index) const;
};

class TCategorizedCollection : public TTreeCollection {
public:
    using TTreeCollection::TTreeCollection;

protected:
    void DoAdding(TTreeItems& collection, TTreeItem& item) override;
};
