// The logarithm's trace: built while the series runs, handed over in one
// piece, and none when the series does not run.
#include "log_trace.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "function_test_support.h"
#include "functions.h"

namespace quillet {
namespace {

using testing::num;
using testing::TestSettings;

std::string captured;
int deliveries = 0;
void capture(const char* text, int length) {
    captured.assign(text, static_cast<std::size_t>(length));
    ++deliveries;
}

class LogTraceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        captured.clear();
        deliveries = 0;
        setLogTraceSink(capture);
    }
    void TearDown() override { setLogTraceSink(nullptr); }
};

int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST_F(LogTraceTest, LnOfTwoShowsReductionBlocksAndResult) {
    TestSettings ten(10);
    ln(num("2"));
    ASSERT_EQ(deliveries, 1);
    EXPECT_EQ(captured.rfind("Accuracy=15\nN=1\nn=-2\n\nx=1.097623272188051\n\ni=2\n", 0), 0u)
        << captured;
    EXPECT_EQ(count(captured, "i="), 15);  // i = 2 .. 16
    EXPECT_NE(captured.find("\ni=16\n"), std::string::npos);
    EXPECT_EQ(captured.substr(captured.size() - 19), "\n0.693147180559943\n");
    // The first block: s before the term, then the term.
    EXPECT_NE(captured.find("i=2\n0.097623272188051\n-.004765151636351\n\ni=3\n"),
              std::string::npos);
}

TEST_F(LogTraceTest, NoTraceWhenTheSeriesDoesNotRun) {
    TestSettings ten(10);
    ln(num("1"));
    EXPECT_EQ(deliveries, 0);
}

TEST_F(LogTraceTest, OneTracePerSeriesRun) {
    TestSettings ten(10);
    log(num("2"));  // ln 10, then ln 0.2
    EXPECT_EQ(deliveries, 2);
}

TEST_F(LogTraceTest, LongestTraceFitsWhole) {
    TestSettings all("all");
    ln(num("2"));
    EXPECT_EQ(count(captured, "i="), 54);
    EXPECT_EQ(captured.back(), '\n');
    EXPECT_LT(captured.size(), 16384u);
}

// A logarithm taken from the values kept from an earlier call, with no
// trace then, is told to the round as its series run would be: the round
// still writes the trace of the series.
TEST_F(LogTraceTest, AKeptLogarithmStillGivesItsTrace) {
    TestSettings ten(10);
    const DecimalNumber three = num("3");
    ln(three);  // written at once: outside a round the series runs
    ASSERT_EQ(deliveries, 1);
    const std::string direct = captured;
    setLogTraceSink(nullptr);
    const DecimalNumber value = ln(three);
    setLogTraceSink(capture);
    captured.clear();
    {
        LogTraceRound round;
        EXPECT_TRUE(ln(three) == value);
        EXPECT_EQ(deliveries, 1);  // nothing while the round runs
    }
    EXPECT_EQ(deliveries, 2);
    EXPECT_EQ(captured, direct);
}

TEST(LogTraceFile, WrittenWholeAndAFailedOpenIgnored) {
    const std::string path =
        ::testing::TempDir() + "quillet_trace_test_" + std::to_string(getpid()) + ".txt";
    traceToFile(path.c_str());
    TestSettings ten(10);
    ln(num("3"));
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().rfind("Accuracy=15\n", 0), 0u);
    std::remove(path.c_str());

    traceToFile("/nonexistent-folder-for-quillet/trace.txt");
    EXPECT_EQ(testing::shown(ln(num("3")), 10), "1.0986122887");
    traceToFile(nullptr);
    EXPECT_EQ(logTraceSink(), nullptr);
}

}  // namespace
}  // namespace quillet
