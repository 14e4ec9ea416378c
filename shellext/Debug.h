// TFileDebug: the debug log. TTrace: the entry and exit lines of one operation in it.
// While the log is off, a line costs one test; nothing here raises.
#pragma once

#include "base/Format.h"
#include "base/Handles.h"
#include "shellext/Support.h"

namespace shellext {

class TFileDebug : NonCopyable {
public:
    ~TFileDebug();

    // Switches the log on and starts the file anew, unless another log holds it.
    void Open(const std::string& fileName);

    // An argument that takes work to make is given as a function, which is called only when needed.
    template <class... Args>
    void LogFmt(const char* format, const Args&... args) noexcept {
        if (!FFile) [[likely]]
            return;
        try {
            Log(Format(format, Evaluated(args)...));
        } catch (const std::exception& error) {
            GiveUp(error, format);
        }
    }

    void Enter() { ++FIndent; }
    void Leave() { --FIndent; }

private:
    static const auto& Evaluated(const auto& arg) { return arg; }
    static auto Evaluated(const std::invocable auto& arg) { return arg(); }

    void Log(std::string_view text);
    void GiveUp(const std::exception& error, const char* format) noexcept;

    TKernelHandle FFile;
    int FIndent = 0;
};

//     TTrace trace{FDebug, "Call to Sum(a=%d, b=%d)", a, b};
//     return trace.Exit(a + b); // "Sum: EXITING, Result=3"
class [[nodiscard]] TTrace : NonCopyable {
public:
    template <class... Args>
    TTrace(TFileDebug& debug, const char* format, const Args&... args) : FDebug{debug}, FFormat{format} {
        FDebug.LogFmt(format, args...);
        FDebug.Enter();
    }

    ~TTrace() {
        FDebug.LogFmt(
            FExitFormat, [this] { return Name(); }, FResult);
        FDebug.Leave();
    }

    // Notes the result for the exit line: a number, a Boolean or an address.
    template <class T>
    T Exit(T result) {
        if constexpr (std::same_as<T, bool>)
            Note("%s: EXITING, Result=%s", BoolToText(result));
        else
            Note(std::is_pointer_v<T> ? "%s: EXITING, Result=%p" : "%s: EXITING, Result=%u", result);
        return result;
    }

private:
    std::string_view Name() const;

    void Note(const char* format, TFormatArg result) {
        FExitFormat = format;
        FResult = result;
    }

    TFileDebug& FDebug;
    const char* FFormat;
    const char* FExitFormat = "%s: EXITING";
    TFormatArg FResult{0};
};

} // namespace shellext
