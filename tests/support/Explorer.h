// Plays Explorer for the built shell extension, which Wine's own shell never asks for a menu.
//
//     const TSettingsFile settings{...};
//     const TRegisteredExtension extension;
//     const TRightClick click{"txtfile", Files({folder / "a.txt"})};
//     CHECK(click.Outline() == "Tools(Edit, -, View), Print");
//     click.Choose(click["Edit"]);
//
// Whatever goes wrong outside the extension raises.
#pragma once

#include "tests/support/Sandbox.h"

#include <shlobj.h>

struct TInterfaceReleaser {
    void operator()(IUnknown* object) const { object->Release(); }
};

template <class Interface>
using TInterface = std::unique_ptr<Interface, TInterfaceReleaser>;

// COM on this thread. The last one to end unloads the extension.
class TApartment : NonCopyable {
public:
    TApartment() { CoInitialize(nullptr); }
    ~TApartment() { CoUninitialize(); }
};

std::string BuiltExtension();

// Loads the library and calls DllRegisterServer or DllUnregisterServer.
HRESULT RegisterExtension(const std::string& library = BuiltExtension());
HRESULT UnregisterExtension(const std::string& library = BuiltExtension());

// Registered for the file types that the settings file names at this moment.
class TRegisteredExtension : NonCopyable {
public:
    explicit TRegisteredExtension(std::string library = BuiltExtension());
    ~TRegisteredExtension() { UnregisterExtension(FLibrary); }

private:
    TApartment FApartment;
    std::string FLibrary;
};

// What the user clicks on.
struct TClickTarget {
    TApartment Apartment;
    TOwnedHandle<LPITEMIDLIST, CoTaskMemFree> Folder;
    TInterface<IDataObject> Data;
};

// Existing files or folders of one folder, in the shell's own data object.
TClickTarget Files(const TStrings& paths);
TClickTarget BackgroundOf(const std::wstring& folder);
TClickTarget BackgroundOf(const std::string& folder);

// A handler object of the registered extension, and one stage after the other of a click.
class THandler : NonCopyable {
public:
    THandler();

    IContextMenu3* operator->() const { return FMenu.get(); }
    HRESULT Initialize(const std::string& classKey, const TClickTarget& target = {}) const;

private:
    TApartment FApartment;
    TInterface<IContextMenu3> FMenu;
};

struct TMenuEntry {
    std::string Caption; // Windows keeps none for an owner-drawn entry
    UINT Id;
    bool Separator;
    bool OwnerDrawn;
    HBITMAP Icon;
    std::vector<TMenuEntry> Entries; // of a submenu
};

std::vector<TMenuEntry> MenuEntries(HMENU menu);

// "Tools(Edit, -, ?), Print": submenus in brackets, "-" for a separator, "?" when owner-drawn.
std::string MenuOutline(HMENU menu);

struct TPicture {
    SIZE Size;
    std::vector<COLORREF> Pixels; // row by row, from the top

    static TPicture Of(HBITMAP bitmap);
    COLORREF At(int x, int y) const { return Pixels.at(y * Size.cx + x); }
};

// An open context menu, with what the extension adds for one class key: nothing, unless it is
// registered there.
class TRightClick : NonCopyable {
public:
    static constexpr UINT FirstId = 100;

    explicit TRightClick(const std::string& classKey, const TClickTarget& target = {});

    const THandler& Handler() const { return FHandler.value(); }
    HMENU Menu() const { return FMenu.get(); }
    std::vector<TMenuEntry> Entries() const { return MenuEntries(Menu()); }
    std::string Outline() const { return MenuOutline(Menu()); }

    // The first entry of that caption, at any depth.
    TMenuEntry operator[](const std::string& caption) const;

    std::string HelpText(const TMenuEntry& entry) const;
    HRESULT Choose(const TMenuEntry& entry, int show = SW_SHOWNORMAL) const;

    SIZE Measure(const TMenuEntry& entry) const;
    // At its measured size; `state` is for instance ODS_SELECTED.
    TPicture Draw(const TMenuEntry& entry, UINT state = 0) const;

private:
    std::optional<THandler> FHandler;
    TMenuHandle FMenu{CreatePopupMenu()};
};
