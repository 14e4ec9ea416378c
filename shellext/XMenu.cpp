#include "shellext/XMenu.h"

#include "model/ComDecl.h"

#include <algorithm>
#include <charconv>

namespace shellext {

namespace {

// The categories, which the editor counts, are not in this tree. It is walked by recursion, on the
// host's stack: some 45 KB at the deepest.
constexpr int MaxLevel = MaxMenuDepth - 2;

// Makes the keys of one item, such as "Caption12", in one buffer: only the latest is valid.
class TItemKeys {
public:
    explicit TItemKeys(int index) : FEnd{std::to_chars(FNumber, std::end(FBuffer), index).ptr} {}

    std::string_view operator()(std::string_view name) {
        return {std::copy_backward(name.begin(), name.end(), FNumber), FEnd};
    }

private:
    char FBuffer[32];
    char* FNumber = FBuffer + 16;
    char* FEnd;
};

void ReadXItem(const TIniSection& items, int index, std::string_view& name, int& parent, TXItemData& data) {
    TItemKeys key{index};
    parent = items.ReadInteger(key("Parent"), 0);
    data.Separator = LOBYTE(items.ReadInteger(key("IsSeparator"), 0)) != 0;
    data.Checked = items.ReadInteger(key("Checked"), 1) != 0;
    data.MenuKind = items.ReadView(key("FileType"));
    if (data.Separator)
        return;
    name = items.ReadView(key("Caption"));
    data.FilePath = items.ReadView(key("Application"));
    data.FileArgs = items.ReadView(key("Parameters"), "'\"%1\"'"); // the reader drops the outer quotes
    data.MenuHint = items.ReadView(key("Hint"));
    data.IconFile = items.ReadView(key("IconFile"));
    data.IconIndx = items.ReadInteger(key("IconIndex"), -1);
}

// Where the items go that name `Index` as their parent.
struct TParent {
    int Index;
    TXMenu* Node;
};

// The indexes rise.
TXMenu* FindParentXItem(const std::vector<TParent>& parents, int index) {
    const auto found = std::ranges::lower_bound(parents, index, {}, &TParent::Index);
    return found != parents.end() && found->Index == index ? found->Node : nullptr;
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

void TXMenuTree::CreateXMenu(TIniFile& ini, const std::string& menuKind) {
    const TTrace trace{FDebug, "Call to CreateXMenu"};
    FItems.clear();
    FIcons.clear();
    FContent = ini.Content();

    const TIniSection& items = ini.Section(DynamicItemsSection);
    std::vector<TParent> parents;
    for (const int index : items.Numbers(1, GetXItemsCount(items))) {
        auto node = std::make_unique<TXMenu>();
        int parentIndex = 0;
        if (!LoadXItem(items, index, *node, parentIndex) || node->Data.MenuKind != menuKind) {
            FDebug.LogFmt("CreateXMenu: failed to load menu item, (FXMenuKind <> data.MenuKind)=%s",
                          BoolToText(node->Data.MenuKind != menuKind));
            continue;
        }
        TXMenu* parent = FindParentXItem(parents, parentIndex);
        if (parent && parent->Level == MaxLevel)
            parent = nullptr; // too deep: it starts again at the top, and what it holds follows it
        parents.push_back({index, AppendXItem(parent, std::move(node))});
    }
    RemoveInactive(FItems);
}

int TXMenuTree::GetXItemsCount(const TIniSection& items) const {
    const int count = items.ReadInteger("Count", 0);
    FDebug.LogFmt("GetXItemsCount returns Result=%d", count);
    return count;
}

bool TXMenuTree::LoadXItem(const TIniSection& items, int index, TXMenu& node, int& parent) const {
    const TXItemData& data = node.Data;
    TTrace trace{FDebug, "Call to LoadXItem(Ini=\"%s\", Index=%d, var Name, var Parent, Data=%p)",
                 SettingsFileName, index, &data};
    try {
        ReadXItem(items, index, node.Name, parent, node.Data);
    } catch (const std::exception& error) {
        FDebug.LogFmt("!!! EXCEPTION raised: \"%s\"", error.what());
        return trace.Exit(false);
    }
    FDebug.LogFmt(
        "LoadXItem: Parent=%d, Name=\"%s\", Data.(Separator=\"%s\", FilePath=\"%s\", FileArgs=\"%s\", "
        "MenuHint=\"%s\", IconFile=\"%s\", IconIndx=\"%d\", MenuKind=\"%s\")",
        parent, node.Name, BoolToText(data.Separator), data.FilePath, data.FileArgs, data.MenuHint,
        data.IconFile, data.IconIndx, data.MenuKind);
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
        icon = LoadItemIcon(FDebug, std::string{data.IconFile}, data.IconIndx);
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
