#include "model/TreeCollection.h"

#include "base/Strings.h"
#include "resources/StringIds.h"

namespace {

bool Allows(const TEvent<TTreeItem&, bool&>& veto, TTreeItem& item) {
    bool allow = true;
    veto(item, allow);
    return allow;
}

} // namespace

// TTreeItem

TTreeItem::TTreeItem(std::unique_ptr<TTreeItems> children) : FChildren{std::move(children)} {
    FChildren->FParentItem = this;
}

TTreeItem::~TTreeItem() = default;

TTreeCollection* TTreeItem::OwnerTree() const {
    return Collection() ? ParentCollection()->OwnerTree() : nullptr;
}

TTreeItems* TTreeItem::ParentCollection() const {
    return static_cast<TTreeItems*>(Collection());
}

TTreeItem* TTreeItem::ParentItem() const {
    return Collection() ? ParentCollection()->ParentItem() : nullptr;
}

bool TTreeItem::HasChildren() const {
    return !FChildren->Empty();
}

bool TTreeItem::IsSameOrDescendantOf(const TTreeItem* item) const {
    return item == this || (ParentItem() && ParentItem()->IsSameOrDescendantOf(item));
}

bool TTreeItem::Focused() const {
    const TTreeCollection* tree = OwnerTree();
    return tree && tree->Focused() == this;
}

void TTreeItem::SetExpanded(bool value) {
    TTreeCollection* tree = OwnerTree();
    if (!tree || (value && FExpanded) || !Allows(value ? tree->OnExpanding : tree->OnCollapsing, *this))
        return;
    FExpanded = value;
    (value ? tree->OnExpanded : tree->OnCollapsed)(*this);
}

bool TTreeItem::GetModified() const {
    return FModified || FChildren->GetModified();
}

void TTreeItem::EndUpdate() {
    if (--FUpdateCount == 0 && Collection())
        ParentCollection()->Changed(this);
}

void TTreeItem::SetIndex(int value) {
    TTreeItems* collection = ParentCollection();
    if (!collection || value == Index())
        return;
    collection->Move(*this, value);
    SetModified(true);
    collection->Changed();
}

void TTreeItem::MoveToCollection(TTreeItems& collection) {
    TTreeItems* old = ParentCollection();
    if (!old || old == &collection)
        return;
    CheckPlace(collection);
    SetModified(true);
    collection.Append(old->Extract(*this));
    old->Changed();
    collection.Changed();
}

void TTreeItem::Delete() {
    TTreeCollection* tree = OwnerTree();
    if (!tree)
        return;
    tree->AnnounceDeletion(*this, true);
    TTreeItems& collection = *ParentCollection();
    tree->FDeleted.push_back(collection.Extract(*this));
    collection.Changed();
}

std::unique_ptr<TTreeItem> TTreeItem::NewOfSameClass() const {
    return std::make_unique<TTreeItem>(std::make_unique<TTreeItems>());
}

void TTreeItem::Assign(const TTreeItem& source) {
    // The copy would never end, or would begin by deleting its source.
    if (MayHaveChildren() && (IsSameOrDescendantOf(&source) || source.IsSameOrDescendantOf(this)))
        throw Exception{LoadStr(IDS_MOVE_INTO_ITSELF)};

    const auto updating = ScopedUpdate(*this);
    if (MayHaveChildren()) {
        FChildren->Clear();
        for (const TTreeItem& child : source.Children().Items())
            FChildren->Add(child.NewOfSameClass()).Assign(child);
    }
    SetExpanded(source.Expanded());
}

void TTreeItem::CheckPlace(const TTreeItems& collection) const {
    if (!collection.OwnerTree() || (Collection() && collection.OwnerTree() != OwnerTree()))
        throw Exception{LoadStr(IDS_FOREIGN_COLLECTION)};

    const TTreeItem* parent = collection.ParentItem();
    if (!parent)
        return;
    if (!parent->MayHaveChildren())
        throw Exception{LoadStr(IDS_SUBITEM_OF_ITEM)};
    if (parent->IsSameOrDescendantOf(this))
        throw Exception{LoadStr(IDS_MOVE_INTO_ITSELF)};
    if (parent->Depth() + Height() > MaxDepth)
        throw Exception{LoadStr(IDS_NESTED_TOO_DEEPLY)};
}

void TTreeItem::Changing() {
    if (TTreeCollection* tree = OwnerTree(); tree && FUpdateCount == 0 && !tree->Updating())
        tree->OnItemChanging(*this);
}

void TTreeItem::Changed() {
    SetModified(true);
    if (TTreeCollection* tree = OwnerTree(); tree && FUpdateCount == 0 && !tree->Updating())
        tree->OnItemChanged(*this);
}

int TTreeItem::Depth() const {
    return 1 + (ParentItem() ? ParentItem()->Depth() : 0);
}

int TTreeItem::Height() const {
    int below = 0;
    for (const TTreeItem& child : FChildren->Items())
        below = std::max(below, child.Height());
    return 1 + below;
}

