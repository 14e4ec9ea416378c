#include "editor/ItemPage.h"

#include "base/Files.h"
#include "editor/AdvCursors.h"
#include "editor/ComUtils.h"
#include "model/controls/MenuNodes.h"

namespace {

void FillNode(TTreeView& tree, TTreeNode node, const TTreeItem& item);

void WarnOfFilesLeftOut(const TStrings& names) {
    ShowMessageBox("These files were not added: their names have characters outside the system's code "
                   "page, and they have no short name.\r\n\r\n" +
                       JoinLines(names),
                   MB_ICONWARNING);
}

// Nodes that already stand in the right order stay, so that moving one item among thousands takes no
// longer than looking at them. A node's item may be gone: it is compared, never followed.
void FillChildren(TTreeView& tree, TTreeNode parent, const TTreeItems& items) {
    TTreeNode last;
    TTreeNode old = tree.FirstChildOf(parent);
    const auto deleteOld = [&] { std::exchange(old, old.NextSibling()).Delete(); };

    for (TTreeItem& item : items.Items()) {
        if (old && ItemOf(old) != &item && ItemOf(old.NextSibling()) == &item)
            deleteOld();
        last = ItemOf(old) == &item ? std::exchange(old, old.NextSibling())
                                    : tree.InsertChild(parent, last, LookOf(item), &item);
        FillNode(tree, last, item);
    }
    while (old)
        deleteOld();
}

void FillNode(TTreeView& tree, TTreeNode node, const TTreeItem& item) {
    node.SetLook(LookOf(item));
    FillChildren(tree, node, item.Children());
    if (item.HasChildren() && item.Expanded() != node.Expanded())
        item.Expanded() ? node.Expand() : node.Collapse();
}

// An item that was added inside an update has no node yet, and neither may its parents.
TTreeNode FindOrAddNode(TTreeView& tree, TTreeItem* item) {
    if (const TTreeNode node = FindNode(item, tree); node || !item)
        return node;
    const TTreeNode parent = FindOrAddNode(tree, item->ParentItem());
    return MoveTreeNodeTo(tree.AddChild(parent, LookOf(*item), item), item->Index());
}

void RebuildTreeNodes(TTreeView& tree, const TTreeItems& items) {
    const auto updating = ScopedUpdate(tree);
    tree.Select({}); // or the selection would hop from each deleted node to the next
    if (TTreeItem* owner = items.ParentItem())
        FillNode(tree, FindOrAddNode(tree, owner), *owner);
    else
        FillChildren(tree, {}, items);
}

// To show a node the tree opens all that holds it, and tells of that while the page's lock is raised.
// The model learns it here, or the next rebuild would fold those nodes up again.
void KeepHoldersOpen(TTreeNode node) {
    for (TTreeNode holder = node.Parent(); holder; holder = holder.Parent())
        if (holder.Expanded())
            ItemOf(holder)->SetExpanded(true);
}

// Not onto itself, into itself, or onto what already holds it.
bool MayDrop(const TTreeItem& item, const TTreeItem* target) {
    return target && !target->IsSameOrDescendantOf(&item) && target != item.ParentItem();
}

// The item takes the place of a sibling; a category or submenu takes the item in.
bool IsExchange(const TTreeItem& item, const TTreeItem& target) {
    return !target.MayHaveChildren() && target.ParentItem() == item.ParentItem();
}

} // namespace

