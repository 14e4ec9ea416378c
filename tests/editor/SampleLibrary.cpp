// A library with nine icons, whose registration does not quite succeed, and which cannot be unregistered.
#include <windows.h>

STDAPI DllRegisterServer() {
    return S_FALSE;
}
