// The class keys that the menu items belong to, and which of them was clicked.
#pragma once

#include "shellext/QLIni.h"
#include "shellext/Support.h"

namespace shellext {

// The file types of the settings file's items, each once and in their order. Case counts.
TStringList ReadClassKeys(TIniFile& ini);

// Explorer hands over the clicked class key as a handle, and Windows does not tell a handle's name.
// So the probe marks the key with a subkey for a moment, and looks for the mark under each name.
class TClassKeyProbe : NonCopyable {
public:
    explicit TClassKeyProbe(HKEY clicked);
    ~TClassKeyProbe();

    // False when the key could not be marked, as without write access.
    explicit operator bool() const { return FMarked; }

    bool IsClicked(const std::string& classKey) const;

private:
    HKEY FClicked;
    std::string FMark;
    bool FMarked;
};

} // namespace shellext
