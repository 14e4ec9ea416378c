// What an in-process COM server needs: the border that exceptions stop at, the count that keeps
// the library loaded, and IUnknown.
#pragma once

#include "base/Scope.h"

#include <windows.h>

#include <objbase.h>

#include <atomic>
#include <new>

namespace shellext {

// The live objects and the locks on the factory.
inline std::atomic<LONG> ServerLocks;

// Runs the body of a COM method or an export.
template <class Body>
HRESULT ComCall(Body body) noexcept {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}

// Base of an object that may be aggregated. It starts with one reference, on Inner().
template <class... Interfaces>
class TComObject : public Interfaces..., NonCopyable {
public:
    // The object's own IUnknown. That of its interfaces is the controlling object's, if it has one.
    IUnknown& Inner() { return FInner; }

    STDMETHODIMP QueryInterface(REFIID id, void** object) final {
        return FController.QueryInterface(id, object);
    }
    STDMETHODIMP_(ULONG) AddRef() final { return FController.AddRef(); }
    STDMETHODIMP_(ULONG) Release() final { return FController.Release(); }

protected:
    explicit TComObject(IUnknown* controller) : FController{controller ? *controller : FInner} {
        ++ServerLocks;
    }
    virtual ~TComObject() { --ServerLocks; }

    // Without a new reference; null for an interface that the object lacks.
    virtual IUnknown* FindInterface(REFIID id) = 0;

private:
    class TInner final : public IUnknown {
    public:
        explicit TInner(TComObject& object) : FObject{object} {}

        STDMETHODIMP QueryInterface(REFIID id, void** object) override {
            if (!object)
                return E_POINTER;
            IUnknown* const found = id == IID_IUnknown ? this : FObject.FindInterface(id);
            *object = found;
            if (!found)
                return E_NOINTERFACE;
            found->AddRef();
            return S_OK;
        }

        STDMETHODIMP_(ULONG) AddRef() override { return ++FReferences; }

        STDMETHODIMP_(ULONG) Release() override {
            const ULONG left = --FReferences;
            if (left == 0)
                delete &FObject;
            return left;
        }

    private:
        TComObject& FObject;
        std::atomic<ULONG> FReferences = 1;
    };

    TInner FInner{*this};
    IUnknown& FController;
};

} // namespace shellext
