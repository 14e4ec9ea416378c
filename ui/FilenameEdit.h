// TFilenameEdit: a field for a file name, with a button that browses for one.
#pragma once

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

    // A file dropped from Explorer becomes the name.
    void AcceptFiles();

    void ButtonClick() override;

    TFileDialog Dialog;
    // The dialog was confirmed; the field takes the name afterwards.
    TEvent<const std::string&> OnAfterDialog;

protected:
    LRESULT WndProc(const TMessage& message) override;
};
