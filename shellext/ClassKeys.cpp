#include "shellext/ClassKeys.h"

#include "base/Format.h"
#include "base/Registry.h"
#include "model/ComDecl.h"

#include <set>

namespace shellext {

TStringList ReadClassKeys(TIniFile& ini) {
    const TIniSection& items = ini.Section(DynamicItemsSection);
    TStringList classKeys;
    std::set<std::string_view> seen;
    for (const int n : items.Numbers("FileType", 1, items.ReadInteger("Count", 0))) {
        const std::string_view classKey = items.ReadView("FileType" + std::to_string(n));
        if (!classKey.empty() && seen.insert(classKey).second)
            classKeys.emplace_back(classKey);
    }
    return classKeys;
}

// A thread's id is unique on the whole machine, so probes that run at once have different marks.
TClassKeyProbe::TClassKeyProbe(HKEY clicked)
    : FClicked{clicked}, FMark{Format("Quillon2001.%x", GetCurrentThreadId())},
      FMarked{TRegistry{clicked}.CreateKey(FMark)} {}

TClassKeyProbe::~TClassKeyProbe() {
    RegDeleteKeyA(FClicked, FMark.c_str());
}

bool TClassKeyProbe::IsClicked(const std::string& classKey) const {
    return static_cast<bool>(TRegistry{HKEY_CLASSES_ROOT}.OpenKey(classKey).OpenKey(FMark));
}

} // namespace shellext
