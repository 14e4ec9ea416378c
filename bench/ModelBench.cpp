// The registry scan, and loading and saving the menus.
#include "bench/Bench.h"
#include "model/DynamicMenu.h"
#include "model/StaticMenu.h"
#include "tests/support/Sandbox.h"

namespace {

constexpr char Section[] = "Items";

void AddClassKeys(TClassKeys& keys, int types, int extensions) {
    const auto scrambled = [&](int n) { return n * 7919 % types; };
    for (int n = 0; n < types; ++n) {
        const std::string key = Format("ql%d", n);
        keys.Add(key, Format("Document of kind %d", scrambled(n)));
        if (n % 2 == 0)
            keys.Add(key + "\\DefaultIcon", "shell32.dll,1");
        if (n % 10 == 0)
            keys.Add(key + "\\CurVer", Format("ql%d", n + 1));
    }
    for (int n = 0; n < extensions; ++n)
        keys.Add(Format(".ql%d", n), Format("ql%d", scrambled(n)));
}

// Reads what the scan reads, and keeps nothing.
void WalkRegistry() {
    char text[1024];
    const auto read = [&](const std::string& path) {
        HKEY key = nullptr;
        text[0] = '\0';
        if (RegOpenKeyExA(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            return false;
        DWORD size = sizeof text;
        RegQueryValueExA(key, "", nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size);
        RegCloseKey(key);
        return true;
    };
    for (const std::string& name : TRegistry{HKEY_CLASSES_ROOT}.KeyNames()) {
        read(name);
        if (name.starts_with('.'))
            continue;
        read(name + "\\CurVer");
        read(name + "\\DefaultIcon");
        if (!text[0] && read(name + "\\CLSID")) {
            const std::string server = std::string{"CLSID\\"} + text;
            read(server + "\\DefaultIcon") || read(server + "\\InProcServer32") ||
                read(server + "\\LocalServer32");
        }
    }
}

// Items of 20 types; in a dynamic menu every tenth is a submenu that holds the next nine.
template <class Menu>
void Fill(Menu& menu, int count) {
    TTreeItem* holder = nullptr;
    for (int n = 0; n < count; ++n) {
        if (n % 10 == 0) {
            holder = &menu.Categories().FindOrAddCategory((*menu.FileTypes())[n / 10 % 20]);
            if constexpr (std::is_same_v<Menu, TDynamicMenu>) {
                holder = &DynamicChildren(*holder).AddSubmenu();
                continue;
            }
        }
        TCustomMenuItem& item = static_cast<TCustomMenuItems&>(holder->Children()).AddMenuItem();
        item.SetCaption(Format("Item %d", n));
        item.SetApplication(Format("C:\\Tools\\tool%d.exe", n));
    }
}

struct TTimes {
    double Save;
    double Load;
};

template <class Menu>
TTimes MeasureMenu(TFileTypes& types, const std::string& fileName, int count, int runs) {
    const TIniFile ini{fileName};
    Menu menu{&types};
    Fill(menu, count);
    menu.SaveToIni(ini, Section);
    return {Measure(runs, [&] { menu.SaveToIni(ini, Section); }),
            Measure(runs, [&] { menu.LoadFromIni(ini, Section); })};
}

template <class Menu>
void ReportGrowth(TReport& report, const char* kind, TFileTypes& types, const TTempFolder& folder, int runs) {
    const TTimes few = MeasureMenu<Menu>(types, folder / "few.ini", 500, runs);
    const TTimes many = MeasureMenu<Menu>(types, folder / "many.ini", 2000, runs);
    report.AtMost(Format("load 2,000 %s items / load 500", kind).c_str(), many.Load, few.Load, 6);
    report.AtMost(Format("save 2,000 %s items / save 500", kind).c_str(), many.Save, few.Save, 6);
}

// Writes the keys of a saved section once more, each by itself.
double MeasureKeyByKey(const std::string& saved, const std::string& fileName) {
    const TStrings lines = SplitLines(*ReadWholeFile(saved));
    return Measure(2, [&] {
        WritePrivateProfileStringA(Section, nullptr, nullptr, fileName.c_str());
        for (const std::string& line : lines)
            if (const size_t equals = line.find('='); equals != line.npos)
                WritePrivateProfileStringA(Section, line.substr(0, equals).c_str(), &line[equals + 1],
                                           fileName.c_str());
    });
}

void ReportMenus(TReport& report) {
    const TTempFolder folder;
    TClassKeys keys;
    TFileTypes types;
    for (int n = 0; n < 20; ++n)
        keys.Add(types.Add(Format("qltype%d", n)).Key);

    const double save = MeasureMenu<TDynamicMenu>(types, folder / "menu.ini", 200, 10).Save;
    report.AtLeast("200 submenu items key by key / save",
                   MeasureKeyByKey(folder / "menu.ini", folder / "keys.ini"), save, 20);
    ReportGrowth<TDynamicMenu>(report, "submenu", types, folder, 15);
    ReportGrowth<TStaticMenu>(report, "static", types, folder, 3);
}

void ReportScan(TReport& report) {
    TClassKeys keys;
    AddClassKeys(keys, 10'000, 5'000);
    TFileTypes types;
    TBugList bugs;
    const double scan = Measure(3, [&] { return types.LoadFromRegistry(bugs); });
    report.AtMost("scan 10,000 class keys and 5,000 extensions / bare walk", scan, Measure(3, WalkRegistry),
                  2);
}

} // namespace

int main() {
    TReport report;
    ReportMenus(report);
    ReportScan(report);
    return report.ExitCode();
}
