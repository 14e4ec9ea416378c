/*
 * Plays the part of Explorer for the tests: registers the library, creates handlers through COM,
 * fills a menu and reads back what was put there. A TRightClick looks up the class key's
 * registration, initializes a THandler with the target and queries it into its own menu.
 * Measuring, drawing, help texts and commands then go through that handler, with ids counted from
 * FirstId. Calls that a test expects to succeed throw on failure, whereas registration,
 * Initialize() and Choose() hand back their result to be checked.
 */
#include "tests/support/Explorer.h"

#include "base/Format.h"
#include "model/CLSID.h"

namespace {

using TItemIdList = decltype(TClickTarget::Folder);

// Success codes other than S_OK pass, as they must: QueryContextMenu returns the number of ids it
// used.
void Check(HRESULT result, const std::string& what) {
    if (FAILED(result))
        throw Exception{Format("%s failed with %x", what, result)};
}

// `get` takes an interface id and the place for the pointer, as COM's functions do.
template <class Interface>
TInterface<Interface> Obtain(const char* what, auto get) {
    void* object = nullptr;
    Check(get(__uuidof(Interface), &object), what);
    // The reference that `get` hands out passes to the result, which releases it.
    return TInterface<Interface>{static_cast<Interface*>(object)};
}

// The library is loaded just for the call and let go on return. Failing to load throws, so that it
// cannot be taken for a result of the export.
HRESULT CallExport(const std::string& library, const char* name) {
    const TLibrary module{LoadLibraryA(library.c_str())};
    if (!module)
        throw Exception{"Cannot load " + library};
    return FindExport<HRESULT WINAPI()>(module.get(), name)();
}

TInterface<IShellFolder> Desktop() {
    IShellFolder* desktop = nullptr;
    Check(SHGetDesktopFolder(&desktop), "SHGetDesktopFolder");
    return TInterface<IShellFolder>{desktop};
}

// `name` is a copy because ParseDisplayName wants a buffer it may write to. The desktop takes a
// full path, any other folder a name within it.
TItemIdList Parse(IShellFolder& folder, std::wstring name) {
    LPITEMIDLIST item = nullptr;
    Check(folder.ParseDisplayName(nullptr, nullptr, name.data(), nullptr, &item, nullptr),
          "Finding " + FromWide(name));
    return TItemIdList{item};
}

// All the paths must lie in the folder of the first, since the others are looked up there by name
// alone. An empty list throws at at(0).
TInterface<IDataObject> DataObjectOf(const TStrings& paths) {
    const TItemIdList place = Parse(*Desktop(), ToWide(ExtractFileDir(paths.at(0))));
    const auto folder = Obtain<IShellFolder>("BindToObject", [&](REFIID id, void** object) {
        return Desktop()->BindToObject(place.get(), nullptr, id, object);
    });

    // `items` has bare pointers to the lists that `owned` keeps alive until the data object is
    // made. When `owned` grows, its elements move but the lists stay where they are.
    std::vector<TItemIdList> owned;
    std::vector<LPCITEMIDLIST> items;
    for (const std::string& path : paths)
        items.push_back(owned.emplace_back(Parse(*folder, ToWide(ExtractFileName(path)))).get());
    return Obtain<IDataObject>("GetUIObjectOf", [&](REFIID id, void** object) {
        return folder->GetUIObjectOf(nullptr, items.size(), items.data(), id, nullptr, object);
    });
}

// A submenu's entries follow it in brackets, as in "S(a, -), ?".
std::string OutlineOf(const std::vector<TMenuEntry>& entries) {
    std::string text;
    for (const TMenuEntry& entry : entries) {
        text += &entry == entries.data() ? "" : ", ";
        // The order decides: a separator is "-" even if it is owner-drawn, and an owner-drawn
        // entry shows no caption.
        text += entry.Separator ? "-" : entry.OwnerDrawn ? "?" : entry.Caption;
        if (!entry.Entries.empty())
            text += Format("(%s)", OutlineOf(entry.Entries));
    }
    return text;
}

// Searches each submenu before the next entry, so the first of equal captions in reading order
// wins. The result points into `entries` and lives no longer than they do.
const TMenuEntry* Find(const std::vector<TMenuEntry>& entries, const std::string& caption) {
    for (const TMenuEntry& entry : entries)
        if (const TMenuEntry* found = entry.Caption == caption ? &entry : Find(entry.Entries, caption))
            return found;
    return nullptr;
}

} // namespace

