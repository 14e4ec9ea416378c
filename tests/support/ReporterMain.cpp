// A program for menu items to start. It writes how it was started into "report" beside itself:
// the show command, the whole command line, and then each argument, a line apiece.
#include "base/Files.h"
#include "base/Strings.h"

#include <cstdlib>

int WINAPI WinMain(HINSTANCE, HINSTANCE, char*, int show) {
    TStrings lines{std::to_string(show), GetCommandLineA()};
    lines.insert(lines.end(), __argv + 1, __argv + __argc);

    const std::string report = ExtractFilePath(ModuleFileName()) + "report";
    const std::string draft = report + ".new";
    WriteAll(OpenFileHandle(draft, GENERIC_WRITE, 0, CREATE_ALWAYS).get(), JoinLines(lines));
    MoveFileExA(draft.c_str(), report.c_str(), MOVEFILE_REPLACE_EXISTING);

    while (lines.back() == "--stall" && FileExists(report))
        Sleep(20);
    return 0;
}
