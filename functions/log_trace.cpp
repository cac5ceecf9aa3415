#include "log_trace.h"

#include <cstdio>
#include <cstring>

namespace quillet {

namespace {

LogTraceSink currentSink = nullptr;
char tracePath[260] = {};

void writeTraceFile(const char* text, int length) {
    std::FILE* file = std::fopen(tracePath, "wb");
    if (!file) return;  // a missing folder: no trace, the result stands
    std::fwrite(text, 1, static_cast<std::size_t>(length), file);
    std::fclose(file);
}

}  // namespace

void setLogTraceSink(LogTraceSink sink) {
    currentSink = sink;
}

LogTraceSink logTraceSink() {
    return currentSink;
}

void traceToFile(const char* path) {
    if (!path) {
        currentSink = nullptr;
        return;
    }
    std::strncpy(tracePath, path, sizeof tracePath - 1);
    tracePath[sizeof tracePath - 1] = '\0';
    currentSink = writeTraceFile;
}

}  // namespace quillet
