#include "shellext/XMenuInserter.h"

namespace shellext {

namespace {

// Windows 95 refuses the longer structure of its successors; they all take the short one.
constexpr UINT MenuItemInfoSize = offsetof(MENUITEMINFOA, cch) + sizeof(UINT);

} // namespace

TXMenuInserter::TXMenuInserter(TFileDebug& debug, const TCustomDrawnSettings& look,
                               const std::string& menuKind, UINT firstId, UINT lastId)
    : FDebug{debug}, FLook{look},
      FIsBackgroundMenu{menuKind == "Directory\\Background"}, FNextId{firstId}, FLastId{lastId} {}

void TXMenuInserter::InsertXItems(HMENU menu, const TXMenuList& nodes, UINT position) {
    for (const auto& node : nodes)
        InsertXItem(menu, *node, position);
}

DWORD TXMenuInserter::InsertXItem(HMENU menu, TXMenu& node, UINT& position) {
    TTrace trace{FDebug, "Call to InsertXItem(Menu=%u, Item=%p, var idCmd, pos)", menu, &node};
    if (FNextId > FLastId)
        return trace.Exit(ERROR_SUCCESS);
    node.CmdID = FNextId++;

    TMenuHandle submenu{node.Children.empty() ? nullptr : CreatePopupMenu()};
    const MENUITEMINFOA info = Describe(node, submenu.get());
    FDebug.LogFmt("InsertXItem: call to InsertMenuItem(Menu=%u, pos=%u, True, MInfo=%p)", menu, position,
                  &info);
    if (!InsertMenuItemA(menu, position, TRUE, &info))
        return trace.Exit(GetLastError());

    if (position != AtTheEnd)
        ++position;
    if (submenu)
        InsertXItems(submenu.release(), node.Children, AtTheEnd); // now the outer menu's to destroy
    return trace.Exit(ERROR_SUCCESS);
}

MENUITEMINFOA TXMenuInserter::Describe(const TXMenu& node, HMENU submenu) {
    MENUITEMINFOA info{.cbSize = MenuItemInfoSize, .fMask = MIIM_ID | MIIM_TYPE, .wID = *node.CmdID};
    if (submenu) {
        info.fMask |= MIIM_SUBMENU;
        info.hSubMenu = submenu;
    } else if (node.Data.Separator) {
        info.fType = MFT_SEPARATOR;
        return info;
    }

    info.dwTypeData = FCaption.assign(node.Name).data();
    info.cch = node.Name.size();
    if (IsOwnerDrawn(node)) {
        info.fType = MFT_OWNERDRAW;
    } else if (node.Icon) {
        info.fMask |= MIIM_CHECKMARKS;
        info.hbmpChecked = info.hbmpUnchecked = node.Icon->CheckBitmap.get();
    }
    return info;
}

bool TXMenuInserter::IsOwnerDrawn(const TXMenu& node) const {
    const bool keptFirstLevel = FLook.FirstLevelDefault && node.Level == 0;
    const bool keptSubmenu = FLook.BackgroundFix && FIsBackgroundMenu && !node.Children.empty();
    return FLook.Enabled && !keptFirstLevel && !keptSubmenu;
}

} // namespace shellext
