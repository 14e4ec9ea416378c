#include "base/Exception.h"

std::string SysErrorMessage(DWORD code) {
    char buffer[512];
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                        code, 0, buffer, sizeof buffer, nullptr);
    std::string text{buffer, length};
    text.erase(text.find_last_not_of(". \r\n") + 1);
    return text;
}
