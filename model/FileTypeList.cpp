#include "model/FileTypeList.h"

#include "ui/Cursors.h"

void TFileTypeList::SetActive(bool value) {
    if (std::exchange(FActive, value) != value)
        Refresh();
}

void TFileTypeList::SetImages(TImageList* images) {
    FImages = images;
    Refresh();
}

void TFileTypeList::Refresh() {
    const ScopedHourglass hourglass;
    if (!FActive) {
        FFileTypes.Clear();
        return;
    }
    FFileTypes.LoadFromRegistry(FBugs);
    if (FImages)
        FFileTypes.LoadIcons(*FImages, FBugs);
}
