// Opening as the editor does, with its file-type lists attached: the scan with the icons, then the static
// menu. Its items are on types that no extension names, which the load keeps, against the same items
// on listed types.
#include "bench/Bench.h"
#include "model/StaticMenu.h"
#include "model/controls/FileTypeComboBox.h"
#include "tests/support/Sandbox.h"
#include "ui/Form.h"
#include "ui/ImageList.h"

namespace {

constexpr int ListedCount = 5000;
constexpr int ItemCount = 500;
constexpr char Section[] = "Items";

// The types of the items have their verbs already, so that the load writes nothing.
void AddClassKeys(TClassKeys& keys) {
    for (int n = 0; n < ListedCount; ++n) {
        const std::string key = Format("qllisted%d", n);
        keys.Add(key, Format("Document of kind %d", n * 7919 % ListedCount));
        keys.Add(Format(".qll%d", n), key);
        if (n < ItemCount)
            keys.Add(key + "\\shell\\x (*)\\command", "x.exe %1");
    }
    for (int n = 0; n < ItemCount; ++n) {
        const std::string key = Format("qlunlisted%d", n);
        keys.Add(key, Format("Unlisted kind %d", n));
        keys.Add(key + "\\shell\\x (*)\\command", "x.exe %1");
    }
}

void WriteMenu(const std::string& fileName, const char* typePrefix) {
    std::string text = Format("[%s]\r\nCount=%d\r\n", Section, ItemCount);
    for (int n = 0; n < ItemCount; ++n)
        text += Format("FileType%d=%s%d\r\nCaption%d=x\r\nApplication%d=x.exe\r\nParameters%d=%%1\r\n"
                       "Checked%d=1\r\n",
                       n, typePrefix, n, n, n, n, n);
    WriteWholeFile(fileName, text);
}

// What the editor attaches: the cleanup page's list, and the drop-downs of both item pages.
struct TEditorLists : TForm {
    explicit TEditorLists(TFileTypeList& types) : TForm{"Benchmark", {600, 300}, fbsSingle} {
        StaticType.SetPredefinedTypes(
            TPredefinedTypes{AllPredefinedTypes}.reset(ptypBackground).reset(ptypPrinters));
        for (TFileTypeListView* list : {&Cleanup, &StaticType.List(), &DynamicType.List()}) {
            list->SetImages(Images);
            list->SetFileTypes(&types);
        }
        types.SetImages(&Images);
    }

    TImageList Images;
    TFileTypeListView Cleanup{*this, {8, 40, 260, 200}};
    TFileTypeComboBox StaticType{*this, {300, 8, 200, 21}};
    TFileTypeComboBox DynamicType{*this, {300, 40, 200, 21}};
};

} // namespace

int main() {
    TClassKeys keys;
    AddClassKeys(keys);
    const TTempFolder folder;
    WriteMenu(folder / "listed.ini", "qllisted");
    WriteMenu(folder / "unlisted.ini", "qlunlisted");

    TFileTypeList types;
    const TEditorLists lists{types};
    types.SetActive(true);
    const auto open = [&](const std::string& fileName) {
        return MeasurePrepared(
            3, [&] { return std::make_unique<TStaticMenu>(&types.FileTypes()); },
            [&](TStaticMenu& menu) {
                types.Refresh();
                menu.LoadFromIni(TIniFile{fileName}, Section);
            });
    };
    const double listed = open(folder / "listed.ini");
    const double unlisted = open(folder / "unlisted.ini");
    if (!types.FileTypes().FindByKey(Format("qlunlisted%d", ItemCount - 1))) {
        std::printf("The load kept no type.\n");
        return 1;
    }

    TReport report;
    report.AtMost("scan, then load 500 static items of unlisted types / of listed", unlisted, listed, 1.5);
    return report.ExitCode();
}
