// TCollection: an ordered list that owns its items, and whose items know their position. Its
// descendants decide what may be done to it, and who hears of it.
#pragma once

#include "base/Exception.h"
#include "base/Format.h"
#include "base/Scope.h"

#include <algorithm>
#include <memory>
#include <ranges>
#include <vector>

inline void CheckListIndex(int index, int count) {
    if (index < 0 || index >= count)
        throw Exception{Format("List index out of bounds (%d)", index)};
}

template <class Item>
class TCollection;

template <class Item>
class TCollectionItem : NonCopyable {
public:
    // -1 outside a collection.
    int Index() const { return FIndex; }

protected:
    TCollection<Item>* Collection() const { return FCollection; }

private:
    friend TCollection<Item>;

    TCollection<Item>* FCollection = nullptr;
    int FIndex = -1;
};

template <class Item>
class TCollection : NonCopyable {
public:
    virtual ~TCollection() = default;

    int Count() const { return static_cast<int>(FItems.size()); }
    bool Empty() const { return FItems.empty(); }

    Item& operator[](int index) const {
        CheckListIndex(index, Count());
        return *FItems[index];
    }

    // For loops that leave the list as it is. Every item must be an `As`.
    template <class As = Item>
    auto Items() const {
        return std::views::transform(FItems, [](const auto& item) -> As& { return static_cast<As&>(*item); });
    }

    // Notices inside a bracket are dropped; closing the outermost one sends a single notice.
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate() {
        --FUpdateCount;
        Changed();
    }
    bool Updating() const { return FUpdateCount > 0; }

protected:
    // The notice: about one item, or (null) about the whole collection.
    virtual void Update(Item* item) = 0;
    void Changed(Item* item = nullptr) {
        if (!Updating())
            Update(item);
    }

    // None of the following changes sends a notice by itself.

    Item& Append(std::unique_ptr<Item> item) {
        item->FCollection = this;
        item->FIndex = Count();
        return *FItems.emplace_back(std::move(item));
    }

    std::unique_ptr<Item> Extract(Item& item) {
        Move(item, Count() - 1);
        std::unique_ptr<Item> owned = std::move(FItems.back());
        FItems.pop_back();
        item.FCollection = nullptr;
        item.FIndex = -1;
        return owned;
    }

    template <class Predicate>
    void EraseIf(Predicate doomed) {
        std::erase_if(FItems, [&](const auto& item) { return doomed(*item); });
        Renumber(0, Count() - 1);
    }

    void Move(Item& item, int to) {
        CheckListIndex(to, Count());
        const int first = std::min(item.FIndex, to);
        const int last = std::max(item.FIndex, to);
        const auto start = FItems.begin();
        std::rotate(start + first, start + (to == first ? last : first + 1), start + last + 1);
        Renumber(first, last);
    }

    // Negative when the item at `index1` comes first.
    virtual int Compare(int index1, int index2) const = 0;

    virtual void Exchange(int index1, int index2) {
        std::swap(FItems[index1], FItems[index2]);
        std::swap(FItems[index1]->FIndex, FItems[index2]->FIndex);
    }

    // Stays within its bounds even if Compare contradicts itself, as a locale's order can.
    void QuickSort(int left, int right) {
        while (left < right) {
            int i = left;
            int j = right;
            for (int pivot = (left + right) / 2; i <= j; ++i, --j) {
                while (i < right && Compare(i, pivot) < 0)
                    ++i;
                while (j > left && Compare(j, pivot) > 0)
                    --j;
                if (i > j)
                    break;
                if (i < j)
                    Exchange(i, j);
                pivot = pivot == i ? j : pivot == j ? i : pivot;
            }
            QuickSort(left, j);
            left = i;
        }
    }

private:
    void Renumber(int first, int last) {
        for (int index = first; index <= last; ++index)
            FItems[index]->FIndex = index;
    }

    std::vector<std::unique_ptr<Item>> FItems;
    int FUpdateCount = 0;
};

// A collection that is filled with Sorted off, and put in order once when it is turned on again.
template <class Item>
class TSortedCollection : public TCollection<Item> {
public:
    void SetSorted(bool value) {
        if (value && !FSorted)
            this->QuickSort(0, this->Count() - 1);
        FSorted = value;
    }

private:
    bool FSorted = false;
};
