// Benchmarks of the arithmetic, the functions and whole recalculations, fast
// and literal side by side, closed by a table of the speed-up.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "allocation_counter.h"
#include "operations.h"
#include "recalculate.h"
#include "rounded_step.h"
#include "settings.h"

namespace {

using namespace quillet;
using namespace quillet::bench;

// Ties a run to its row in the closing table: main registers under "fast/" or "literal/" plus this
// text and later looks the times up by the same key. Anything but 10 decimals reads "/all", so sin
// at 50 gives "sin/all". A third setting in operations() would share that name, and its times
// would overwrite the others.
std::string label(const Operation& op) {
    return op.name + (op.decimals == 10 ? "/10" : "/all");
}

void runFast(benchmark::State& state, Operation op) {
    PrecisionScope scope(op.decimals, accuracyFor(op.decimals));
    // Read after the scope is set up, so that only allocations from here on count. The counter is
    // the total of the run, not divided by the iterations, so a single allocation among many calls
    // still shows.
    std::size_t before = allocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(op.fast(op.x, op.y));
    state.counters["allocs"] = static_cast<double>(allocationCount() - before);
}

void runLiteral(benchmark::State& state, Operation op) {
    // The literal arithmetic takes its precision from its own setter, not from a PrecisionScope,
    // so each literal run sets it anew. The operands are converted before the loop to keep the
    // conversion out of the timing.
    literal::setPrecision(op.decimals, accuracyFor(op.decimals));
    literal::Value x = toLiteral(op.x), y = toLiteral(op.y);
    for (auto _ : state) benchmark::DoNotOptimize(op.slow(x, y));
}

// A function at one Display menu setting, its accuracy as the menu sets it:
// how the cost grows with the decimals.
void runAtDecimals(benchmark::State& state, Operation op, const DisplayPrecision* setting) {
    PrecisionScope scope(*setting);
    for (auto _ : state) benchmark::DoNotOptimize(op.fast(op.x, op.y));
}

// calculate() needs a receiver for argument errors; this one drops them, so that no message lands
// in the benchmark's output.
class SilentDisplay : public ArgumentErrorReporter {
  public:
    void showArgumentError(const char*, const char*) override {}
};

void runRecalculate(benchmark::State& state, const char* expression) {
    PrecisionScope scope(50, 54);
    CalculationTexts texts;
    texts.fullExpression = expression;
    SilentDisplay display;
    Calculation calculation;
    // The same texts go in at every iteration. The last result outlives the loop and becomes the
    // run's label once the timing is over.
    for (auto _ : state) calculation = calculate(texts, display);
    state.SetLabel(calculation.resultText);
}

// The correctly rounded value of one step at All Decimals, as the result box
// shows a last step: the wide work, with its allocation count (none).
void runRounded(benchmark::State& state, StepKind kind, const char* a, const char* b,
                bool degrees) {
    Step step;
    step.kind = kind;
    step.degrees = degrees;
    step.a = DecimalNumber::fromText(a);
    step.b = DecimalNumber::fromText(b);
    DecimalNumber out;
    // The operands are parsed by now, so neither the count nor the loop includes that work. The
    // decimals go to roundedStep as an argument, without a PrecisionScope.
    std::size_t before = allocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(roundedStep(step, 50, out));
    state.counters["allocs"] = static_cast<double>(allocationCount() - before);
}

// Collects the times of the runs to print the speed-up table at the end.
class TableReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions, the median stands for the benchmark.
        for (const auto& run : runs) {
            // Repeated runs and their aggregates share one run_name, so they share one entry in
            // times. Mean and deviation are skipped because they would overwrite it; the median,
            // which is reported after the single runs, replaces their last time.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            // The time comes in the benchmark's own unit. The fast and literal runs set none and
            // so use the library's default, nanoseconds, as the table's heading says; the
            // recalculations use milliseconds but are not looked up for the table.
            times[run.run_name.str()] = run.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    for (const Operation& op : operations()) {
        // RegisterBenchmark keeps its own copy of op, so the run does not depend on the list,
        // which is gone after this loop.
        benchmark::RegisterBenchmark(("fast/" + label(op)).c_str(), runFast, op);
        benchmark::RegisterBenchmark(("literal/" + label(op)).c_str(), runLiteral, op);
    }
    for (const Operation& op : operations()) {
        // Every function; the operations of the arithmetic cost the same at
        // any setting.
        const bool arithmetic = op.name == "sum" || op.name == "difference" ||
                                op.name == "comparison" || op.name == "product" ||
                                op.name == "quotient" || op.name == "remainder" ||
                                op.name == "rounding";
        // operations() lists each function twice, at 10 and at 50 decimals; taking only the second
        // registers it once per setting. The arithmetic is recognised by name, so a new arithmetic
        // operation must be added to the test above or it runs at every setting.
        if (op.decimals != 50 || arithmetic) continue;
        // Must stay a reference: the address handed to runAtDecimals is used only when the
        // benchmarks run, and a copy made by the loop would be gone by then.
        for (const DisplayPrecision& setting : DisplayPrecisions)
            if (!setting.keepsAccuracy())
                benchmark::RegisterBenchmark(("decimals/" + op.name + "/" + setting.name).c_str(),
                                             runAtDecimals, op, &setting);
    }
    struct RoundedCase {
        const char* name;
        StepKind kind;
        const char* a;
        const char* b;
        bool degrees;
    };
    // Functions of one argument carry "0" as b. The 64-digit sine is the one case in radians,
    // where reducing the angle takes many digits of pi instead of an exact 360.
    const RoundedCase rounded[] = {
        {"sqrt2", StepKind::SquareRoot, "2", "0", true},
        {"exp1", StepKind::Exponential, "1", "0", true},
        {"ln2", StepKind::NaturalLog, "2", "0", true},
        {"log2", StepKind::Log10, "2", "0", true},
        {"sin1", StepKind::Sine, "1", "0", true},
        {"tan1", StepKind::Tangent, "1", "0", true},
        {"sin1e64rad", StepKind::Sine,
         "1234567890123456789012345678901234567890123456789012345678901234", "0", false},
        {"atan.5", StepKind::ArcTangent, ".5", "0", true},
        {"asin.3", StepKind::ArcSine, ".3", "0", true},
        {"2^1.5", StepKind::Power, "2", "1.5", true},
        {"1.1^100", StepKind::Power, "1.1", "100", true},
        {"hyp", StepKind::Hypotenuse, "1.5", "2.7", true},
        {"quotient", StepKind::Quotient, "1", "7", true},
    };
    for (const RoundedCase& c : rounded)
        benchmark::RegisterBenchmark((std::string("rounded/") + c.name + "/all").c_str(),
                                     runRounded, c.kind, c.a, c.b, c.degrees);
    benchmark::RegisterBenchmark("recalculate/log2+log3+log5+log7/all", runRecalculate,
                                 "log2+log3+log5+log7")
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("recalculate/2^1.5*sin1+atan.5/all", runRecalculate,
                                 "2^1.5*sin1+atan.5")
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n%-22s %14s %14s %10s\n", "operation", "fast (ns)", "literal (ns)", "speed-up");
    for (const Operation& op : operations()) {
        auto fast = reporter.times.find("fast/" + label(op));
        auto slow = reporter.times.find("literal/" + label(op));
        // Both times are needed for a ratio. A command-line filter that picks only the fast runs
        // leaves no literal entry, and the row is left out.
        if (fast == reporter.times.end() || slow == reporter.times.end()) continue;
        // Literal time over fast time: 5000 ns against 50 ns prints 100.0x.
        std::printf("%-22s %14.0f %14.0f %9.1fx\n", label(op).c_str(), fast->second, slow->second,
                    slow->second / fast->second);
    }
    benchmark::Shutdown();
    return 0;
}
