// The submenu items: the user's tree of items, submenus and separators that the shell extension shows.
#pragma once

#include "base/Handles.h"
#include "model/CustomMenu.h"

// A plain item or a separator.
class TDynamicMenuItem : public TCustomMenuItem {
public:
    TDynamicMenuItem();

    const std::string& Hint() const { return FHint; }
    void SetHint(std::string value) { SetProperty(FHint, std::move(value)); }

    bool IsSeparator() const { return FIsSeparator; }
    // A separator has a line for its caption, and no other values.
    void SetIsSeparator(bool value);

    // The small icon, or null.
    HICON Icon() const { return FIcon.get(); }
    const std::string& IconFile() const { return FIconFile; }
    int IconIndex() const { return FIconIndex; } // negative: no icon

    // Another file leaves the index at -1 and tells nobody: SetIconIndex always follows.
    void SetIconFile(std::string value);
    // An icon that cannot be extracted leaves the index as it was and the item without an icon.
    void SetIconIndex(int value);

    std::unique_ptr<TTreeItem> NewOfSameClass() const override;
    void Assign(const TTreeItem& source) override;

private:
    bool ExtractItemIcon(int index);

    std::string FHint;
    std::string FIconFile;
    TIcon FIcon;
    int FIconIndex = 0;
    bool FIsSeparator = false;
};

class TDynamicSubMenu : public TDynamicMenuItem {
public:
    // Also of everything inside it.
    void SetChecked(bool value) override;

    bool MayHaveChildren() const override { return true; }
    std::unique_ptr<TTreeItem> NewOfSameClass() const override;
};

class TXFileTypeCategory : public TCustomFileTypeCategory {
public:
    TXFileTypeCategory(TFileTypes* types, const TFileType& type);
};

class TDynamicMenuItems : public TCustomMenuItems {
public:
    // Called on the root, both add to the category of the first file type.
    TDynamicMenuItem& AddMenuItem();
    TDynamicSubMenu& AddSubmenu();

private:
    std::unique_ptr<TCustomMenuItem> NewItem() const override;
    std::unique_ptr<TCustomFileTypeCategory> NewCategory(TFileTypes* types,
                                                         const TFileType& type) const override;
};

// The children of any item or category of a dynamic menu.
inline TDynamicMenuItems& DynamicChildren(const TTreeItem& holder) {
    return dynamic_cast<TDynamicMenuItems&>(holder.Children());
}

class TDynamicMenu : public TCustomMenu {
public:
    explicit TDynamicMenu(TFileTypes* types);

    TDynamicMenuItems& Categories() const { return static_cast<TDynamicMenuItems&>(Items()); }
    TDynamicMenuItem* FocusedItem() const { return dynamic_cast<TDynamicMenuItem*>(Focused()); }
    TDynamicMenuItems& InsertionTarget() const {
        return static_cast<TDynamicMenuItems&>(TCustomMenu::InsertionTarget());
    }

private:
    void ReadItems(const TIniSection& section) override;
    TIniValues WriteItems() override;
    TDynamicMenuItems& FindParentCollection(const TDynamicMenuItem* parent, const std::string& typeKey);
};