void TItemPage::Connect(const char* kindOfItems) {
    Menu.OnChange = [this](TTreeItems* collection, TTreeItem* item) { MenuChanged(collection, item); };
    Menu.OnFocusChanged = [this] { SelectionChanged(); };
    Menu.OnItemChanged = [this](TTreeItem& item) { ItemChanged(item); };
    ConnectTree();
    ConnectDetails();

    Tree.Hint = Format(
        "|List of %s menu items grouped by file type\r\n"
        "\x95 Use drag-&-drop to change order and responsibility of items. Hold Ctrl to copy an item.\r\n"
        "\x95 You can drag application files directly from File Manager to add new menu items\r\n"
        "\x95 Include in the item caption \"&\" sign to specify a menu access key.\r\n"
        "\x95 Use popup menu and hot keys for quick access to items management services.",
        kindOfItems);
    Include.Hint =
        "|Menu item activating box\r\n"
        "Indicates state of a menu item. If this turned on menu item will be included in context menu, "
        "otherwise it won't appear.\r\n"
        "By default all menu items are created with this option on. ";
    Program.Hint =
        "|Full path to an application invoked by the menu item.\r\n"
        "\x95 Drag a file directly from File Manager or use right-hand button to specify an application "
        "file path.";
    Parameters.Hint = "|List of the application parameters\r\n"
                      "Use \"%1\" to specify substitution for a current file object.\r\n"
                      "Example:\r\n"
                      "    Application: C:\\Windows\\Notepad.exe\r\n"
                      "    Parameters: \"%1\"\r\n"
                      "    Menu caption: Open in &Notepad\r\n"
                      "For the file C:\\Readme.txt, Explorer then runs:\r\n"
                      "    C:\\Windows\\Notepad.exe \"C:\\Readme.txt\"";
    FileType.Hint = "|List of registered file types\r\n"
                    "\x95 Choose a file type to associate selected menu item with it.";
    Key.Hint =
        "|Registry key name\r\nDisplays name of the key where selected file type is stored in the registry.";
    Extensions.Hint = "|List of the associated file extensions\r\n"
                      "Displays list of the file extensions belonging to the selected file type.";
}

void TItemPage::Disconnect() {
    Menu.OnChange = nullptr;
    Menu.OnFocusChanged = nullptr;
    Menu.OnItemChanged = nullptr;
    ++Lock; // for good: the controls' last events write nothing
}

void TItemPage::ConnectTree() {
    Tree.SetIndent(19);
    Tree.SetDefaultDragging(false);
    Tree.SetAcceptFiles(true);

    const auto setExpanded = [this](TTreeNode node, bool expanded) {
        if (Lock == 0)
            ItemOf(node)->SetExpanded(expanded);
    };
    Tree.OnExpanding = [=](TTreeNode node) { setExpanded(node, true); };
    Tree.OnCollapsing = [=](TTreeNode node) { setExpanded(node, false); };
    Tree.OnChange = [this](TTreeNode node) {
        if (Lock == 0)
            Menu.Focus(ItemOf(node));
    };
    Tree.OnEditing = [this](TTreeNode, bool& allow) {
        allow = CanRename();
        OnUpdateActions();
    };
    Tree.OnEdited = [this](TTreeNode node, const std::string& text) {
        static_cast<TCustomMenuItem*>(ItemOf(node))->SetCaption(text);
        OnUpdateActions();
    };
    Tree.OnFilesDrop = [this](const TStrings& files) { AddItemsFromFiles(files); };
    Tree.OnFilesLeftOut = WarnOfFilesLeftOut;
    Tree.OnDragOver = [this](TDragObject& source, POINT point, bool& accept) {
        accept = DropOk = DragOver(dynamic_cast<TDraggedItem&>(source), point);
    };
    Tree.OnDragDrop = [this](TDragObject& source, POINT point) {
        DragDrop(dynamic_cast<TDraggedItem&>(source).GetItem(), point);
    };
}

