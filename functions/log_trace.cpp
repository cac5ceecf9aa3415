#include "log_trace.h"

#include <cstdio>
#include <cstring>

namespace quillet {

namespace {

LogTraceSink currentSink = nullptr;
LogTraceCheck currentCheck = nullptr;
char tracePath[260] = {};

// The round in progress: how deep, what the check said at its start, and
// the last trace handed over in it (as long as the longest the logarithm
// builds).
int roundDepth = 0;
bool roundWanted = false;
bool roundHolds = false;
constexpr int HeldCapacity = 16384;
char heldText[HeldCapacity];
int heldLength = 0;

void holdTrace(const char* text, int length) {
    if (length > HeldCapacity - 1) length = HeldCapacity - 1;
    std::memcpy(heldText, text, static_cast<std::size_t>(length));
    heldText[length] = '\0';
    heldLength = length;
    roundHolds = true;
}

bool sinkWouldWrite() {
    return currentSink && (!currentCheck || currentCheck());
}

void writeTraceFile(const char* text, int length) {
    std::FILE* file = std::fopen(tracePath, "wb");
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
    return roundDepth > 0 && currentSink ? holdTrace : currentSink;
}

bool logTraceWanted() {
    return roundDepth > 0 ? roundWanted && currentSink : sinkWouldWrite();
}

LogTraceRound::LogTraceRound() {
    if (roundDepth++ > 0) return;
    roundWanted = sinkWouldWrite();
    roundHolds = false;
}

LogTraceRound::~LogTraceRound() {
    if (--roundDepth > 0) return;
    if (roundHolds && currentSink) currentSink(heldText, heldLength);
    roundHolds = false;
}

void traceToFile(const char* path) {
    if (!path) {
        currentSink = nullptr;
        currentCheck = nullptr;
        return;
    }
    std::strncpy(tracePath, path, sizeof tracePath - 1);
    tracePath[sizeof tracePath - 1] = '\0';
    currentSink = writeTraceFile;
    currentCheck = nullptr;
}

}  // namespace quillet
