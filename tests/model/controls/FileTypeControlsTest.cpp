#include "model/controls/AssignTo.h"
#include "model/controls/FileTypeComboBox.h"
#include "tests/support/Sandbox.h"
#include "tests/support/user/User.h"
#include "ui/Actions.h"
#include "ui/Buttons.h"

#include <doctest.h>

namespace {

struct TTypesForm : TForm {
    TTypesForm() : TForm{"Types", {480, 300}, fbsSingle} {
        TFileType& all = AddType("*", "All files", {});
        all.Predefined = true;
        AddType("bmpfile", "Picture", {".bmp"});
        AddType("giffile", "Picture", {".gif"});
        AddType("txtfile", "Text", {".txt", ".LOG", ".asc"});
        List.SetFileTypes(&Types);
        Combo.SetFileTypes(&Types);
        Combo.SelectFileType(Type("bmpfile"));

        Actions = &ActionList;
        Ok.SetDefault(true);
        Ok.Cancel = true;
        Ok.OnClick = [this] { Log += "ok "; };
        Delete.OnExecute = [this] { Log += "delete "; };
        Combo.OnChange = [this] {
            Log += Combo.GetSelectedFileType()->Key + " ";
            Combo.SelectFileType(Combo.GetSelectedFileType());
        };
        user::Open(*this);
    }

    TFileType& AddType(const std::string& key, const std::string& description, const TStrings& extensions) {
        TFileType& type = Types.FileTypes().Add(key);
        type.Description = description;
        type.Extensions = extensions;
        return type;
    }

    TFileType* Type(const std::string& key) { return Types.FileTypes().FindByKey(key); }

    // What the native control shows.
    std::string Shown() const {
        std::string shown;
        for (int row = 0; row < List.Send(LVM_GETITEMCOUNT); ++row)
            for (const int column : {0, 1}) {
                char text[80] = "";
                LVITEMA item{.iSubItem = column, .pszText = text, .cchTextMax = sizeof text};
                List.Send(LVM_GETITEMTEXTA, row, &item);
                shown.append(item.pszText).append(column ? "|" : "");
            }
        return shown;
    }

    static POINT OnRow(const TListView& list, int row) { return user::Middle(list, list.RowRect(row)); }
    static POINT OnHeader(const TListView& list, int column) {
        return list.ClientToScreen({column ? list.ClientRect().right - 20 : 20, 8});
    }
    POINT OnButton() const { return Combo.ClientToScreen({Combo.ClientRect().right - 5, 8}); }
    TBounds PopupBounds() { return Combo.List().Parent()->Bounds(); }

    std::string Log;
    TFileTypeList Types;
    TActionList ActionList;
    TAction Delete{ActionList, "Test", "Delete", -1, "", {VK_DELETE}};
    TFileTypeComboBox Combo{*this, {270, 8, 200, 21}};
    TFileTypeListView List{*this, {8, 40, 260, 200}};
    TButton Ok{*this, {390, 270, 75, 25}, "OK"};
};

} // namespace

TEST_CASE_FIXTURE(TTypesForm, "The rows follow the view style, the order and the filter") {
    const struct {
        TFileTypesViewStyle Style;
        TFileTypesSortType Sort;
        bool AllFiles;
        const char* Rows;
    } cases[] = {
        {ftvsAll, ftstType, true, "All files|Picture.bmp|Picture.gif|Text.asc|Text.LOG|Text.txt|"},
        {ftvsAll, ftstExtension, true, "All files|Text.asc|Picture.bmp|Picture.gif|Text.LOG|Text.txt|"},
        {ftvsAll, ftstExtension, false, "Text.asc|Picture.bmp|Picture.gif|Text.LOG|Text.txt|"},
        {ftvsTypes, ftstExtension, true, "All files|Picture|Picture|Text|"},
        {ftvsTypes, ftstType, false, "Picture|Picture|Text|"},
        {ftvsExtensions, ftstType, true, ".asc|.bmp|.gif|.LOG|.txt|"},
    };
    for (const auto& test : cases) {
        List.SetViewStyle(test.Style);
        List.SetSortType(test.Sort);
        List.SetPredefinedTypes(TPredefinedTypes{AllPredefinedTypes}.set(ptypAllFiles, test.AllFiles));
        CHECK(Shown() == test.Rows);
        CHECK((List.HeaderHeight() > 0) == (test.Style == ftvsAll));
        for (int row = 0; row < List.Count(); ++row)
            CHECK(List.Rows()[row].ImageIndex == List.FileTypeAt(row)->Index());
    }
    List.SetFileTypes(nullptr);
    CHECK(Shown() == "");
}

