#include "base/Exception.h"
#include "resources/Pictures.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/Sandbox.h"
#include "tests/support/user/User.h"
#include "ui/Buttons.h"
#include "ui/FilenameEdit.h"
#include "ui/FormStorage.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/PageControl.h"
#include "ui/Panel.h"
#include "ui/SpeedButton.h"

#include <doctest.h>

namespace {

struct TSampleForm : TForm {
    explicit TSampleForm(TFormBorderStyle border = fbsSingle) : TForm{"Sample", {320, 200}, border} {
        Actions = &ActionList;
        Ok.SetDefault(true);
        Cancel.Cancel = true;
        Ok.OnClick = [this] { Log += "ok "; };
        Cancel.OnClick = [this] { Log += "cancel "; };
        Command.OnExecute = [this] { Log += "command "; };
        Tool.OnClick = [this] { Log += "tool "; };
        Tool.DropDownMenu = Check.PopupMenu = &Menu;
    }

    std::string Log;
    TImageList Images;
    TActionList ActionList;
    TAction Command{ActionList, "Test", "&Run", -1, "", {'R', true}};
    TPopupMenu Menu{Images, {TMenuItem::Line(), {"&More", -1, {Command}}}};

    TPageControl Pages{*this, {0, 0, 320, 160}, Images};
    TTabSheet First{Pages, "First", -1};
    TLabel Label{First, 4, 4, "&File:"};
    TFilenameEdit File{First, {60, 4, 200, 21}};
    TPanel Panel{First, {4, 30, 200, 24}};
    TCheckBox Check{Panel, {4, 4, 100, 17}, "&Check"};
    TSpeedButton Tool{First, {4, 60, 40, 40}, Images, -1, "Tool", "A tool"};
    TTabSheet Second{Pages, "Second", -1};
    TMemo Memo{Second, {4, 4, 200, 40}};
    TButton Ok{*this, {150, 170, 75, 25}, "OK", mrOk};
    TButton Cancel{*this, {235, 170, 75, 25}, "Cancel", mrCancel};
};

struct TOpenForm : TSampleForm {
    TOpenForm() { user::Open(*this); }
};

} // namespace

TEST_CASE_FIXTURE(TOpenForm,
                  "Tab visits the usable controls in order, and the focus never stays on a dead one") {
    for (const TWinControl* next : std::initializer_list<TWinControl*>{&File, &Check, &Ok, &Cancel, &Pages}) {
        user::Press(VK_TAB);
        CHECK(next->Focused());
    }
    user::Press(VK_SHIFT, VK_TAB);
    CHECK(Cancel.Focused());

    Check.SetFocus();
    Panel.SetEnabled(false);
    CHECK(Focused());
    File.SetFocus();
    user::Press(VK_TAB);
    CHECK(Ok.Focused());

    File.SetFocus();
    user::Press(VK_CONTROL, VK_TAB);
    CHECK(Pages.ActivePageIndex() == 1);
    CHECK(Memo.Focused());
}

TEST_CASE_FIXTURE(TOpenForm, "the focus reaches a radio button without changing the choice") {
    TRadioButton chosen{First, {60, 60, 80, 17}, "Chosen"};
    TRadioButton other{First, {60, 80, 80, 17}, "Other"};
    chosen.SetChecked(true);
    chosen.SetFocus();
    // Windows, unlike Wine, sends this while the button takes the focus.
    other.OnEnter = [&] { First.Send(WM_COMMAND, MAKEWPARAM(0, BN_CLICKED), other.Handle()); };
    ::SetFocus(other.Handle());
    REQUIRE(ActiveControl() == &other);
    CHECK(chosen.Checked());
    user::Press(VK_SPACE);
    CHECK(other.Checked());
}

TEST_CASE_FIXTURE(TOpenForm, "the arrow keys on the tabs turn the pages") {
    Pages.SetFocus();
    user::Press(VK_RIGHT);
    CHECK(Pages.ActivePageIndex() == 1);
    user::Press(VK_LEFT);
    CHECK(Pages.ActivePageIndex() == 0);
    CHECK(Pages.Focused());
}

TEST_CASE_FIXTURE(TOpenForm, "access keys, shortcuts, Enter and Esc find their control") {
    user::Press(VK_MENU, 'C');
    CHECK(Check.Checked());
    user::Press(VK_MENU, 'F');
    user::Type("c");
    CHECK(File.Text() == "c");

    user::Press(VK_CONTROL, 'R');
    Command.OnUpdate = [this] { Command.Enabled = false; };
    user::Press(VK_CONTROL, 'R');
    user::Press(VK_RETURN);
    user::Press(VK_ESCAPE);
    Cancel.SetFocus();
    user::Press(VK_RETURN);
    CHECK(Log == "command ok cancel cancel ");

    Pages.SetActivePageIndex(1);
    user::Press(VK_MENU, 'C');
    CHECK(Check.Checked());
}

TEST_CASE_FIXTURE(TOpenForm, "an exception in a handler reaches the error box, and the program goes on") {
    TMessageBoxes boxes;
    Application.SetTitle("Title");
    Check.OnClick = [] { throw Exception{"Clicked"}; };
    Command.OnExecute = [] { throw Exception{"Ran."}; };
    user::Click(Check);
    user::Press(VK_CONTROL, 'R');

    const auto seen = boxes.Take();
    REQUIRE(seen.size() == 2);
    CHECK(seen[0].Caption == "Title");
    CHECK(seen[0].Text == "Clicked.");
    CHECK(seen[1].Text == "Ran.");
    CHECK_THROWS_WITH(Check.SetChecked(false), "Clicked");
}

