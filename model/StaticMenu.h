// The static items: verbs under a file type's key, which Explorer shows by itself. The INI section
// lists all items, the registry holds the active ones.
#pragma once

#include "model/CustomMenu.h"

// Where a verb was last written, whatever has become of its item since.
class TStoreInfo {
public:
    bool Stored() const { return !FKeyPath.empty(); }
    const std::string& KeyPath() const { return FKeyPath; }
    void SetKey(std::string path) { FKeyPath = std::move(path); }
    void Clear() { FKeyPath.clear(); }

private:
    std::string FKeyPath;
};

class TStaticMenuItem : public TCustomMenuItem {
public:
    TStaticMenuItem();

    // Below HKEY_CLASSES_ROOT, by the present caption and category:  \txtfile\shell\Edit (*)
    std::string KeyPath() const;

    // A copy has no verb until the next save.
    std::unique_ptr<TTreeItem> NewOfSameClass() const override;

private:
    friend class TStaticMenu;

    bool KeyExists() const;
    void SetStored() { FStoreInfo.SetKey(KeyPath()); }
    std::string Command() const;
    void WriteToRegistry();
    void AdoptOrRestoreVerb();

    TStoreInfo FStoreInfo;
};

class TFileTypeCategory : public TCustomFileTypeCategory {
public:
    TFileTypeCategory(TFileTypes* types, const TFileType& type);
};

class TStaticMenuItems : public TCustomMenuItems {
public:
    // Called on the root, it adds to the category of the first file type.
    TStaticMenuItem& AddMenuItem() { return static_cast<TStaticMenuItem&>(TCustomMenuItems::AddMenuItem()); }

private:
    std::unique_ptr<TCustomMenuItem> NewItem() const override;
    std::unique_ptr<TCustomFileTypeCategory> NewCategory(TFileTypes* types,
                                                         const TFileType& type) const override;
};

// Saving brings the registry in line first. It touches only the verbs that change, and checks first that
// the registry lets it do all of that, and undo it; a save that fails all the same, in the registry or in
// the section, puts the verbs back as they were, so that they stay what the section lists. Loading restores
// the missing verbs of active items; if one cannot be written, the error is raised after all items have been
// read.
class TStaticMenu : public TCustomMenu {
public:
    explicit TStaticMenu(TFileTypes* types);

    TStaticMenuItems& Categories() const { return static_cast<TStaticMenuItems&>(Items()); }
    TStaticMenuItem* FocusedItem() const { return dynamic_cast<TStaticMenuItem*>(Focused()); }
    TStaticMenuItems& InsertionTarget() const {
        return static_cast<TStaticMenuItems&>(TCustomMenu::InsertionTarget());
    }

private:
    void DoDeleting(TTreeItem& item) override;
    void ReadItems(const TIniSection& section) override;
    TIniValues WriteItems() override;
    void WriteSection(const TIniFile& ini, std::string_view section) override;

    std::vector<TStaticMenuItem*> AllItems() const;
    void ApplyToRegistry();
    void QueueDeletion(const TStaticMenuItem& item);
    void RestoreVerbs(const std::vector<TStaticMenuItem*>& items);

    std::vector<TStoreInfo> FDeletedKeys; // the verbs of deleted items, until the next save
};
