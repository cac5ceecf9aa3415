// Text for standard output and standard error, kept as UTF-8 inside. A
// Windows console reads the bytes a program writes in its own code page, so
// a name in another script would show wrong there: on a console (its handle
// answers GetConsoleMode) text holding any byte beyond ASCII goes as UTF-16
// through WriteConsoleW. Redirected to a file or a pipe, and on other
// systems, the UTF-8 bytes go as they are; so do ASCII texts, the results,
// which stay on the C library's buffered path.
#pragma once

#include <cstdio>
#include <string_view>

namespace quillet::cli {

// Writes text to stream (stdout or stderr); false, with errno set, when it
// could not be written.
bool writeText(std::FILE* stream, std::string_view text);

}  // namespace quillet::cli
