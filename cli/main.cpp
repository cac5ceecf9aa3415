// quillet: the calculator's engine on the command line. Each expression runs
// as if typed into the empty input box of the window: the input is cleaned,
// joined into the full expression and recalculated. Lines are taken whole:
// the 999 characters of a box are the window's limit, not this program's.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "argument_errors.h"
#include "column.h"
#include "line_calculation.h"
#include "line_reader.h"
#include "options.h"
#include "output.h"
#include "settings.h"
#include "show_file.h"
#include "trace_output.h"
#include "version.h"
#ifdef _WIN32
#include "windows_arguments.h"
#endif
#include "workspace.h"

namespace {

using namespace quillet;

// Argument-error message boxes go to standard error as one line, with the
// place of the line they came from; the result goes to standard output,
// once per calculation.
class TerminalDisplay : public ArgumentErrorReporter {
  public:
    void showArgumentError(const char* caption, const char* text) override {
        std::fflush(stdout);  // the results before it come first in a shared log
        cli::printArgumentError(where, caption, text);
    }
    std::string where;  // "line 3: ", or empty for an expression argument
};

// Prints the result of one calculation and says on standard error what
// was not used and when the result is no number; false in either case.
bool report(cli::LineTexts& texts, TerminalDisplay& display, const std::string& text,
            const std::string& where) {
    display.where = where;
    cli::setTraceContext(where);
    const cli::LineResult result = cli::calculateLine(texts, display, text);
    const Calculation& calculation = result.calculation;
    cli::writeOutput(calculation.resultText + "\n");
    if (!result.unused && calculation.isNumber) return true;
    std::fflush(stdout);  // the result comes before what is said of it in a shared log
    if (result.unused)
        cli::sayFailure(where + "'" + result.unused->text +
                        "' not used (the expression ends at column " +
                        std::to_string(result.unused->column) + ")");
    if (!calculation.isNumber)
        cli::sayFailure(where + "the result is not a number: " + calculation.resultText);
    return false;
}

// The key that ends a terminal's input, as the system's own shell names it.
#ifdef _WIN32
#define EndOfInput "Ctrl+Z then Enter"
#else
#define EndOfInput "Ctrl+D"
#endif

// What help prints in the interactive session: the few things to know there.
constexpr const char* InteractiveHelp =
    "One expression a line, for example 1234.5*3/7 or sqrt2; its result is printed.\n"
    "+ - * / % ^ ! and the functions sin cos tan asin acos atan sqrt ln log exp\n"
    "abs hyp(a,b) atwo(y,x), pi and x, y, z; quit or exit (or " EndOfInput
    ") ends.\n"
    "quillet --help lists the options, man quillet tells the rest.\n";

// The words of the interactive session: a line that is only one of them,
// blanks around it allowed.
bool isWord(const std::string& line, const char* word) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos) return false;
    const std::size_t last = line.find_last_not_of(" \t");
    return line.compare(first, last - first + 1, word) == 0;
}

// Reads the lines of standard input and answers each; the exit status.
int runLines(cli::LineTexts& texts, TerminalDisplay& display, bool column) {
    const bool interactive = isatty(0) && isatty(1);
    if (interactive)
        cli::writeOutput("Fast Quillet Calculator-" QUILLET_VERSION
                         ": one expression a line, help tells more,\n"
                         "quit or " EndOfInput " ends.\n");
    cli::LineReader reader(interactive);
    bool allUsed = true;
    std::string line;
    long number = 1;
    for (; reader.next(line); ++number) {
        if (interactive && (isWord(line, "quit") || isWord(line, "exit"))) break;
        if (interactive && isWord(line, "help")) {
            cli::writeOutput(InteractiveHelp);
            cli::flushOutput();
            continue;
        }
        if (!cli::isCalculation(line)) {
            cli::writeOutput("\n");
        } else {
            if (column) cli::continueColumn(texts, line);
            if (!report(texts, display, line, "line " + std::to_string(number) + ": "))
                allUsed = false;
        }
        // Results go out when no further line is waiting, so that a program
        // feeding lines one by one sees each answer, and a batch writes in blocks.
        if (!reader.hasWaitingInput()) cli::flushOutput();
    }
    if (interactive) cli::writeOutput("\n");
    cli::flushOutput();
    if (!reader.failure().empty()) {
        cli::sayFailure(reader.failure());
        return 1;
    }
    return allUsed && !cli::traceFailed() ? 0 : 1;
}

int runQuillet(int argc, char** argv) {
    std::string error;
    auto options = cli::parseOptions(argc, argv, error);
    if (!options) {
        cli::writeError("quillet: " + error + " (see quillet --help)\n");
        return 2;
    }
    // Before anything is opened: a closed standard output would be taken by
    // the next file opened, and every result would go there.
    if (!cli::standardOutputIsOpen()) {
        cli::sayFailure("standard output is closed");
        return 1;
    }
    if (options->help || options->version) {
        cli::writeOutput(options->help ? std::string(cli::usageText())
                                       : "quillet " QUILLET_VERSION
                                         " (Fast Quillet Calculator-" QUILLET_VERSION ")\n");
        cli::flushOutput();
        return 0;
    }
    settings.displayDecimals = options->displayDecimals;
    settings.accuracy = options->accuracy;
    settings.angleSetting = options->radians ? Radians : Degrees;
    settings.groupingSetting = options->grouping;
    if (options->traceFile && !cli::traceTo(*options->traceFile, error)) {
        cli::sayFailure(error);
        return 1;
    }

    if (options->showFile) {
        // A calculation file is read as File > Open reads it: into the
        // window's whole workspace.
        Workspace workspace;
        workspace.xText = options->xText;
        workspace.yText = options->yText;
        workspace.zText = options->zText;
        const int status = cli::showCalculationFile(workspace, *options->showFile);
        cli::flushOutput();
        return status != 0 || cli::traceFailed() ? 1 : 0;
    }
    cli::LineTexts texts;
    texts.xText = options->xText;
    texts.yText = options->yText;
    texts.zText = options->zText;
    TerminalDisplay display;
    if (options->expression) {
        const bool used = report(texts, display, *options->expression, "");
        cli::flushOutput();
        return used && !cli::traceFailed() ? 0 : 1;
    }
    return runLines(texts, display, options->column);
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // The arguments as UTF-8, file names in any script included.
    cli::Utf8Arguments utf8(argc, argv);
    argc = utf8.argc();
    argv = utf8.argv();
#endif
    return runQuillet(argc, argv);
}
