// The page "Submenu Items". It works only while the shell extension is switched on.
#include "editor/Main.h"

#include "editor/ComUtils.h"
#include "model/controls/MenuNodes.h"

namespace {

// Neither a submenu nor a separator.
bool StartsProgram(const TDynamicMenuItem* item) {
    return item && !item->MayHaveChildren() && !item->IsSeparator();
}

} // namespace

void TfrmMain::ConnectDynamicPage() {
    TItemPage& page = FDynamicPage;
    page.Connect("dynamic");
    page.OnUpdateActions = [this] {
        UpdateActionCategory("ActiveX");
        actApply.Update();
    };
    page.OnShowDetails = [this](TCustomMenuItem& item) {
        ShowDynamicDetails(static_cast<TDynamicMenuItem&>(item));
    };
    page.OnFileChosen = [this](TCustomMenuItem& item) {
        SetItemIcon(static_cast<TDynamicMenuItem&>(item), item.Application(), 0);
    };
    page.OnCopied = [this](TTreeItem& copy) { FDynamicMenu.Focus(&copy); };

    const auto followSwitch = [this] {
        tvXMenu.SetEnabled(IsShellExtEnabled());
        return OnActiveXEnabled();
    };
    const auto itemFocused = [&] { return page.Menu.FocusedItem() != nullptr; };
    const auto programFocused = [this] { return StartsProgram(FDynamicMenu.FocusedItem()); };
    BindPageCommands(page, followSwitch,
                     {
                         {actXAdd, [&] { page.AddItemByDialog(); }, nullptr, &spbXNew},
                         {actXSub, [this] { AddDynamicSubMenu(); }},
                         {actXSeparator, [this] { AddDynamicSeparator(); }},
                         {actXDel, [&] { page.DeleteItem(); }, itemFocused, &spbXDelete},
                         {actXRename, [&] { page.Rename(); }, [&] { return page.CanRename(); }},
                         {actXFind, [&] { page.FindApplication(); }, programFocused, &spbXFind},
                         {actXUp, [&] { page.Move(-1); }, [&] { return page.CanMove(-1); }, &spbXUp},
                         {actXDown, [&] { page.Move(+1); }, [&] { return page.CanMove(+1); }, &spbXDown},
                         {actXSort, [&] { page.Sort(); }, [&] { return page.Menu.Focused() != nullptr; }},
                     });
    spbXNew.DropDownMenu = &pmXAddItem;
    ConnectDynamicTree();

    edXApplication.Dialog.Title = "Select an application";
    edXMenuHint.Hint = "|Text string of the hint displayed in the status bar of Windows Explorer.";
    edXMenuHint.SetMaxLength(80);
    edXMenuHint.OnChange = [this] {
        if (auto* item = static_cast<TDynamicMenuItem*>(FDynamicPage.EditedItem()))
            item->SetHint(edXMenuHint.Text());
    };
    cbXFileType.SetImages(ilFileTypes);
    cbXFileType.SetFileTypes(&FileTypes);
    ConnectLabel(lblXApplication, edXApplication);
    ConnectLabel(lblXParameters, edXParameters);
    ConnectLabel(lblXMenuHint, edXMenuHint);
    for (TCustomEdit* field :
         std::initializer_list<TCustomEdit*>{&edXApplication, &edXParameters, &edXMenuHint, &cbXFileType})
        ConnectFieldFrame(*field);
}

void TfrmMain::ConnectDynamicTree() {
    lblXMenuItems.OpenOnClick(pmXMenus);
    tvXMenu.PopupMenu = &pmXMenus;
    tvXMenu.OnMouseDown = [this](TMouseButton button, POINT point) {
        if (button == mbRight)
            SelectNodeAt(tvXMenu, point);
    };
    tvXMenu.OnNodeColor = [](TTreeNode node, TColor& color) {
        if (const auto* item = dynamic_cast<TDynamicMenuItem*>(ItemOf(node)); item && !item->Checked())
            color = clGrayText;
    };
    tvXMenu.OnNodePainted = [this](TTreeNode node, HDC dc) { DrawDynamicIcon(node, dc); };
    tvXMenu.OnStartDrag = [this](std::unique_ptr<TDragObject>& object) {
        TDynamicMenuItem* item = FDynamicMenu.FocusedItem();
        object = item ? FDynamicPage.StartDrag(std::make_unique<TDraggedDynamicItem>(*item)) : nullptr;
    };
}

bool TfrmMain::OnActiveXEnabled() const {
    return IsShellExtEnabled() && tshtActiveXMenus.Visible() && !tvXMenu.IsEditing();
}

void TfrmMain::AddDynamicSubMenu() {
    FDynamicMenu.Focus(&FDynamicMenu.InsertionTarget().AddSubmenu());
    FDynamicPage.Rename();
}

void TfrmMain::AddDynamicSeparator() {
    tvXMenu.SetFocus();
    TDynamicMenuItem& item = FDynamicMenu.InsertionTarget().AddMenuItem();
    {
        const auto updating = ScopedUpdate(item);
        item.SetIsSeparator(true);
    }
    FDynamicMenu.Focus(&item);
}

void TfrmMain::ShowDynamicDetails(const TDynamicMenuItem& item) {
    const auto offer = [](bool offered, std::initializer_list<TControl*> controls) {
        for (TControl* control : controls)
            EnableControlTree(*control, offered, false);
    };
    edXMenuHint.SetText(item.Hint());
    offer(StartsProgram(&item),
          {&imgXApplication, &lblXApplication, &edXApplication, &lblXParameters, &edXParameters});
    offer(!item.IsSeparator(), {&Image3, &lblXMenuHint, &edXMenuHint});
}

void TfrmMain::DrawDynamicIcon(TTreeNode node, HDC dc) const {
    const auto* item = dynamic_cast<TDynamicMenuItem*>(ItemOf(node));
    if (!item)
        return;
    const auto [x, y] = FDynamicPage.GlyphPlace(node);
    if (FDynamicPage.ShowsDropTarget(node))
        ilGlyphs.Draw(dc, x, y, imgDropTarget);
    else if (item->Icon())
        DrawIconEx(dc, x, y, item->Icon(), ilFileTypes.Size().cx, ilFileTypes.Size().cy, 0, nullptr,
                   DI_NORMAL);
}
