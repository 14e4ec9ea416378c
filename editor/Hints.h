// The quick hint: a control's long hint in a message box, on F1 or from a popup menu.
#pragma once

#include "ui/Form.h"
#include "ui/Menus.h"

// The first line of the long hint is the box's caption, the others are its text.
void ShowQuickHint(const TControl& control);

// Makes F1 and the action show the hint of the form's active control, and a right click that opens
// `pmHint` activate the control under the mouse first.
void ConnectQuickHint(TForm& form, TAction& actQuickHint, TPopupMenu& pmHint);
