#include "shellext/Factory.h"

#include "base/Files.h"
#include "base/Registry.h"
#include "model/CLSID.h"
#include "model/ComDecl.h"
#include "shellext/ClassKeys.h"
#include "shellext/ContextM.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace shellext {

namespace {

constexpr char Description[] = "Quillon Shell Extension";
constexpr char ApprovedKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Shell Extensions\\Approved";
constexpr char HandlersKey[] = "shellex\\ContextMenuHandlers";
constexpr char HandlerName[] = "Quillon";

std::string ServerFileName() {
    const std::string path = ModuleFileName(reinterpret_cast<HMODULE>(&__ImageBase));
    char shortPath[MAX_PATH];
    const DWORD length =
        path.find(' ') == path.npos ? 0 : GetShortPathNameA(path.c_str(), shortPath, MAX_PATH);
    return length > 0 && length < MAX_PATH ? shortPath : path;
}

void WriteClassValue(const std::string& path, const std::string& name, const std::string& value) {
    const TRegistry key = TRegistry{HKEY_CLASSES_ROOT}.CreateKey(path);
    if (!key)
        throw ERegistryException{"Error creating system registry entry"};
    key.WriteString(name, value);
}

void RegisterClassId() {
    WriteClassValue(ClassIdKey(), "", Description);
    WriteClassValue(ServerKey(), "", ServerFileName());
    WriteClassValue(ServerKey(), "ThreadingModel", "Apartment");
}

// False when rights are lacking. A class id key stays where somebody else has put a subkey in it.
bool UnregisterClassId() {
    const TRegistry classes{HKEY_CLASSES_ROOT, KEY_READ};
    return classes.DeleteKey(ServerKey()) &&
           (classes.OpenKey(ClassIdKey()).HasSubKeys() || classes.DeleteKey(ClassIdKey()));
}

// Only administrators may change the list, and only a policy makes Explorer look at it.
void UpdateApprovedList(bool registering) {
    const TRegistry approved = TRegistry{HKEY_LOCAL_MACHINE}.CreateKey(ApprovedKey);
    if (!approved)
        return;
    if (registering)
        approved.WriteString(QuillonMenuClassId, Description);
    else
        approved.DeleteValue(QuillonMenuClassId);
}

bool RegisterMenuHandlers(const TStringList& classKeys) {
    const TRegistry classes{HKEY_CLASSES_ROOT};
    for (const std::string& name : classKeys) {
        const TRegistry handler = classes.CreateKey(name).CreateKey(HandlersKey).CreateKey(HandlerName);
        if (!handler)
            return false;
        handler.WriteString("", QuillonMenuClassId);
    }
    return true;
}

void UnregisterMenuHandlers(const TStringList& classKeys) {
    for (const std::string& name : classKeys) {
        const TRegistry classKey = TRegistry{HKEY_CLASSES_ROOT}.OpenKey(name);
        if (classKey.OpenKey(HandlersKey).DeleteKey(HandlerName))
            classKey.DeleteKeyIfEmpty(HandlersKey);
    }
}

// Removes what it can, and answers whether the class id is among that.
bool Unregister(const TStringList& classKeys) {
    const bool removed = UnregisterClassId();
    UpdateApprovedList(false);
    UnregisterMenuHandlers(classKeys);
    return removed;
}

void Register(const TStringList& classKeys) {
    RegisterClassId();
    UpdateApprovedList(true);
    if (!RegisterMenuHandlers(classKeys)) {
        Unregister(classKeys);
        throw Exception{"Error registering Quillon Shell Extesion"};
    }
}

} // namespace

void TContextMenuFactory::UpdateRegistry(bool registering) {
    // Taken for empty, a file that cannot be read would leave the handler keys out, or behind.
    TIniFile ini{SettingsFileName, LoadIniContent(SettingsFileName)};
    const TStringList classKeys = ReadClassKeys(ini);
    if (registering)
        Register(classKeys);
    else if (!Unregister(classKeys))
        throw ERegistryException{"Error deleting system registry entry"};
}

STDMETHODIMP TContextMenuFactory::QueryInterface(REFIID id, void** object) {
    if (!object)
        return E_POINTER;
    *object = id == IID_IUnknown || id == IID_IClassFactory ? this : nullptr;
    return *object ? S_OK : E_NOINTERFACE;
}

STDMETHODIMP TContextMenuFactory::CreateInstance(IUnknown* controller, REFIID id, void** object) {
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (controller && id != IID_IUnknown)
        return CLASS_E_NOAGGREGATION;

    return ComCall([&] {
        IUnknown& created = (new TQuillonMenu{controller})->Inner();
        const HRESULT result = created.QueryInterface(id, object);
        created.Release();
        return result;
    });
}

STDMETHODIMP TContextMenuFactory::LockServer(BOOL lock) {
    ServerLocks += lock ? 1 : -1;
    return S_OK;
}

} // namespace shellext
