/*
 * Sorts dropped names by whether AnsiFileName finds a path for them; the owning handle calls
 * DragFinish even when an exception leaves the function.
 */
#include "ui/DroppedFiles.h"

#include "base/Files.h"

#include <shellapi.h>

TDroppedFiles TakeDroppedFiles(WPARAM drop) {
    const TOwnedHandle<HDROP, DragFinish> files{reinterpret_cast<HDROP>(drop)};
    TDroppedFiles dropped;
    for (const std::wstring& name : DroppedFileNames(files.get()))
        if (auto path = AnsiFileName(name))
            dropped.Paths.push_back(std::move(*path));
        else
            dropped.LeftOut.push_back(FromWide(name));
    return dropped;
}
