// The rows of bench/compare-peers.sh on the engine itself: every function of
// the language on the arguments of the file bench/peer_arguments.py writes,
// each row timed over its arguments (PASSES times) on values made
// beforehand, at the Display setting DECIMALS (50, All Decimals: accuracy 54;
// 20: accuracy 21, as the Display menu sets them; or any setting by its
// name after an @, @0 to @50 and @all). Angles are in degrees.
// The functions are called as the evaluator calls them (the power level's
// ^, hyp and atwo included); the product, quotient and sum are typed lines
// taken through the command line's path (cleaned, joined, recalculated,
// rounded and written as text).
// Every function row is timed twice: inside an expression (the held value
// the next operator takes, `sqrt2*3`) and as the last step of a line (`sqrt2`
// alone: the evaluator's last-step path, which gives the correctly rounded
// value at the shown decimals instead). The second has the kind "KIND/shown".
//   peer_cases ARGUMENTS DECIMALS|@SETTING [PASSES [FUNCTION]]
// (one FUNCTION alone, by name, for a profiler). Prints one line a row:
// function, kind, microseconds per call, then the results of every tenth
// argument as the result box shows them.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "binary_operations.h"
#include "decimal_number.h"
#include "function_names.h"
#include "functions.h"
#include "pair_functions.h"
#include "power_operations.h"
#include "recalculate.h"
#include "settings.h"
#include "workspace.h"

namespace {

using namespace quillet;

constexpr std::size_t SampleEvery = 10;

// Keeps the compiler from dropping a result nobody reads.
template <typename T>
void keep(const T& value) {
    asm volatile("" : : "g"(&value) : "memory");
}

using Function = DecimalNumber (*)(const DecimalNumber&, const DecimalNumber&);

DecimalNumber raised(const DecimalNumber& x, const DecimalNumber& y) {
    DecimalNumber target = x;
    DecimalNumber exponent = y;  // the power level changes it in place
    raiseToPower(target, exponent);
    return target;
}

class SilentDisplay : public ArgumentErrorReporter {
  public:
    void showArgumentError(const char*, const char*) override {}
};

SilentDisplay silent;

// The last step of a line: what the evaluator does with a function that
// ends it (the step noted, then its rounded value at once where there is
// one, the held value otherwise).
template <StepKind op>
DecimalNumber shownFunction(const DecimalNumber& x, const DecimalNumber&) {
    DecimalNumber target = x;
    applyFunction(op, target, silent, true);
    return target;
}

DecimalNumber shownPower(const DecimalNumber& x, const DecimalNumber& y) {
    DecimalNumber target = x;
    DecimalNumber exponent = y;
    raiseToPower(target, exponent, true);
    return target;
}

struct NamedFunction {
    const char* name;
    Function call;
    Function shownCall;  // as the last step of a line
};

const NamedFunction functionsByName[] = {
    {"sqrt", [](const DecimalNumber& x, const DecimalNumber&) { return sqrt(x); },
     shownFunction<StepKind::SquareRoot>},
    {"exp", [](const DecimalNumber& x, const DecimalNumber&) { return exp(x); },
     shownFunction<StepKind::Exponential>},
    {"ln", [](const DecimalNumber& x, const DecimalNumber&) { return ln(x); },
     shownFunction<StepKind::NaturalLog>},
    {"log10", [](const DecimalNumber& x, const DecimalNumber&) { return log(x); },
     shownFunction<StepKind::Log10>},
    {"sin", [](const DecimalNumber& x, const DecimalNumber&) { return sin(x); },
     shownFunction<StepKind::Sine>},
    {"cos", [](const DecimalNumber& x, const DecimalNumber&) { return cos(x); },
     shownFunction<StepKind::Cosine>},
    {"tan", [](const DecimalNumber& x, const DecimalNumber&) { return tan(x); },
     shownFunction<StepKind::Tangent>},
    {"asin", [](const DecimalNumber& x, const DecimalNumber&) { return asin(x); },
     shownFunction<StepKind::ArcSine>},
    {"acos", [](const DecimalNumber& x, const DecimalNumber&) { return acos(x); },
     shownFunction<StepKind::ArcCosine>},
    {"atan", [](const DecimalNumber& x, const DecimalNumber&) { return atan(x); },
     shownFunction<StepKind::ArcTangent>},
    {"atwo", [](const DecimalNumber& y, const DecimalNumber& x) { return atan2(y, x); },
     [](const DecimalNumber& y, const DecimalNumber& x) {
         DecimalNumber target = y;
         arcTangentOfPair(target, x, true);
         return target;
     }},
    {"hyp", [](const DecimalNumber& a, const DecimalNumber& b) { return hypot(a, b); },
     [](const DecimalNumber& a, const DecimalNumber& b) {
         DecimalNumber target = a;
         hypotenuseOf(target, b, true);
         return target;
     }},
    {"intpower", raised, shownPower},
    {"power", raised, shownPower},
    {"power2", raised, shownPower},
    {"factorial", [](const DecimalNumber& x, const DecimalNumber&) { return factorial(x); },
     [](const DecimalNumber& x, const DecimalNumber&) {
         DecimalNumber target = x;
         factorialOf(target, silent, true);
         return target;
     }},
    {"remainder", [](const DecimalNumber& a, const DecimalNumber& b) { return a % b; },
     [](const DecimalNumber& a, const DecimalNumber& b) {
         DecimalNumber target = a;
         applyProductOperator('%', target, b, true);
         return target;
     }},
};

// The typed lines and their operators.
struct NamedLine {
    const char* name;
    const char* operatorText;
};

const NamedLine linesByName[] = {{"product", "*"}, {"quotient", "/"}, {"sum", "+"}};

struct Row {
    std::string function;
    std::string kind;
    Function call = nullptr;            // a function row
    Function shownCall = nullptr;       // the same as the last step of a line
    std::vector<DecimalNumber> xs, ys;  // its arguments
    std::vector<std::string> lines;     // a typed-line row
};

// As quillet takes a line: cleaned, joined into the full expression, calculated
// with the variables' texts.
std::string calculate(CalculationTexts& texts, SilentDisplay& display, const std::string& line) {
    texts.fullExpression = buildFullExpression({}, cleanInput(line));
    return quillet::calculate(texts, display).resultText;
}

// Reads the arguments file into rows, in its order; false on a line it
// cannot use.
bool readRows(const char* path, const char* only, std::vector<Row>& rows) {
    std::ifstream file(path);
    if (!file) {
        std::fprintf(stderr, "peer_cases: cannot read %s\n", path);
        return false;
    }
    std::string text;
    while (std::getline(file, text)) {
        if (text.empty() || text[0] == '#') continue;
        std::istringstream fields(text);
        std::string function, kind, x, y;
        if (!std::getline(fields, function, '\t') || !std::getline(fields, kind, '\t') ||
            !std::getline(fields, x, '\t') || !std::getline(fields, y, '\t')) {
            std::fprintf(stderr, "peer_cases: a line of %s without four fields\n", path);
            return false;
        }
        if (only && function != only) continue;
        if (rows.empty() || rows.back().function != function || rows.back().kind != kind) {
            Row row;
            row.function = function;
            row.kind = kind;
            for (const NamedFunction& f : functionsByName)
                if (function == f.name) {
                    row.call = f.call;
                    row.shownCall = f.shownCall;
                }
            bool isLine = false;
            for (const NamedLine& l : linesByName) isLine = isLine || function == l.name;
            if (!row.call && !isLine) {
                std::fprintf(stderr, "peer_cases: no function %s\n", function.c_str());
                return false;
            }
            rows.push_back(std::move(row));
        }
        Row& row = rows.back();
        if (row.call) {
            row.xs.push_back(DecimalNumber::fromText(x.c_str()));
            row.ys.push_back(DecimalNumber::fromText(y.c_str()));
        } else {
            for (const NamedLine& l : linesByName)
                if (function == l.name) row.lines.push_back(x + l.operatorText + y);
        }
    }
    return !rows.empty();
}

std::string shown(DecimalNumber result) {
    result = result.roundToDecimals(settings.displayDecimals);
    result = result.trimTrailingZeros(settings.displayDecimals);
    char text[TextCapacity];
    result.toText(text, GroupNone);
    return text;
}

using Clock = std::chrono::steady_clock;

}  // namespace

