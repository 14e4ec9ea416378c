// The library as a COM server: its registration, its factory and its lifetime.
#include "model/CLSID.h"
#include "tests/shellext/Fixture.h"

namespace {

// Server below is built from this string, so the order of the two matters.
const std::string ClassId = std::string{"CLSID\\"} + QuillonMenuClassId;
const std::string Server = ClassId + "\\InprocServer32";

std::string Handlers(const std::string& classKey) {
    return classKey + "\\shellex\\ContextMenuHandlers";
}

// Gives an empty string when there is no approval, which the tests use to see that it was removed.
std::string Approval() {
    return TRegistry{HKEY_LOCAL_MACHINE}
        .OpenKey("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Shell Extensions\\Approved")
        .ReadString(QuillonMenuClassId);
}

struct TRegistrationFixture {
    TClassKeys Keys;
    // "Q.A" is "Q.a" again to the registry, which ignores case, and the empty type names no key at
    // all.
    TSettingsFile Settings{
        Items({"FileType=Q.a", "FileType=Q.b", "FileType=Q.A", "FileType=", "FileType=Q.c"})};

    TRegistrationFixture() {
        for (const char* name : {"Q.a", "Q.b", "Q.c"})
            Keys.Add(name);
    }
    // Runs before the members are destroyed, so the settings and class keys are still there to
    // unregister from, even after a failed REQUIRE.
    ~TRegistrationFixture() { UnregisterExtension(); }
};

} // namespace

TEST_CASE_FIXTURE(TRegistrationFixture, "unregistration removes what registration wrote, and nobody else's") {
    // A second handler under Q.b and a value directly in the key of Q.c belong to others, and have
    // to survive.
    Keys.Add(Handlers("Q.b") + "\\Other");
    Keys.Add(Handlers("Q.c"), "Other");
    REQUIRE(RegisterExtension() == S_OK);
    CHECK(ClassKeyValue(ClassId) == "Quillon Shell Extension");
    CHECK(ClassKeyValue(Server) == BuiltExtension());
    CHECK(ClassKeyValue(Server, "ThreadingModel") == "Apartment");
    CHECK(Approval() == "Quillon Shell Extension");
    for (const char* name : {"Q.a", "Q.b", "Q.c"})
        CHECK(ClassKeyValue(Handlers(name) + "\\Quillon") == QuillonMenuClassId);
    // An empty type joined to the path would have put this key at the root.
    CHECK(!ClassKeyExists("shellex"));

    CHECK(UnregisterExtension() == S_OK);
    CHECK(!ClassKeyExists(ClassId));
    CHECK(Approval() == "");
    // The key for handlers goes once nothing is left in it, but "shellex" above it stays.
    CHECK(!ClassKeyExists(Handlers("Q.a")));
    CHECK(ClassKeyExists("Q.a\\shellex"));
    CHECK(TRegistry{HKEY_CLASSES_ROOT}.OpenKey(Handlers("Q.b")).KeyNames() == TStrings{"Other"});
    CHECK(ClassKeyValue(Handlers("Q.c")) == "Other");
    CHECK(!ClassKeyExists(Handlers("Q.c") + "\\Quillon"));
    // Having nothing to remove is no failure.
    CHECK(UnregisterExtension() == S_OK);
}

TEST_CASE_FIXTURE(TRegistrationFixture, "a library whose path has a blank is registered by its short name") {
    const TTempFolder folder;
    CreateDirectoryA((folder / "Program Files").c_str(), nullptr);
    const std::string library = folder / "Program Files\\QLShlExt.dll";
    CopyWholeFile(BuiltExtension(), library);
    REQUIRE(RegisterExtension(library) == S_OK);
    CHECK(ClassKeyValue(Server).find(' ') == std::string::npos);
    CHECK(ClassKeyValue(Server).starts_with("C:\\"));
    // The click loads the library through the registered path, so the short name must really lead
    // to it.
    CHECK(TRightClick{"Q.b"}.Entries().size() == 1);
}

TEST_CASE_FIXTURE(TRegistrationFixture, "a handler key that cannot be made undoes the registration") {
    // A key's name can have at most 255 characters, so the second type fails, after the handler
    // for Q.a was dealt with.
    Settings.Write(Items({"FileType=Q.a", "FileType=" + std::string(300, 'x')}));
    CHECK(RegisterExtension() == E_FAIL);
    CHECK(!ClassKeyExists(ClassId));
    CHECK(Approval() == "");
    CHECK(!ClassKeyExists(Handlers("Q.a")));
}