std::string BuiltExtension() {
    return BuiltFile("dist\\QLShlExt.dll");
}

HRESULT RegisterExtension(const std::string& library) {
    return CallExport(library, "DllRegisterServer");
}

HRESULT UnregisterExtension(const std::string& library) {
    return CallExport(library, "DllUnregisterServer");
}

TRegisteredExtension::TRegisteredExtension(std::string library) : FLibrary{std::move(library)} {
    // If this throws, the object was never complete and its destructor does not run.
    Check(RegisterExtension(FLibrary), "DllRegisterServer");
}

TClickTarget Files(const TStrings& paths) {
    // Folder stays empty: selected files arrive as a data object, a background as a folder.
    return {.Data = DataObjectOf(paths)};
}

TClickTarget BackgroundOf(const std::wstring& folder) {
    return {.Folder = Parse(*Desktop(), folder)};
}

TClickTarget BackgroundOf(const std::string& folder) {
    return BackgroundOf(ToWide(folder));
}

THandler::THandler()
    : FMenu{Obtain<IContextMenu3>("CoCreateInstance", [](REFIID id, void** object) {
          // COM finds the library through the registry, so the extension has to be registered
          // first, and COM initialized on this thread.
          return CoCreateInstance(CLSID_QuillonMenu, nullptr, CLSCTX_INPROC_SERVER, id, object);
      })} {}

HRESULT THandler::Initialize(const std::string& classKey, const TClickTarget& target) const {
    const auto extension = Obtain<IShellExtInit>(
        "QueryInterface", [&](REFIID id, void** object) { return FMenu->QueryInterface(id, object); });
    // Open only until this call returns, so the handler cannot rely on the handle afterwards.
    const TRegistry key = TRegistry{HKEY_CLASSES_ROOT, MAXIMUM_ALLOWED}.OpenKey(classKey);
    return extension->Initialize(target.Folder.get(), target.Data.get(), key.Handle());
}

std::vector<TMenuEntry> MenuEntries(HMENU menu) {
    std::vector<TMenuEntry> entries;
    // For an entry without a submenu the handle is null and the count -1, so the loop does not
    // start and the recursion ends.
    for (int position = 0, count = GetMenuItemCount(menu); position < count; ++position) {
        // Stays empty for an entry that has no text.
        char caption[2048] = "";
        MENUITEMINFOA info{.cbSize = sizeof info,
                           .fMask = MIIM_ID | MIIM_TYPE | MIIM_SUBMENU | MIIM_CHECKMARKS,
                           .dwTypeData = caption,
                           .cch = sizeof caption};
        // TRUE asks by position, which reaches every entry even where ids repeat.
        GetMenuItemInfoA(menu, position, TRUE, &info);
        entries.push_back({caption, info.wID, (info.fType & MFT_SEPARATOR) != 0,
                           (info.fType & MFT_OWNERDRAW) != 0, info.hbmpUnchecked,
                           MenuEntries(info.hSubMenu)});
    }
    return entries;
}

std::string MenuOutline(HMENU menu) {
    return OutlineOf(MenuEntries(menu));
}

