// Where the natural logarithm's diagnostic trace goes. After each run of its
// series the logarithm hands the finished text to the sink in one piece; by
// default there is no sink and no trace.
#pragma once

#include "decimal_number.h"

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
LogTraceSink logTraceSink();

// Whether a trace would be written: a sink is set and its check says so
// (within a round, as it said at the round's start). Values kept between
// calculations (log's ln 10, the values of x, y and z) are taken only
// otherwise, so that the last series run, whose trace is written, is the
// one it always was.
bool logTraceWanted();

// Whether the logarithm builds its trace now, and runs its series to the
// end: outside a round when a trace would be written; within one only while
// the round runs its last series again.
bool logTraceBuiltNow();

// The logarithm's series of an argument, run again to build its trace.
using LogSeriesRun = DecimalNumber (*)(const DecimalNumber& argument);

// The logarithm tells each run of its series within a round: the argument
// and the settings its caller had. The round keeps the last.
void noteLogSeriesRun(LogSeriesRun run, const DecimalNumber& argument, int displayDecimals,
                      int accuracy);

// The traces of one calculation: the sink's check is asked once, at its
// start. While it runs, the series build no trace and stop early; when it
// ends and a trace would be written, the last series run, whose trace each
// earlier one's would have given way to in the file, is run again at its
// settings with its trace built, and that trace goes to the sink. A round
// begun inside another belongs to the outer one.
class LogTraceRound {
  public:
    LogTraceRound();
    ~LogTraceRound();
    LogTraceRound(const LogTraceRound&) = delete;
    LogTraceRound& operator=(const LogTraceRound&) = delete;
};

// Makes the sink write each trace to the file at path (created or emptied,
// written in one piece, closed); a failed open or write is ignored. nullptr
// turns the trace off. The path is copied whole.
void traceToFile(const char* path);

}  // namespace quillet
