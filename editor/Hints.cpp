#include "editor/Hints.h"

#include "base/Strings.h"
#include "editor/ComUtils.h"

#include <algorithm>

void ShowQuickHint(const TControl& control) {
    const std::string_view hint = control.Hint;
    const TStrings lines = SplitLines(hint.substr(FindFirstOf(hint, "|") + 1));
    if (!lines.empty())
        ShowMessageBox(JoinLines({lines.begin() + 1, lines.end()}), lines.front(), MB_ICONINFORMATION);
}

void ConnectQuickHint(TForm& form, TAction& actQuickHint, TPopupMenu& pmHint) {
    actQuickHint.OnExecute = [&form] {
        if (form.ActiveControl())
            ShowQuickHint(*form.ActiveControl());
    };
    form.OnKeyUp = [&actQuickHint](UINT key) {
        constexpr int Modifiers[] = {VK_SHIFT, VK_CONTROL, VK_MENU, VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
        if (key == VK_F1 && std::ranges::none_of(Modifiers, IsKeyDown))
            actQuickHint.Execute();
    };
    pmHint.OnPopup = [&form](std::optional<POINT> click) {
        TWinControl* control = click ? TWinControl::Containing(WindowFromPoint(*click)) : nullptr;
        while (control && !control->TabStop) // such as the button inside a field
            control = control->Parent();
        if (control)
            form.SetActiveControl(control);
    };
}
