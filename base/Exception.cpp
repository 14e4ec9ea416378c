#include "base/Exception.h"

std::string SysErrorMessage(DWORD code) {
    char buffer[512];
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                        code, 0, buffer, sizeof buffer, nullptr);
    std::string text{buffer, length};
    text.erase(text.find_last_not_of(". \r\n") + 1);
    return text;
}

void RaiseAgainWithLine(const std::string& line) {
    try {
        throw;
    } catch (const std::exception& error) {
        std::string message = error.what();
        if (!message.empty() && !message.ends_with('.'))
            message += '.';
        throw Exception{message + "\r\n" + line};
    }
}
