#include "ui/Actions.h"

#include "base/Format.h"
#include "ui/Control.h"

#include <algorithm>

namespace {

std::string KeyName(UINT key) {
    switch (key) {
    case VK_INSERT:
        return "Ins";
    case VK_DELETE:
        return "Del";
    case VK_UP:
        return "Up";
    case VK_DOWN:
        return "Down";
    default:
        return key >= VK_F1 ? Format("F%d", key - VK_F1 + 1) : std::string(1, static_cast<char>(key));
    }
}

} // namespace

TShortCut TShortCut::Pressed(UINT key) {
    // Ctrl with Alt is AltGr, which types characters.
    return IsKeyDown(VK_MENU) ? TShortCut{} : TShortCut{key, IsKeyDown(VK_CONTROL), IsKeyDown(VK_SHIFT)};
}

std::string TShortCut::Text() const {
    return Key ? Format("%s%s%s", Ctrl ? "Ctrl+" : "", Shift ? "Shift+" : "", KeyName(Key)) : "";
}

void TActionList::Update(std::string_view category) const {
    for (TAction* action : FActions)
        if (category.empty() || action->Category == category)
            action->Update();
}

bool TActionList::ExecuteShortCut(const TShortCut& shortCut) const {
    // An update may give an action its shortcut or take it away, and keys can come faster than idle passes.
    return shortCut.Key && std::ranges::any_of(FActions, [&](TAction* action) {
               action->Update();
               return action->ShortCut == shortCut && action->Execute();
           });
}

TAction::TAction(TActionList& list, std::string category, std::string caption, int imageIndex,
                 std::string hint, TShortCut shortCut)
    : Category{std::move(category)}, Caption{std::move(caption)},
      ImageIndex{imageIndex}, Hint{std::move(hint)}, ShortCut{shortCut} {
    list.FActions.push_back(this);
}

bool TAction::Execute() {
    Update();
    if (!Enabled)
        return false;
    OnExecute();
    return true;
}
