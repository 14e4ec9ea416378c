// Filling the file-type list, against inserting the same rows, already sorted, into a bare list view.
#include "bench/Bench.h"
#include "model/controls/FileTypeListView.h"
#include "ui/Form.h"

namespace {

constexpr int RowCount = 5000;

// Two extensions to a type, in another order than the descriptions.
void AddTypes(TFileTypes& types) {
    for (int number = 0; number < RowCount / 2; ++number) {
        TFileType& type = types.Add(Format("type%d", number));
        type.Description = Format("Document of kind %d", 10000 + number);
        type.Extensions = {Format(".x%d", number * 7919 % RowCount),
                           Format(".b%d", number * 104729 % RowCount)};
    }
}

void FillBare(HWND list, const std::vector<TListRow>& rows) {
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    for (int index = 0; const TListRow& row : rows) {
        const LVITEMA item{.mask = LVIF_TEXT | LVIF_IMAGE,
                           .iItem = index,
                           .pszText = const_cast<char*>(row.Caption.c_str()),
                           .iImage = row.ImageIndex};
        SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        const LVITEMA subItem{.iSubItem = 1, .pszText = const_cast<char*>(row.SubItem.c_str())};
        SendMessageA(list, LVM_SETITEMTEXTA, index++, reinterpret_cast<LPARAM>(&subItem));
    }
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
}

double MeasureBare(const TForm& form, const std::vector<TListRow>& rows) {
    // A new list for each run, so that no deleting is timed.
    return Measure(3, [&] {
        const HWND list = CreateWindowA(WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, 300, 200,
                                        form.Handle(), nullptr, nullptr, nullptr);
        const LVCOLUMNA column{.mask = LVCF_WIDTH, .cx = 100};
        for (const int index : {0, 1})
            SendMessageA(list, LVM_INSERTCOLUMNA, index, reinterpret_cast<LPARAM>(&column));
        FillBare(list, rows);
    });
}

} // namespace

int main() {
    TFileTypeList types;
    AddTypes(types.FileTypes());
    TForm form{"Benchmark", {300, 200}, fbsSingle};
    TFileTypeListView list{form, {0, 0, 300, 200}};
    const auto fill = [&] {
        list.SetFileTypes(nullptr);
        list.SetFileTypes(&types);
    };

    const double byType = Measure(3, fill);
    const double bare = MeasureBare(form, list.Rows());
    list.SetSortType(ftstExtension);

    TReport report;
    report.AtMost("5,000 file-type rows by type / bare list view", byType, bare, 3);
    report.AtMost("5,000 file-type rows by extension / bare list view", Measure(3, fill), bare, 3);
    return report.ExitCode();
}
