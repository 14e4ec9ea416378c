/*
 * Builds a native owner-drawn menu from plain TMenuItem data, runs it and then executes the chosen
 * command. OnPopup comes first and may still change the items; TOpenMenu then makes one entry for
 * each item that is not a line, and the native items carry pointers to these entries for measuring
 * and drawing. Submenus start empty and are filled when Windows is about to open them. The command
 * runs only after the native menu is gone.
 */
#include "ui/Menus.h"

#include "ui/WinControl.h"

#include <algorithm>
#include <deque>

namespace {

constexpr int ImageColumn = 26;
constexpr int ShortCutGap = 20;
constexpr int ArrowColumn = 16;

// An item of the open menu, as it is shown.
struct TEntry {
    // Points into the vector that holds the item, which must not be rebuilt while the menu is
    // open.
    TMenuItem* Item;
    // The list that ImageIndex refers to; a submenu may bring its own.
    const TImageList* Images;
    HMENU Menu;
    // Counted within Menu, lines included, as the answer to WM_MENUCHAR needs it.
    int Position;
    std::string Caption;
    std::string ShortCut;
    int ImageIndex;
    bool Enabled;
    bool Checked = false;
    // Null for a plain item; otherwise the key by which OpenSubMenu finds the entry.
    HMENU SubMenu = nullptr;
};

TFontHandle MenuFont() {
    NONCLIENTMETRICSA metrics{.cbSize = sizeof metrics};
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return TFontHandle{CreateFontIndirectA(&metrics.lfMenuFont)};
}

// Owns the native menu while it is open, and answers its messages. An entry's id is its index + 1.
class TOpenMenu : public TWinControl {
public:
    TOpenMenu(std::vector<TMenuItem>& items, const TImageList& images)
        : TWinControl{nullptr, {}, {.Style = WS_POPUP, .ExStyle = WS_EX_TOOLWINDOW}} {
        Fill(FMenu.get(), items, images);
    }

    // TPM_RETURNCMD makes the call return the chosen id instead of sending a command message. Id 3
    // is FEntries[2]; 0 means that nothing was chosen, and gives null.
    const TMenuItem* Track(POINT point) {
        const int id = TrackPopupMenu(FMenu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, point.x, point.y, 0,
                                      Handle(), nullptr);
        return id > 0 ? FEntries[id - 1].Item : nullptr;
    }

private:
    void Fill(HMENU menu, std::vector<TMenuItem>& items, const TImageList& images) {
        for (TMenuItem& item : items)
            if (item.IsLine())
                AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
            else
                Append(menu, item, images);
    }

    void Append(HMENU menu, TMenuItem& item, const TImageList& images) {
        // The item count is taken before the item is appended, so it equals the new item's
        // position. The reference stays good because a deque does not move its elements when it
        // grows at the end.
        TEntry& entry = FEntries.emplace_back(&item, &images, menu, GetMenuItemCount(menu), item.Caption, "",
                                              item.ImageIndex, item.Enabled);
        if (TAction* action = item.Action) {
            // Update comes before the fields are read, so the menu shows the action's present
            // state.
            action->Update();
            entry.Caption = action->Caption;
            entry.ShortCut = action->ShortCut.Text();
            entry.ImageIndex = action->ImageIndex;
            entry.Enabled = action->Enabled;
            entry.Checked = action->Checked;
        }
        if (!item.Items.empty())
            entry.SubMenu = CreatePopupMenu();

        const UINT flags = MF_OWNERDRAW | (entry.Enabled ? 0 : MF_GRAYED) | (entry.Checked ? MF_CHECKED : 0) |
                           (entry.SubMenu ? MF_POPUP : 0) | (item.Break == mbBarBreak ? MF_MENUBARBREAK : 0);
        // For a submenu this argument must be its handle, not an id. The entry is already in
        // FEntries, so the size is its index + 1. With MF_OWNERDRAW the last argument comes back
        // as itemData.
        AppendMenuA(menu, flags, entry.SubMenu ? reinterpret_cast<UINT_PTR>(entry.SubMenu) : FEntries.size(),
                    reinterpret_cast<const char*>(&entry));
    }

    void OpenSubMenu(HMENU menu) {
        const auto entry = std::ranges::find(FEntries, menu, &TEntry::SubMenu);
        // The outermost menu belongs to no entry and was filled by the constructor. A submenu that
        // already has items is being opened again, and must not get them twice.
        if (entry == FEntries.end() || GetMenuItemCount(menu) > 0)
            return;
        TMenuItem& item = *entry->Item;
        // OnClick runs before Fill so that it can still change item.Items; no entries point to
        // those yet.
        item.OnClick();
        Fill(menu, item.Items, item.SubMenuImages ? *item.SubMenuImages : *entry->Images);
    }

