#include "model/DynamicMenu.h"

#include "base/Icons.h"

namespace {

const std::string SeparatorCaption(18, '\x97');

// Numbers the items from 1, each submenu before what it holds.
class TSectionWriter {
public:
    void WriteCategory(const TCustomFileTypeCategory& category) {
        WriteChildren(category, 0, category.Key());
    }

    TIniValues Finish() {
        FValues.AddInteger("Count", FCount);
        return std::move(FValues);
    }

private:
    void WriteChildren(const TTreeItem& holder, int parent, const std::string& typeKey) {
        for (const TDynamicMenuItem& item : holder.Children().Items<TDynamicMenuItem>()) {
            const int number = ++FCount;
            const TItemKeys key{number};
            FValues.AddInteger(key("Parent"), parent);
            if (item.MayHaveChildren())
                WriteSubmenu(item, key, typeKey);
            else if (item.IsSeparator())
                WriteSeparator(item, key, typeKey);
            else
                WritePlainItem(item, key, typeKey);
            WriteChildren(item, number, typeKey);
        }
    }

    void WriteSubmenu(const TDynamicMenuItem& item, const TItemKeys& key, const std::string& typeKey) {
        FValues.AddString(key("Caption"), item.Caption());
        WriteState(item, key, typeKey);
        WriteHintAndIcon(item, key);
        FValues.AddInteger(key("Submenu"), 1);
    }

    void WriteSeparator(const TDynamicMenuItem& item, const TItemKeys& key, const std::string& typeKey) {
        FValues.AddInteger(key("IsSeparator"), 1);
        WriteState(item, key, typeKey);
    }

    void WritePlainItem(const TDynamicMenuItem& item, const TItemKeys& key, const std::string& typeKey) {
        FValues.AddString(key("Application"), item.Application());
        // The default is meant to read back as a bare %1: the shell extension quotes each file itself.
        if (item.Parameters() == "\"%1\"")
            FValues.AddVerbatim(key("Parameters"), item.Parameters());
        else
            FValues.AddString(key("Parameters"), item.Parameters());
        FValues.AddString(key("Caption"), item.Caption());
        WriteHintAndIcon(item, key);
        WriteState(item, key, typeKey);
    }

    void WriteHintAndIcon(const TDynamicMenuItem& item, const TItemKeys& key) {
        FValues.AddString(key("Hint"), item.Hint());
        FValues.AddString(key("IconFile"), item.IconFile());
        FValues.AddInteger(key("IconIndex"), item.IconIndex());
    }

    void WriteState(const TDynamicMenuItem& item, const TItemKeys& key, const std::string& typeKey) {
        FValues.AddInteger(key("Checked"), item.Checked());
        FValues.AddString(key("FileType"), typeKey);
    }

    TIniValues FValues;
    int FCount = 0;
};

void ReadValues(TDynamicMenuItem& item, const TIniSection& section, const TItemKeys& key) {
    if (!item.MayHaveChildren()) {
        item.SetIsSeparator((section.ReadInteger(key("IsSeparator"), 0) & 0xFF) != 0);
        if (item.IsSeparator())
            return;
        item.SetApplication(section.ReadString(key("Application")));
        item.SetParameters(section.ReadString(key("Parameters")));
    }
    item.SetCaption(section.ReadString(key("Caption")));
    item.SetHint(section.ReadString(key("Hint")));
    item.SetIconFile(section.ReadString(key("IconFile")));
    item.SetIconIndex(section.ReadInteger(key("IconIndex"), 0));
}

} // namespace

// TDynamicMenuItem

TDynamicMenuItem::TDynamicMenuItem() : TCustomMenuItem{std::make_unique<TDynamicMenuItems>()} {}

void TDynamicMenuItem::SetIsSeparator(bool value) {
    if (value == FIsSeparator)
        return;
    Changing();
    if (value) {
        SetCaption(SeparatorCaption);
        SetApplication({});
        SetParameters({});
        SetHint({});
        SetIconFile({});
        SetIconIndex(-1);
    }
    FIsSeparator = value;
    Changed();
}

void TDynamicMenuItem::SetIconFile(std::string value) {
    if (value == FIconFile)
        return;
    FIconFile = std::move(value);
    FIconIndex = -1;
    FIcon.reset();
}

void TDynamicMenuItem::SetIconIndex(int value) {
    if (value == FIconIndex)
        return;
    FIcon.reset();
    if (value >= 0 && !FIconFile.empty() && !ExtractItemIcon(value))
        return;
    SetProperty(FIconIndex, value);
}

bool TDynamicMenuItem::ExtractItemIcon(int index) {
    FIcon = ExtractSizedIcon(FIconFile, index, true);
    return FIcon != nullptr;
}

std::unique_ptr<TTreeItem> TDynamicMenuItem::NewOfSameClass() const {
    return std::make_unique<TDynamicMenuItem>();
}

