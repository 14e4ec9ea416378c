// The real main window on the real registry and settings file, in a program folder of its own.
#pragma once

#include "editor/Main.h"
#include "model/controls/MenuNodes.h"
#include "tests/support/Explorer.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/user/User.h"

#include <doctest.h>

struct TStoredItem {
    std::string Caption; // "-" is a separator, and one that begins with "sub" a submenu
    std::string FileType = "ql.one";
    int Parent = 0;
    std::string Keys; // further ones, such as "Checked#=0\n"; they come first, and so count
};

inline std::string StoredSection(const char* name, int first, const std::vector<TStoredItem>& items) {
    std::string text = Format("[%s]\nCount=%d\n", name, items.size());
    for (int n = first; const TStoredItem& item : items) {
        std::string keys = item.Keys + Format("Caption#=%s\nFileType#=%s\nParent#=%d\nChecked#=1\n"
                                              "IsSeparator#=%d\nSubmenu#=%d\nApplication#=C:\\%s.exe\n",
                                              item.Caption, item.FileType, item.Parent, item.Caption == "-",
                                              item.Caption.starts_with("sub"), item.Caption);
        for (size_t at; (at = keys.find('#')) != keys.npos;)
            keys.replace(at, 1, std::to_string(n));
        text += keys;
        ++n;
    }
    return text;
}

inline std::string StaticItems(const std::vector<TStoredItem>& items) {
    return StoredSection(StaticItemsSection, 0, items);
}

inline std::string DynamicItems(const std::vector<TStoredItem>& items) {
    return StoredSection(DynamicItemsSection, 1, items);
}

// What a tree shows, the selected node in brackets:  One(a [b] sub(c)) Two(d)
inline std::string Shown(TTreeNode first) {
    std::string text;
    for (TTreeNode node = first; node; node = node.NextSibling()) {
        const std::string caption = node.Text().starts_with('\x97') ? "-" : node.Text();
        text += text.empty() ? "" : " ";
        text += node == node.TreeView().Selected() ? '[' + caption + ']' : caption;
        if (node.FirstChild())
            text += '(' + Shown(node.FirstChild()) + ')';
    }
    return text;
}

inline std::string Shown(const TTreeView& tree) {
    return Shown(tree.FirstNode());
}

// The nodes that show their children, in the tree's order:  One sub
inline std::string Opened(TTreeNode first) {
    std::string text;
    for (TTreeNode node = first; node; node = node.NextSibling()) {
        if (node.FirstChild() && node.Expanded())
            text += (text.empty() ? "" : " ") + node.Text();
        if (const std::string inside = Opened(node.FirstChild()); !inside.empty())
            text += (text.empty() ? "" : " ") + inside;
    }
    return text;
}

inline std::string Opened(const TTreeView& tree) {
    return Opened(tree.FirstNode());
}

inline TTreeNode NodeNamed(TTreeNode first, const std::string& text) {
    for (TTreeNode node = first; node; node = node.NextSibling())
        if (const TTreeNode found = node.Text() == text ? node : NodeNamed(node.FirstChild(), text))
            return found;
    return {};
}

// The middle of a node's text, on the screen.
inline POINT At(const TTreeView& tree, const std::string& text) {
    const TTreeNode node = NodeNamed(tree.FirstNode(), text);
    REQUIRE_MESSAGE(node, text);
    node.MakeVisible();
    return user::Middle(tree, node.TextRect());
}

// A click on the selected node would begin to rename it.
inline void Choose(TTreeView& tree, const std::string& text) {
    if (tree.Selected() == NodeNamed(tree.FirstNode(), text))
        tree.SetFocus();
    else
        user::Click(At(tree, text));
}

inline void DragAndDrop(const TTreeView& tree, const std::string& from, const std::string& to) {
    user::Drag(At(tree, from), At(tree, to));
    user::ReleaseButton();
}

struct TEditorFixture {
    TEditorFixture() {
        Application.SetTitle("Quillon 2001");
        for (const auto& [key, value] : {std::pair{"ql.one", "One"},
                                         {".one", "ql.one"},
                                         {".uno", "ql.one"},
                                         {"ql.two", "Two"},
                                         {".two", "ql.two"},
                                         {"*\\shell", ""}})
            Keys.Add(key, value);
        CopyWholeFile(BuiltExtension(), Folder / "QLShlExt.DLL");
    }

    ~TEditorFixture() {
        CHECK(Boxes.TakeTexts() == TStrings{}); // no box that the test did not expect
        UnregisterExtension();
    }

    TfrmMain& Start(std::string_view settings = {}) {
        Settings.Write(settings);
        return Restart();
    }

    TfrmMain& Restart() {
        Main.reset();
        Main.emplace();
        ProgramPath = Folder / "Quillon.exe";
        user::Open(*Main);
        return *Main;
    }

    // With the extension on, and that page in front.
    TfrmMain& StartOnSubmenuPage(std::string_view settings = {}) {
        Settings.Write(settings);
        REQUIRE(RegisterExtension() == S_OK);
        Restart();
        TurnPage();
        return *Main;
    }

    void TurnPage() { user::Press(VK_CONTROL, VK_TAB); }

    // Answers the one box that `act` must bring up, and gives its text.
    template <class Act>
    std::string Answering(int button, Act act) {
        Boxes.Answer(button);
        act();
        const TStrings texts = Boxes.TakeTexts();
        REQUIRE(texts.size() == 1);
        return texts.front();
    }

    TClassKeys Keys;
    TTempFolder Folder;
    TSettingsFile Settings;
    TMessageBoxes Boxes;
    std::optional<TfrmMain> Main;
};

// Through the drop-down, as far as the row of that type.
inline void ChooseFileType(TFileTypeComboBox& combo, const TFileType* type) {
    combo.SetFocus();
    user::Press(VK_MENU, VK_DOWN);
    user::Type(type->Description);
    user::Press(VK_RETURN);
}
