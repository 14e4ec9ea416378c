/*
 * Drives a tree view on an open form with real mouse and key input, and checks dropped files, node
 * dragging, mouse events, label editing, moving and folding. The form's handlers append what
 * happens to one log, which the cases compare as text, so a missing, repeated or misplaced event
 * shows. Handlers that throw, or delete the very nodes being handled, test that the tree keeps no
 * stale state.
 */
#include "base/Exception.h"
#include "editor/ComUtils.h"
#include "editor/controls/AdvTreeView.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/user/User.h"
#include "ui/Buttons.h"

#include <doctest.h>

namespace {

// Such as "a(1 2) b", as far as it is expanded.
std::string Outline(TTreeNode first) {
    std::string text;
    // Children are visited only below an expanded node, so a folded "a" reads "a" and an open one
    // "a(1 2 3 4)". That makes the outline a check on folding as well as on order.
    for (TTreeNode node = first; node; node = node.NextSibling())
        text += (text.empty() ? "" : " ") + node.Text() +
                (node.Expanded() ? '(' + Outline(node.FirstChild()) + ')' : "");
    return text;
}

// Only "c" takes a drop.
struct TTreeForm : TForm {
    TTreeForm() : TForm{"Tree", {260, 200}, fbsDialog} {
        Images.AddIcon(LoadIconA(nullptr, IDI_ERROR));
        for (const char* name : {"a", "b", "c", "d"})
            Add({}, *name);
        for (const char* name : {"1", "2", "3", "4"})
            Add(Node('a'), *name);
        // Only "a" has children, so it alone unfolds.
        for (TTreeNode node = Tree.FirstNode(); node; node = node.NextSibling())
            node.Expand();

        // Enter or Esc that gets past the tree to the form presses this button and leaves "button
        // " in the log, which then no longer matches.
        Button.SetDefault(true);
        Button.Cancel = true;
        Button.OnClick = [this] { Log += "button "; };
        Tree.OnStartDrag = [this](auto&) { Log += "start:" + Tree.Selected().Text() + ' '; };
        Tree.OnDragOver = [this](TDragObject&, POINT at, bool& accept) {
            accept = Tree.NodeAt(at) == Node('c');
        };
        Tree.OnDragDrop = [this](TDragObject&, POINT at) { Log += "drop:" + Tree.NodeAt(at).Text() + ' '; };
        Tree.OnEdited = [this](TTreeNode, const std::string& text) { Log += "edited:" + text + ' '; };
        user::Open(*this);
    }

    // The name itself is the node's data, 'a' being stored as 97. Node() therefore still finds a
    // node after its text is edited or its place changes.
    static void* DataOf(char name) { return reinterpret_cast<void*>(INT_PTR{name}); }
    void Add(TTreeNode parent, char name) { Tree.AddChild(parent, {{name}, 0}, DataOf(name)); }
    TTreeNode Node(char name) const { return Tree.NodeOf(DataOf(name)); }
    POINT At(char name) const { return user::Middle(Tree, Node(name).TextRect()); }

    // Besides the tree's own state, the mouse capture must be gone, or later input would still go
    // to the window that holds it.
    void CheckDragEnded() const {
        CHECK_FALSE(Tree.Dragging());
        CHECK_FALSE(Tree.DragNode());
        CHECK_FALSE(Tree.DropTarget());
        CHECK_FALSE(GetCapture());
    }

    // The log and the images are declared before the controls, so they are destroyed after them;
    // the handlers write to the one, and the tree is given a pointer to the other.
    std::string Log;
    TImageList Images;
    TAdvTreeView Tree{*this, {0, 0, 180, 200}, &Images};
    TButton Button{*this, {185, 5, 70, 25}, "Close"};
};

} // namespace

TEST_CASE_FIXTURE(TTreeForm,
                  "dropped files arrive in one event, in order and whole, while they are accepted") {
    std::vector<TStrings> drops;
    Tree.OnFilesDrop = [&](const TStrings& files) { drops.push_back(files); };
    // The names are out of alphabetical order, one is longer than MAX_PATH (260), and one has a
    // space, so sorting, cutting or splitting would each show.
    const TStrings files{"C:\\z.exe", "C:\\" + std::string(400, 'x'), "C:\\a b.txt"};
    for (const bool accept : {false, true, false}) {
        Tree.SetAcceptFiles(accept);
        user::DropFiles(Tree, files);
    }
    // Only the middle pass accepts files, hence exactly one event, with all three names.
    CHECK(drops == std::vector<TStrings>{files});
}

