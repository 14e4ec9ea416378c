// The file types of HKEY_CLASSES_ROOT, and the links through which others observe them.
#pragma once

#include "base/Collection.h"
#include "base/Event.h"
#include "model/AdvStringList.h"
#include "model/PredefinedTypes.h"
#include "model/RegistryBugs.h"

#include <functional>
#include <unordered_map>

class TFileTypeLink;
class TFileTypes;
class TImageList;

// Keys such as CLSID and Interface hold the entries of every program. Nothing of one file type
// belongs below them, whatever the spelling of their name.
bool IsSharedClassKey(std::string_view key);

// Its Index is also the index of its icon. Every scan replaces all types; only a link outlasts that.
class TFileType : public TCollectionItem<TFileType> {
public:
    explicit TFileType(std::string key) : Key{std::move(key)}, Description{Key} {}

    const std::string Key;
    std::string Description;
    std::string IconLocation; // "file,index", a file alone, or "%1" for each file's own icon
    std::string CurVer;
    TStrings Extensions; // with their dots, in the order in which they were found
    bool Predefined = false;
    TPredefinedType PredefinedType = ptypAllFiles;

    // The extensions, sorted.
    TAdvStringList GetExtensionsList() const;

    bool BelongsTo(const TFileTypes* types) const;
};

// The predefined types come first, the others follow by description.
class TFileTypes : public TSortedCollection<TFileType> {
public:
    TFileTypes() { SetSorted(true); }
    ~TFileTypes() override;

    // Without regard to case; null when there is none.
    TFileType* FindByKey(const std::string& key) const;
    int Compare(int index1, int index2) const override;

    TFileType& Add(std::string key);
    void SetIndex(TFileType& type, int index);
    void Delete(const TFileType& type);
    // Links to these types are not told; they keep their key and wait for the end of the next scan.
    void DeleteIf(const std::function<bool(const TFileType&)>& doomed);
    void Clear();

    // Replaces the types and `bugs`, and answers whether every key could be read: one that cannot is
    // left out, and never called broken. After an exception the types read so far stay.
    [[nodiscard]] bool LoadFromRegistry(TBugList& bugs);
    // The type of a class key that the registry has but the scan did not list: one that may not be read,
    // or that no extension names. So what refers to it stays with it. It comes at the end, until the
    // next scan sorts it in. Null when there is no such key.
    TFileType* FindOrKeep(const std::string& key);
    // Brackets a load: the types that FindOrKeep adds within it reach the links in one change notice
    // at its end, and none when it adds none.  const auto keeping = types.KeepingTypes();
    [[nodiscard]] auto KeepingTypes() {
        ++FKeeping;
        return Finally{[this] { EndKeeping(); }};
    }

    // Replaces the images by one for each type, and adds the icon files that are missing to `bugs`.
    void LoadIcons(TImageList& images, TBugList& bugs);
    // Adds one for each type that has come since.
    void LoadNewIcons(TImageList& images, TBugList& bugs);

private:
    friend TFileTypeLink;
    using TNotice = std::function<void(TFileTypeLink&)>;

    void Update(TFileType* item) override;
    void Notify(const TNotice& notice);
    void Deliver(const TNotice& notice);
    void AddLink(TFileTypeLink& link);
    void RemoveLink(TFileTypeLink& link);
    void KeepFollowedTypes();
    void EndKeeping();
    void LoadIcons(TImageList& images, TBugList& bugs, int first);

    std::unordered_map<std::string, TFileType*> FByKey; // in lower case
    std::vector<TFileTypeLink*> FLinks;                 // null for one that left during a delivery
    int FDeliveries = 0;
    bool FLoading = false;
    int FKeeping = 0; // KeepingTypes brackets open
    bool FChangedWhileKeeping = false;
};

// Observes a collection, and follows one of its types by its key from scan to scan.
class TFileTypeLink : NonCopyable {
public:
    ~TFileTypeLink() { SetFileTypes(nullptr); }

    // A type is about to go. Null: the collection is, or the type followed did not survive a scan.
    TEvent<const TFileType*> OnDestroy;
    // Null: the collection as a whole. It also fires when the link is attached.
    TEvent<const TFileType*> OnChange;
    TEvent<const TFileType&> OnMove;
    TEvent<const TFileType&> OnRefreshItem; // a scan has read one class key
    TNotifyEvent OnRefresh;                 // the scan has ended
    TEvent<const TFileType&> OnLoadIcon;

    TFileTypes* FileTypes() const { return FFileTypes; }
    void SetFileTypes(TFileTypes* value);

    // From the clearing of the collection to the end of the next scan there is a key, but no type.
    const TFileType* FileType() const { return FFileType; }
    const std::string& Key() const { return FKey; }
    void SetFileType(const TFileType* value);

private:
    friend TFileTypes;

    void DoDestroy(const TFileType* item);
    void DoRefresh();

    TFileTypes* FFileTypes = nullptr;
    const TFileType* FFileType = nullptr;
    std::string FKey;
};