    void Measure(MEASUREITEMSTRUCT& measure) const {
        const auto& entry = *reinterpret_cast<const TEntry*>(measure.itemData);
        const SIZE caption = MeasureText(FFont.get(), entry.Caption);
        const int shortCut =
            entry.ShortCut.empty() ? 0 : ShortCutGap + MeasureText(FFont.get(), entry.ShortCut).cx;
        // A caption of 60 and a shortcut of 40 give 26 + 60 + (20 + 40) + 16 = 162. Without a
        // shortcut its gap goes too.
        measure.itemWidth = ImageColumn + caption.cx + shortCut + ArrowColumn;
        measure.itemHeight = std::max<int>(20, caption.cy + 4);
    }

    void Draw(const DRAWITEMSTRUCT& draw) const {
        const auto& entry = *reinterpret_cast<const TEntry*>(draw.itemData);
        const HDC dc = draw.hDC;
        const RECT& rect = draw.rcItem;
        const bool selected = draw.itemState & ODS_SELECTED;
        FillColor(dc, rect, selected ? clHighlight : clMenu);

        // Centres a picture 16 high: in a line from 0 to 20 it starts at 2. The box of a checked
        // item reaches 2 pixels beyond it on each side.
        const POINT image{rect.left + 3, (rect.top + rect.bottom - 16) / 2};
        if (entry.Checked)
            FillColor(
                dc,
                Frame3D(dc, {image.x - 2, image.y - 2, image.x + 18, image.y + 18}, clHighlight, clHighlight),
                clWindow);
        // An ImageIndex of -1 draws nothing here.
        entry.Images->Draw(dc, image.x, image.y, entry.ImageIndex, entry.Enabled);

        const ScopedSelect font{dc, FFont.get()};
        const TColor color = !entry.Enabled ? clGrayText : selected ? clHighlightText : clMenuText;
        // Caption and shortcut share this rectangle, one from the left and one from the right;
        // Measure has left the gap between them.
        const RECT text{rect.left + ImageColumn, rect.top, rect.right - ArrowColumn, rect.bottom};
        DrawCaption(dc, entry.Caption, text, color, DT_SINGLELINE | DT_VCENTER);
        DrawCaption(dc, entry.ShortCut, text, color, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    }

    // Windows cannot see the access keys of items that it does not draw.
    LRESULT MenuChar(char key, HMENU menu) const {
        // Only the menu that received the key is searched, and the first enabled match wins.
        for (const TEntry& entry : FEntries)
            if (entry.Menu == menu && entry.Enabled && IsAccessKey(key, entry.Caption))
                return MAKELRESULT(entry.Position, MNC_EXECUTE);
        return MAKELRESULT(0, MNC_IGNORE);
    }

    LRESULT WndProc(const TMessage& message) override {
        switch (message.Id) {
        case WM_INITMENUPOPUP:
            OpenSubMenu(reinterpret_cast<HMENU>(message.WParam));
            return 0;
        case WM_MEASUREITEM:
            Measure(*reinterpret_cast<MEASUREITEMSTRUCT*>(message.LParam));
            return TRUE;
        case WM_DRAWITEM:
            Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam));
            return TRUE;
        case WM_MENUCHAR:
            return MenuChar(static_cast<char>(message.WParam), reinterpret_cast<HMENU>(message.LParam));
        default:
            return TWinControl::WndProc(message);
        }
    }

    TMenuHandle FMenu{CreatePopupMenu()};
    TFontHandle FFont = MenuFont();
    std::deque<TEntry> FEntries; // the native items point to them
};

} // namespace

void TPopupMenu::Popup(POINT point) {
    OnPopup(point);
    Track(point);
}

void TPopupMenu::PopupByKeyboard(POINT point) {
    // The empty value tells the handler that there was no mouse click.
    OnPopup(std::nullopt);
    Track(point);
}

void TPopupMenu::Track(POINT point) {
    // The temporary TOpenMenu is destroyed at the end of this statement. The item remains valid
    // because it lies in Items, not in the native menu.
    const TMenuItem* item = TOpenMenu{Items, FImages}.Track(point);
    if (!item)
        return;
    if (item->Action)
        item->Action->Execute();
    else
        TNotifyEvent{item->OnClick}(); // a copy: the command may rebuild this menu
}