TEST_CASE_FIXTURE(TTreeForm, "a dragged node drops only where it is accepted") {
    // The button stays down after Drag, so the state can be checked in mid-drag until
    // ReleaseButton.
    user::Drag(At('2'), At('c'));
    CHECK(Tree.DragNode() == Node('2'));
    CHECK(Tree.DropTarget() == Node('c'));
    CHECK(GetCursor() == CursorHandle(crArrow));
    // Setting true passes during a drag; only the change to false throws.
    Tree.SetDefaultDragging(true);
    CHECK_THROWS_WITH(Tree.SetDefaultDragging(false), "Cannot set DefaultDragging property while dragging");
    user::ReleaseButton();
    CheckDragEnded();

    for (const POINT refused : {At('d'), user::Middle(Button)}) {
        // The drag passes over "c" first, so there is a drop target that has to be cleared on the
        // way to the refused place.
        user::Drag(At('b'), At('c'));
        user::MoveTo(refused);
        CHECK_FALSE(Tree.DropTarget());
        CHECK(GetCursor() == CursorHandle(crNo));
        user::ReleaseButton();
        CheckDragEnded();
    }
    CHECK(Log == "start:2 drop:c start:b start:b ");
}

// The body runs anew for each subcase, and the checks at the end are common to all of them.
TEST_CASE_FIXTURE(TTreeForm, "a drag ends without a drop") {
    TMessageBoxes boxes;
    TStrings errors;
    SUBCASE("by Esc, which goes no further") {
        user::Drag(At('2'), At('c'));
        user::Press(VK_ESCAPE);
    }
    SUBCASE("when the handler refuses it") {
        // Emptying the pointer is how a handler turns the drag down.
        Tree.OnStartDrag = [](std::unique_ptr<TDragObject>& object) { object.reset(); };
        user::Drag(At('2'), At('c'));
    }
    SUBCASE("when a handler fails at the start") {
        Tree.OnStartDrag = [](auto&) { throw Exception{"Failed"}; };
        user::Drag(At('2'), At('c'));
        errors = {"Failed."};
    }
    SUBCASE("when a handler fails on the way") {
        user::Drag(At('2'), At('b'));
        // The failing handler is set only after the drag has begun, so that the error comes from
        // the next move.
        Tree.OnDragOver = [](auto&&...) { throw Exception{"Failed"}; };
        user::MoveTo(At('c'));
        errors = {"Failed."};
    }
    // This comes before the release: the drag must be over while the button is still down.
    CheckDragEnded();
    user::ReleaseButton();
    // The log is empty where a subcase replaced the start handler. A drop or a press of the form's
    // button would fit neither text.
    CHECK((Log.empty() || Log == "start:2 "));
    CHECK(boxes.TakeTexts() == errors);
}

TEST_CASE_FIXTURE(TTreeForm,
                  "the tree's own picture follows a drag only with DefaultDragging, and leaves no trace") {
    // The node is selected beforehand, so that the selection made by a drag does not count as a
    // difference.
    user::Click(At('2'));
    const user::TSnapshot before{Tree};
    for (const bool picture : {true, false}) {
        Tree.SetDefaultDragging(picture);
        user::Drag(At('2'), Tree.ClientToScreen({100, 160}));
        CHECK((user::TSnapshot{Tree} != before) == picture);
        user::ReleaseButton();
        // Both passes compare with the same first snapshot, so a trace of the drawn picture would
        // show here.
        CHECK(user::TSnapshot{Tree} == before);
    }
}

TEST_CASE_FIXTURE(TTreeForm, "a drag at the edge scrolls, and the drop may rebuild the tree") {
    for (char name = 'e'; name <= 'z'; ++name)
        Add({}, name);
    Tree.OnDragOver = [](TDragObject&, POINT, bool& accept) { accept = true; };
    Tree.OnDragDrop = [this](auto&&...) {
        // The first node is asked for anew each time, since the previous one is gone along with
        // its children. This deletes the dragged node too, while its drop is still being handled.
        while (const TTreeNode node = Tree.FirstNode())
            node.Delete();
    };
    user::Drag(At('2'), Tree.ClientToScreen({40, Tree.ClientRect().bottom - 2}));
    // The pointer rests near the bottom edge, and scrolling goes on while messages are processed.
    Application.LoopUntil([this] { return Tree.TopRow() >= 2; });
    user::ReleaseButton();
    CHECK_FALSE(Tree.FirstNode());
    CheckDragEnded();
}

