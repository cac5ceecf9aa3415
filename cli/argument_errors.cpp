#include "argument_errors.h"

#include <cstdio>

namespace quillet::cli {

void printArgumentError(const std::string& where, const char* caption, const char* text) {
    std::string line = "quillet: " + where + caption + ": " + text;
    for (char& c : line)
        if (c == '\n') c = ' ';
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

}  // namespace quillet::cli
