// quillet: the calculator's engine on the command line. Each expression runs
// as if typed into the empty input box of the window: the input is cleaned,
// joined into the full expression and recalculated. Lines are taken whole:
// the 999 characters of a box are the window's limit, not this program's.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "argument_errors.h"
#include "line_calculation.h"
#include "line_reader.h"
#include "log_trace.h"
#include "options.h"
#include "settings.h"
#include "show_file.h"
#ifdef _WIN32
#include "windows_arguments.h"
#endif
#include "workspace.h"

namespace {

using namespace quillet;

// Argument-error message boxes go to standard error as one line; the
// result goes to standard output, once per calculation.
class TerminalDisplay : public ArgumentErrorReporter {
  public:
    void showArgumentError(const char* caption, const char* text) override {
        std::fflush(stdout);  // the results before it come first in a shared log
        cli::printArgumentError(caption, text);
    }
};

// Prints the result of one calculation and says on standard error what
// was not used and when the result is no number; false in either case.
bool report(Workspace& workspace, TerminalDisplay& display, const std::string& text,
            const std::string& where) {
    const cli::LineResult result = cli::calculateLine(workspace, display, text);
    std::printf("%s\n", result.resultText.c_str());
    if (!result.unused && result.isNumber) return true;
    std::fflush(stdout);  // the result comes before what is said of it in a shared log
    if (result.unused)
        std::fprintf(stderr, "quillet: %s'%s' not used (the expression ends at column %s)\n",
                     where.c_str(), result.unused->text.c_str(),
                     std::to_string(result.unused->column).c_str());
    if (!result.isNumber)
        std::fprintf(stderr, "quillet: %sthe result is not a number: %s\n", where.c_str(),
                     result.resultText.c_str());
    std::fflush(stderr);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // The arguments as UTF-8, file names in any script included.
    cli::Utf8Arguments utf8(argc, argv);
    argc = utf8.argc();
    argv = utf8.argv();
#endif
    // Standard input is read only through std::cin: unsynchronised, it reads
    // in blocks instead of a character at a time.
    std::ios::sync_with_stdio(false);
    std::string error;
    auto options = cli::parseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "quillet: %s (see quillet --help)\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(cli::usageText(), stdout);
        return 0;
    }
    if (options->version) {
        std::puts("quillet 1.0 (Fast Quillet Calculator-1.0)");
        return 0;
    }
    settings.displayDecimals = options->displayDecimals;
    settings.accuracy = options->accuracy;
    settings.angleSetting = options->radians ? Radians : Degrees;
    settings.groupingSetting = options->grouping;
    if (options->traceFile) traceToFile(options->traceFile->c_str());

    Workspace workspace;
    workspace.xText = options->xText;
    workspace.yText = options->yText;
    workspace.zText = options->zText;
    if (options->showFile) return cli::showCalculationFile(workspace, *options->showFile);
    TerminalDisplay display;

    if (options->expression) return report(workspace, display, *options->expression, "") ? 0 : 1;
    const bool interactive = isatty(0) && isatty(1);
    if (interactive)
        std::printf("Fast Quillet Calculator-1.0: one expression a line, Ctrl+D ends.\n");
    cli::LineReader reader(interactive);
    bool allUsed = true;
    std::string line;
    for (long number = 1; reader.next(line); ++number) {
        if (!cli::isCalculation(line)) {
            std::printf("\n");
            continue;
        }
        if (!report(workspace, display, line, "line " + std::to_string(number) + ": "))
            allUsed = false;
        // Results go out when no further line is waiting, so that a program
        // feeding lines one by one sees each answer, and a batch writes in blocks.
        if (std::cin.rdbuf()->in_avail() <= 0) std::fflush(stdout);
    }
    if (interactive) std::printf("\n");
    return allUsed ? 0 : 1;
}
