// A real program that tells how it was started. Given "--stall" as its last argument, it neither
// ends nor gets ready for input until its report is taken.
#pragma once

#include "tests/support/Sandbox.h"

struct TReportedStart {
    int Show;
    std::string CommandLine;
    TStrings Arguments; // as the C runtime splits them, without the program's name
};

class TReporter {
public:
    TReporter();

    std::string Path() const { return FFolder / "reporter.exe"; }

    // Waits for the report of the next start, and raises when none comes.
    TReportedStart Take() const;
    bool HasReported() const { return FileExists(FFolder / "report"); }

private:
    TTempFolder FFolder;
};
