// TFileTypeList: owns the file types and the bugs of their scan, and keeps their icons in an image list.
#pragma once

#include "model/FileTypes.h"

class TFileTypeList : NonCopyable {
    TFileTypeLink FLink; // first, so that it is still there when the collection says goodbye

public:
    TFileTypeList() { FLink.SetFileTypes(&FFileTypes); }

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
    void Refresh();

private:
    TBugList FBugs;
    TFileTypes FFileTypes;
    TImageList* FImages = nullptr;
    bool FActive = false;
};