void TItemPage::ConnectDetails() {
    Program.Dialog.Filter = "Applications (*.exe)|*.exe|All Files (*.*)|*.*";
    Program.SetButtonHint("Select an application");
    Program.AcceptFiles();
    Program.OnFilesLeftOut = WarnOfFilesLeftOut;
    Parameters.SetMaxLength(265);
    FileType.SetDropDownCount(12);
    for (TCustomEdit* shown : std::initializer_list<TCustomEdit*>{&Key, &Extensions}) {
        shown->SetReadOnly(true);
        shown->Cursor = crArrow;
    }

    const auto writing = [this](auto write) {
        return [=, this] {
            if (TCustomMenuItem* item = EditedItem())
                write(*item);
        };
    };
    Include.OnClick = writing([this](TCustomMenuItem& item) { item.SetChecked(Include.Checked()); });
    Program.OnChange = writing([this](TCustomMenuItem& item) { item.SetApplication(Program.FileName()); });
    Parameters.OnChange = writing([this](TCustomMenuItem& item) { item.SetParameters(Parameters.Text()); });
    FileType.OnChange =
        writing([this](TCustomMenuItem& item) { item.SetFileType(FileType.GetSelectedFileType()); });
    Program.OnAfterDialog = [this](const std::string& name) { ApplicationChosen(name); };
}

// From the model to the controls

void TItemPage::MenuChanged(TTreeItems* collection, TTreeItem* item) {
    const ScopedCount refilling{Lock};
    const Finally reselect{[this, top = Tree.TopRow()] {
        Tree.SetTopRow(top);
        SelectionChanged();
    }};
    RebuildTreeNodes(Tree, item ? item->Children() : collection ? *collection : Menu.Categories());
}

void TItemPage::SelectionChanged() {
    const ScopedCount refilling{Lock};
    Tree.Select(FindNode(Menu.Focused(), Tree));
    KeepHoldersOpen(Tree.Selected());
    OnUpdateActions();
    ShowDetails();
}

void TItemPage::ItemChanged(TTreeItem& item) {
    OnUpdateActions();
    if (const TTreeNode node = FindNode(&item, Tree)) {
        node.SetLook(LookOf(item));
        node.Invalidate();
    }
    if (item.Focused())
        ShowDetails();
}

void TItemPage::ShowDetails() {
    const ScopedCount refilling{Lock};
    TCustomMenuItem* item = Menu.FocusedItem();
    EnableControlTree(Details, item != nullptr, false);
    if (!item)
        return;

    Include.SetChecked(item->Checked());
    Program.SetFileName(item->Application());
    Parameters.SetText(item->Parameters());

    const TFileType* type = item->GetFileType();
    FileType.SelectFileType(type);
    Key.SetText(Format("Key: \"%s\"", item->Category()->Key()));
    TAdvStringList extensions = type ? type->GetExtensionsList() : TAdvStringList{};
    extensions.Separator = ", ";
    Extensions.SetText(extensions.empty() ? "" : "Extensions: " + extensions.GetSeparatedText());
    OnShowDetails(*item);
}

// The commands

bool TItemPage::CanRename() const {
    const auto* entry = dynamic_cast<TDynamicMenuItem*>(Menu.Focused());
    return Menu.FocusedItem() && !(entry && entry->IsSeparator());
}

bool TItemPage::CanMove(int step) const {
    const TCustomMenuItem* item = Menu.FocusedItem();
    return item && item->Index() + step >= 0 && item->Index() + step < item->ParentCollection()->Count();
}

void TItemPage::AddItemByDialog() {
    Tree.SetFocus();
    TCustomMenuItem& item = Menu.InsertionTarget().AddMenuItem();
    Menu.Focus(&item);
    Program.ButtonClick();
    if (item.Application().empty())
        item.Delete();
}

void TItemPage::ApplicationChosen(const std::string& fileName) {
    TCustomMenuItem* item = Menu.FocusedItem();
    if (!item)
        return;
    const std::string description = GetFileVersionStrings(fileName).FileDescription;
    const bool described = description.find_first_not_of(' ') != description.npos;
    item->SetCaption(described ? description : ExtractFileBaseName(fileName));
    item->SetApplication(fileName);
    OnFileChosen(*item);
}

TCustomMenuItem& TItemPage::AddItemFromFile(TCustomMenuItems& items, const std::string& fileName) {
    TCustomMenuItem& item = items.AddMenuItem();
    const auto updating = ScopedUpdate(item);
    item.SetApplication(fileName);
    item.SetCaption(ExtractFileName(fileName));
    OnFileChosen(item);
    return item;
}