void TDynamicMenuItem::Assign(const TTreeItem& source) {
    const auto updating = ScopedUpdate(*this);
    TCustomMenuItem::Assign(source);
    if (const auto* item = dynamic_cast<const TDynamicMenuItem*>(&source)) {
        FIsSeparator = item->FIsSeparator;
        FHint = item->FHint;
        SetIconFile(item->FIconFile);
        SetIconIndex(item->FIconIndex);
    }
}

// TDynamicSubMenu

void TDynamicSubMenu::SetChecked(bool value) {
    Changing();
    TDynamicMenuItem::SetChecked(value);
    for (TDynamicMenuItem& child : Children().Items<TDynamicMenuItem>())
        child.SetChecked(value);
    Changed();
}

std::unique_ptr<TTreeItem> TDynamicSubMenu::NewOfSameClass() const {
    return std::make_unique<TDynamicSubMenu>();
}

// The collections

TXFileTypeCategory::TXFileTypeCategory(TFileTypes* types, const TFileType& type)
    : TCustomFileTypeCategory{std::make_unique<TDynamicMenuItems>(), types, type} {}

TDynamicMenuItem& TDynamicMenuItems::AddMenuItem() {
    return static_cast<TDynamicMenuItem&>(TCustomMenuItems::AddMenuItem());
}

TDynamicSubMenu& TDynamicMenuItems::AddSubmenu() {
    return static_cast<TDynamicSubMenu&>(TCustomMenuItems::AddMenuItem(std::make_unique<TDynamicSubMenu>()));
}

std::unique_ptr<TCustomMenuItem> TDynamicMenuItems::NewItem() const {
    return std::make_unique<TDynamicMenuItem>();
}

std::unique_ptr<TCustomFileTypeCategory> TDynamicMenuItems::NewCategory(TFileTypes* types,
                                                                        const TFileType& type) const {
    return std::make_unique<TXFileTypeCategory>(types, type);
}

// TDynamicMenu

TDynamicMenu::TDynamicMenu(TFileTypes* types) : TCustomMenu{std::make_unique<TDynamicMenuItems>(), types} {}

// An item that cannot go where its "Parent" says is still read, into its category's top level: else the
// next save would drop it, and all that follows it. The first such error is raised at the end.
void TDynamicMenu::ReadItems(const TIniSection& section) {
    std::unordered_map<int, const TDynamicMenuItem*> byNumber{{0, nullptr}}; // 0 means no submenu
    std::exception_ptr firstError;
    for (const int number : section.Numbers("FileType", 1, section.ReadInteger("Count", 0))) {
        const TItemKeys key{number};
        const int parentNumber = section.ReadInteger(key("Parent"), 0);
        const auto parent = byNumber.find(parentNumber);
        const std::string typeKey = section.ReadString(key("FileType"));
        if (parent == byNumber.end() || typeKey.empty())
            continue;

        const bool submenu = section.ReadInteger(key("Submenu"), 0) == 1;
        const auto add = [submenu](TDynamicMenuItems& collection) -> TDynamicMenuItem& {
            return submenu ? collection.AddSubmenu() : collection.AddMenuItem();
        };
        TDynamicMenuItem* item = nullptr;
        std::string refusal;
        try {
            item = &add(FindParentCollection(parent->second, typeKey));
        } catch (const Exception& error) {
            if (!firstError)
                firstError = std::current_exception();
            refusal = error.what();
            item = &add(static_cast<TDynamicMenuItems&>(ItemsOfType(typeKey)));
        }
        ReadValues(*item, section, key);
        item->SetChecked(ValidChecked(section.ReadInteger(key("Checked"), 0)));
        if (!refusal.empty())
            AddLogLine(Format(LoadStr(IDS_ITEM_MOVED_UP), number, item->Caption(), parentNumber, refusal,
                              item->Category()->GetDescription()));
        byNumber[number] = item;
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

// An item's own type outweighs its place: with another type than its submenu's, or with an
// unknown one, it leaves the submenu.
TDynamicMenuItems& TDynamicMenu::FindParentCollection(const TDynamicMenuItem* parent,
                                                      const std::string& typeKey) {
    if (parent && !parent->MayHaveChildren())
        throw Exception{LoadStr(IDS_SUBITEM_OF_ITEM)};
    if (parent && parent->GetFileType() == FileTypes()->FindByKey(typeKey))
        return DynamicChildren(*parent);
    return static_cast<TDynamicMenuItems&>(ItemsOfType(typeKey));
}

TIniValues TDynamicMenu::WriteItems() {
    TSectionWriter writer;
    for (const TCustomFileTypeCategory& category : Categories().Items<TCustomFileTypeCategory>())
        writer.WriteCategory(category);
    return writer.Finish();
}