bool TTreeItem::HasOpenBracket() const {
    return FUpdateCount > 0 || FChildren->Updating() ||
           std::ranges::any_of(FChildren->Items(), &TTreeItem::HasOpenBracket);
}

TTreeItem* TTreeItem::Neighbour() const {
    const TTreeItems& siblings = *ParentCollection();
    if (Index() + 1 < siblings.Count())
        return &siblings[Index() + 1];
    return Index() > 0 ? &siblings[Index() - 1] : ParentItem();
}

// TTreeItems

TTreeCollection* TTreeItems::OwnerTree() const {
    return FParentItem ? FParentItem->OwnerTree() : FTree;
}

TTreeItem& TTreeItems::Add(std::unique_ptr<TTreeItem> item) {
    item->CheckPlace(*this);
    TTreeCollection& tree = *OwnerTree();
    const auto updating = ScopedUpdate(*this);
    tree.DoAdding(*this, *item);
    TTreeItem& added = Append(std::move(item));
    try {
        if (!tree.Updating())
            tree.OnAdded(added);
    } catch (...) {
        added.Delete();
        throw;
    }
    return added;
}

void TTreeItems::Clear() {
    if (Empty())
        return;
    const auto updating = ScopedUpdate(*this);
    for (int index = Count() - 1; index >= 0; --index)
        (*this)[index].Delete();
}

void TTreeItems::Sort() {
    if (Count() < 2)
        return;
    const auto updating = ScopedUpdate(*this);
    QuickSort(0, Count() - 1);
}

void TTreeItems::ExpandAll() {
    const auto updating = ScopedUpdate(*this);
    for (int index = 0; index < Count(); ++index) {
        TTreeItem& item = (*this)[index];
        item.SetExpanded(true);
        item.Children().ExpandAll();
    }
}

bool TTreeItems::GetModified() const {
    return std::ranges::any_of(Items(), &TTreeItem::GetModified);
}

void TTreeItems::ClearModified() {
    for (TTreeItem& item : Items()) {
        item.SetModified(false);
        item.Children().ClearModified();
    }
}

// The notice climbs to the tree, unless a bracket on its way drops it.
void TTreeItems::Update(TTreeItem* item) {
    const TTreeItems* level = this;
    while (const TTreeItem* parent = level->FParentItem) {
        level = parent->ParentCollection();
        if (parent->FUpdateCount != 0 || !level || level->Updating())
            return;
    }
    if (level->FTree)
        level->FTree->Notify(this, item);
}

void TTreeItems::Exchange(int index1, int index2) {
    TCollection::Exchange(index1, index2);
    (*this)[index1].SetModified(true);
    (*this)[index2].SetModified(true);
}

// TTreeCollection

TTreeCollection::TTreeCollection(std::unique_ptr<TTreeItems> items) : FItems{std::move(items)} {
    FItems->FTree = this;
}

TTreeCollection::~TTreeCollection() {
    try {
        AnnounceDeletion(*FItems);
    } catch (...) {
    }
}

bool TTreeCollection::Focus(TTreeItem* item) {
    if (item && item->OwnerTree() != this)
        throw Exception{LoadStr(IDS_FOCUS_FOREIGN_ITEM)};
    if (!SetFocused(item))
        return false;
    if (FUpdateCount == 0)
        OnFocusChanged();
    return true;
}

void TTreeCollection::EndUpdate() {
    if (--FUpdateCount == 0)
        Notify(nullptr, nullptr);
}

void TTreeCollection::DoAdding(TTreeItems& collection, TTreeItem& item) {
    if (!Updating())
        OnAdding(collection, item);
}

void TTreeCollection::DoDeleting(TTreeItem& item) {
    if (FUpdateCount == 0)
        OnDeleting(item);
}

void TTreeCollection::DoChange(TTreeItems* collection, TTreeItem* item) {
    try {
        OnChange(collection, item);
    } catch (...) {
        // A failing observer must not break off a change to the model.
    }
}

void TTreeCollection::Notify(TTreeItems* collection, TTreeItem* item) {
    if (Updating() || FLockCount > 0)
        return;
    DoChange(collection, item);
    std::erase_if(FDeleted, [](const auto& deleted) { return !deleted->HasOpenBracket(); });
}

bool TTreeCollection::SetFocused(TTreeItem* item) {
    if (item && !Updating() && !Allows(OnFocusing, *item))
        return false;
    FFocused = item;
    return true;
}

void TTreeCollection::AnnounceDeletion(TTreeItem& item, bool passFocusOn) {
    DoDeleting(item);
    if (FFocused == &item && !(passFocusOn && SetFocused(item.Neighbour())))
        FFocused = nullptr;
    AnnounceDeletion(item.Children());
}

// The whole collection goes, so none of its items can inherit the focus.
void TTreeCollection::AnnounceDeletion(const TTreeItems& items) {
    for (int index = items.Count() - 1; index >= 0; --index)
        AnnounceDeletion(items[index], false);
}
