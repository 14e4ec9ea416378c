#include "ui/FilenameEdit.h"

#include "ui/DroppedFiles.h"

#include <shellapi.h>

std::string TFilenameEdit::FileName() const {
    // Either quote may be missing while the user edits. Quotes further inside are the user's own.
    const std::string text = Text();
    std::string_view inner = text;
    inner.remove_prefix(inner.starts_with('"'));
    inner.remove_suffix(inner.ends_with('"'));
    return inner.find('"') == inner.npos ? std::string{inner} : text;
}

void TFilenameEdit::SetFileName(const std::string& name) {
    if (name == FileName())
        return;
    const bool quote = name.find(' ') != name.npos && name.find('"') == name.npos;
    SetText(quote ? '"' + name + '"' : name);
}

void TFilenameEdit::AcceptFiles() {
    DragAcceptFiles(Handle(), TRUE);
}

void TFilenameEdit::ButtonClick() {
    if (const auto name = Dialog.Open(FileName())) {
        OnAfterDialog(*name);
        SetFileName(*name);
    }
}

LRESULT TFilenameEdit::WndProc(const TMessage& message) {
    if (message.Id != WM_DROPFILES)
        return TCustomComboEdit::WndProc(message);
    if (const TDroppedFiles files = TakeDroppedFiles(message.WParam); !files.Paths.empty())
        SetFileName(files.Paths.front());
    else if (!files.LeftOut.empty())
        OnFilesLeftOut(files.LeftOut);
    return 0;
}
