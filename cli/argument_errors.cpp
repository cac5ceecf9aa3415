#include "argument_errors.h"

#include <cstdio>
#include <string>

namespace quillet::cli {

void printArgumentError(const char* caption, const char* text) {
    std::string line = std::string(caption) + ": " + text;
    for (char& c : line)
        if (c == '\n') c = ' ';
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

}  // namespace quillet::cli
