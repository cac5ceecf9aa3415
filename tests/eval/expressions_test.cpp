// The evaluator core and the recalculation pipeline: expression texts against
// the result text the result box shows.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "log_trace.h"
#include "recalculate.h"

namespace quillet {
namespace {

// Records the message boxes the calculation raises.
class RecordingReporter : public ArgumentErrorReporter {
  public:
    void showArgumentError(const char* caption, const char* text) override {
        messages.push_back(std::string(caption) + ": " + text);
    }
    std::vector<std::string> messages;
};

struct Case {
    std::string expression;
    std::string expected;
    std::string x = "0.0", y = "0.0", z = "0.0";
    int decimals = 10;
};

std::string run(const Case& c) {
    PrecisionScope scope(c.decimals);
    CalculationTexts texts;
    texts.fullExpression = c.expression;
    texts.xText = c.x;
    texts.yText = c.y;
    texts.zText = c.z;
    RecordingReporter reporter;
    return calculate(texts, reporter).resultText;
}

void runTable(const std::vector<Case>& cases) {
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(run(cases[i]), cases[i].expected)
            << "case " << i + 1 << ": \"" << cases[i].expression << "\"";
}

TEST(Expressions, SumsScannerAndPrimaries) {
    runTable({
        {"12.5+3-4", "11.5"},
        {"", "0"},
        {"   ", "0"},
        {"#12", "0"},
        {"10-3-2", "5"},
        {"5+-3", "2"},
        {"5-+3", "2"},
        {"5--3", "8"},
        {"5++3", "8"},
        {" 7 +\t8 ", "15"},
        {"1+#3", "1"},
        {"1+2#3", "24"},
        {"1+2)+5", "3"},
        {"1+2=4", "3"},
        {"1,5", "1"},
        {"3+", "3"},
        {"1+2+", "5"},
        {"1+2+3-", "3"},
        {"2x", "2", "7"},
        {"pi", "3.1415926536"},
        {"pi2", "2"},
        {"x", "4", "4"},
        {"X", "4", "4"},
        {"y+Y", "10", "0.0", "5"},
        {"z*Z", "9", "0.0", "0.0", "3"},
        {"(2+3)-4", "1"},
        {"((2))", "2"},
        {"(2", "2"},
        {"()", "0"},
        {"1E-5", "15"},
        {"12abc", "12"},
        {"-(2+3)", "-5"},
        {"--5", "-5"},
        {"-x", "-4", "4"},
        {"+5", "5"},
        {"\xe9"
         "5",
         "0"},
        {"5\xe9+1", "6"},  // inside a number token the byte is no delimiter
    });
}

TEST(Expressions, Products) {
    runTable({
        {"2+3*4", "14"},
        {"2*3+4", "10"},
        {"24/4/3", "2"},
        {"2*3*4", "24"},
        {"(2+3)*4", "20"},
        {"2*pi", "6.2831853072"},
        {"5/0", "ERROR Divide by Zero"},
        {"5%0", "ERROR Divide by Zero"},
        {"5/(1-1)", "ERROR Divide by Zero"},
        {"7%3", "1"},
        {"2*3*", "18"},  // the missing operand repeats the 3
        {"2*", "0"},     // a missing first right operand is zero
        {"8/2/", "2"},
        {"5/0+1", "ERROR Divide by Zero"},
        {"5/0*0", "ERROR Divide by Zero"},
        {"1/3*3", "1"},
        {"98765432109875/7", "14109347444267.85714285714285714285714285714285714285714285714286",
         "0.0", "0.0", "0.0", 50},
    });
}

// A product's shown value against its step's rounded value worked out on
// its own (the true product rounded half up at the shown place), as the
// result box showed it before a held value cut after one decimal more was
// taken as it stands: seeded factors of every shape (trailing zeros, whole
// numbers, integer parts that leave the cells little room for decimals,
// signs, products that cut to zero) at every decimals 0 to 64.
TEST(Recalculate, ShowsAProductAsItsRoundedStep) {
    std::mt19937_64 random(2026);
    auto digits = [&](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += static_cast<char>('0' + random() % 10);
        return text;
    };
    auto factor = [&] {
        std::string text = random() % 4 == 0 ? "-" : "";
        switch (random() % 5) {
            case 0:  // short, as typed
                text += digits(1 + random() % 3) + "." + digits(random() % 4);
                break;
            case 1:  // whole, trailing zeros
                text += digits(1 + random() % 4) + std::string(random() % 6, '0');
                break;
            case 2:  // long
                text += digits(1 + random() % 8) + "." + digits(20 + random() % 35);
                break;
            case 3:  // a large integer part
                text += "9" + digits(20 + random() % 30) + "." + digits(random() % 10);
                break;
            default:  // small, trailing zero decimals
                text += "0." + std::string(random() % 30, '0') + digits(1 + random() % 5) + "00";
        }
        return text;
    };
    RecordingReporter reporter;
    for (int decimals = 0; decimals < CellCount; ++decimals)
        for (const int accuracy : {decimals + 1, decimals + 4}) {
            PrecisionScope scope(decimals, accuracy);
            for (int k = 0; k < 60; ++k) {
                const std::string a = factor(), b = factor();
                CalculationTexts texts;
                texts.fullExpression = a + "*" + b;
                const std::string shown = calculate(texts, reporter).resultText;
                Step step;
                step.kind = StepKind::Product;
                step.a = DecimalNumber::fromText(a.c_str());
                step.b = DecimalNumber::fromText(b.c_str());
                DecimalNumber expected = step.a * step.b;
                const bool exact = expected.decimals == step.a.decimals + step.b.decimals ||
                                   expected.decimals > decimals;
                DecimalNumber rounded;
                if (!exact && !expected.isFailure() && roundedStep(step, decimals, rounded))
                    expected = rounded;
                else
                    expected = expected.roundToDecimals(decimals).trimTrailingZeros(decimals);
                char text[TextCapacity];
                expected.toText(text, settings.groupingSetting);
                ASSERT_EQ(shown, text) << texts.fullExpression << " at " << decimals;
            }
        }
}

TEST(Recalculate, DisplayStepsVariablesAndErrors) {
    runTable({
        {"x*3", "6", "2"},
        {"x", "1", "y+1", "5"},  // y is zero inside the x text
        {"1.50+1", "2.5"},
        {"1/3", ".3333333333"},
        {"1/3", "0", "0.0", "0.0", "0.0", 0},
        {"2/3", ".6666666667"},
        {"1/7", ".1428571429"},
        {"9.99999999996", "10"},
        {"9.99999999995", "10"},
        // Half up at every setting.
        {"2.59", "3", "0.0", "0.0", "0.0", 0},
        {".56", "1", "0.0", "0.0", "0.0", 0},
        {"pi", "3.14159265358979323846264338327950288419716939937511", "0.0", "0.0", "0.0", 50},
        {"x+1", "ERROR Divide by Zero", "1/0"},
        {"0.000", "0"},
        {"0-0.5", "-.5"},
    });
}

TEST(Recalculate, GivesTheResultAndHowMuchWasUsedWithoutMessages) {
    CalculationTexts texts;
    texts.fullExpression = "1+1";
    RecordingReporter reporter;
    const Calculation calculation = calculate(texts, reporter);
    EXPECT_EQ(calculation.resultText, "2");
    EXPECT_EQ(calculation.expressionUsed, 3u);
    EXPECT_TRUE(reporter.messages.empty());
}

// Whether the result is a number is said with it, for every kind of text
// the result box can show: numbers in each grouping, zero, the errors,
// "Infinity" and "OVERFLOW".
TEST(Recalculate, SaysWhetherTheResultIsANumber) {
    struct NumberCase {
        const char* expression;
        GroupingMode grouping;
        const char* shown;
        bool isNumber;
    };
    const NumberCase cases[] = {
        {"1+1", GroupNone, "2", true},
        {"0.000", GroupNone, "0", true},
        {"0-0.5", GroupNone, "-.5", true},
        {"1234567.5*3", GroupCommas, "3,703,702.5", true},
        {"0-1234567.5*3", GroupFive, "-37 03702.5", true},
        {"1/0", GroupNone, "ERROR Divide by Zero", false},
        {"sqrt(0-4)", GroupNone, "ERROR Square Root", false},
        {"tan90", GroupNone, "Infinity", false},
        {"10^100", GroupCommas, "OVERFLOW", false},
        {"400!", GroupNone, "ERROR Product too Large", false},
    };
    for (const NumberCase& c : cases) {
        CalculationTexts texts;
        texts.fullExpression = c.expression;
        settings.groupingSetting = c.grouping;
        RecordingReporter reporter;
        const Calculation calculation = calculate(texts, reporter);
        EXPECT_EQ(calculation.resultText, c.shown) << c.expression;
        EXPECT_EQ(calculation.isNumber, c.isNumber) << c.expression;
    }
    settings.groupingSetting = GroupNone;
}

TEST(Recalculate, LeavesTheVariablesAndAngleInTheEvaluationState) {
    CalculationTexts texts;
    texts.xText = "2";
    texts.yText = "3";
    texts.zText = "4";
    texts.fullExpression = "x";
    settings.angleSetting = Radians;
    RecordingReporter reporter;
    calculate(texts, reporter);
    settings.angleSetting = Degrees;
    EXPECT_EQ(evaluationState.xValue, DecimalNumber::fromText("2"));
    EXPECT_EQ(evaluationState.yValue, DecimalNumber::fromText("3"));
    EXPECT_EQ(evaluationState.zValue, DecimalNumber::fromText("4"));
    EXPECT_EQ(evaluationState.activeAngleMode, Radians);
}

int tracesWritten = 0;

// The values of x, y and z are kept between recalculations only while the
// text, the decimals, the accuracy and the angle unit stay the same; one
// that raised a message box or wrote the logarithm's trace is worked out
// again, so that the box and the trace come again.
TEST(Recalculate, KeepsTheVariablesOnlyWhileNothingTheyReadChanges) {
    CalculationTexts texts;
    RecordingReporter display;
    // The text in the x box, and the same text as the expression itself.
    auto result = [&](const char* x, int decimals, int accuracy = 15) {
        PrecisionScope scope(decimals, accuracy);
        texts.xText = x;
        texts.fullExpression = "x";
        return calculate(texts, display).resultText;
    };
    auto fresh = [&](const char* x, int decimals, int accuracy = 15) {
        PrecisionScope scope(decimals, accuracy);
        CalculationTexts other;
        other.fullExpression = x;
        return calculate(other, display).resultText;
    };
    struct Step {
        const char* x;
        int decimals, accuracy;
    };
    const Step steps[] = {{"1/3", 10, 15}, {"1/3", 20, 15}, {"1/4", 20, 15},
                          {"l2", 20, 15},  {"l2", 20, 3},   {"l2", 20, 3}};
    std::vector<std::string> expected;
    for (const Step& step : steps) expected.push_back(fresh(step.x, step.decimals, step.accuracy));
    for (std::size_t i = 0; i < std::size(steps); ++i)
        EXPECT_EQ(result(steps[i].x, steps[i].decimals, steps[i].accuracy), expected[i])
            << steps[i].x << " at " << steps[i].decimals << " decimals, accuracy "
            << steps[i].accuracy;
    EXPECT_EQ(result("sin30", 10), ".5");
    settings.angleSetting = Radians;
    EXPECT_EQ(result("sin30", 10), "-.9880316241");
    settings.angleSetting = Degrees;

    display.messages.clear();
    result("sqrt(0-4)", 10);
    result("sqrt(0-4)", 10);
    EXPECT_EQ(display.messages.size(), 2u);

    tracesWritten = 0;
    result("l2", 10);  // kept
    setLogTraceSink([](const char*, int) { ++tracesWritten; });
    result("l2", 10);
    result("l2", 10);
    setLogTraceSink(nullptr);
    EXPECT_EQ(tracesWritten, 2);
}

TEST(Recalculate, GroupsTheResultText) {
    CalculationTexts texts;
    texts.fullExpression = "1234567.5*3";
    RecordingReporter reporter;
    for (auto [g, expected] :
         {std::pair{GroupCommas, "3,703,702.5"}, std::pair{GroupFive, "37 03702.5"},
          std::pair{GroupNone, "3703702.5"}}) {
        settings.groupingSetting = g;
        EXPECT_EQ(calculate(texts, reporter).resultText, expected) << "grouping " << g;
    }
    settings.groupingSetting = GroupNone;
}

TEST(LongInput, NumbersTooLongForTheCells) {
    std::string digits66 = "1" + std::string(65, '0');
    std::string longDecimals = "1." + std::string(80, '3');
    std::string longToken = std::string(150, '7');
    runTable({
        {digits66, "OVERFLOW"},
        {digits66 + "+1", "OVERFLOW"},
        {"0*" + digits66, "OVERFLOW"},
        {std::string(65, '9'), std::string(65, '9')},
        {longDecimals, "1.3333333333"},
        {longDecimals + "*3", "4"},
        {longToken + "+1", "OVERFLOW"},
        {"2+" + std::string(120, 'q') + "3", "5"},  // a long name that names nothing
    });
}

TEST(LongInput, DeepParenthesesEvaluateOrEndCleanly) {
    std::string nested499 = std::string(499, '(') + "1+1" + std::string(499, ')');
    std::string nested499Plus = std::string(499, '(') + "2" + std::string(499, ')') + "+3";
    std::string open999(999, '(');
    std::string tenBoxes(9990, '(');
    std::string deepThenMore =
        std::string(MaxNesting + 5, '(') + "7" + std::string(MaxNesting + 5, ')') + "+1";
    runTable({
        {nested499, "2"},
        {nested499Plus, "5"},
        {open999, "0"},
        {tenBoxes + "5", "0"},
        // Beyond the nesting bound the text ends: nothing deeper is read.
        {"4+" + deepThenMore, "4"},
    });
}

}  // namespace
}  // namespace quillet

