#include "log_trace.h"

#include <cstdio>
#include <string>

namespace quillet {

namespace {

LogTraceSink currentSink = nullptr;
std::string tracePath;

void writeTraceFile(const char* text, int length) {
    std::FILE* file = std::fopen(tracePath.c_str(), "wb");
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
    tracePath = path;
    currentSink = writeTraceFile;
}

}  // namespace quillet
