/*
 * Keeps the trace sink and postpones tracing to the end of the outermost round, through file-level
 * state that is not synchronised between threads. Opening that round fixes the check's answer,
 * each noteLogSeriesRun then overwrites lastRun, and the closing destructor replays what is left
 * there. Outside a round the sink and its check are asked afresh on each query.
 */
#include "log_trace.h"

#include <cstdio>
#include <string>

#include "settings.h"

namespace quillet {

namespace {

LogTraceSink currentSink = nullptr;
LogTraceCheck currentCheck = nullptr;
std::string tracePath;

// The round in progress: how deep, what the check said at its start, the
// last series run told in it, and whether it is running that again.
int roundDepth = 0;
bool roundWanted = false;
bool replaying = false;
struct SeriesRun {
    LogSeriesRun run = nullptr;
    DecimalNumber argument;
    int displayDecimals = 0, accuracy = 0;
};
SeriesRun lastRun;

bool sinkWouldWrite() {
    return currentSink && (!currentCheck || currentCheck());
}

void writeTraceFile(const char* text, int length) {
    std::FILE* file = std::fopen(tracePath.c_str(), "wb");
    if (!file) return;  // a missing folder: no trace, the result stands
    std::fwrite(text, 1, static_cast<std::size_t>(length), file);
    std::fclose(file);
}

}  // namespace

void setLogTraceSink(LogTraceSink sink, LogTraceCheck check) {
    currentSink = sink;
    currentCheck = check;
}

LogTraceSink logTraceSink() {
    return currentSink;
}

bool logTraceWanted() {
    // The sink is tested again because it can be cleared during a round, while roundWanted keeps
    // its earlier answer.
    return roundDepth > 0 ? roundWanted && currentSink : sinkWouldWrite();
}

bool logTraceBuiltNow() {
    return roundDepth > 0 ? replaying && currentSink : sinkWouldWrite();
}

void noteLogSeriesRun(LogSeriesRun run, const DecimalNumber& argument, int displayDecimals,
                      int accuracy) {
    // A replay must not overwrite lastRun, whose argument the running series holds by reference.
    if (roundDepth == 0 || !roundWanted || replaying) return;
    lastRun = {run, argument, displayDecimals, accuracy};
}

LogTraceRound::LogTraceRound() {
    if (roundDepth++ > 0) return;
    roundWanted = sinkWouldWrite();
    lastRun.run = nullptr;
}

LogTraceRound::~LogTraceRound() {
    if (--roundDepth > 0) return;
    if (lastRun.run && currentSink) {
        // Depth is 0 here; raising it to 1 makes logTraceBuiltNow follow replaying, and a round
        // begun inside the replay counts as nested.
        ++roundDepth;
        replaying = true;
        {
            PrecisionScope settingsOfTheRun(lastRun.displayDecimals, lastRun.accuracy);
            lastRun.run(lastRun.argument);
        }
        replaying = false;
        --roundDepth;
    }
    lastRun.run = nullptr;
}

void traceToFile(const char* path) {
    if (!path) {
        currentSink = nullptr;
        currentCheck = nullptr;
        return;
    }
    tracePath = path;
    currentSink = writeTraceFile;
    currentCheck = nullptr;
}

}  // namespace quillet
