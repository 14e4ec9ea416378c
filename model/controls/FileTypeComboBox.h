// TFileTypeComboBox: a field that shows a file type, which is chosen from a drop-down list.
#pragma once

#include "model/controls/PopupFileTypes.h"
#include "ui/ComboEdit.h"

// Its OnChange fires only when the user chose another type or text than the one shown.
class TFileTypeComboBox : public TCustomComboEdit {
public:
    TFileTypeComboBox(TWinControl& parent, const TBounds& bounds, TBorderStyle border = bsSingle);

    void SetFileTypes(TFileTypeList* list) { List().SetFileTypes(list); }
    void SetImages(const TImageList& images) { List().SetImages(images); }
    void SetPredefinedTypes(TPredefinedTypes types) { List().SetPredefinedTypes(types); }
    void SetDropDownCount(int count) { FPopup.SetDropDownCount(count); }
    // The drop-down's list, which has the view style and the order.
    TFileTypeListView& List() { return FPopup.List(); }

    // The type shown, whichever row of the drop-down has the focus; null when there is none.
    TFileType* GetSelectedFileType() const;
    // Null, or a type that the list does not offer, empties the field.
    void SelectFileType(const TFileType* type);

    bool DroppedDown() const { return FPopup.Visible(); }
    void ButtonClick() override;

protected:
    LRESULT WndProc(const TMessage& message) override;
    // A text that was set from outside names no type.
    void Change() override { FKey.clear(); }

private:
    int SelectedRow() const { return FPopup.List().RowOf(FKey); }
    void Accept(int row);
    void Display(const std::string& text, std::string key);

    TPopupFileTypes FPopup{*this};
    std::string FKey; // of the type shown, which so outlasts a scan
};
