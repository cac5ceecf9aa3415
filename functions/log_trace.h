// Where the natural logarithm's diagnostic trace goes. After each run of its
// series the logarithm hands the finished text to the sink in one piece; by
// default there is no sink and no trace.
#pragma once

namespace quillet {

// Receives the whole trace text (length characters, NUL-terminated).
using LogTraceSink = void (*)(const char* text, int length);
// Whether the sink would write a trace handed to it now (the window's file:
// whether its folder is there and plain).
using LogTraceCheck = bool (*)();

// The fixed trace file of the Windows program.
inline constexpr const char* WindowsTracePath = "C:\\Tarnwick\\Trace\\test.txt";

// Sets the sink; nullptr turns the trace off. A sink with no check writes
// every trace it is handed.
void setLogTraceSink(LogTraceSink sink, LogTraceCheck check = nullptr);
// The sink a finished trace goes to now: within a round, the round's own.
LogTraceSink logTraceSink();

// Whether a trace built now would be written: a sink is set and its check
// says so (within a round, as it said at the round's start). The logarithm
// builds its trace, and runs its series to the end, only then; values kept
// between calculations are taken only otherwise, so that every trace that
// is written is written as before.
bool logTraceWanted();

// The traces of one calculation: the sink's check is asked once, at its
// start, and of the traces handed over meanwhile only the last, which each
// later one would have replaced in the file, goes to the sink when the
// round ends. A round begun inside another belongs to the outer one.
class LogTraceRound {
  public:
    LogTraceRound();
    ~LogTraceRound();
    LogTraceRound(const LogTraceRound&) = delete;
    LogTraceRound& operator=(const LogTraceRound&) = delete;
};

// Makes the sink write each trace to the file at path (created or emptied,
// written in one piece, closed); a failed open or write is ignored. nullptr
// turns the trace off. The path is copied (at most 259 characters).
void traceToFile(const char* path);

}  // namespace quillet
