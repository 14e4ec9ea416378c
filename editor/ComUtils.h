// The editor's small shared routines.
#pragma once

#include "ui/TreeView.h"

#include <span>

// The editor's one message box; answers the button pressed. The short form has the application's
// title as its caption.
int ShowMessageBox(const std::string& text, const std::string& caption, UINT flags);
int ShowMessageBox(const std::string& text, UINT flags);

// Without folder and without the last extension.
std::string ExtractFileBaseName(std::string_view fileName);
// The program of a command line, without its quotes.
std::string ExtractCommandExe(std::string_view commandLine);

// Without regard to the case of ASCII letters; -1 when the text is not there.
int IndexOfText(std::span<const std::string_view> strings, std::string_view text);
// Counting from 1; -1 when the character is not there.
int LastCharPos(char character, std::string_view text);

// Both go through the shell, and raise when it refuses. A link with an at sign is an e-mail address.
void OpenLink(const std::string& link);
void ExploreFolder(const std::string& folder);

struct TFileVersionStrings {
    bool Found = false;
    std::string FileDescription;
    std::string FileVersion;
};

TFileVersionStrings GetFileVersionStrings(const std::string& fileName);

// Enables or disables a control with all that is on it. Unless the values are kept, disabling
// empties the fields, and enabling selects the first entry of each combo box.
void EnableControlTree(TControl& control, bool enabled, bool keepValues);

// Afterwards `index` siblings stand before the node; answers the node at its new place.
TTreeNode MoveTreeNodeTo(TTreeNode node, int index);
