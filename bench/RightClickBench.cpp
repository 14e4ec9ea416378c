// What the extension adds to a right-click.
#include "base/Format.h"
#include "bench/Bench.h"
#include "model/ComDecl.h"
#include "tests/support/Explorer.h"

namespace {

constexpr char ClassKey[] = "txtfile";
constexpr int SubmenuSize = 20;
constexpr int Runs = 40;

// The items are numbered from 1: a submenu, its entries, the next submenu.
int ParentOf(int n) {
    const int place = (n - 1) % (SubmenuSize + 1);
    return place == 0 ? 0 : n - place;
}

std::string SettingsWith(int count) {
    std::string text = Format("[%s]\r\n", DynamicItemsSection);
    for (int n = 1; n <= count; ++n) {
        const auto add = [&](const char* key, const std::string& value) {
            text += Format("%s%d=%s\r\n", key, n, value);
        };
        add("Parent", std::to_string(ParentOf(n)));
        if (ParentOf(n) != 0) {
            add("Application", Format("C:\\Program Files\\Tools\\tool%d.exe", n));
            add("Parameters", "-open %1");
        }
        add("Caption", Format("Open with tool %d", n));
        add("Hint", "Opens the selected files");
        add("IconFile", "");
        add("IconIndex", "-1");
        add("Checked", "1");
        add("FileType", ClassKey);
        if (ParentOf(n) == 0)
            add("Submenu", "1");
    }
    return text + Format("Count=%d\r\n", count);
}

// Create, initialize, query, release; and the menu's end, as in the floor.
void Click(const TClickTarget& target, int count) {
    const TMenuHandle menu{CreatePopupMenu()};
    const THandler handler;
    handler.Initialize(ClassKey, target);
    if (handler->QueryContextMenu(menu.get(), 0, 1, 0x7FFF, CMF_NORMAL) != count)
        throw Exception{"The menu is incomplete"};
}

void ReadKeyByKey(int count) {
    char value[2048];
    for (int n = 1; n <= count; ++n)
        for (const char* key : {"Parent", "Caption", "IsSeparator", "Application", "Parameters", "Hint",
                                "IconFile", "IconIndex", "FileType"})
            GetPrivateProfileStringA(DynamicItemsSection, (key + std::to_string(n)).c_str(), "", value,
                                     sizeof value, SettingsFileName);
}

// One read of the file, and the bare insertions.
void Floor(int count) {
    ReadWholeFile(TSettingsFile::Path());
    const TMenuHandle menu{CreatePopupMenu()};
    HMENU submenu = nullptr;
    for (int n = 1; n <= count; ++n)
        if (ParentOf(n) == 0)
            AppendMenuA(menu.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(submenu = CreatePopupMenu()),
                        "Submenu");
        else
            AppendMenuA(submenu, MF_STRING, n, "Open with tool 123");
}

// Windows keeps an INI file in memory only once it is a few seconds old, as the user's would be.
void Age(const std::string& fileName) {
    const SYSTEMTIME past{.wYear = 2001, .wMonth = 1, .wDay = 1};
    FILETIME time;
    SystemTimeToFileTime(&past, &time);
    SetFileTime(OpenFileHandle(fileName, GENERIC_WRITE, 0, OPEN_EXISTING).get(), nullptr, nullptr, &time);
}

} // namespace

int main() {
    const TSettingsFile settings{SettingsWith(500)};
    Age(settings.Path());
    const TRegisteredExtension extension;
    const TClickTarget target = Files({settings.Path()});

    const double keyByKey = Measure(3, [] { ReadKeyByKey(500); });
    const double floor = Measure(Runs, [] { Floor(500); });
    const double click = Measure(Runs, [&] { Click(target, 500); });
    settings.Write(SettingsWith(2000));
    const double largeClick = Measure(Runs, [&] { Click(target, 2000); });

    TReport report;
    report.AtLeast("reading 500 items key by key / a whole click", keyByKey, click, 20);
    report.AtMost("a click with 2,000 items / with 500", largeClick, click, 6);
    report.AimAtMost("a click with 500 items / one read and the bare insertions", click, floor, 3);
    return report.ExitCode();
}
