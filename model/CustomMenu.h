// What the static and the dynamic menu share: one category for each file type, with menu items below.
#pragma once

#include "base/IniFile.h"
#include "model/CategorizedCollection.h"
#include "model/FileTypes.h"

class TCustomMenu;

// Follows its file type from scan to scan. If the type vanishes, it goes on under the first one.
class TCustomFileTypeCategory : public TCategoryItem {
public:
    TCustomFileTypeCategory(std::unique_ptr<TTreeItems> children, TFileTypes* types, const TFileType& type);

    // Null while the file types are cleared or being scanned; the key then stands in as description.
    const TFileType* FileType() const { return FLink.FileType(); }
    const std::string& Key() const { return FLink.Key(); }
    const std::string& GetDescription() const;

    // Only its items count as modified.
    void SetModified(bool) override {}

private:
    void LinkDestroyed();

    TFileTypeLink FLink;
};

class TCustomMenuItem : public TNodeItem {
public:
    explicit TCustomMenuItem(std::unique_ptr<TTreeItems> children);

    const std::string& Application() const { return FApplication; }
    const std::string& Parameters() const { return FParameters; } // "%1" stands for the selected files
    const std::string& Caption() const { return FCaption; }
    bool Checked() const { return FChecked; } // the item is active

    void SetApplication(std::string value) { SetProperty(FApplication, std::move(value)); }
    void SetParameters(std::string value) { SetProperty(FParameters, std::move(value)); }
    void SetCaption(std::string value) { SetProperty(FCaption, std::move(value)); }
    virtual void SetChecked(bool value) { SetProperty(FChecked, value); }

    // The category above the item, and its type.
    TCustomFileTypeCategory* Category() const;
    const TFileType* GetFileType() const;
    // Moves the item to the end of that type's category. Null changes nothing.
    void SetFileType(const TFileType* type);

    bool MayHaveChildren() const override { return false; }
    void Assign(const TTreeItem& source) override;

private:
    std::string FApplication;
    std::string FParameters;
    std::string FCaption;
    bool FChecked = true;
};

// Every collection of a menu is one. Categories sort in the order of their types, items from Z to A.
class TCustomMenuItems : public TTreeItems {
public:
    TCustomMenu* OwnerTree() const;

    // Called on the root, it adds to the category of the first file type.
    TCustomMenuItem& AddMenuItem() { return AddMenuItem(NewItem()); }

    // These work on the root, whichever collection they are called on.
    TCustomFileTypeCategory* FindCategory(const TFileType& type) const;
    bool CategoryExists(const TFileType& type) const { return FindCategory(type) != nullptr; }
    TCustomFileTypeCategory& FindOrAddCategory(const TFileType& type);

protected:
    TCustomMenuItem& AddMenuItem(std::unique_ptr<TCustomMenuItem> item);

private:
    friend TCustomMenu;

    virtual std::unique_ptr<TCustomMenuItem> NewItem() const = 0;
    virtual std::unique_ptr<TCustomFileTypeCategory> NewCategory(TFileTypes* types,
                                                                 const TFileType& type) const = 0;
    int Compare(int index1, int index2) const override;
};

class TCustomMenu : public TCategorizedCollection {
public:
    // Null once the collection is gone; the menu may outlive it.
    TFileTypes* FileTypes() const { return FLink.FileTypes(); }
    TCustomMenuItems& Categories() const { return static_cast<TCustomMenuItems&>(Items()); }
    // What the last load repaired.
    const TAdvStringList& Log() const { return FLog; }

    // Null when a category, or nothing, has the focus.
    TCustomMenuItem* FocusedItem() const { return dynamic_cast<TCustomMenuItem*>(Focused()); }
    // Where a new item belongs: in the focused category or submenu, beside any other focused item,
    // or else in the root.
    TCustomMenuItems& InsertionTarget() const;

    // Every structure notice sets the menu's own flag; the items have theirs besides.
    bool GetModified() const override { return FModified || TCategorizedCollection::GetModified(); }
    void SetModified(bool value) { FModified = value; }

    // Replaces all items, with one notice, and focuses the first category. After an error the menu
    // holds what was read; either way it is not modified. A file that is there but cannot be read
    // raises before anything changes.
    void LoadFromIni(const TIniFile& ini, std::string_view section);
    // After an error the stored section and the modified flags are as they were. A menu whose first
    // file could not be read is not saved over the items in it, until a load has succeeded.
    void SaveToIni(const TIniFile& ini, std::string_view section);

protected:
    TCustomMenu(std::unique_ptr<TCustomMenuItems> items, TFileTypes* types);

    // For ReadItems: each repairs a bad value, and logs it. A type that the registry has stays the
    // items' type, listed or not; only one that it lacks gives way to the first type.
    TCustomMenuItems& ItemsOfType(const std::string& key);
    bool ValidChecked(int stored);
    void AddLogLine(std::string line) { FLog.push_back(std::move(line)); }

    void DoAdding(TTreeItems& collection, TTreeItem& item) override;
    void DoChange(TTreeItems* collection, TTreeItem* item) override;

    // Replaces the section by what WriteItems gives. A menu that keeps more than the section overrides it.
    virtual void WriteSection(const TIniFile& ini, std::string_view section);

private:
    friend TCustomMenuItems;

    virtual void ReadItems(const TIniSection& section) = 0;
    virtual TIniValues WriteItems() = 0;

    void CheckFileTypes() const;
    const TFileType& FirstFileType() const;
    TCustomFileTypeCategory& AddCategory(const TFileType& type);
    void MarkUnmodified();

    TFileTypeLink FLink;
    TAdvStringList FLog;
    bool FModified = false;
    bool FFirstLoad = true;
    std::optional<std::string> FUnreadFile;
};

// The keys of one stored item end in its number.
class TItemKeys {
public:
    explicit TItemKeys(int number) : FNumber{std::to_string(number)} {}
    std::string operator()(const char* name) const { return name + FNumber; }

private:
    std::string FNumber;
};
