// A tree of collections that remembers a focused item and tells its observers about every change.
//
// An update bracket on the tree, on a collection or on an item drops the structure notices from
// inside it, and sends one of its own when it closes:  const auto updating = ScopedUpdate(item);
#pragma once

#include "base/Collection.h"
#include "base/Event.h"
#include "model/ComDecl.h"

#include <type_traits>

class TTreeCollection;
class TTreeItems;

class TTreeItem : public TCollectionItem<TTreeItem> {
public:
    // How many levels a tree may have. The limit keeps every walk through it off the stack's end.
    static constexpr int MaxDepth = MaxMenuDepth;

    explicit TTreeItem(std::unique_ptr<TTreeItems> children);
    virtual ~TTreeItem();

    // Each is null where there is none. A deleted item is in no tree.
    TTreeCollection* OwnerTree() const;
    TTreeItems* ParentCollection() const;
    TTreeItem* ParentItem() const;

    TTreeItems& Children() const { return *FChildren; }
    bool HasChildren() const;
    virtual bool MayHaveChildren() const { return true; }
    bool IsSameOrDescendantOf(const TTreeItem* item) const;

    bool Focused() const;
    bool Expanded() const { return FExpanded; }
    void SetExpanded(bool value);

    // Whether this item, or one below it, was changed or moved.
    bool GetModified() const;
    virtual void SetModified(bool value) { FModified = value; }

    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();

    void SetIndex(int value);
    // To the end of a collection of the same tree. A wrong place is refused before anything changes.
    virtual void MoveToCollection(TTreeItems& collection);
    // Takes the item out of the tree with all that is below it; a neighbour inherits its focus.
    // The memory stays until the observers have been told and no bracket is open on it.
    virtual void Delete();

    // A new item of this one's class, not yet in any tree.
    virtual std::unique_ptr<TTreeItem> NewOfSameClass() const;
    // Takes over the source's values, and copies of its children.
    virtual void Assign(const TTreeItem& source);

protected:
    // Raises when the item may not stand in that collection.
    virtual void CheckPlace(const TTreeItems& collection) const;

    // Before and after a change of a property.
    void Changing();
    void Changed();

    template <class T>
    void SetProperty(T& field, std::type_identity_t<T> value) {
        if (field == value)
            return;
        Changing();
        field = std::move(value);
        Changed();
    }

private:
    friend TTreeCollection;
    friend TTreeItems;

    int Depth() const;
    int Height() const;
    bool HasOpenBracket() const;
    TTreeItem* Neighbour() const;

    std::unique_ptr<TTreeItems> FChildren;
    int FUpdateCount = 0;
    bool FModified = false;
    bool FExpanded = false;
};

class TTreeItems : public TCollection<TTreeItem> {
public:
    TTreeCollection* OwnerTree() const;
    // Null for the root collection.
    TTreeItem* ParentItem() const { return FParentItem; }

    template <class Item>
    Item& AddItem(std::unique_ptr<Item> item) {
        return static_cast<Item&>(Add(std::move(item)));
    }

    void Clear();
    void Sort();
    void ExpandAll();

    bool GetModified() const;
    // Clears the flag of every item, on all levels.
    void ClearModified();

protected:
    // A collection that is meant to be sorted replaces it.
    int Compare(int, int) const override { return -1; }

private:
    friend TTreeCollection;
    friend TTreeItem;

    TTreeItem& Add(std::unique_ptr<TTreeItem> item);
    void Update(TTreeItem* item) override;
    void Exchange(int index1, int index2) override;

    TTreeCollection* FTree = nullptr; // of the root collection only
    TTreeItem* FParentItem = nullptr;
};

class TTreeCollection : NonCopyable {
public:
    explicit TTreeCollection(std::unique_ptr<TTreeItems> items);
    virtual ~TTreeCollection();

    // The structure changed: of the whole tree (no collection), of a whole collection (no item),
    // or of one item and what is below it. What the handler raises is dropped.
    TEvent<TTreeItems*, TTreeItem*> OnChange;
    TEvent<TTreeItems&, TTreeItem&> OnAdding;
    TEvent<TTreeItem&> OnAdded, OnDeleting, OnItemChanging, OnItemChanged;
    TEvent<TTreeItem&, bool&> OnFocusing; // may veto
    TNotifyEvent OnFocusChanged;

    // Only these fire while the tree is updating, too.
    TEvent<TTreeItem&, bool&> OnExpanding, OnCollapsing; // may veto
    TEvent<TTreeItem&> OnExpanded, OnCollapsed;

    TTreeItems& Items() const { return *FItems; }
    virtual bool GetModified() const { return FItems->GetModified(); }
    void FullExpand() { FItems->ExpandAll(); }

    TTreeItem* Focused() const { return FFocused; }
    // Null takes the focus away. False when OnFocusing refused.
    bool Focus(TTreeItem* item);

    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();

    // The lock drops structure notices like a bracket, but Unlock sends none.
    void Lock() { ++FLockCount; }
    void Unlock() { --FLockCount; }

protected:
    // May refuse the item by raising.
    virtual void DoAdding(TTreeItems& collection, TTreeItem& item);
    // Runs for every deleted item while it is still in the tree, inside brackets too.
    virtual void DoDeleting(TTreeItem& item);
    virtual void DoChange(TTreeItems* collection, TTreeItem* item);

private:
    friend TTreeItem;
    friend TTreeItems;

    bool Updating() const { return FUpdateCount > 0; }
    void Notify(TTreeItems* collection, TTreeItem* item);
    bool SetFocused(TTreeItem* item);
    void AnnounceDeletion(TTreeItem& item, bool passFocusOn);
    void AnnounceDeletion(const TTreeItems& items);

    std::unique_ptr<TTreeItems> FItems;
    std::vector<std::unique_ptr<TTreeItem>> FDeleted; // observers or open brackets may still point to them
    TTreeItem* FFocused = nullptr;
    int FUpdateCount = 0;
    int FLockCount = 0;
};

// Keeps a tree locked:  const auto locked = ScopedLock(menu);
[[nodiscard]] inline auto ScopedLock(TTreeCollection& tree) {
    tree.Lock();
    return Finally{[&tree] { tree.Unlock(); }};
}