namespace quillet {
namespace {

// Where the expression ends: the characters used, the rest beginning with
// the first token no level can use.
TEST(Recalculate, SaysHowMuchOfTheExpressionWasUsed) {
    const struct {
        int line;
        std::string expression;
        std::size_t used;
    } cases[] = {
        {__LINE__, "", 0},
        {__LINE__, "12+5", 4},
        {__LINE__, "1,234,000+1", 1},
        {__LINE__, "1+2)+5", 3},
        {__LINE__, "2*(3+4) 9", 8},  // the blank before the unused token counts as used
        {__LINE__, "sqrt(4)  ", 9},
        {__LINE__, "hyp(3,4)", 8},
        {__LINE__, "5/0", 3},
        {__LINE__, "2x", 2},  // written against the number, part of its token
        {__LINE__, "3 # four", 2},
        {__LINE__, std::string(500, '(') + "1" + std::string(500, ')'), 1001},
        {__LINE__, std::string(501, '(') + "1" + std::string(501, ')'), 500},  // too deep
        {__LINE__, std::string(120, '7') + "=", 120},
    };
    for (const auto& c : cases) {
        CalculationTexts texts;
        texts.fullExpression = c.expression;
        RecordingReporter reporter;
        EXPECT_EQ(calculate(texts, reporter).expressionUsed, c.used) << "line " << c.line;
    }
}

}  // namespace
}  // namespace quillet
