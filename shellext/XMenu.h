// TXMenuTree: the items of one class key, as the section "Dynamic Items" gives them.
#pragma once

#include "shellext/ItemIcon.h"
#include "shellext/QLIni.h"

namespace shellext {

// The texts lie in the tree's copy of the settings file.
struct TXItemData {
    bool Separator = false;
    bool Checked = true; // active
    std::string_view FilePath;
    std::string_view FileArgs; // "%1" stands for the selection
    std::string_view MenuKind; // its class key
    std::string_view MenuHint;
    std::string_view IconFile;
    int IconIndx = -1;
};

struct TXMenu;
using TXMenuList = std::vector<std::unique_ptr<TXMenu>>;

struct TXMenu {
    std::string_view Name; // in the settings file too
    TXItemData Data;
    int Level = 0;
    std::optional<UINT> CmdID;       // once it is in a menu
    const TItemIcon* Icon = nullptr; // the tree's
    TXMenuList Children;             // having some is what makes a submenu
};

class TXMenuTree : NonCopyable {
public:
    explicit TXMenuTree(TFileDebug& debug) : FDebug{debug} {}

    // Replaces the tree by the active items that the settings file has for the class key.
    void CreateXMenu(TIniFile& ini, const std::string& menuKind);

    const TXMenuList& Items() const { return FItems; }
    const TXMenu* GetXItemForID(UINT id) const { return GetXItemForID(FItems, id); }

private:
    int GetXItemsCount(const TIniSection& items) const;
    bool LoadXItem(const TIniSection& items, int index, TXMenu& node, int& parent) const;
    TXMenu* AppendXItem(TXMenu* parent, std::unique_ptr<TXMenu> node);
    const TItemIcon* IconOf(const TXItemData& data);
    const TXMenu* GetXItemForID(const TXMenuList& nodes, UINT id) const;

    TFileDebug& FDebug;
    TIniContent FContent;
    // By file and index: an icon is extracted once, however many items show it.
    std::map<std::pair<std::string_view, int>, std::optional<TItemIcon>> FIcons;
    TXMenuList FItems;
};

} // namespace shellext
