// Small menus on hand-made file types, and their shape and notices as text.
#pragma once

#include "model/DynamicMenu.h"
#include "tests/support/Sandbox.h"

#include <doctest.h>

// Null gives "-". An item that is neither a category nor a menu item throws std::bad_cast from the
// reference cast.
inline std::string NameOf(const TTreeItem* item) {
    if (const auto* category = dynamic_cast<const TCustomFileTypeCategory*>(item))
        return category->Key();
    return item ? dynamic_cast<const TCustomMenuItem&>(*item).Caption() : "-";
}

// "*(a sub(b c)) ql.one(d)"
inline std::string Outline(const TTreeItems& items) {
    std::string text;
    for (const TTreeItem& item : items.Items()) {
        text += (text.empty() ? "" : " ") + NameOf(&item);
        // A submenu without items prints like a plain item: once c is deleted, inner has no
        // brackets.
        if (item.HasChildren())
            text += '(' + Outline(item.Children()) + ')';
    }
    return text;
}

// Searches depth first in tree order and returns the first exact match, so a duplicate caption
// further on is not reached. Items of other classes are no match themselves, but their children
// are searched.
inline TCustomMenuItem* FindItem(const TTreeItems& items, const std::string& caption) {
    for (TTreeItem& item : items.Items()) {
        if (auto* found = dynamic_cast<TCustomMenuItem*>(&item); found && found->Caption() == caption)
            return found;
        if (TCustomMenuItem* found = FindItem(item.Children(), caption))
            return found;
    }
    return nullptr;
}

template <class Menu>
struct TMenuFixture {
    TMenuFixture() {
        All.Description = "All files";
        Listen();
    }

    std::string Shape() const { return Outline(Subject.Items()); }
    TCustomMenuItem& Item(const std::string& caption) const {
        TCustomMenuItem* item = FindItem(Subject.Items(), caption);
        REQUIRE(item);
        return *item;
    }
    // Makes the category if it is missing, so even a lookup may change the tree and send notices.
    TTreeItem& Category(const TFileType& type) const { return Subject.Categories().FindOrAddCategory(type); }

    auto& Add(const TTreeItem& holder, const std::string& caption) {
        // Casting to the return type of Categories() picks the collection class that belongs to
        // Menu, and throws std::bad_cast for another one.
        auto& item = dynamic_cast<decltype(Subject.Categories())>(holder.Children()).AddMenuItem();
        item.SetCaption(caption);
        return item;
    }

    // The notices since the last call. A collection goes by the name of its holder.
    std::string Notices() { return std::exchange(FNotices, {}); }

    void Load() { Subject.LoadFromIni(TIniFile{Path}, "Items"); }
    void Save() { Subject.SaveToIni(TIniFile{Path}, "Items"); }
    // A missing file reads as empty text.
    std::string Stored() const { return ReadWholeFile(Path).value_or(""); }
    void Store(const std::string& keys) const { WriteWholeFile(Path, "[Items]\n" + keys); }

private:
    // Declared before Subject, so it outlives the tree whose handlers append to it.
    std::string FNotices;

public:
    TTempFolder Folder;
    std::string Path = Folder / "menu.ini";
    TFileTypes Types;
    TFileType& All = Types.Add("*");
    TFileType& One = Types.Add("ql.one");
    TFileType& Two = Types.Add("ql.two\\deep");
    // Members are destroyed in reverse order, so the menu goes before the types it points to.
    Menu Subject{&Types};

private:
    void Listen() {
        // The handlers hold copies of this lambda, since they outlive Listen.
        const auto note = [this](const std::string& text) {
            FNotices += (FNotices.empty() ? "" : ", ") + text;
        };
        const auto named = [=](std::string what) {
            return [=](TTreeItem& item) { note(what + NameOf(&item)); };
        };
        // No collection stands for the whole tree, and a collection without a holder is the root:
        // "change root/ql.one" is the item ql.one in the top-level collection.
        Subject.OnChange = [=](TTreeItems* items, TTreeItem* item) {
            const std::string where = !items                ? "tree"
                                      : items->ParentItem() ? NameOf(items->ParentItem())
                                                            : "root";
            note("change " + where + (item ? '/' + NameOf(item) : ""));
        };
        Subject.OnAdding = [=](TTreeItems& items, TTreeItem&) {
            note("adding to " + NameOf(items.ParentItem()));
        };
        Subject.OnAdded = named("added ");
        Subject.OnDeleting = named("deleting ");
        Subject.OnItemChanging = named("changing ");
        Subject.OnItemChanged = named("changed ");
        Subject.OnFocusChanged = [=, this] { note("focus " + NameOf(Subject.Focused())); };
    }
};

struct TDynamicFixture : TMenuFixture<TDynamicMenu> {
    TDynamicSubMenu& AddSubmenu(const TTreeItem& holder, const std::string& caption) {
        TDynamicSubMenu& submenu = DynamicChildren(holder).AddSubmenu();
        submenu.SetCaption(caption);
        return submenu;
    }

    // Must match what BuildSample builds.
    static constexpr char SampleShape[] = "*(a sub(b inner(c)) d) ql.one(only)";

    // Saved, and without pending notices.
    void BuildSample() {
        Add(Category(All), "a");
        const TTreeItem& sub = AddSubmenu(Category(All), "sub");
        Add(sub, "b");
        Add(AddSubmenu(sub, "inner"), "c");
        Add(Category(All), "d");
        Add(Category(One), "only");
        // Saving clears the modified marks. The record is emptied after it, so nothing sent up to
        // then reaches a test.
        Save();
        Notices();
    }
};
