// The page "Static Items". Each item shows a check box in the place of a picture.
#include "editor/Main.h"

#include "model/controls/MenuNodes.h"

void TfrmMain::ConnectStaticPage() {
    TItemPage& page = FStaticPage;
    page.Connect("static");
    page.OnUpdateActions = [this] {
        UpdateActionCategory("Static");
        actApply.Update();
    };

    const auto itemFocused = [&] { return page.Menu.FocusedItem() != nullptr; };
    const auto hasApplication = [=, &page] {
        return itemFocused() && !page.Menu.FocusedItem()->Application().empty();
    };
    BindPageCommands(page, [this] { return OnStaticEnabled(); },
                     {
                         {actAdd, [&] { page.AddItemByDialog(); }, nullptr, &spbAdd},
                         {actDel, [&] { page.DeleteItem(); }, itemFocused, &spbDelete},
                         {actFind, [&] { page.FindApplication(); }, hasApplication, &spbFind},
                         {actUp, [&] { page.Move(-1); }, [&] { return page.CanMove(-1); }, &spbUp},
                         {actDown, [&] { page.Move(+1); }, [&] { return page.CanMove(+1); }, &spbDown},
                         {actRename, [&] { page.Rename(); }, itemFocused},
                         {actSort, [&] { page.Sort(); }, [&] { return page.Menu.Focused() != nullptr; }},
                     });

    HoverLabel1.OpenOnClick(pmMenu);
    tvMenu.PopupMenu = &pmMenu;
    tvMenu.OnMouseDown = [this](TMouseButton button, POINT point) { tvMenuMouseDown(button, point); };
    tvMenu.OnMouseUp = [this](TMouseButton, POINT point) { tvMenuMouseUp(point); };
    tvMenu.OnNodePainted = [this](TTreeNode node, HDC dc) { DrawStaticGlyph(node, dc); };
    tvMenu.OnStartDrag = [this](std::unique_ptr<TDragObject>& object) {
        TStaticMenuItem* item = FPressedGlyph ? nullptr : FStaticMenu.FocusedItem();
        object = item ? FStaticPage.StartDrag(std::make_unique<TDraggedStaticItem>(*item)) : nullptr;
    };

    edApplication.Dialog.Title = "Select an Application";
    // Explorer shows no verbs for these two.
    cbFileType.SetPredefinedTypes(
        TPredefinedTypes{AllPredefinedTypes}.reset(ptypBackground).reset(ptypPrinters));
    cbFileType.SetImages(ilFileTypes);
    cbFileType.SetFileTypes(&FileTypes);
    ConnectLabel(Label1, edApplication);
    ConnectLabel(Label4, edParameters);
    for (TCustomEdit* field : std::initializer_list<TCustomEdit*>{&edApplication, &edParameters, &cbFileType})
        ConnectFieldFrame(*field);
}

bool TfrmMain::OnStaticEnabled() const {
    return tshtStaticMenus.Visible() && !tvMenu.IsEditing();
}

TStaticMenuItem* TfrmMain::GlyphAt(POINT point) const {
    const bool onGlyph = tvMenu.HitTest(point) & (TVHT_ONITEMICON | TVHT_ONITEMSTATEICON);
    return onGlyph ? dynamic_cast<TStaticMenuItem*>(ItemOf(tvMenu.NodeAt(point))) : nullptr;
}

void TfrmMain::tvMenuMouseDown(TMouseButton button, POINT point) {
    FPressedGlyph = button == mbLeft ? GlyphAt(point) : nullptr;
    if (button == mbRight)
        SelectNodeAt(tvMenu, point);
}

void TfrmMain::tvMenuMouseUp(POINT point) {
    if (tvMenu.DragNode())
        return;
    const TStaticMenuItem* pressed = std::exchange(FPressedGlyph, nullptr);
    if (TStaticMenuItem* item = GlyphAt(point); item && item == pressed)
        item->SetChecked(!item->Checked());
}

void TfrmMain::DrawStaticGlyph(TTreeNode node, HDC dc) const {
    const auto* item = dynamic_cast<TStaticMenuItem*>(ItemOf(node));
    if (!item)
        return;
    const auto [x, y] = FStaticPage.GlyphPlace(node);
    ilGlyphs.Draw(dc, x, y,
                  FStaticPage.ShowsDropTarget(node) ? imgDropTarget
                  : item->Checked()                 ? imgActive
                                                    : imgInactive);
}
