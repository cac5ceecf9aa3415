// The cases of bench/compare-peers.sh on the engine itself, at All Decimals
// (50 shown, accuracy 54): each function called N times on an argument made
// beforehand, each typed line taken N times through the command line's path
// (cleaned, joined, recalculated, rounded and written as text).
//   peer_cases [CALLS [CASE]]
// (one CASE alone, by name, for a profiler). Prints one line a case: its name, microseconds per
// call, and its result as the result box shows it.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "decimal_number.h"
#include "functions.h"
#include "recalculate.h"
#include "settings.h"
#include "workspace.h"

namespace {

using namespace quillet;

// Keeps the compiler from dropping a result nobody reads.
template <typename T>
void keep(const T& value) {
    asm volatile("" : : "g"(&value) : "memory");
}

struct FunctionCase {
    const char* name;
    const char* x;
    const char* y;
    DecimalNumber (*call)(const DecimalNumber&, const DecimalNumber&);
};

const FunctionCase functionCases[] = {
    {"sqrt2", "2", "0", [](const DecimalNumber& x, const DecimalNumber&) { return sqrt(x); }},
    {"exp1", "1", "0", [](const DecimalNumber& x, const DecimalNumber&) { return exp(x); }},
    {"ln2", "2", "0", [](const DecimalNumber& x, const DecimalNumber&) { return ln(x); }},
    {"log10(2)", "2", "0", [](const DecimalNumber& x, const DecimalNumber&) { return log(x); }},
    {"sin1deg", "1", "0", [](const DecimalNumber& x, const DecimalNumber&) { return sin(x); }},
    {"tan1deg", "1", "0", [](const DecimalNumber& x, const DecimalNumber&) { return tan(x); }},
    {"atan.5", ".5", "0", [](const DecimalNumber& x, const DecimalNumber&) { return atan(x); }},
    {"asin.5", ".5", "0", [](const DecimalNumber& x, const DecimalNumber&) { return asin(x); }},
    {"2^1.5", "2", "1.5",
     [](const DecimalNumber& x, const DecimalNumber& y) { return power(x, y); }},
    {"40!", "40", "0", [](const DecimalNumber& x, const DecimalNumber&) { return factorial(x); }},
};

// The typed lines: 60-digit operands, the product and the quotient.
struct LineCase {
    const char* name;
    const char* line;
};

const LineCase lineCases[] = {
    {"product60",
     "1234567890.12345678901234567890123456789012345678901234567890*"
     "9876.54321098765432109876543210987654321098765432109876543210"},
    {"quotient60",
     "1234567890.12345678901234567890123456789012345678901234567890/"
     "9876.54321098765432109876543210987654321098765432109876543210"},
};

class SilentDisplay : public ArgumentErrorReporter {
  public:
    void showArgumentError(const char*, const char*) override {}
};

// As quillet takes a line: cleaned, joined into the full expression, recalculated.
const std::string& calculate(Workspace& workspace, SilentDisplay& display, const char* line) {
    workspace.inputText = cleanInput(line);
    workspace.fullExpression = buildFullExpression(workspace.entries, workspace.inputText);
    workspace.resultText = quillet::calculate(workspace, display).resultText;
    return workspace.resultText;
}

using Clock = std::chrono::steady_clock;

double microsecondsPerCall(Clock::time_point start, int calls) {
    const std::chrono::duration<double, std::micro> spent = Clock::now() - start;
    return spent.count() / calls;
}

}  // namespace

int main(int argc, char** argv) {
    const int calls = argc > 1 ? std::atoi(argv[1]) : 1000;
    const char* only = argc > 2 ? argv[2] : nullptr;
    if (calls < 1) {
        std::fprintf(stderr, "usage: peer_cases [CALLS [CASE]]\n");
        return 2;
    }
    auto skipped = [only](const char* name) { return only && std::strcmp(only, name) != 0; };
    settings.displayDecimals = 50;
    settings.accuracy = 54;

    Workspace workspace;
    SilentDisplay display;
    // One untimed pass of every case first: it makes the constants kept
    // between calls (e, e^0.2, the logarithm's ratios) and brings the
    // processor to its working clock before anything is timed, as the
    // other workers do.
    for (const FunctionCase& c : functionCases) {
        if (skipped(c.name)) continue;
        const DecimalNumber x = DecimalNumber::fromText(c.x);
        const DecimalNumber y = DecimalNumber::fromText(c.y);
        for (int i = 0; i < calls; ++i) keep(c.call(x, y));
    }
    for (const LineCase& c : lineCases) {
        if (skipped(c.name)) continue;
        for (int i = 0; i < calls; ++i) keep(calculate(workspace, display, c.line));
    }

    for (const FunctionCase& c : functionCases) {
        if (skipped(c.name)) continue;
        const DecimalNumber x = DecimalNumber::fromText(c.x);
        const DecimalNumber y = DecimalNumber::fromText(c.y);
        DecimalNumber result = c.call(x, y);
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < calls; ++i) keep(c.call(x, y));
        const double perCall = microsecondsPerCall(start, calls);
        result = result.roundToDecimals(settings.displayDecimals);
        result = result.trimTrailingZeros(settings.displayDecimals);
        char text[TextCapacity];
        result.toText(text, GroupNone);
        std::printf("%s\t%.3f\t%s\n", c.name, perCall, text);
    }

    for (const LineCase& c : lineCases) {
        if (skipped(c.name)) continue;
        const std::string result = calculate(workspace, display, c.line);
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < calls; ++i) keep(calculate(workspace, display, c.line));
        std::printf("%s\t%.3f\t%s\n", c.name, microsecondsPerCall(start, calls), result.c_str());
    }
    return 0;
}
