#include "line_reader.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#ifdef QUILLET_LINE_EDITING
#include <editline/readline.h>
#endif

namespace quillet::cli {

namespace {

constexpr const char* Prompt = "> ";

}  // namespace

bool LineReader::next(std::string& line) {
#ifdef QUILLET_LINE_EDITING
    if (interactive_) {
        char* read = readline(Prompt);
        if (!read) return false;
        line = read;
        if (!line.empty()) add_history(read);
        std::free(read);
        return true;
    }
#else
    if (interactive_) {
        std::fputs(Prompt, stdout);
        std::fflush(stdout);
    }
#endif
    if (!std::getline(std::cin, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

}  // namespace quillet::cli
