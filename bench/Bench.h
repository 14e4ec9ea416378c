// Timing for the benchmarks. They report only ratios of times taken in one run, which mean the
// same on a slow machine and a fast one.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <limits>

// The milliseconds that `work` takes at best; the best run is the one least disturbed.
template <class Work>
double Measure(int runs, Work work) {
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    double best = std::numeric_limits<double>::max();
    while (runs-- > 0) {
        QueryPerformanceCounter(&start);
        work();
        QueryPerformanceCounter(&end);
        best = std::min(best, 1000.0 * (end.QuadPart - start.QuadPart) / frequency.QuadPart);
    }
    return best;
}

// The same for work that needs fresh things made before each run: what `prepare` returns is made,
// and destroyed, outside the timing.
template <class Prepare, class Work>
double MeasurePrepared(int runs, Prepare prepare, Work work) {
    double best = std::numeric_limits<double>::max();
    while (runs-- > 0) {
        auto prepared = prepare();
        best = std::min(best, Measure(1, [&] { work(*prepared); }));
    }
    return best;
}

// Prints the ratio of two times beside its target, and remembers a miss for the exit code.
class TReport {
public:
    void AtLeast(const char* what, double time, double base, double target) {
        FMissed |= !Print(what, time, base, ">=", target, time / base >= target, "MISSED");
    }

    void AtMost(const char* what, double time, double base, double target) {
        FMissed |= !Print(what, time, base, "<=", target, time / base <= target, "MISSED");
    }

    // An aim rather than a target: missing it fails nothing.
    void AimAtMost(const char* what, double time, double base, double aim) {
        Print(what, time, base, "<=", aim, time / base <= aim, "above the aim");
    }

    int ExitCode() const { return FMissed; }

private:
    static bool Print(const char* what, double time, double base, const char* relation, double target,
                      bool met, const char* miss) {
        std::printf("%-62s %7.2f  (%s %2g)  %-6s  [%.1f ms / %.1f ms]\n", what, time / base, relation, target,
                    met ? "ok" : miss, time, base);
        return met;
    }

    bool FMissed = false;
};
