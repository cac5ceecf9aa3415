// quillet: the calculator's engine on the command line. Each expression runs
// as if typed into the empty input box of the window: the input is cleaned,
// joined into the full expression and recalculated.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "argument_errors.h"
#include "log_trace.h"
#include "options.h"
#include "settings.h"
#include "show_file.h"
#include "workspace.h"

namespace {

using namespace quillet;

// The result box is standard output (written once per calculation by the
// caller); argument-error message boxes go to standard error as one line.
class TerminalDisplay : public ResultDisplay {
  public:
    void showResultText(const char*) override {}
    void showArgumentError(const char* caption, const char* text) override {
        std::fflush(stdout);  // the results before it come first in a shared log
        cli::printArgumentError(caption, text);
    }
};

std::string calculate(Workspace& workspace, TerminalDisplay& display, std::string typed) {
    if (typed.size() >= BoxTextLimit) typed.resize(BoxTextLimit - 1);
    workspace.inputText = cleanInput(typed);
    workspace.fullExpression = buildFullExpression(workspace.entries, workspace.inputText);
    recalculate(workspace, display);
    return workspace.resultText;
}

}  // namespace

int main(int argc, char** argv) {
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

    if (options->expression) {
        std::printf("%s\n", calculate(workspace, display, *options->expression).c_str());
        return 0;
    }
    const bool interactive = isatty(0) && isatty(1);
    if (interactive)
        std::printf("Fast Quillet Calculator-1.0: one expression a line, Ctrl+D ends.\n");
    std::string line;
    while (true) {
        if (interactive) {
            std::printf("> ");
            std::fflush(stdout);
        }
        if (!std::getline(std::cin, line)) break;
        std::printf("%s\n", calculate(workspace, display, line).c_str());
        // Results go out when no further line is waiting, so that a program
        // feeding lines one by one sees each answer, and a batch writes in blocks.
        if (std::cin.rdbuf()->in_avail() <= 0) std::fflush(stdout);
    }
    if (interactive) std::printf("\n");
    return 0;
}
