#include "ui/DroppedFiles.h"

#include "base/Handles.h"

#include <shellapi.h>

TStrings TakeDroppedFiles(WPARAM drop) {
    const TOwnedHandle<HDROP, DragFinish> files{reinterpret_cast<HDROP>(drop)};
    TStrings paths(DragQueryFileA(files.get(), 0xFFFFFFFF, nullptr, 0));
    for (UINT index = 0; index < paths.size(); ++index) {
        // The length is given in characters, which may take two bytes each.
        std::string buffer(DragQueryFileA(files.get(), index, nullptr, 0) * 2 + 1, '\0');
        DragQueryFileA(files.get(), index, buffer.data(), buffer.size());
        paths[index] = buffer.c_str();
    }
    return paths;
}
