// Owning Win32 handles, and the GDI selections that must be undone.
#pragma once

#include "base/Scope.h"

#include <windows.h>

#include <memory>
#include <type_traits>

template <auto Close>
struct THandleCloser {
    template <class Handle>
    void operator()(Handle handle) const {
        Close(handle);
    }
};

template <class Handle, auto Close>
using TOwnedHandle = std::unique_ptr<std::remove_pointer_t<Handle>, THandleCloser<Close>>;

using TKernelHandle = TOwnedHandle<HANDLE, CloseHandle>;
using TLibrary = TOwnedHandle<HMODULE, FreeLibrary>;
using TMenuHandle = TOwnedHandle<HMENU, DestroyMenu>;
using TIcon = TOwnedHandle<HICON, DestroyIcon>;
using TBitmap = TOwnedHandle<HBITMAP, DeleteObject>;
using TBrush = TOwnedHandle<HBRUSH, DeleteObject>;
using TFontHandle = TOwnedHandle<HFONT, DeleteObject>;

// An export of a loaded module as a typed function pointer, or null.
template <class Function>
Function* FindExport(HMODULE module, const char* name) {
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// Keeps a font, brush or bitmap selected into a device context.
class [[nodiscard]] ScopedSelect : NonCopyable {
public:
    ScopedSelect(HDC dc, HGDIOBJ object) : FDC{dc}, FOld{SelectObject(dc, object)} {}
    ~ScopedSelect() { SelectObject(FDC, FOld); }

private:
    HDC FDC;
    HGDIOBJ FOld;
};

// The device context of a window's client area, or of the screen.
class TWindowDC : NonCopyable {
public:
    explicit TWindowDC(HWND window = nullptr) : FWindow{window}, FDC{GetDC(window)} {}
    ~TWindowDC() { ReleaseDC(FWindow, FDC); }
    operator HDC() const { return FDC; }

private:
    HWND FWindow;
    HDC FDC;
};

// A bitmap with the screen's colours.
inline TBitmap ScreenBitmap(SIZE size) {
    return TBitmap{CreateCompatibleBitmap(TWindowDC{}, size.cx, size.cy)};
}

// A memory device context that draws on a bitmap which it does not own.
class TBitmapDC : NonCopyable {
public:
    explicit TBitmapDC(HBITMAP bitmap) : FSelection{FDC.get(), bitmap} {}
    operator HDC() const { return FDC.get(); }

private:
    TOwnedHandle<HDC, DeleteDC> FDC{CreateCompatibleDC(nullptr)};
    ScopedSelect FSelection;
};
