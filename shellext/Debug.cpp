#include "shellext/Debug.h"

#include "base/Files.h"

#include <algorithm>

namespace shellext {

namespace {

constexpr auto CurrentDateTime = [] { return DateTimeToStr(Now()); };

} // namespace

TFileDebug::~TFileDebug() {
    LogFmt("End of debug session: %s", CurrentDateTime);
}

void TFileDebug::Open(const std::string& fileName) {
    FFile = OpenFileHandle(fileName, GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS);
    LogFmt("Starting debug session: %s", CurrentDateTime);
}

// Unbuffered: the last lines before a crash are the ones that matter.
void TFileDebug::Log(std::string_view text) {
    WriteAll(FFile.get(),
             Format("%s:%s%s\r\n", TimeToStr(Now()), std::string(2 * std::max(FIndent, 0), ' '), text));
}

void TFileDebug::GiveUp(const std::exception& error, const char* format) noexcept {
    FFile.reset();
    char text[1024]; // wsprintf's limit; no heap, since the error may be that memory ran out
    wsprintfA(text, "%.500s\r\n%.500s", error.what(), format);
    MessageBoxA(GetDesktopWindow(), text, ErrorCaption, MB_ICONERROR);
}

std::string_view TTrace::Name() const {
    const std::string_view call = FFormat + std::string_view{"Call to "}.size();
    return call.substr(0, call.find('('));
}

} // namespace shellext
