#include "tests/support/Reporter.h"

#include "tests/support/Processes.h"

TReporter::TReporter() {
    CopyWholeFile(BuiltFile("tests\\support\\reporter.exe"), Path());
}

TReportedStart TReporter::Take() const {
    const std::string file = FFolder / "report";
    std::optional<std::string> report;
    if (!WaitUntil([&] { return (report = ReadWholeFile(file)) && DeleteFileA(file.c_str()); }))
        throw Exception{"The program was not started"};
    const TStrings lines = SplitLines(*report);
    return {StrToIntDef(lines.at(0), -1), lines.at(1), {lines.begin() + 2, lines.end()}};
}
