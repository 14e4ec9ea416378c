/*
 * Checks the menu tree in memory: which notices a change sends, what is refused, and how brackets,
 * focus, failing observers, sorting and deletion behave. A fixture builds a tree and records its
 * notices as text; a test acts on the tree, then compares that text and the tree's outline with
 * literals. Reading the notices empties the record, so a check sees just what happened since the
 * previous reading.
 */
#include "tests/model/Menus.h"

#include <random>

namespace {

// BuildSample runs after the base class has attached its recorder, and ends by saving and emptying
// the record, so a test starts unmodified and without notices.
struct TSample : TDynamicFixture {
    TSample() { BuildSample(); }
};

} // namespace

TEST_CASE("Every change of the structure sends its notices, in their order") {
    // Deleting "only" empties ql.one, so the category goes too and the change is reported for the
    // root: "deleting only, deleting ql.one, change root". Moving "a" into its neighbour sub stays
    // within "*" and gives one notice, "change *".
    const struct {
        const char* What;
        void (*Act)(TSample&);
        const char* Notices;
        const char* Shape;
    } cases[] = {
        {"add", [](TSample& m) { DynamicChildren(m.Item("inner")).AddMenuItem(); },
         "adding to inner, added new item, change inner", "*(a sub(b inner(c new item)) d) ql.one(only)"},
        {"reorder", [](TSample& m) { m.Item("d").SetIndex(0); }, "change *",
         "*(d a sub(b inner(c))) ql.one(only)"},
        {"delete a submenu", [](TSample& m) { m.Item("sub").Delete(); },
         "deleting sub, deleting inner, deleting c, deleting b, change *", "*(a d) ql.one(only)"},
        {"delete a submenu's last item", [](TSample& m) { m.Item("c").Delete(); }, "deleting c, change inner",
         "*(a sub(b inner) d) ql.one(only)"},
        {"delete a category's last item", [](TSample& m) { m.Item("only").Delete(); },
         "deleting only, deleting ql.one, change root", "*(a sub(b inner(c)) d)"},
        {"clear a category", [](TSample& m) { m.Category(m.One).Children().Clear(); },
         "deleting only, deleting ql.one, change root", "*(a sub(b inner(c)) d)"},
        {"move to another category", [](TSample& m) { m.Item("a").CopyOrMove(m.Category(m.One), 0, true); },
         "change root/ql.one, change *", "*(sub(b inner(c)) d) ql.one(a only)"},
        {"move into a neighbour", [](TSample& m) { m.Item("a").CopyOrMove(m.Item("sub"), 1, true); },
         "change *", "*(sub(b a inner(c)) d) ql.one(only)"},
        {"move a category's last item", [](TSample& m) { m.Item("only").CopyOrMove(m.Item("sub"), 2, true); },
         "deleting ql.one, change root", "*(a sub(b inner(c) only) d)"},
        {"copy", [](TSample& m) { m.Item("inner").CopyOrMove(m.Category(m.One), 0, false); },
         "adding to ql.one, added new item, adding to new item, added new item, change root/ql.one",
         "*(a sub(b inner(c)) d) ql.one(inner(c) only)"},
        {"retype to a present category", [](TSample& m) { m.Item("inner").SetFileType(&m.One); },
         "change ql.one, change sub", "*(a sub(b) d) ql.one(only inner(c))"},
        {"retype to a new category", [](TSample& m) { m.Item("only").SetFileType(&m.Two); }, "change tree",
         "*(a sub(b inner(c)) d) ql.two\\deep(only)"},
        {"sort", [](TSample& m) { m.Category(m.All).Children().Sort(); }, "change *",
         "*(sub(b inner(c)) d a) ql.one(only)"},
        {"an empty bracket", [](TSample& m) { const auto updating = ScopedUpdate(m.Subject); }, "change tree",
         TSample::SampleShape},
    };
    for (const auto& test : cases) {
        INFO(std::string{test.What});
        TSample menu;
        test.Act(menu);
        CHECK(menu.Notices() == test.Notices);
        CHECK(menu.Shape() == test.Shape);
        // The sample was saved, so the mark comes from Act; even an empty bracket leaves it.
        CHECK(menu.Subject.GetModified());
    }
}