int main(int argc, char** argv) {
    // 50 and 20 as the peers' tables name them (50: All Decimals), or any
    // Display setting by its name after an @ (@0 ... @50, @all).
    const char* setting = argc > 2 ? argv[2] : "";
    const DisplayPrecision* precision = nullptr;
    if (std::strcmp(setting, "50") == 0) precision = displayPrecisionNamed("all");
    if (std::strcmp(setting, "20") == 0) precision = displayPrecisionNamed("20");
    if (setting[0] == '@') precision = displayPrecisionNamed(setting + 1);
    const int passes = argc > 3 ? std::atoi(argv[3]) : 1;
    const char* only = argc > 4 ? argv[4] : nullptr;
    if (argc < 3 || !precision || passes < 1) {
        std::fprintf(stderr, "usage: peer_cases ARGUMENTS 50|20|@SETTING [PASSES [FUNCTION]]\n");
        return 2;
    }
    applyPrecision(*precision);
    std::vector<Row> rows;
    if (!readRows(argv[1], only, rows)) return 1;

    CalculationTexts texts;
    SilentDisplay display;
    // A function row's inner calls, or with `shown` its last-step calls.
    auto runRow = [&](const Row& row, bool shown) {
        if (row.call) {
            const Function call = shown ? row.shownCall : row.call;
            for (std::size_t k = 0; k < row.xs.size(); ++k) keep(call(row.xs[k], row.ys[k]));
        } else {
            for (const std::string& line : row.lines) keep(calculate(texts, display, line));
        }
    };
    // One untimed pass of every row first: it makes the constants kept
    // between calls (e, e^0.2, the logarithm's ratios) and brings the
    // processor to its working clock before anything is timed, as the
    // other workers do.
    for (const Row& row : rows)
        for (int p = 0; p < passes; ++p) {
            runRow(row, false);
            if (row.call) runRow(row, true);
        }

    for (const Row& row : rows) {
        for (const bool shownPath : {false, true}) {
            if (shownPath && !row.call) continue;
            const Clock::time_point start = Clock::now();
            for (int p = 0; p < passes; ++p) runRow(row, shownPath);
            const std::chrono::duration<double, std::micro> spent = Clock::now() - start;
            const std::size_t count = row.call ? row.xs.size() : row.lines.size();
            const Function call = shownPath ? row.shownCall : row.call;
            std::printf("%s\t%s%s\t%.4f", row.function.c_str(), row.kind.c_str(),
                        shownPath ? "/shown" : "",
                        spent.count() / (static_cast<double>(passes) * count));
            for (std::size_t k = 0; k < count; k += SampleEvery) {
                const std::string result = call ? shown(call(row.xs[k], row.ys[k]))
                                                : calculate(texts, display, row.lines[k]);
                std::printf("\t%s", result.c_str());
            }
            std::printf("\n");
        }
    }
    return 0;
}
