#include "model/CustomMenu.h"

namespace {

// "&&" leaves one "&".
std::string StripHotkey(std::string caption) {
    for (size_t at = 0; (at = caption.find('&', at)) != caption.npos; ++at)
        caption.erase(at, 1);
    return caption;
}

int TypePosition(const TTreeItem& category) {
    const TFileType* type = static_cast<const TCustomFileTypeCategory&>(category).FileType();
    return type ? type->Index() : -1;
}

std::string SortText(const TTreeItem& item) {
    return StripHotkey(static_cast<const TCustomMenuItem&>(item).Caption());
}

} // namespace

// TCustomFileTypeCategory

TCustomFileTypeCategory::TCustomFileTypeCategory(std::unique_ptr<TTreeItems> children, TFileTypes* types,
                                                 const TFileType& type)
    : TCategoryItem{std::move(children)} {
    FLink.OnDestroy = [this](const TFileType*) { LinkDestroyed(); };
    FLink.SetFileTypes(types);
    FLink.SetFileType(&type);
}

const std::string& TCustomFileTypeCategory::GetDescription() const {
    return FileType() ? FileType()->Description : Key();
}

void TCustomFileTypeCategory::LinkDestroyed() {
    if (const TFileTypes* types = FLink.FileTypes(); types && !types->Empty() && Key().empty())
        FLink.SetFileType(&(*types)[0]);
}

// TCustomMenuItem

TCustomMenuItem::TCustomMenuItem(std::unique_ptr<TTreeItems> children) : TNodeItem{std::move(children)} {
    static const std::string parameters = LoadStr(IDS_NEW_ITEM_PARAMETERS);
    static const std::string caption = LoadStr(IDS_NEW_ITEM_CAPTION);
    FParameters = parameters;
    FCaption = caption;
}

TCustomFileTypeCategory* TCustomMenuItem::Category() const {
    TTreeItem* top = ParentItem();
    while (top && top->ParentItem())
        top = top->ParentItem();
    return dynamic_cast<TCustomFileTypeCategory*>(top);
}

const TFileType* TCustomMenuItem::GetFileType() const {
    const TCustomFileTypeCategory* category = Category();
    return category ? category->FileType() : nullptr;
}

void TCustomMenuItem::SetFileType(const TFileType* type) {
    auto* menu = static_cast<TCustomMenu*>(OwnerTree());
    if (!menu || !type || type == GetFileType())
        return;

    TCustomMenuItems& categories = menu->Categories();
    const bool rootMayChange = ParentCollection()->Count() == 1 || !categories.CategoryExists(*type);
    const auto updating = ScopedUpdateIf(rootMayChange, *menu);
    MoveToCollection(categories.FindOrAddCategory(*type).Children());
}

void TCustomMenuItem::Assign(const TTreeItem& source) {
    const auto updating = ScopedUpdate(*this);
    TNodeItem::Assign(source);
    if (const auto* item = dynamic_cast<const TCustomMenuItem*>(&source)) {
        FApplication = item->FApplication;
        FParameters = item->FParameters;
        FCaption = item->FCaption;
        FChecked = item->FChecked;
    }
}

// TCustomMenuItems

TCustomMenu* TCustomMenuItems::OwnerTree() const {
    return static_cast<TCustomMenu*>(TTreeItems::OwnerTree());
}

TCustomMenuItem& TCustomMenuItems::AddMenuItem(std::unique_ptr<TCustomMenuItem> item) {
    TTreeItems& target = ParentItem() ? *this : FindOrAddCategory(OwnerTree()->FirstFileType()).Children();
    return target.AddItem(std::move(item));
}

TCustomFileTypeCategory* TCustomMenuItems::FindCategory(const TFileType& type) const {
    for (TCustomFileTypeCategory& category : OwnerTree()->Categories().Items<TCustomFileTypeCategory>())
        if (category.FileType() == &type)
            return &category;
    return nullptr;
}

TCustomFileTypeCategory& TCustomMenuItems::FindOrAddCategory(const TFileType& type) {
    if (TCustomFileTypeCategory* found = FindCategory(type))
        return *found;

    TCustomMenu& menu = *OwnerTree();
    const auto updating = ScopedUpdate(menu);
    TCustomFileTypeCategory& category = menu.AddCategory(type);
    menu.Categories().Sort();
    return category;
}