TEST_CASE_FIXTURE(TSample, "What changes nothing, or is refused, tells nobody") {
    Item("a").SetCaption("a");
    Item("a").SetIndex(0);
    Item("b").SetFileType(&All);
    Item("b").SetFileType(nullptr);
    Category(One).Children().Sort();

    const char* const intoItself = "Can not move a submenu into itself";
    for (const bool move : {true, false}) {
        CHECK_THROWS_WITH(Item("sub").CopyOrMove(Item("sub"), 0, move), intoItself);
        CHECK_THROWS_WITH(Item("sub").CopyOrMove(Item("inner"), 0, move), intoItself);
        CHECK_THROWS_WITH(Item("a").CopyOrMove(Item("d"), 0, move), "Can not add subitem for an menu item");
        // sub holds b and inner, so 0 to 2 are valid places, 2 being the end; 3 is the first one
        // refused.
        CHECK_THROWS_WITH(Item("a").CopyOrMove(Item("sub"), 3, move), "List index out of bounds (3)");
    }
    CHECK_THROWS_WITH(DynamicChildren(Item("a")).AddMenuItem(), "Can not add subitem for an menu item");
    CHECK_THROWS_WITH(Item("a").MoveToCollection(Subject.Items()),
                      "Can not add an item to the top-level collection");
    CHECK_THROWS_WITH(Category(One).MoveToCollection(Item("sub").Children()),
                      "Can not add a category for an item");

    TDynamicFixture other;
    CHECK_THROWS_WITH(other.Subject.Focus(&Item("a")), "Item must belong to collection to focus");
    CHECK_THROWS(Item("a").MoveToCollection(other.Category(other.All).Children()));

    CHECK(Notices() == "");
    CHECK(Shape() == SampleShape);
    CHECK_FALSE(Subject.GetModified());

    CHECK_THROWS_WITH(Item("inner").Assign(Item("sub")), intoItself);
    CHECK_THROWS_WITH(Item("sub").Assign(Item("inner")), intoItself);
    CHECK_THROWS_WITH(Item("a").SetFileType(&other.Two),
                      "FileTypes property not set or item does not belong to FileTypes");
    CHECK_THROWS_WITH(Subject.Items().AddItem(std::make_unique<TTreeItem>(std::make_unique<TTreeItems>())),
                      "Invalid tree item class");
    CHECK(Shape() == SampleShape);
}

TEST_CASE_FIXTURE(TDynamicFixture, "Categories come with their first item, in the order of the types") {
    CHECK_FALSE(Subject.InsertionTarget().AddMenuItem().GetModified());
    CHECK(Notices() == "change tree, adding to *, added new item, change *");

    // Two gets a description that sorts before "All files", and its category is made before that
    // of One. It still comes last, so neither decides the order.
    Two.Description = "A";
    Add(Category(Two), "two");
    TTreeItem& sub = AddSubmenu(Category(One), "sub");
    CHECK(Shape() == "*(new item) ql.one(sub) ql.two\\deep(two)");

    Subject.Focus(&sub);
    // A focused submenu receives new items itself; a focused plain item, as below, sends them to
    // the collection it lies in.
    CHECK(&Subject.InsertionTarget() == &sub.Children());
    Subject.Focus(&Item("two"));
    CHECK(&Subject.InsertionTarget() == &Category(Two).Children());
}

TEST_CASE_FIXTURE(TSample,
                  "A property marks only its item, and passes every bracket but the item's and the tree's") {
    {
        // Locals are destroyed in reverse order, so the lock is still held when the bracket on
        // inner closes, and that closing adds no notice.
        const auto locked = ScopedLock(Subject);
        const auto updating = ScopedUpdate(Item("inner"));
        Item("c").SetCaption("x");
        // Held back by the bracket on inner itself, while the caption of its child c is reported.
        Item("inner").SetParameters("silent");
    }
    CHECK(Notices() == "changing c, changed x");

    Subject.SetModified(false);
    // Only the tree's own mark was cleared; c and inner still carry theirs.
    CHECK(Subject.GetModified());
    CHECK_FALSE(Item("b").GetModified());

    Item("sub").SetChecked(false);
    CHECK_FALSE(Item("x").Checked());
    CHECK(Item("d").Checked());
}

TEST_CASE_FIXTURE(TSample, "Nested brackets end in the outermost one's notice") {
    {
        // Two brackets on one item and a third further down: the move of b is reported once, when
        // the last of them closes, as a change of sub within "*".
        const auto updating = ScopedUpdate(Item("sub"));
        const auto again = ScopedUpdate(Item("sub"));
        const auto inside = ScopedUpdate(Item("inner").Children());
        Item("b").SetIndex(1);
    }
    CHECK(Notices() == "change */sub");
    {
        // A bracket on the whole tree merges the adding, caption, focus and deletion notices of
        // the block into one.
        const auto updating = ScopedUpdate(Subject);
        Subject.Focus(&Add(Item("sub"), "x"));
        Item("a").Delete();
    }
    CHECK(Notices() == "change tree");
}

TEST_CASE("The focus passes on silently when its item is deleted") {
    // The focus goes to the next neighbour (sub to d), else the previous one (d to sub), else the
    // holder (c to inner). With "only" its category goes as well, so "*" takes over. Deleting sub
    // around a focused c leaves no focus, written "-".
    const struct {
        const char* Focused;
        const char* Deleted;
        const char* Heir;
    } cases[] = {{"sub", "sub", "d"},   {"d", "d", "sub"}, {"c", "c", "inner"},
                 {"only", "only", "*"}, {"c", "sub", "-"}, {"a", "d", "a"}};
    for (const auto& test : cases) {
        TSample menu;
        menu.Subject.Focus(&menu.Item(test.Focused));
        CHECK(menu.Notices() == std::string{"focus "} + test.Focused);
        menu.Item(test.Deleted).Delete();
        CHECK(NameOf(menu.Subject.Focused()) == test.Heir);
        CHECK(menu.Notices().find("focus") == std::string::npos);
    }
}

