#include "shellext/Support.h"

#include "base/Files.h"
#include "base/Format.h"
#include "base/Registry.h"
#include "model/CLSID.h"

#include <algorithm>
#include <span>

namespace shellext {

namespace {

struct TNamedValue {
    UINT Value;
    const char* Name;
};

constexpr TNamedValue CmfFlags[] = {
    {1, "CMF_DEFAULTONLY"}, {2, "CMF_VERBSONLY"},  {4, "CMF_EXPLORE"},        {8, "CMF_NOVERBS"},
    {16, "CMF_CANRENAME"},  {32, "CMF_NODEFAULT"}, {64, "CMF_INCLUDESTATIC"},
};

constexpr TNamedValue GcsTypes[] = {
    {0, "GCS_VERBA"}, {1, "GCS_HELPTEXTA"}, {2, "GCS_VALIDATEA"},
    {4, "GCS_VERBW"}, {5, "GCS_HELPTEXTW"}, {6, "GCS_VALIDATEW"},
};

constexpr TNamedValue Tymeds[] = {
    {1, "TYMED_HGLOBAL"}, {2, "TYMED_FILE"},    {4, "TYMED_ISTREAM"}, {8, "TYMED_ISTORAGE"},
    {16, "TYMED_GDI"},    {32, "TYMED_MFPICT"}, {64, "TYMED_ENHMF"},
};

std::string FlagNames(UINT flags, std::span<const TNamedValue> table, const char* suffix) {
    std::string names;
    for (const auto& [value, name] : table)
        if (flags & value)
            names.append(name).append(suffix);
    return names;
}

} // namespace

std::string StringListJoin(const TStringList& list, std::string_view separator) {
    std::string text;
    for (const std::string& element : list)
        text.append(&element == list.data() ? "" : separator).append(element);
    return text;
}

std::string CmfFlagsToText(UINT flags) {
    return Format("%u={%s}", flags, FlagNames(flags, CmfFlags, " "));
}

std::string GcsTypeToText(UINT value) {
    const auto row = std::ranges::find(GcsTypes, value, &TNamedValue::Value);
    return Format("%u=(%s)", value, row == std::end(GcsTypes) ? "" : row->Name);
}

std::string TymedToText(DWORD value) {
    return Format("%u={%s}", value, value == 0 ? "TYMED_NULL" : FlagNames(value, Tymeds, ""));
}

std::string ServerKey() {
    return ClassIdKey() + "\\InprocServer32";
}

std::string GetServerDirectory() {
    return ExtractFilePath(TRegistry{HKEY_CLASSES_ROOT}.OpenKey(ServerKey()).ReadString());
}

} // namespace shellext
