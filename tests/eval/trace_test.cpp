// The logarithm's trace as the recalculations write it: the file holds, byte
// for byte, what it held before the trace was built only when written
// (data/golden_traces.txt, written by data/golden_traces.sh with quillet
// --trace of that time, one process a case) and what the last of every
// series' own trace is; the sink's check is asked once a calculation, and
// only the last series' trace of a calculation is handed over.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "log_trace.h"
#include "recalculate.h"

namespace quillet {
namespace {

class SilentReporter : public ArgumentErrorReporter {
  public:
    void showArgumentError(const char*, const char*) override {}
};

// "=== DECIMALS ACCURACY X | LINE;LINE..." then the file's text, or
// "(no trace)" when no file was written.
struct GoldenCase {
    int decimals = 10, accuracy = 15;
    std::string x;
    std::vector<std::string> lines;
    std::string header;
    bool written = false;
    std::string trace;
};

std::vector<GoldenCase> readGoldenCases() {
    std::ifstream in(std::string(QUILLET_TEST_DATA) + "/golden_traces.txt", std::ios::binary);
    std::vector<GoldenCase> cases;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("=== ", 0) == 0) {
            GoldenCase c;
            c.header = line;
            std::istringstream fields(line.substr(4));
            std::string bar, joined;
            fields >> c.decimals >> c.accuracy >> c.x >> bar;
            std::getline(fields >> std::ws, joined);
            std::stringstream parts(joined);
            for (std::string part; std::getline(parts, part, ';');) c.lines.push_back(part);
            cases.push_back(c);
        } else if (!cases.empty()) {
            if (line == "(no trace)" && cases.back().trace.empty()) continue;
            cases.back().written = true;
            cases.back().trace += line + "\n";
        }
    }
    return cases;
}

