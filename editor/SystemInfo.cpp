#include "editor/SystemInfo.h"

#include "base/Format.h"
#include "base/Registry.h"

namespace {

const char* Windows9xName(DWORD major, DWORD minor) {
    if (major > 4 || (major == 4 && minor >= 90))
        return "Windows Me";
    return major == 4 && minor > 0 ? "Windows 98" : "Windows 95";
}

const char* WindowsNTName(DWORD major, DWORD minor) {
    if (major != 5 || minor > 1)
        return "Windows NT";
    return minor == 0 ? "Windows 2000" : "Windows XP";
}

const char* EditionOf(BYTE productType) {
    return productType == 1 ? " Professional" : productType == 2 ? " Server" : "";
}

const char* EditionInRegistry() {
    const std::string type = TRegistry{HKEY_LOCAL_MACHINE, KEY_READ}
                                 .OpenKey("SYSTEM\\CurrentControlSet\\Control\\ProductOptions")
                                 .ReadString("ProductType");
    return SameText(type, "WINNT") ? " Workstation" : SameText(type, "SERVERNT") ? " Server" : "";
}

std::string NameOf(const OSVERSIONINFOEXA& version) {
    switch (version.dwPlatformId) {
    case VER_PLATFORM_WIN32s:
        return "Win32s";
    case VER_PLATFORM_WIN32_WINDOWS:
        return Windows9xName(version.dwMajorVersion, version.dwMinorVersion);
    case VER_PLATFORM_WIN32_NT: {
        const bool extended = version.dwOSVersionInfoSize == sizeof version;
        return std::string{WindowsNTName(version.dwMajorVersion, version.dwMinorVersion)} +
               (extended ? EditionOf(version.wProductType) : EditionInRegistry());
    }
    default:
        return "unknown";
    }
}

} // namespace

TOSDescription DescribeOS(const OSVERSIONINFOEXA& version) {
    // The Windows 95 family repeats its version in the high word of the build number.
    return {"Microsoft " + NameOf(version),
            Format("%d.%d %s (Build %d)", version.dwMajorVersion, version.dwMinorVersion,
                   version.szCSDVersion, LOWORD(version.dwBuildNumber))};
}

TOSDescription DetectOS() {
    for (const DWORD size : {sizeof(OSVERSIONINFOEXA), sizeof(OSVERSIONINFOA)})
        if (OSVERSIONINFOEXA version{size}; GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&version)))
            return DescribeOS(version);
    return {};
}

std::uint64_t PhysicalMemory() {
    // The old call stops at 2 GB, or wraps at 4; the new one came with Windows 2000.
    auto* const wideStatus =
        FindExport<BOOL WINAPI(MEMORYSTATUSEX*)>(GetModuleHandleA("kernel32.dll"), "GlobalMemoryStatusEx");
    if (MEMORYSTATUSEX status{sizeof status}; wideStatus && wideStatus(&status))
        return status.ullTotalPhys;

    MEMORYSTATUS status{sizeof status};
    GlobalMemoryStatus(&status);
    return status.dwTotalPhys;
}

std::string FormatKilobytes(std::uint64_t bytes) {
    char separator[8] = ",";
    GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, separator, sizeof separator);
    std::string digits = std::to_string(bytes / 1024);
    for (int at = std::ssize(digits) - 3; at > 0; at -= 3)
        digits.insert(at, separator);
    return digits + " KB";
}
