// Fix All in the registry bugs dialog, against one walk over the extensions of HKEY_CLASSES_ROOT.
#include "base/Format.h"
#include "bench/Bench.h"
#include "editor/RegistryBugs.h"
#include "tests/support/Sandbox.h"

#include <memory>

namespace {

constexpr int Types = 1'000;
constexpr int Extensions = 5'000;
constexpr int Leftovers = 200;

void AddTypes(TClassKeys& keys) {
    for (int n = 0; n < Types; ++n)
        keys.Add(Format("ql%d\\shell\\open\\command", n), "notepad.exe %1");
    for (int n = 0; n < Extensions; ++n)
        keys.Add(Format(".ql%d", n), Format("ql%d", n * 7919 % Types));
}

// What an uninstaller commonly leaves: a program id that holds only a CurVer, which names a
// version that is gone. The scan lists each one as a bug.
TBugList AddLeftovers(TClassKeys& keys) {
    TBugList bugs;
    for (int n = 0; n < Leftovers; ++n) {
        const std::string key = Format("ql.left%d", n);
        const std::string missing = key + ".1";
        keys.Add(key + "\\CurVer", missing);
        bugs.push_back({bkBadCurVer, key, missing, "File type refers to a missing type: " + missing});
    }
    return bugs;
}

struct TLeftovers {
    TClassKeys Keys;
    TBugList Bugs = AddLeftovers(Keys);
    TfrmRegistryBugs Form{Bugs};
};

// Reads the default value of every extension, and keeps nothing.
void WalkExtensions() {
    char text[1024];
    for (const std::string& name : TRegistry{HKEY_CLASSES_ROOT}.KeyNames()) {
        HKEY key = nullptr;
        if (!name.starts_with('.') || RegOpenKeyExA(HKEY_CLASSES_ROOT, name.c_str(), 0, KEY_READ, &key))
            continue;
        DWORD size = sizeof text;
        RegQueryValueExA(key, "", nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size);
        RegCloseKey(key);
    }
}

} // namespace

int main() {
    TClassKeys keys;
    AddTypes(keys);

    bool allFixed = true;
    const double fixAll = MeasurePrepared(
        3, [] { return std::make_unique<TLeftovers>(); },
        [&](TLeftovers& leftovers) {
            leftovers.Form.actFixAll.OnExecute();
            allFixed &= leftovers.Form.lblBugsFixed.Text() == std::to_string(Leftovers);
        });
    if (!allFixed) {
        std::printf("Fix All left some of the leftovers\n");
        return 1;
    }

    TReport report;
    report.AtMost("Fix All on 200 leftover program ids / walk 5,000 extensions", fixAll,
                  Measure(3, WalkExtensions), 3);
    return report.ExitCode();
}
