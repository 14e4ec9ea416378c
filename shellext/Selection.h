// TSelection: what was clicked, either some files or a folder's background.
#pragma once

#include "shellext/Debug.h"

#include <shlobj.h>

namespace shellext {

class TSelection : NonCopyable {
public:
    // The files of `data`; without it, the background of `folder`. Both may be null.
    TSelection(TFileDebug& debug, LPCITEMIDLIST folder, IDataObject* data);
    ~TSelection() { ReleaseMedium(); }

    bool IsBackground() const { return !FFolder.empty(); }

    // Whole and unconverted. Most menus close without a command, so the files are read only now.
    std::vector<std::wstring> Paths() const;

private:
    void Render(TFileDebug& debug, IDataObject& data);
    void ReleaseMedium();

    STGMEDIUM FStgMedium{};
    std::wstring FFolder;
};

} // namespace shellext