std::string fileText(const std::string& path, bool& exists) {
    std::ifstream in(path, std::ios::binary);
    exists = static_cast<bool>(in);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(TraceFile, ByteForByteAsBefore) {
    const std::vector<GoldenCase> cases = readGoldenCases();
    ASSERT_GE(cases.size(), 40u);
    const std::string path =
        ::testing::TempDir() + "quillet_golden_trace_" + std::to_string(getpid()) + ".txt";
    for (const GoldenCase& c : cases) {
        std::remove(path.c_str());
        traceToFile(path.c_str());
        {
            PrecisionScope scope(c.decimals, c.accuracy);
            CalculationTexts texts;
            texts.xText = c.x;
            SilentReporter reporter;
            for (const std::string& line : c.lines) {
                texts.fullExpression = line;
                calculate(texts, reporter);
            }
        }
        traceToFile(nullptr);
        bool exists = false;
        const std::string text = fileText(path, exists);
        EXPECT_EQ(exists, c.written) << c.header;
        EXPECT_EQ(text, c.trace) << c.header;
    }
    std::remove(path.c_str());
}

// The same cases against the trace as every series used to leave it: each
// evaluation straight on the evaluator (no round, nothing kept), every
// series building its trace and each replacing the one before. This holds
// whatever values the logarithm gives.
std::string lastOfEveryTrace;
bool anyTrace = false;
void keepEveryTrace(const char* text, int length) {
    lastOfEveryTrace.assign(text, static_cast<std::size_t>(length));
    anyTrace = true;
}

TEST(TraceFile, TheLastOfEveryTraceAsEachSeriesWroteIt) {
    const std::string path =
        ::testing::TempDir() + "quillet_every_trace_" + std::to_string(getpid()) + ".txt";
    for (const GoldenCase& c : readGoldenCases()) {
        PrecisionScope scope(c.decimals, c.accuracy);
        SilentReporter reporter;
        anyTrace = false;
        lastOfEveryTrace.clear();
        setLogTraceSink(keepEveryTrace);
        const DecimalNumber zero = DecimalNumber::fromInt(0);
        for (const std::string& line : c.lines) {
            Evaluator variables(reporter);
            const DecimalNumber x = variables.evaluate(c.x.c_str(), Degrees, zero, zero, zero);
            variables.evaluate("0.0", Degrees, zero, zero, zero);
            variables.evaluate("0.0", Degrees, zero, zero, zero);
            Evaluator expression(reporter);
            expression.evaluate(line.c_str(), Degrees, x, zero, zero);
        }
        std::remove(path.c_str());
        traceToFile(path.c_str());
        CalculationTexts texts;
        texts.xText = c.x;
        for (const std::string& line : c.lines) {
            texts.fullExpression = line;
            calculate(texts, reporter);
        }
        traceToFile(nullptr);
        bool exists = false;
        const std::string text = fileText(path, exists);
        EXPECT_EQ(exists, anyTrace) << c.header;
        EXPECT_EQ(text, lastOfEveryTrace) << c.header;
    }
    std::remove(path.c_str());
}

// A sink that counts what it is handed and a check that says what the test
// sets, counting how often it is asked.
int deliveries = 0, checks = 0;
bool folderThere = false;
std::string lastTrace;
void countingSink(const char* text, int length) {
    ++deliveries;
    lastTrace.assign(text, static_cast<std::size_t>(length));
}
bool countingCheck() {
    ++checks;
    return folderThere;
}

class TraceRounds : public ::testing::Test {
  protected:
    void SetUp() override {
        deliveries = checks = 0;
        lastTrace.clear();
        folderThere = true;
        setLogTraceSink(countingSink, countingCheck);
    }
    void TearDown() override { setLogTraceSink(nullptr); }
    std::string result(const std::string& expression, const std::string& x = "0.0") {
        PrecisionScope scope(10, 15);
        CalculationTexts texts;
        texts.fullExpression = expression;
        texts.xText = x;
        SilentReporter reporter;
        return calculate(texts, reporter).resultText;
    }
    // The trace of ln alone of this argument, as a sink with no check gets it.
    static std::string traceOfLn(const std::string& argument) {
        setLogTraceSink(countingSink);
        PrecisionScope scope(10, 15);
        CalculationTexts texts;
        texts.fullExpression = "l" + argument;
        SilentReporter reporter;
        calculate(texts, reporter);
        setLogTraceSink(countingSink, countingCheck);
        return lastTrace;
    }
};

TEST_F(TraceRounds, TheCheckIsAskedOnceAndTheLastTraceAloneIsHanded) {
    const std::string lastOne = traceOfLn("7");
    deliveries = checks = 0;
    EXPECT_EQ(result("l2+l3+l5+l7"), "5.3471075307");
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(deliveries, 1);
    EXPECT_EQ(lastTrace, lastOne);
    // A calculation with no series run hands nothing over.
    EXPECT_EQ(result("1+1"), "2");
    EXPECT_EQ(deliveries, 1);
}

TEST_F(TraceRounds, NothingIsHandedWhileTheCheckSaysNo) {
    folderThere = false;
    for (const char* expression : {"l2", "log7", "2^l3", "3^2.5"}) result(expression);
    EXPECT_EQ(deliveries, 0);
    EXPECT_EQ(checks, 4);
}

TEST_F(TraceRounds, AKeptVariableIsWorkedOutAgainOnceATraceWouldBeWritten) {
    folderThere = false;
    EXPECT_EQ(result("x*2", "l5"), "3.2188758249");
    EXPECT_EQ(result("x*2", "l5"), "3.2188758249");  // x kept
    EXPECT_EQ(deliveries, 0);
    folderThere = true;
    const std::string lnOfFive = traceOfLn("5");
    deliveries = 0;
    EXPECT_EQ(result("x*2", "l5"), "3.2188758249");
    EXPECT_EQ(deliveries, 1);
    EXPECT_EQ(lastTrace, lnOfFive);
}

TEST_F(TraceRounds, ARoundInsideAnotherBelongsToIt) {
    {
        LogTraceRound outer;
        result("l2");
        result("l3");
        EXPECT_EQ(deliveries, 0);
    }
    EXPECT_EQ(deliveries, 1);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(lastTrace.substr(lastTrace.size() - 19), "\n1.098612288668119\n");  // ln 3
}

}  // namespace
}  // namespace quillet
