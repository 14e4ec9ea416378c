// The library's exports.
#include "model/CLSID.h"
#include "shellext/ComServer.h"
#include "shellext/Factory.h"

#include <olectl.h>

using namespace shellext;

namespace {

TContextMenuFactory Factory;

HRESULT UpdateRegistry(bool registering) {
    return ComCall([&] {
        TContextMenuFactory::UpdateRegistry(registering);
        return S_OK;
    });
}

} // namespace

STDAPI DllGetClassObject(REFCLSID classId, REFIID interfaceId, void** object) {
    if (!object)
        return E_POINTER;
    *object = nullptr;
    return classId == CLSID_QuillonMenu ? Factory.QueryInterface(interfaceId, object)
                                        : CLASS_E_CLASSNOTAVAILABLE;
}

STDAPI DllCanUnloadNow() {
    return ServerLocks == 0 ? S_OK : S_FALSE;
}

STDAPI DllRegisterServer() {
    return UpdateRegistry(true);
}

STDAPI DllUnregisterServer() {
    return UpdateRegistry(false);
}