void TItemPage::AddItemsFromFiles(const TStrings& files) {
    if (files.empty())
        return;
    Tree.EndEdit(); // a drop takes no focus away, and the edited node is about to be rebuilt
    TCustomMenuItem* last = &AddItemFromFile(Menu.InsertionTarget(), files.front());
    const Finally focus{[&] { Menu.Focus(last); }};
    if (files.size() == 1)
        return;

    // The others join the first, with one rebuild of the tree.
    TTreeItem& holder = *last->ParentItem();
    const auto updating = ScopedUpdate(holder);
    const auto locked = ScopedLock(Menu);
    for (const std::string& file : files | std::views::drop(1))
        last = &AddItemFromFile(static_cast<TCustomMenuItems&>(holder.Children()), file);
}

void TItemPage::DeleteItem() {
    Tree.SetFocus();
    TCustomMenuItem* item = Menu.FocusedItem();
    if (item && ShowMessageBox(LoadStr(IDS_DELETE_ITEM), MB_OKCANCEL | MB_ICONQUESTION) == IDOK)
        item->Delete();
}

void TItemPage::Rename() {
    Tree.SetFocus();
    if (const TTreeNode node = Tree.Selected())
        node.EditText();
    OnUpdateActions();
}

void TItemPage::Move(int step) {
    Tree.SetFocus();
    if (CanMove(step))
        Menu.Focused()->SetIndex(Menu.Focused()->Index() + step);
}

void TItemPage::Sort() {
    if (const TTreeItem* focused = Menu.Focused())
        (Menu.FocusedItem() ? *focused->ParentCollection() : focused->Children()).Sort();
}

void TItemPage::FindApplication() {
    Tree.SetFocus();
    if (const TCustomMenuItem* item = Menu.FocusedItem())
        ExploreFolder(ExtractFileDir(item->Application()));
}

// Drag and drop. A drag never leaves the tree in which it began.

std::unique_ptr<TDragObject> TItemPage::StartDrag(std::unique_ptr<TDraggedItem> dragged) const {
    dragged->HotSpotX = 2;
    dragged->SetDragImages(Tree.CreateDragImage());
    return dragged;
}

bool TItemPage::DragOver(TDraggedItem& dragged, POINT point) {
    const TTreeNode node = Tree.NodeAt(point);
    TTreeItem* target = ItemOf(node);
    const bool besideText = Tree.HitTest(point) &
                            (TVHT_ONITEMBUTTON | TVHT_ONITEMICON | TVHT_ONITEMINDENT | TVHT_ONITEMSTATEICON);
    if (node)
        node.MakeVisible();
    if (!MayDrop(dragged.GetItem(), target))
        return false;

    if (target->HasChildren() && besideText) {
        target->SetExpanded(true); // the tree tells of a node's first expansion by code only
        node.Expand();
    }
    dragged.DragCursor = IsExchange(dragged.GetItem(), *target) ? crExchange
                         : IsKeyDown(VK_CONTROL)                ? crCopy
                                                                : crArrow;
    return true;
}

void TItemPage::DragDrop(TCustomMenuItem& item, POINT point) {
    TTreeItem* target = ItemOf(Tree.NodeAt(point));
    if (!MayDrop(item, target))
        return;
    if (IsExchange(item, *target))
        return item.SetIndex(target->Index());

    const bool into = target->MayHaveChildren();
    const bool copy = IsKeyDown(VK_CONTROL);
    TTreeItem& dropped =
        item.CopyOrMove(into ? *target : *target->ParentItem(), into ? 0 : target->Index(), !copy);
    if (copy)
        OnCopied(dropped);
}

bool TItemPage::ShowsDropTarget(TTreeNode node) const {
    return Tree.Dragging() && DropOk && node == Tree.DropTarget();
}

POINT TItemPage::GlyphPlace(TTreeNode node) const {
    const RECT text = node.TextRect();
    return {text.left - Tree.Indent(), text.top};
}
