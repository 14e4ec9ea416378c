// TContextMenuFactory: creates the handler objects, and tells the registry about them.
#pragma once

#include <windows.h>

#include <objbase.h>

namespace shellext {

// There is one, and it lives as long as the library; so its references are not counted.
class TContextMenuFactory final : public IClassFactory {
public:
    STDMETHODIMP QueryInterface(REFIID id, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }

    STDMETHODIMP CreateInstance(IUnknown* controller, REFIID id, void** object) override;
    STDMETHODIMP LockServer(BOOL lock) override;

    // Writes or removes the class id, and the handler keys of the file types that the settings
    // file names at this moment. Raises on a failure.
    static void UpdateRegistry(bool registering);
};

} // namespace shellext
