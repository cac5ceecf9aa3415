#include "trace_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "file_paths.h"
#include "log_trace.h"
#include "output.h"

namespace quillet::cli {

namespace {

std::string tracePath;
std::string context;
bool failed = false;

void sayTraceFailure(int error) {
    if (failed) return;  // said once: every later trace would fail alike
    failed = true;
    std::fflush(stdout);  // the results before it come first in a shared log
    sayFailure(context + "cannot write the trace to " + tracePath + ": " + std::strerror(error));
}

void writeTrace(const char* text, int length) {
    errno = 0;
    std::FILE* file = openFile(tracePath, "wb");
    if (!file) return sayTraceFailure(errno ? errno : EIO);
    const auto size = static_cast<std::size_t>(length);
    const bool written = std::fwrite(text, 1, size, file) == size && std::fflush(file) == 0;
    const int error = errno ? errno : EIO;
    if (std::fclose(file) != 0 || !written) sayTraceFailure(error);
}

}  // namespace

bool traceTo(const std::string& path, std::string& error) {
    // Opened for appending: a folder, a missing folder or a file without
    // write permission fails here, and nothing in a good file changes yet.
    // A file the probe created goes again: only a trace makes one.
    const bool existed = fileExists(path);
    errno = 0;
    std::FILE* probe = openFile(path, "ab");
    if (!probe) {
        error = "cannot write the trace to " + path + ": " + std::strerror(errno ? errno : EIO);
        return false;
    }
    std::fclose(probe);
    if (!existed) removeFile(path);
    tracePath = path;
    setLogTraceSink(writeTrace);
    return true;
}

void setTraceContext(const std::string& where) {
    context = where;
}

bool traceFailed() {
    return failed;
}

}  // namespace quillet::cli