TEST_CASE_FIXTURE(TSample, "Observers may veto the focus and the expansion") {
    Subject.Focus(&Item("a"));
    Item("inner").SetExpanded(true);
    Notices();
    const auto veto = [](TTreeItem&, bool& allow) { allow = false; };
    Subject.OnFocusing = veto;
    Subject.OnExpanding = veto;
    Subject.OnCollapsing = veto;

    CHECK_FALSE(Subject.Focus(&Item("d")));
    Item("sub").SetExpanded(true);
    Item("inner").SetExpanded(false);
    CHECK(Notices() == "");
    CHECK(Item("a").Focused());
    CHECK_FALSE(Item("sub").Expanded());
    CHECK(Item("inner").Expanded());

    // sub would inherit the focus, but the veto applies to an heir too, so nobody has it.
    Item("a").Delete();
    CHECK(Subject.Focused() == nullptr);
}

TEST_CASE_FIXTURE(TSample, "A failing observer leaves the tree sound") {
    // An exception from OnChange does not reach the caller: both moves below return normally.
    Subject.OnChange = [](TTreeItems*, TTreeItem*) { throw Exception{"dropped"}; };
    Item("d").SetIndex(0);
    Item("d").SetIndex(2);
    Subject.OnAdded = [](TTreeItem&) { throw Exception{"refused"}; };
    // One from OnAdded does reach the caller, and the item just added is taken out again.
    CHECK_THROWS_WITH(Add(Item("sub"), "x"), "refused");
    CHECK(Shape() == SampleShape);
}

TEST_CASE_FIXTURE(TSample,
                  "A deleted item's memory lasts until it has been announced and its brackets are closed") {
    struct TWatched : TDynamicSubMenu {
        std::shared_ptr<int> Life = std::make_shared<int>();
    };
    TWatched& item = Item("sub").Children().AddItem(std::make_unique<TWatched>());
    const std::weak_ptr life = item.Life;
    Subject.OnChange = [&](TTreeItems*, TTreeItem*) { CHECK_FALSE(life.expired()); };
    {
        const auto updating = ScopedUpdate(item.Children());
        // The item goes with sub, which holds it, but the open bracket on its children keeps its
        // memory, so it may still be read below.
        Item("sub").Delete();
        Item("d").SetIndex(0);
        CHECK(item.OwnerTree() == nullptr);
    }
    // The order is d, a by now, so this is a real change. Its notice still finds the memory, which
    // is gone when the call returns.
    Item("a").SetIndex(0);
    CHECK(life.expired());
    // The handler refers to life, a local that dies before the fixture's tree does.
    Subject.OnChange = nullptr;
}

TEST_CASE_FIXTURE(TDynamicFixture, "Items sort from Z to A, without their access keys") {
    // Case is ignored as well: by character codes alone "alpha" would come before "Gamma" in
    // descending order.
    for (const char* caption : {"alpha", "&Beta", "Gamma"})
        Add(Category(All), caption);
    Category(All).Children().Sort();
    CHECK(Shape() == "*(Gamma &Beta alpha)");

    std::minstd_rand random;
    // Two hundred items share at most forty captions, 10 to 49, so many are equal; the default
    // seed gives the same ones in each run.
    for (int count = 0; count < 200; ++count)
        Add(Category(One), std::to_string(10 + random() % 40));
    TTreeItems& items = Category(One).Children();
    items.Sort();
    CHECK(std::ranges::is_sorted(items.Items<TCustomMenuItem>(), std::greater{}, &TCustomMenuItem::Caption));
    // Each item must also know its new place, 0 to 199.
    CHECK(std::ranges::equal(items.Items(), std::views::iota(0, 200), {}, &TTreeItem::Index));
}

TEST_CASE("A menu may outlive its file types") {
    auto types = std::make_unique<TFileTypes>();
    types->Add("*");
    TDynamicMenu menu{types.get()};
    const TCustomMenuItem& item = menu.Categories().AddMenuItem();
    types.reset();

    // The item drops its type instead of keeping a dangling pointer; the calls below that need a
    // type throw.
    CHECK(item.GetFileType() == nullptr);
    const char* const message = "FileTypes property not set or empty";
    CHECK_THROWS_WITH(menu.Categories().AddSubmenu(), message);
    CHECK_THROWS_WITH(menu.LoadFromIni(TIniFile{"none.ini"}, "Items"), message);
    CHECK_THROWS_WITH(menu.SaveToIni(TIniFile{"none.ini"}, "Items"), message);
    CHECK(item.OwnerTree() == &menu);
}