int TCustomMenuItems::Compare(int index1, int index2) const {
    const TTreeItem& a = (*this)[index1];
    const TTreeItem& b = (*this)[index2];
    return ParentItem() ? AnsiCompareStr(SortText(b), SortText(a)) : TypePosition(a) - TypePosition(b);
}

// TCustomMenu

TCustomMenu::TCustomMenu(std::unique_ptr<TCustomMenuItems> items, TFileTypes* types)
    : TCategorizedCollection{std::move(items)} {
    FLink.SetFileTypes(types);
}

TCustomMenuItems& TCustomMenu::InsertionTarget() const {
    const TTreeItem* focused = Focused();
    if (!focused)
        return Categories();
    return static_cast<TCustomMenuItems&>(focused->MayHaveChildren() ? focused->Children()
                                                                     : *focused->ParentCollection());
}

void TCustomMenu::LoadFromIni(const TIniFile& ini, std::string_view section) {
    CheckFileTypes();
    if (std::exchange(FFirstLoad, false))
        FUnreadFile = ini.FileName();
    const TIniSection stored{LoadIniContent(ini.FileName()), section};
    FUnreadFile.reset();

    const Finally settle{[this] {
        MarkUnmodified();
        Focus(Categories().Empty() ? nullptr : &Categories()[0]);
    }};
    const auto updating = ScopedUpdate(*this);
    const Finally arrange{[this] {
        Categories().Sort();
        FullExpand();
    }};
    FLog.clear();
    Categories().Clear();
    // Inside the menu's own bracket, so that the lists and images have the kept types before the
    // menu's notice shows the items.
    const auto keeping = FileTypes()->KeepingTypes();
    ReadItems(stored);
}

void TCustomMenu::SaveToIni(const TIniFile& ini, std::string_view section) {
    CheckFileTypes();
    if (ini.FileName() == FUnreadFile)
        throw Exception{Format(LoadStr(IDS_STORED_MENU_UNREAD), ini.FileName())};
    FLog.clear();
    WriteSection(ini, section);
    MarkUnmodified();
}

void TCustomMenu::WriteSection(const TIniFile& ini, std::string_view section) {
    ini.ReplaceSection(section, WriteItems());
}

void TCustomMenu::CheckFileTypes() const {
    if (!FileTypes() || FileTypes()->Empty())
        throw Exception{LoadStr(IDS_NO_FILE_TYPES)};
}

const TFileType& TCustomMenu::FirstFileType() const {
    CheckFileTypes();
    return (*FileTypes())[0];
}

// A new category is left at the end of the root; the load sorts them all at once.
TCustomMenuItems& TCustomMenu::ItemsOfType(const std::string& key) {
    const TFileType* type = FileTypes()->FindOrKeep(key);
    if (!type) {
        type = &FirstFileType();
        FLog.push_back(Format(LoadStr(IDS_FILE_TYPE_NOT_FOUND), key, type->Description));
    }
    const TCustomFileTypeCategory* category = Categories().FindCategory(*type);
    return static_cast<TCustomMenuItems&>((category ? *category : AddCategory(*type)).Children());
}

bool TCustomMenu::ValidChecked(int stored) {
    if (stored != 0 && stored != 1)
        FLog.push_back(LoadStr(IDS_INVALID_CHECKED));
    return stored == 1;
}

void TCustomMenu::DoAdding(TTreeItems& collection, TTreeItem& item) {
    if (!dynamic_cast<TCustomMenuItem*>(&item) && !dynamic_cast<TCustomFileTypeCategory*>(&item))
        throw Exception{LoadStr(IDS_INVALID_ITEM_CLASS)};
    TCategorizedCollection::DoAdding(collection, item);
}

void TCustomMenu::DoChange(TTreeItems* collection, TTreeItem* item) {
    FModified = true;
    TCategorizedCollection::DoChange(collection, item);
}

TCustomFileTypeCategory& TCustomMenu::AddCategory(const TFileType& type) {
    return Categories().AddItem(Categories().NewCategory(FileTypes(), type));
}

void TCustomMenu::MarkUnmodified() {
    FModified = false;
    Categories().ClearModified();
}
