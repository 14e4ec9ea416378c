// Popup menus with pictures. A menu is plain data; the native menu exists only while it is open.
//
//     TPopupMenu pmMenu{ilMain, {actAdd, TMenuItem::Line(), {"&Create", imgAdd, {actNew, actCopy}}}};
#pragma once

#include "ui/Actions.h"

#include <optional>

enum TMenuBreak { mbNone, mbBarBreak };

struct TMenuItem {
    // Follows the action's caption, picture, shortcut and state.
    TMenuItem(TAction& action) : Action{&action} {}
    TMenuItem(std::string caption, int imageIndex = -1, std::vector<TMenuItem> items = {})
        : Caption{std::move(caption)}, ImageIndex{imageIndex}, Items{std::move(items)} {}

    static TMenuItem Line() { return {"-"}; }
    bool IsLine() const { return Caption == "-"; }

    TAction* Action = nullptr;
    std::string Caption;
    int ImageIndex = -1;
    bool Enabled = true;
    TMenuBreak Break = mbNone; // starts a new column

    std::vector<TMenuItem> Items; // an item that has some is a submenu
    const TImageList* SubMenuImages = nullptr;

    // The item was chosen; for a submenu, it is about to open and may still change its items.
    TNotifyEvent OnClick;
};

class TPopupMenu : NonCopyable {
public:
    TPopupMenu(const TImageList& images, std::vector<TMenuItem> items)
        : Items{std::move(items)}, FImages{images} {}

    // Both return when the menu has closed and the chosen command has run. Points are on the screen.
    void Popup(POINT point);
    void PopupByKeyboard(POINT point);

    std::vector<TMenuItem> Items;

    // Before the menu opens, with the place of the mouse click if there was one.
    TEvent<std::optional<POINT>> OnPopup;

private:
    void Track(POINT point);

    const TImageList& FImages;
};
