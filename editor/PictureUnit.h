// TfrmSelectIcon: the dialog that shows the icons of a file, for the user to pick one.
#pragma once

#include "ui/Buttons.h"
#include "ui/DrawGrid.h"
#include "ui/FilenameEdit.h"
#include "ui/Label.h"

class TfrmSelectIcon : public TForm {
public:
    TfrmSelectIcon();

    // Loads the file's icons and selects the first. An empty name means the system's shell library.
    void SetFileName(const std::string& fileName);
    std::string GetFileName() const { return edFileName.FileName(); }

    // A negative index is no icon. One that the file does not hold gives way to its first icon.
    void SetIconIndex(int index);
    int IconIndex() const { return FIconIndex; }

    TImageList IconList{32, 32}; // picture i is icon i of the file

    TLabel lblFileName{*this, 7, 8, "&File name:"};
    TFilenameEdit edFileName{*this, {7, 24, 357, 21}};
    TLabel lblPicture{*this, 7, 56, "&Picture:"};
    TDrawGrid dgPictures{*this, {7, 72, 357, 201}, {44, 44}};
    TLabel lblIndexCaption{*this, 7, 294, "Icon index:"};
    TLabel lblIconIndex{*this, lblIndexCaption.Bounds().Rect().right + 6, 294, ""};
    TButton btnOK{*this, {208, 288, 75, 25}, "OK", mrOk};
    TButton btnCancel{*this, {289, 288, 75, 25}, "Cancel", mrCancel};

private:
    void SetUpFileName();
    void SetUpGrid();
    void SetUpButtons();

    void edFileNameChange();
    // True when the file has icons.
    bool LoadIcons();
    // Answers the indexes of the icons that failed, as "1,5".
    std::string FillIconList(const std::string& fileName);

    int FIconIndex = -1;
};
