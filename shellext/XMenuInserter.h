// TXMenuInserter: puts the item tree into Explorer's menu, and gives the nodes their command ids.
#pragma once

#include "model/CustDraw.h"
#include "shellext/XMenu.h"

namespace shellext {

class TXMenuInserter {
public:
    static constexpr UINT AtTheEnd = 0xFFFFFFFF;

    TXMenuInserter(TFileDebug& debug, const TCustomDrawnSettings& look, const std::string& menuKind,
                   UINT firstId, UINT lastId);

    // The ids rise in pre-order. A node that gets none, or that Windows refuses, is simply missing.
    void InsertXItems(HMENU menu, const TXMenuList& nodes, UINT position);

    UINT NextId() const { return FNextId; }

private:
    DWORD InsertXItem(HMENU menu, TXMenu& node, UINT& position);
    MENUITEMINFOA Describe(const TXMenu& node, HMENU submenu);
    bool IsOwnerDrawn(const TXMenu& node) const;

    TFileDebug& FDebug;
    const TCustomDrawnSettings& FLook;
    bool FIsBackgroundMenu;
    UINT FNextId;
    UINT FLastId;
    std::string FCaption; // of the item being inserted, with the zero that Windows wants behind it
};

} // namespace shellext
