// TFilenameEdit: a field for a file name, with a button that browses for one.
#pragma once

#include "base/Strings.h"
#include "ui/ComboEdit.h"
#include "ui/FileDialogs.h"

class TFilenameEdit : public TCustomComboEdit {
public:
    TFilenameEdit(TWinControl& parent, const TBounds& bounds, TBorderStyle border = bsSingle)
        : TCustomComboEdit{parent, bounds, border, gkEllipsis, 20} {}

    // A name with a blank is shown in double quotes, and given back without them. Setting the name
    // that the text already means leaves the text, and the caret, alone.
    std::string FileName() const;
    void SetFileName(const std::string& name);

    // The first file dropped from Explorer that a program can open becomes the name.
    void AcceptFiles();

    void ButtonClick() override;

    TFileDialog Dialog;
    // The dialog was confirmed; the field takes the name afterwards.
    TEvent<const std::string&> OnAfterDialog;
    // Files were dropped, and none of them could be taken: these are their names, spelled as nearly as
    // the code page can.
    TEvent<const TStrings&> OnFilesLeftOut;

protected:
    LRESULT WndProc(const TMessage& message) override;
};