TEST_CASE_FIXTURE(TTypesForm, "The selection is announced, survives sorting and ends with a rebuild") {
    const TFileType* announced = nullptr;
    List.OnSelectionChanged = [&] { announced = List.SelectedFileType(); };
    user::Click(OnRow(List, 2));
    CHECK(announced == Type("giffile"));

    user::Click(OnHeader(List, 1));
    CHECK(List.SortType() == ftstExtension);
    CHECK(List.SelectedRow() == 3);
    user::Click(OnHeader(List, 0));
    CHECK(List.SelectedRow() == 2);
    CHECK(announced == Type("giffile"));

    user::Type("te");
    CHECK(announced == Type("txtfile"));
    List.SetViewStyle(ftvsTypes);
    CHECK(announced == nullptr);
    CHECK(List.FocusedRow() == -1);
}

TEST_CASE_FIXTURE(TTypesForm, "The columns fill the width as the scroll bar comes and goes") {
    const auto fits = [&] {
        user::Settle();
        const int width = List.ClientRect().right;
        return List.Send(LVM_GETCOLUMNWIDTH, 0) == width * 3 / 4 &&
               List.Send(LVM_GETCOLUMNWIDTH, 1) == width - width * 3 / 4 &&
               List.ClientRect().bottom == List.Bounds().Height;
    };
    for (const TBounds& bounds : {TBounds{8, 40, 290, 60}, {8, 40, 300, 200}, {8, 40, 300, 60}}) {
        List.SetBounds(bounds);
        CHECK(fits());
    }
    Types.FileTypes().Clear();
    CHECK(fits());
}

TEST_CASE_FIXTURE(TTypesForm, "A long name is cut where its column ends, whichever views came before") {
    AddType("longfile", "A name far too long for the column that it stands in",
            {".an-extension-far-too-long-for-its-column"});
    // The rightmost painted pixel in the first column of the row.
    const auto inkEnd = [](const TFileTypeListView& list) {
        user::Settle();
        RECT label{.left = LVIR_LABEL};
        list.Send(LVM_GETSUBITEMRECT, list.RowOf("longfile"), &label);
        const HDC dc = GetDC(list.Handle());
        const COLORREF paper = GetPixel(dc, label.left, label.top);
        int end = -1;
        for (int x = label.left; x < label.right; ++x)
            for (int y = label.top; y < label.bottom; ++y)
                end = GetPixel(dc, x, y) == paper ? end : x;
        ReleaseDC(list.Handle(), dc);
        return end;
    };
    // What a list new in that view paints in the same place.
    const auto inkWhenNew = [&](TFileTypesViewStyle style) {
        List.SetVisible(false);
        const Finally show{[&] { List.SetVisible(true); }};
        TFileTypeListView fresh{*this, List.Bounds()};
        fresh.SetFileTypes(&Types);
        fresh.SetViewStyle(style);
        return inkEnd(fresh);
    };

    // Every ordered pair of views follows once.
    for (const TFileTypesViewStyle style :
         {ftvsTypes, ftvsAll, ftvsExtensions, ftvsTypes, ftvsExtensions, ftvsAll}) {
        CAPTURE(style);
        const int expected = inkWhenNew(style);
        List.SetViewStyle(style);
        const int width = List.Send(LVM_GETCOLUMNWIDTH, 0);
        // The width that the native list lays its rows out for is that of its columns.
        CHECK(WidthOf(List.RowRect(List.RowOf("longfile"))) == width + List.Send(LVM_GETCOLUMNWIDTH, 1));
        CHECK(inkEnd(List) == expected);
        CHECK(expected > width * 3 / 4);
    }
}

TEST_CASE_FIXTURE(TTypesForm, "While a scan runs, the controls paint and name no type that it freed") {
    TClassKeys keys;
    keys.Add("qltest", "Test");
    keys.Add(".qltest", "qltest");
    Types.SetActive(true);
    List.Select(List.RowOf("qltest"));
    List.MakeVisible(List.SelectedRow());
    Combo.SelectFileType(Type("qltest"));

    Types.OnRefreshItem = [&](const TFileType& type) {
        if (!type.Predefined)
            return;
        List.Repaint();
        CHECK(List.SelectedFileType() == Type("qltest"));
        CHECK(Combo.GetSelectedFileType() == Type("qltest"));
    };
    Types.Refresh();
    CHECK(List.SelectedFileType() == nullptr);
    REQUIRE(Type("qltest"));
    CHECK(Combo.GetSelectedFileType() == Type("qltest"));

    {
        TFileTypeList shortLived;
        shortLived.FileTypes().Add("gone");
        List.SetFileTypes(&shortLived);
        List.Select(0);
    }
    CHECK(Shown() == "");
}