TEST_CASE_FIXTURE(TTreeForm, "a click reports its press and its release once each") {
    Tree.OnMouseDown = [this](TMouseButton, POINT at) { Log += "down:" + Tree.NodeAt(at).Text() + ' '; };
    Tree.OnMouseUp = [this](TMouseButton, POINT at) { Log += "up:" + Tree.NodeAt(at).Text() + ' '; };
    user::Click(At('b'));
    user::Click(Tree.ClientToScreen({100, 180}));
    // The second click is below the last node, where NodeAt finds none and the text is empty.
    CHECK(Log == "down:b up:b down: up: ");
}

TEST_CASE_FIXTURE(TTreeForm,
                  "a label is edited where that is allowed; its Enter and Esc are not the form's") {
    Tree.OnEditing = [this](TTreeNode node, bool& allow) { allow = node != Node('a'); };
    // Either key must end the edit and give the focus back to the tree.
    const auto edit = [this](char name, UINT lastKey) {
        Node(name).EditText();
        CHECK(Tree.IsEditing());
        user::Type("new");
        user::Press(lastKey);
        CHECK_FALSE(Tree.IsEditing());
        CHECK(Tree.Focused());
    };
    Node('a').EditText();
    CHECK_FALSE(Tree.IsEditing());
    edit('b', VK_RETURN);
    edit('c', VK_ESCAPE);
    // Enter reports the text and Esc reports nothing; neither reaches the form's button.
    CHECK(Log == "edited:new ");

    // The handler has the last word, whatever it does to the node.
    Tree.OnEdited = [](TTreeNode node, const std::string&) { node.SetText("own"); };
    edit('d', VK_RETURN);
    // Here the edited node is deleted while the end of its edit is being reported, so the tree
    // must not use it afterwards.
    Tree.OnEdited = [this](auto&&...) {
        while (const TTreeNode child = Node('a').FirstChild())
            child.Delete();
    };
    edit('1', VK_RETURN);
    CHECK_FALSE(Node('a').FirstChild());
    // "b" kept the typed text, "c" its old one after Esc, and "d" the one set by the handler.
    CHECK(Outline(Node('b')) == "new c own");
}

TEST_CASE_FIXTURE(TTreeForm,
                  "a node moves among its siblings with its children, its data and the selection") {
    Tree.Select(Node('3'));
    // Each move starts from the outline before it. The index counts places once the node is taken
    // out: '1' leaves 4 2 3, and index 2 puts it before 3. The last move leaves "c" where it is.
    const std::tuple<char, int, std::string> moves[] = {{'4', 1, "a(1 4 2 3) b c d"},
                                                        {'1', 2, "a(4 2 1 3) b c d"},
                                                        {'a', 3, "b c d a(4 2 1 3)"},
                                                        {'3', 0, "b c d a(3 4 2 1)"},
                                                        {'c', 1, "b c d a(3 4 2 1)"}};
    for (const auto& [name, index, outline] : moves) {
        const TTreeNode moved = MoveTreeNodeTo(Node(name), index);
        CHECK(Outline(Tree.FirstNode()) == outline);
        CHECK(moved == Node(name));
        CHECK(moved.Look().ImageIndex == 0);
        CHECK(Tree.Selected() == Node('3'));
    }
}

TEST_CASE_FIXTURE(TTreeForm, "a fold that hides the selected node reports the new selection, once") {
    Tree.OnChange = [this](TTreeNode node) { Log += "change:" + node.Text() + ' '; };
    Tree.Select(Node('2'));
    // The selection just made was reported too, and must not count.
    Log.clear();
    SUBCASE("by a click on the button") {
        user::Click(user::ButtonOf(Node('a')));
    }
    SUBCASE("by the Left key") {
        Tree.SetFocus();
        // The first Left goes from the leaf to its parent, which is the one change reported; the
        // second folds the parent.
        user::Press(VK_LEFT);
        user::Press(VK_LEFT);
    }
    SUBCASE("by code") {
        Node('a').Collapse();
    }
    CHECK(Outline(Tree.FirstNode()) == "a b c d");
    CHECK(Tree.Selected() == Node('a'));
    CHECK(Log == "change:a ");

    // A fold that hides nothing selected moves nothing.
    Node('a').Expand();
    Tree.Select(Node('b'));
    Log.clear();
    user::Click(user::ButtonOf(Node('a')));
    CHECK(Tree.Selected() == Node('b'));
    CHECK(Log.empty());
}
