#include "base/VersionResource.h"

#include "base/Format.h"

#include <windows.h>

namespace {

std::string_view Query(const std::vector<char>& data, std::string path) {
    void* value = nullptr;
    UINT length = 0;
    if (data.empty() || !VerQueryValueA(data.data(), path.data(), &value, &length) || !value)
        return {};
    return {static_cast<const char*>(value), length};
}

} // namespace

TVersionResource::TVersionResource(const std::string& fileName) {
    DWORD unused = 0;
    FData.resize(GetFileVersionInfoSizeA(fileName.c_str(), &unused));
    if (Found() && !GetFileVersionInfoA(fileName.c_str(), 0, FData.size(), FData.data()))
        FData.clear();

    if (const auto table = Query(FData, "\\VarFileInfo\\Translation"); table.size() >= 2 * sizeof(WORD)) {
        const auto* words = reinterpret_cast<const WORD*>(table.data());
        FBlock = Format("\\StringFileInfo\\%.4x%.4x\\", words[0], words[1]);
    }
}

std::string TVersionResource::Text(const std::string& name) const {
    const std::string_view text = HasTranslation() ? Query(FData, FBlock + name) : "";
    return std::string{text.substr(0, text.find('\0'))};
}
