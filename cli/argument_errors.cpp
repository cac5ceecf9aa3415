/*
 * Flattens an argument error into one string for a single writeError call.
 */
#include "argument_errors.h"

#include "output.h"

namespace quillet::cli {

void printArgumentError(const std::string& where, const char* caption, const char* text) {
    std::string line = "quillet: " + where + caption + ": " + text;
    // Done before the closing line feed is added, which must survive.
    for (char& c : line)
        if (c == '\n') c = ' ';
    writeError(line + "\n");
}

}  // namespace quillet::cli
