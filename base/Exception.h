// Failures are exceptions whose message is fit to be shown to the user.
#pragma once

#include <windows.h>

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Only inside a handler: raises the exception being handled once more, as an Exception whose message
// has that line added.
[[noreturn]] void RaiseAgainWithLine(const std::string& line);

// The system's text for a Win32 error code, without its closing full stop and line break.
std::string SysErrorMessage(DWORD code);
