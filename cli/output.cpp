/*
 * Writes text to the two standard streams, ending the program when standard output fails. Failures
 * there go through outputFailed to standard error, whose own write results are ignored, so that
 * reporting cannot loop.
 */
#include "output.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console_text.h"

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#endif

namespace quillet::cli {

namespace {

[[noreturn]] void outputFailed(int error) {
    sayFailure(std::string("cannot write to standard output: ") + std::strerror(error));
    // Nothing more can reach standard output; the exit must not try again.
    std::_Exit(1);
}

}  // namespace

bool standardOutputIsOpen() {
#ifdef _WIN32
    return _get_osfhandle(1) >= 0;
#else
    return fcntl(1, F_GETFD) != -1;
#endif
}

void writeOutput(const std::string& text) {
    if (!writeText(stdout, text)) outputFailed(errno);
}

void flushOutput() {
    // Cleared first because ferror may tell of an earlier write, whose errno is gone; EIO then
    // stands in.
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) outputFailed(errno ? errno : EIO);
}

void writeError(const std::string& text) {
    writeText(stderr, text);
    std::fflush(stderr);
}

void sayFailure(const std::string& text) {
    writeError("quillet: " + text + "\n");
}

}  // namespace quillet::cli
