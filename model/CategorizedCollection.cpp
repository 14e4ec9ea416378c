#include "model/CategorizedCollection.h"

#include "base/Strings.h"
#include "resources/StringIds.h"

namespace {

// Brackets the collection that an item is about to leave. Should that empty a category, the
// notice of the category's deletion takes the place of the collection's own.
[[nodiscard]] auto ScopedDeparture(TTreeItems& collection) {
    collection.BeginUpdate();
    return Finally{[&collection] {
        const Finally close{[&] { collection.EndUpdate(); }};
        if (auto* category = dynamic_cast<TCategoryItem*>(collection.ParentItem());
            category && collection.Empty())
            category->Delete();
    }};
}

} // namespace

void TCategoryItem::CheckPlace(const TTreeItems& collection) const {
    if (collection.ParentItem())
        throw Exception{LoadStr(IDS_CATEGORY_BELOW_ITEM)};
    TTreeItem::CheckPlace(collection);
}

void TNodeItem::CheckPlace(const TTreeItems& collection) const {
    if (!collection.ParentItem())
        throw Exception{LoadStr(IDS_ITEM_AT_TOP_LEVEL)};
    TTreeItem::CheckPlace(collection);
}

void TNodeItem::MoveToCollection(TTreeItems& collection) {
    if (!OwnerTree())
        return;
    CheckPlace(collection);
    const auto leaving = ScopedDeparture(*ParentCollection());
    TTreeItem::MoveToCollection(collection);
}

void TNodeItem::Delete() {
    if (!OwnerTree())
        return;
    const auto leaving = ScopedDeparture(*ParentCollection());
    TTreeItem::Delete();
}

TTreeItem& TNodeItem::CopyOrMove(TTreeItem& target, int index, bool move) {
    CheckPlace(target.Children());
    const bool staysInPlace = move && ParentItem() == &target;
    CheckListIndex(index, target.Children().Count() + (staysInPlace ? 0 : 1));
    if (!move)
        return CopyTo(target, index);
    MoveTo(target, index);
    return *this;
}

void TNodeItem::MoveTo(TTreeItem& target, int index) {
    // A collection's only item may take its category with it, and that changes the root.
    TTreeItems& source = ParentCollection()->Count() == 1 ? OwnerTree()->Items() : *ParentCollection();
    const auto leaving = ScopedUpdate(source);
    const auto arriving = ScopedUpdateIf(source.ParentItem() != &target, target);
    MoveToCollection(target.Children());
    SetIndex(index);
}

TTreeItem& TNodeItem::CopyTo(TTreeItem& target, int index) const {
    const auto arriving = ScopedUpdateIf(ParentItem() != &target, target);
    TTreeItem& copy = target.Children().AddItem(NewOfSameClass());
    copy.Assign(*this);
    copy.SetIndex(index);
    return copy;
}

void TCategorizedCollection::DoAdding(TTreeItems& collection, TTreeItem& item) {
    if (!dynamic_cast<TCategoryItem*>(&item) && !dynamic_cast<TNodeItem*>(&item))
        throw Exception{LoadStr(IDS_INVALID_ITEM_CLASS)};
    TTreeCollection::DoAdding(collection, item);
}
