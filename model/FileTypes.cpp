/*
 * Keeps the file types findable by key, whatever its case, and tells the attached links what
 * happens to them. Notify stays silent during an update, whereas Deliver reaches the links even
 * then, so that none is left with a pointer to a deleted type. A link keeps the key of its type
 * beside the pointer, and by that key DoRefresh finds the type again after a rescan.
 */
#include "model/FileTypes.h"

bool IsSharedClassKey(std::string_view key) {
    static constexpr std::string_view shared[] = {
        "AppID",     "Applications", "CLSID",     "Component Categories",   "Installer",
        "Interface", "MIME",         "PROTOCOLS", "SystemFileAssociations", "TypeLib"};
    return std::ranges::any_of(shared, [&](std::string_view name) { return SameText(name, key); });
}

// TFileType

TAdvStringList TFileType::GetExtensionsList() const {
    TAdvStringList list{Extensions};
    list.Sort();
    return list;
}

bool TFileType::BelongsTo(const TFileTypes* types) const {
    return types && Collection() == types;
}

// TFileTypes

TFileTypes::~TFileTypes() {
    Deliver([](TFileTypeLink& link) {
        try {
            link.DoDestroy(nullptr);
        } catch (...) {
            // The other links must be detached all the same.
        }
    });
}

TFileType* TFileTypes::FindByKey(const std::string& key) const {
    const auto found = FByKey.find(AnsiLowerCase(key));
    return found == FByKey.end() ? nullptr : found->second;
}

int TFileTypes::Compare(int index1, int index2) const {
    const TFileType& a = (*this)[index1];
    const TFileType& b = (*this)[index2];
    if (a.Predefined != b.Predefined)
        return a.Predefined ? -1 : 1;
    return a.Predefined ? a.PredefinedType - b.PredefinedType : AnsiCompareStr(a.Description, b.Description);
}

TFileType& TFileTypes::Add(std::string key) {
    TFileType& type = Append(std::make_unique<TFileType>(std::move(key)));
    // An entry that exists is left alone by emplace, so of two types with the same key the first
    // is found.
    FByKey.emplace(AnsiLowerCase(type.Key), &type);
    Changed();
    return type;
}

void TFileTypes::SetIndex(TFileType& type, int index) {
    Move(type, index);
    Notify([&](TFileTypeLink& link) { link.OnMove(type); });
}

void TFileTypes::Delete(const TFileType& type) {
    // Comes first, while handlers can still read the type. DoDestroy also clears the link's key,
    // which DeleteIf leaves in place for DoRefresh.
    Notify([&](TFileTypeLink& link) { link.DoDestroy(&type); });
    DeleteIf([doomed = &type](const TFileType& other) { return &other == doomed; });
}

void TFileTypes::DeleteIf(const std::function<bool(const TFileType&)>& doomed) {
    Deliver([&](TFileTypeLink& link) {
        if (link.FFileType && doomed(*link.FFileType))
            link.FFileType = nullptr;
    });
    // The predicate reads the type through the entry, so the entries must go before EraseIf
    // destroys the types.
    std::erase_if(FByKey, [&](const auto& entry) { return doomed(*entry.second); });
    EraseIf(doomed);
    Changed();
}

void TFileTypes::Clear() {
    if (!Empty())
        DeleteIf([](const TFileType&) { return true; });
}

void TFileTypes::Update(TFileType* item) {
    if (FKeeping > 0)
        FChangedWhileKeeping = true; // told once, at the end of the bracket
    else if (!FLoading)
        Notify([&](TFileTypeLink& link) { link.OnChange(item); });
}

void TFileTypes::Notify(const TNotice& notice) {
    if (!Updating())
        Deliver(notice);
}

// A handler may attach or detach any link; those that come meanwhile miss this notice.
void TFileTypes::Deliver(const TNotice& notice) {
    const ScopedCount delivering{FDeliveries};
    // An index outlives the reallocation that a handler may cause by attaching a link; an iterator
    // would not.
    for (size_t index = 0, count = FLinks.size(); index < count; ++index)
        if (FLinks[index])
            notice(*FLinks[index]);
}

void TFileTypes::AddLink(TFileTypeLink& link) {
    FLinks.push_back(&link);
    link.OnChange(nullptr);
}

void TFileTypes::RemoveLink(TFileTypeLink& link) {
    *std::ranges::find(FLinks, &link) = nullptr;
    // Erasing during a delivery would shift later links under its index, so emptied slots wait for
    // a removal outside any delivery.
    if (FDeliveries == 0)
        std::erase(FLinks, nullptr);
}

// TFileTypeLink

void TFileTypeLink::SetFileTypes(TFileTypes* value) {
    if (value == FFileTypes)
        return;
    if (FFileTypes)
        FFileTypes->RemoveLink(*this);
    // AddLink raises OnChange at once, so the link must already have its new collection and no old
    // type by then.
    FFileTypes = value;
    SetFileType(nullptr);
    if (value)
        value->AddLink(*this);
}

void TFileTypeLink::SetFileType(const TFileType* value) {
    if (value && !value->BelongsTo(FFileTypes))
        throw Exception{LoadStr(IDS_FOREIGN_FILE_TYPE)};
    FFileType = value;
    FKey = value ? value->Key : "";
}

void TFileTypeLink::DoDestroy(const TFileType* item) {
    if (!item)
        SetFileTypes(nullptr);
    else if (item == FFileType)
        SetFileType(nullptr);
    OnDestroy(item);
}

void TFileTypeLink::DoRefresh() {
    // Read first, since SetFileType(nullptr) clears FKey when the scan did not bring the type
    // back.
    const bool follows = !FKey.empty();
    if (follows)
        SetFileType(FFileTypes->FindByKey(FKey));
    if (follows && !FFileType)
        OnDestroy(nullptr);
    else
        OnRefresh();
}
