// Actions: the commands of a form, each with its caption, picture, shortcut and state.
#pragma once

#include "base/Event.h"
#include "ui/ImageList.h"

#include <string>
#include <vector>

struct TShortCut {
    UINT Key = 0; // a virtual key; 0 is no shortcut
    bool Ctrl = false;
    bool Shift = false;

    // The key, with the modifiers that are down now.
    static TShortCut Pressed(UINT key);
    // As a menu shows it, such as "Ctrl+Up".
    std::string Text() const;

    bool operator==(const TShortCut&) const = default;
};

class TAction;

class TActionList : NonCopyable {
public:
    // Updates the actions of a category in their order; an empty name means all.
    void Update(std::string_view category = {}) const;
    // Executes the first enabled action with that shortcut; false when there is none.
    bool ExecuteShortCut(const TShortCut& shortCut) const;

private:
    friend class TAction;
    std::vector<TAction*> FActions;
};

// Lives as long as its list.
class TAction : NonCopyable {
public:
    TAction(TActionList& list, std::string category, std::string caption, int imageIndex = -1,
            std::string hint = {}, TShortCut shortCut = {});

    void Update() { OnUpdate(); }
    // Updates the action, and runs it if it is enabled then.
    bool Execute();

    std::string Category;
    std::string Caption;
    int ImageIndex;
    std::string Hint;
    TShortCut ShortCut;
    bool Enabled = true;
    bool Checked = false;

    TNotifyEvent OnExecute;
    TNotifyEvent OnUpdate;
};