TEST_CASE_FIXTURE(TTypesForm,
                  "The mouse chooses a type, also one of the same description, and the form stays active") {
    user::Click(OnButton());
    REQUIRE(Combo.DroppedDown());
    CHECK(Combo.List().SelectedRow() == 1);
    user::Click(OnRow(Combo.List(), 2));
    CHECK(!Combo.DroppedDown());
    CHECK(Log == "giffile ");

    user::Click(OnButton());
    user::Click(OnHeader(Combo.List(), 1));
    user::RightClick(OnRow(Combo.List(), 1));
    REQUIRE(Combo.DroppedDown());
    CHECK(GetActiveWindow() == Handle());
    user::Click(OnRow(Combo.List(), 1));
    CHECK(Combo.Text() == "Text");

    user::Click(OnButton());
    user::Click(OnRow(Combo.List(), 5)); // another extension of that type
    CHECK(Log == "giffile txtfile ");
    CHECK(Combo.Focused());
}

TEST_CASE_FIXTURE(TTypesForm, "The open drop-down has the keyboard to itself") {
    user::Press(VK_MENU, VK_DOWN);
    for (const UINT key : {VK_DELETE, VK_TAB, VK_DOWN, VK_RETURN})
        user::Press(key);
    user::Press(VK_MENU, VK_DOWN);
    user::Type("a\r");
    CHECK(Log == "giffile * ");
    user::Press(VK_RETURN);
    CHECK(Log == "giffile * ok ");
}

TEST_CASE_FIXTURE(TTypesForm, "Every other way out of the drop-down leaves the type as it was") {
    TForm other{"Other", {50, 50}, fbsSingle};
    const std::function<void()> ways[] = {
        [] { user::Press(VK_ESCAPE); },   [] { user::Press(VK_MENU, VK_DOWN); },
        [&] { user::Click(OnButton()); }, [&] { user::Click(Combo); },
        [&] { user::Click(Ok); },         [&] { SetBounds({100, 100, Bounds().Width, Bounds().Height}); },
        [&] { user::Open(other); },
    };
    for (const auto& leave : ways) {
        CAPTURE(&leave - ways);
        user::Click(OnButton());
        REQUIRE(Combo.DroppedDown());
        user::MoveTo(OnRow(Combo.List(), 4));
        CHECK(Combo.List().SelectedRow() == 4);
        leave();
        CHECK(!Combo.DroppedDown());
        CHECK(Combo.GetSelectedFileType() == Type("bmpfile"));
        CHECK(Log == "");
    }
}

TEST_CASE_FIXTURE(TTypesForm, "The text cannot be edited, and setting it from code is no choice") {
    Combo.SelectAll();
    user::Type("x\b");
    for (const UINT message : {WM_COPY, WM_CUT, WM_PASTE, WM_PASTE, WM_CLEAR})
        Combo.Send(message);
    CHECK(Combo.Text() == "Picture");

    Combo.SetText("");
    CHECK(Combo.GetSelectedFileType() == nullptr);
    Combo.SelectFileType(Type("txtfile"));
    Combo.SetPredefinedTypes({});
    Combo.SelectFileType(Type("*"));
    CHECK(Combo.Text() == "");
    CHECK(Combo.GetSelectedFileType() == nullptr);
    CHECK(Log == "");
}

TEST_CASE_FIXTURE(TTypesForm, "The drop-down shows whole rows, and stays on the screen") {
    const auto rowsShown = [&](int count) {
        Combo.SetDropDownCount(count);
        Combo.ButtonClick();
        const int rows = Combo.List().Send(LVM_GETCOUNTPERPAGE);
        Combo.ButtonClick();
        return rows;
    };
    CHECK(rowsShown(4) == 4);
    CHECK(rowsShown(-3) == 1);
    CHECK(rowsShown(12) == 6);
    CHECK(PopupBounds().Width == 250);

    SetBounds({-300, GetSystemMetrics(SM_CYSCREEN) - 100, Bounds().Width, Bounds().Height});
    Types.FileTypes().Clear();
    CHECK(rowsShown(12) == 1);
    CHECK(PopupBounds().Left == 0);
    for (const char* key : {"a", "b", "c", "d", "e", "f"})
        Types.FileTypes().Add(key);
    rowsShown(12);
    CHECK(PopupBounds().Rect().bottom <= Combo.ClientToScreen({}).y);
}

TEST_CASE("A string list replaces a tree's nodes, or only the children of one") {
    TForm form{"Tree", {100, 100}, fbsSingle};
    TTreeView tree{form, {0, 0, 100, 100}};
    const auto texts = [](TTreeNode node) {
        std::string joined;
        for (; node; node = node.NextSibling())
            joined += node.Text();
        return joined;
    };
    for (const TStrings& strings : {TStrings{"x", "y", "z"}, TStrings{"b", "a"}})
        AssignTo(strings, tree);
    for (const TStrings& strings : {TStrings{"x"}, TStrings{"d", "c"}})
        AssignTo(strings, tree, tree.FirstNode());
    CHECK(texts(tree.FirstNode()) == "ba");
    CHECK(texts(tree.FirstNode().FirstChild()) == "dc");
}
