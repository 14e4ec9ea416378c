/*
 * Fills the file types and their icon images from one registry scan, then lets a link of its own
 * add images for types that come between scans.
 */
#include "model/FileTypeList.h"

#include "ui/Cursors.h"
#include "ui/ImageList.h"

TFileTypeList::TFileTypeList() {
    FLink.SetFileTypes(&FFileTypes);
    FIconLink.OnChange = [this](const TFileType*) {
        if (FImages && FImages->Count() < FFileTypes.Count())
            FFileTypes.LoadNewIcons(*FImages, FBugs);
    };
    FIconLink.SetFileTypes(&FFileTypes);
}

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
    const bool complete = FFileTypes.LoadFromRegistry(FBugs);
    if (FImages)
        FFileTypes.LoadIcons(*FImages, FBugs);
    // Raised only now, so that the types that could be read already have their images.
    if (!complete)
        RaiseRegistryError();
}
