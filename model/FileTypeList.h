// TFileTypeList: owns the file types and the bugs of their scan, and keeps their icons in an image list.
#pragma once

#include "model/FileTypes.h"

class TFileTypeList : NonCopyable {
    // First, so that they are still there when the collection says goodbye.
    TFileTypeLink FLink;
    TFileTypeLink FIconLink; // gives the types that come between scans their images

public:
    TFileTypeList();

    // The collection's notices, as TFileTypeLink describes them.
    TEvent<const TFileType*>& OnDestroy = FLink.OnDestroy;
    TEvent<const TFileType*>& OnChange = FLink.OnChange;
    TEvent<const TFileType&>& OnMove = FLink.OnMove;
    TEvent<const TFileType&>& OnRefreshItem = FLink.OnRefreshItem;
    TNotifyEvent& OnRefresh = FLink.OnRefresh;
    TEvent<const TFileType&>& OnLoadIcon = FLink.OnLoadIcon;

    TFileTypes& FileTypes() { return FFileTypes; }
    const TFileTypes& FileTypes() const { return FFileTypes; }
    TBugList& Bugs() { return FBugs; }
    const TBugList& Bugs() const { return FBugs; }

    // Both setters refresh; the first only when the value changes.
    bool Active() const { return FActive; }
    void SetActive(bool value);
    TImageList* Images() const { return FImages; }
    void SetImages(TImageList* images);

    // Scans the registry and loads the icons; when not active, drops the types but keeps the bugs.
    // A key that could not be read raises at the end, once.
    void Refresh();

private:
    TBugList FBugs;
    TFileTypes FFileTypes;
    TImageList* FImages = nullptr;
    bool FActive = false;
};