TEST_CASE_FIXTURE(TRegistrationFixture,
                  "unregistration fails when rights are lacking, and still does what it can") {
    for (const std::string& path : {ClassId, Server}) {
        REQUIRE(RegisterExtension() == S_OK);
        // Lasts to the end of the round, so that the next registration can write again.
        const TRestrictedKey readOnly{HKEY_CLASSES_ROOT, path};
        CHECK(UnregisterExtension() == E_FAIL);
        // The protected part remains, yet the approval and the handlers are still removed.
        CHECK(ClassKeyExists(ClassId));
        CHECK(Approval() == "");
        CHECK(!ClassKeyExists(Handlers("Q.a")));
    }
}

TEST_CASE_FIXTURE(TRegistrationFixture,
                  "while the settings cannot be read, the registration stays as it is") {
    REQUIRE(RegisterExtension() == S_OK);
    // Declared after the registration and gone before the fixture's destructor, which needs to
    // read the settings.
    const auto denied = DenyReading(Settings.Path());
    CHECK(RegisterExtension() == E_FAIL);
    // The class keys to clean up are named in the settings. Without them nothing is removed, not
    // even the server's own key.
    CHECK(UnregisterExtension() == E_FAIL);
    CHECK(ClassKeyExists(Server));
}

TEST_CASE("the factory serves one class, and objects and locks keep the library loaded") {
    // Loaded directly, without registration. It is declared first so that it outlives the factory
    // and objects, whose code lies in it.
    const TLibrary library{LoadLibraryA(BuiltExtension().c_str())};
    auto* const getClassObject = FindExport<decltype(DllGetClassObject)>(library.get(), "DllGetClassObject");
    auto* const canUnload = FindExport<decltype(DllCanUnloadNow)>(library.get(), "DllCanUnloadNow");

    // Any value but null, so that the check after the refused call shows that the pointer was
    // cleared.
    void* object = &object;
    CHECK(getClassObject(CLSID_ShellLink, IID_IClassFactory, &object) == CLASS_E_CLASSNOTAVAILABLE);
    CHECK(!object);
    CHECK(getClassObject(CLSID_QuillonMenu, IID_IContextMenu, &object) == E_NOINTERFACE);
    CHECK(getClassObject(CLSID_QuillonMenu, IID_IClassFactory, nullptr) == E_POINTER);
    REQUIRE(getClassObject(CLSID_QuillonMenu, IID_IClassFactory, &object) == S_OK);
    const TInterface<IClassFactory> factory{static_cast<IClassFactory*>(object)};

    factory->LockServer(TRUE);
    CHECK(canUnload() == S_FALSE);
    factory->LockServer(FALSE);
    CHECK(factory->CreateInstance(nullptr, IID_IDataObject, &object) == E_NOINTERFACE);
    CHECK(factory->CreateInstance(nullptr, IID_IUnknown, nullptr) == E_POINTER);
    // An object that becomes part of another may be asked for IUnknown only.
    CHECK(factory->CreateInstance(factory.get(), IID_IContextMenu, &object) == CLASS_E_NOAGGREGATION);
    // The refused calls left no object behind, and the factory alone does not keep the library
    // loaded.
    CHECK(canUnload() == S_OK);

    const auto query = [](IUnknown* from, REFIID id) {
        void* found = nullptr;
        REQUIRE(from->QueryInterface(id, &found) == S_OK);
        return TInterface<IUnknown>{static_cast<IUnknown*>(found)};
    };
    // Once without an outer object and once with the factory in that role, as any IUnknown will
    // do. The cast gives both elements one type.
    for (IUnknown* const controller : {static_cast<IClassFactory*>(nullptr), factory.get()}) {
        REQUIRE(factory->CreateInstance(controller, IID_IUnknown, &object) == S_OK);
        const TInterface<IUnknown> inner{static_cast<IUnknown*>(object)};
        // COM tells objects apart by their IUnknown: whichever interface is asked, it must be the
        // outer object's if there is one, and otherwise the object's own.
        for (const IID& id : {IID_IContextMenu, IID_IContextMenu2, IID_IContextMenu3, IID_IShellExtInit})
            CHECK(query(query(inner.get(), id).get(), IID_IUnknown).get() ==
                  (controller ? controller : inner.get()));
        CHECK(canUnload() == S_FALSE);
    }
    CHECK(canUnload() == S_OK);
}
