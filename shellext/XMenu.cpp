#include "shellext/XMenu.h"

#include "model/ComDecl.h"

namespace shellext {

namespace {

// The tree is walked by recursion, on the host's stack.
constexpr int MaxLevel = 64;

void ReadXItem(const TIniSection& items, int index, std::string& name, int& parent, TXItemData& data) {
    const std::string n = std::to_string(index);
    parent = items.ReadInteger("Parent" + n, 0);
    data.Separator = LOBYTE(items.ReadInteger("IsSeparator" + n, 0)) != 0;
    data.Checked = items.ReadInteger("Checked" + n, 1) != 0;
    data.MenuKind = items.ReadString("FileType" + n);
    if (data.Separator)
        return;
    name = items.ReadString("Caption" + n);
    data.FilePath = items.ReadString("Application" + n);
    data.FileArgs = items.ReadString("Parameters" + n, "'\"%1\"'"); // the reader drops the outer quotes
    data.MenuHint = items.ReadString("Hint" + n);
    data.IconFile = items.ReadString("IconFile" + n);
    data.IconIndx = items.ReadInteger("IconIndex" + n, -1);
}

// A submenu that loses all its entries goes too.
void RemoveInactive(TXMenuList& nodes) {
    std::erase_if(nodes, [](const auto& node) {
        const bool submenu = !node->Children.empty();
        RemoveInactive(node->Children);
        return !node->Data.Checked || (submenu && node->Children.empty());
    });
}

} // namespace

void TXMenuTree::CreateXMenu(const std::string& menuKind) {
    const TTrace trace{FDebug, "Call to CreateXMenu"};
    FItems.clear();
    FIcons.clear();

    TIniFile ini{SettingsFileName};
    std::map<int, TXMenu*> parents; // where the items go that name a number as their parent
    for (const int index : ini.Section(DynamicItemsSection).Numbers(1, GetXItemsCount(ini))) {
        auto node = std::make_unique<TXMenu>();
        int parentIndex = 0;
        if (!LoadXItem(ini, index, node->Name, parentIndex, node->Data) || node->Data.MenuKind != menuKind) {
            FDebug.LogFmt("CreateXMenu: failed to load menu item, (FXMenuKind <> data.MenuKind)=%s",
                          BoolToText(node->Data.MenuKind != menuKind));
            continue;
        }
        const auto found = parents.find(parentIndex);
        TXMenu* const parent = found == parents.end() ? nullptr : found->second;
        const bool tooDeep = parent && parent->Level == MaxLevel; // and so is whatever lies below it
        parents.emplace_hint(parents.end(), index, tooDeep ? parent : AppendXItem(parent, std::move(node)));
    }
    RemoveInactive(FItems);
}

int TXMenuTree::GetXItemsCount(TIniFile& ini) const {
    const int count = ini.Section(DynamicItemsSection).ReadInteger("Count", 0);
    FDebug.LogFmt("GetXItemsCount returns Result=%d", count);
    return count;
}

bool TXMenuTree::LoadXItem(TIniFile& ini, int index, std::string& name, int& parent, TXItemData& data) const {
    TTrace trace{FDebug, "Call to LoadXItem(Ini=\"%s\", Index=%d, var Name, var Parent, Data=%p)",
                 ini.FileName(), index, &data};
    try {
        ReadXItem(ini.Section(DynamicItemsSection), index, name, parent, data);
    } catch (const std::exception& error) {
        FDebug.LogFmt("!!! EXCEPTION raised: \"%s\"", error.what());
        return trace.Exit(false);
    }
    FDebug.LogFmt(
        "LoadXItem: Parent=%d, Name=\"%s\", Data.(Separator=\"%s\", FilePath=\"%s\", FileArgs=\"%s\", "
        "MenuHint=\"%s\", IconFile=\"%s\", IconIndx=\"%d\", MenuKind=\"%s\")",
        parent, name, BoolToText(data.Separator), data.FilePath, data.FileArgs, data.MenuHint, data.IconFile,
        data.IconIndx, data.MenuKind);
    return trace.Exit(true);
}

TXMenu* TXMenuTree::AppendXItem(TXMenu* parent, std::unique_ptr<TXMenu> node) {
    if (parent) {
        node->Level = parent->Level + 1;
        node->Data.Checked &= parent->Data.Checked;
    }
    if (node->Data.Checked)
        node->Icon = IconOf(node->Data);
    FDebug.LogFmt("CreateXMenu: item added successfully, p=%p", node.get());
    return (parent ? parent->Children : FItems).emplace_back(std::move(node)).get();
}

const TItemIcon* TXMenuTree::IconOf(const TXItemData& data) {
    if (data.IconFile.empty() || data.IconIndx == -1)
        return nullptr;
    const auto [entry, isNew] = FIcons.try_emplace({data.IconFile, data.IconIndx});
    std::optional<TItemIcon>& icon = entry->second;
    if (isNew)
        icon = LoadItemIcon(FDebug, data.IconFile, data.IconIndx);
    return icon ? &*icon : nullptr;
}

const TXMenu* TXMenuTree::GetXItemForID(const TXMenuList& nodes, UINT id) const {
    const TXMenu* const first = nodes.empty() ? nullptr : nodes.front().get();
    TTrace trace{FDebug, "Call to GetXItemForID(XMenu=%p, ID=%u)", first, id};
    const TXMenu* found = nullptr;
    for (auto node = nodes.begin(); node != nodes.end() && !found; ++node) {
        if ((*node)->CmdID == id)
            found = node->get();
        else if (!(*node)->Children.empty())
            found = GetXItemForID((*node)->Children, id);
    }
    return trace.Exit(found);
}

} // namespace shellext