TPicture TPicture::Of(HBITMAP bitmap) {
    // For a null bitmap the shape stays zero, and reading it below then throws.
    BITMAP shape{};
    GetObjectA(bitmap, sizeof shape, &shape);
    TPicture picture{{shape.bmWidth, shape.bmHeight}, std::vector<COLORREF>(shape.bmWidth * shape.bmHeight)};
    // The negative height asks for the top row first, and at 32 bits a pixel fills exactly one
    // COLORREF, with no padding between rows.
    BITMAPINFO format{{sizeof format.bmiHeader, shape.bmWidth, -shape.bmHeight, 1, 32}};
    if (!GetDIBits(TWindowDC{}, bitmap, 0, shape.bmHeight, picture.Pixels.data(), &format, DIB_RGB_COLORS))
        throw Exception{"Cannot read the bitmap"};
    for (COLORREF& pixel : picture.Pixels) // a bitmap has blue in the lowest byte
        pixel = RGB(GetBValue(pixel), GetGValue(pixel), GetRValue(pixel));
    return picture;
}

TRightClick::TRightClick(const std::string& classKey, const TClickTarget& target) {
    // Explorer would not load the extension for such a class either: there is no handler, and the
    // menu stays empty.
    if (ClassKeyValue(classKey + "\\shellex\\ContextMenuHandlers\\Quillon") != QuillonMenuClassId)
        return;
    Check(FHandler.emplace().Initialize(classKey, target), "Initialize");
    // The menu keeps the ids, from FirstId up, while the handler is later asked by offset: FirstId
    // + 2 is its command 2.
    Check(Handler()->QueryContextMenu(Menu(), 0, FirstId, 0x7FFF, CMF_NORMAL), "QueryContextMenu");
}

TMenuEntry TRightClick::operator[](const std::string& caption) const {
    const std::vector<TMenuEntry> entries = Entries();
    // Copied on return, as the list it points into ends with this call.
    if (const TMenuEntry* entry = Find(entries, caption))
        return *entry;
    throw Exception{Format("No entry \"%s\" in %s", caption, Outline())};
}

std::string TRightClick::HelpText(const TMenuEntry& entry) const {
    char text[2048];
    Check(Handler()->GetCommandString(entry.Id - FirstId, GCS_HELPTEXTA, nullptr, text, sizeof text),
          "GetCommandString");
    return text;
}

HRESULT TRightClick::Choose(const TMenuEntry& entry, int show) const {
    // A verb whose high word is zero is taken as an offset instead of a string.
    CMINVOKECOMMANDINFO info{
        .cbSize = sizeof info, .lpVerb = MAKEINTRESOURCEA(entry.Id - FirstId), .nShow = show};
    return Handler()->InvokeCommand(&info);
}

SIZE TRightClick::Measure(const TMenuEntry& entry) const {
    // The size starts at zero and remains so if the handler does not know the id.
    MEASUREITEMSTRUCT item{.CtlType = ODT_MENU, .itemID = entry.Id};
    Check(Handler()->HandleMenuMsg2(WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&item), nullptr),
          "Measuring");
    return {static_cast<LONG>(item.itemWidth), static_cast<LONG>(item.itemHeight)};
}

TPicture TRightClick::Draw(const TMenuEntry& entry, UINT state) const {
    const auto [width, height] = Measure(entry);
    // Made to match the screen, as one made to match a new memory DC would be monochrome.
    const TBitmap bitmap{CreateCompatibleBitmap(TWindowDC{}, width, height)};
    {
        // The block ends the DC before the pixels are read, because GetDIBits needs a bitmap that
        // is not selected anywhere.
        const TBitmapDC dc{bitmap.get()};
        // For a menu, hwndItem carries the menu's handle, hence the cast.
        DRAWITEMSTRUCT item{.CtlType = ODT_MENU,
                            .itemID = entry.Id,
                            .itemAction = ODA_DRAWENTIRE,
                            .itemState = state,
                            .hwndItem = reinterpret_cast<HWND>(Menu()),
                            .hDC = dc,
                            .rcItem = {0, 0, width, height}};
        Check(Handler()->HandleMenuMsg2(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item), nullptr), "Drawing");
    }
    return TPicture::Of(bitmap.get());
}
