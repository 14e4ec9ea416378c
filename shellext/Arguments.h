// TArgumentList: the selection as it takes the place of "%1" in an item's parameters.
#pragma once

#include "shellext/Selection.h"

namespace shellext {

class TArgumentList {
public:
    explicit TArgumentList(const TSelection& selection);

    // Each file in quotes and followed by a blank; or the bare folder with a trailing backslash.
    const std::string& Text() const { return FText; }
    size_t Count() const { return FCount; }
    // The text as a message box can show it: a long list gives its first entries and a count.
    std::string Summary() const;

    // The parameters with the list in place of their first "%1", quoted so that every path
    // arrives as one argument. Raises when that needs a path which no command line can carry.
    std::string BuildArgLine(std::string_view argFmt) const;

private:
    std::string FText;
    size_t FCount = 0;
    size_t FSummarySize = 0; // of the entries that a summary shows
    bool FIsFolder;
    std::string FRefusedPath; // the first such path
};

} // namespace shellext
