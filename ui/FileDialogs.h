// The system's dialogs for choosing a file.
#pragma once

#include <optional>
#include <string>

struct TFileDialog {
    std::string Title;
    std::string Filter;     // "Programs (*.exe)|*.exe|All Files (*.*)|*.*"
    std::string DefaultExt; // without the dot

    // Both answer the chosen file, or nothing after Cancel. A file to open must exist; before one
    // is overwritten, the dialog asks.
    std::optional<std::string> Open(const std::string& start = {}) const;
    std::optional<std::string> Save() const;
};