TEST_CASE_FIXTURE(TOpenForm,
                  "a speed button clicks on release over it; its arrow and a right click open menus") {
    const POINT face = Tool.ClientToScreen({10, 20});
    user::Click(face);
    user::PressButton(face);
    user::MoveTo(user::Middle(File));
    user::ReleaseButton();
    CHECK(Log == "tool ");

    const auto dropDown = user::InMenu("mr");
    user::Click(Tool.ClientToScreen({36, 20}));
    const auto popup = user::InMenu("mr");
    user::RightClick(user::Middle(Check));
    Tool.SetEnabled(false);
    user::Click(face);
    CHECK(Log == "tool command command ");
}

TEST_CASE_FIXTURE(TOpenForm, "a modal form disables the others until a button or Esc ends it") {
    for (const auto& [key, result] : {std::pair{VK_RETURN, mrOk}, std::pair{VK_ESCAPE, mrCancel}}) {
        struct TDialog : TSampleForm {
            TDialog() : TSampleForm{fbsDialog} {}
        } dialog;
        const auto act = user::InDialog<TDialog>([&, key](TDialog&) {
            CHECK_FALSE(IsWindowEnabled(Handle()));
            user::Press(key);
            CHECK(dialog.ModalResult != mrNone);
        });
        CHECK(dialog.ShowModal() == result);
        CHECK(IsWindowEnabled(Handle()));
        CHECK(GetActiveWindow() == Handle());
    }
}

TEST_CASE("anchored controls follow a resized form") {
    TSampleForm form{fbsSizeable};
    form.Pages.Anchors = akAll;
    form.Ok.Anchors = akRight | akBottom;
    const TBounds old = form.Bounds();
    form.SetBounds({old.Left, old.Top, old.Width + 50, old.Height + 20});
    CHECK(form.Pages.Bounds() == TBounds{0, 0, 370, 180});
    CHECK(form.Ok.Bounds() == TBounds{200, 190, 75, 25});
}

TEST_CASE_FIXTURE(TOpenForm, "a file name is quoted for show, and comes from the dialog or a drop") {
    for (const char* name : {"C:\\a b.exe", "plain", "x \"y\" z", ""}) {
        File.SetFileName(name);
        CHECK(File.FileName() == name);
    }
    File.AcceptFiles();
    user::DropFiles(File, {"C:\\a b.exe"});
    CHECK(File.Text() == "\"C:\\a b.exe\"");
    // A name outside the code page goes by its short name, and one without gives way to the next file.
    const TTempFolder folder;
    const std::wstring wide = ToWide(folder.Path()) + L"\x0416.exe",
                       gone = ToWide(folder.Path()) + L"gone \x0416.exe";
    CloseHandle(CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
    std::vector<TStrings> leftOut;
    File.OnFilesLeftOut = [&](const TStrings& names) { leftOut.push_back(names); };
    user::DropWideFiles(File, {gone, wide});
    wchar_t shortName[MAX_PATH];
    REQUIRE(GetShortPathNameW(wide.c_str(), shortName, MAX_PATH) > 0);
    CHECK(File.FileName() == FromWide(shortName));
    CHECK(File.FileName() != FromWide(wide));
    CHECK(leftOut.empty());
    // With nothing to take, the field stays as it was, and names what it left out.
    user::DropWideFiles(File, {gone, L"C:\\was converted?.exe"});
    CHECK(File.FileName() == FromWide(shortName));
    CHECK(leftOut == std::vector<TStrings>{{FromWide(gone), "C:\\was converted?.exe"}});

    File.Dialog.Title = "Choose";
    const auto choose = user::InFileDialog("Choose", BuiltFile("dist\\Quillon.exe"));
    user::Click(File.ClientToScreen({File.ClientRect().right - 5, 8}));
    CHECK(File.FileName() == BuiltFile("dist\\Quillon.exe"));
}

TEST_CASE_FIXTURE(TOpenForm, "a field's button stays on the screen while the field is used") {
    const auto buttonShows = [&] {
        return user::TSnapshot{*File.Children().front()}.Count(clBtnShadow) > 40;
    };
    CHECK(buttonShows());
    user::Click(File);
    user::Type("abc");
    CHECK(buttonShows());
    user::Press(VK_TAB);
    CHECK(buttonShows());
}

TEST_CASE_FIXTURE(TOpenForm, "pictures from a resource keep their colours, and magenta is transparent") {
    const TImageList pictures = TImageList::FromResource(IDB_ABOUT, 292);
    const TImage image{*this, 0, 0, pictures, 0};
    Pages.SetVisible(false);
    const user::TSnapshot shown{image};
    const TBitmap bitmap{LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_ABOUT))};
    CHECK(shown.At(18, 41) == GetPixel(TBitmapDC{bitmap.get()}, 18, 41));
    CHECK(shown.At(200, 41) == ColorToRGB(clBtnFace));
}

TEST_CASE("a stored position is restored only while it is on the screen") {
    for (const auto& [left, restored] : {std::pair{30, true}, std::pair{5000, false}}) {
        const TSettingsFile settings{"[Form]\r\nTop=40\r\nLeft=" + std::to_string(left)};
        TSampleForm form;
        const TBounds centred = form.Bounds();
        TFormStorage{form, settings.Path(), "Form"}.RestorePlacement();
        CHECK(form.Bounds().Left == (restored ? left : centred.Left));
    }
}
