// The documented values of every function as tables: each shown digit, and
// the settings back as they were after every call.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "function_test_support.h"
#include "functions.h"

namespace quillet {
namespace {

using testing::num;
using testing::shown;
using testing::TestSettings;

struct Case {
    const char* call;  // for the failure message
    std::function<DecimalNumber()> run;
    int decimals;
    const char* expected;
};

#define CASE1(f, a, d, e)                            \
    Case {                                           \
#f "(" a ")", [] { return f(num(a)); }, d, e \
    }
#define CASE2(f, a, b, d, e)                                        \
    Case {                                                          \
#f "(" a ", " b ")", [] { return f(num(a), num(b)); }, d, e \
    }

void runTable(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        TestSettings raised(c.decimals);
        const Settings before = settings;
        const DecimalNumber result = c.run();
        EXPECT_EQ(shown(result, c.decimals), c.expected)
            << c.call << " at " << c.decimals << " decimals";
        EXPECT_EQ(settings.displayDecimals, before.displayDecimals)
            << c.call << " decimals changed";
        EXPECT_EQ(settings.accuracy, before.accuracy) << c.call << " accuracy changed";
    }
}

TEST(RootsPowers, DocumentedValues) {
    runTable({
        CASE1(sqrt, "0", 10, "0"),
        CASE1(sqrt, "100", 10, "10"),
        CASE1(sqrt, "1000000", 10, "1000"),
        CASE1(sqrt, ".0001", 10, ".01"),
        CASE1(sqrt, "2", 10, "1.4142135624"),
        CASE1(sqrt, "2", 50, "1.41421356237309504880168872420969807856967187537695"),
        CASE1(sqrt, "6.25", 10, "2.5"),
        CASE2(intPower, "2", "10", 10, "1024"),
        CASE2(intPower, "0", "0", 10, "1"),
        CASE2(intPower, "0", "5", 10, "0"),
        CASE2(intPower, "-2", "3", 10, "-8"),
        CASE2(intPower, "1.5", "3", 10, "3.375"),
        CASE2(intPower, "3", "1", 10, "3"),
        CASE1(factorial, "0", 10, "1"),
        CASE1(factorial, "1", 10, "1"),
        CASE1(factorial, "5", 10, "120"),
        CASE1(factorial, "49", 10,
              "608281864034267560872252163321295376887552831379210240000000000"),
        CASE1(factorial, "3.5", 10, "13.125"),
        CASE1(factorial, ".5", 10, "1"),
    });
}

TEST(ExpLog, DocumentedValues) {
    runTable({
        CASE1(exp, "0", 10, "1"),
        CASE1(exp, "2", 10, "7.3890560989"),
        CASE1(exp, "1", 20, "2.71828182845904523536"),
        CASE1(exp, "-1", 10, ".3678794412"),
        CASE1(ln, "1", 10, "0"),
        CASE1(ln, "10", 10, "2.302585093"),
        CASE1(ln, "3", 10, "1.0986122887"),
        CASE1(ln, "2", 10, ".6931471806"),  // .69314718055994...: a 5 raises
        CASE1(log, "1000", 10, "3"),
        CASE1(log, ".001", 10, "-3"),
        CASE1(log, "2", 10, ".3010299957"),
        CASE1(log, "50", 10, "1.6989700043"),
        CASE2(power, "3", "2", 10, "9"),
        CASE2(power, "3", "2.0", 10, "9"),
        CASE2(power, "4", "0.5", 10, "2"),
        CASE2(power, "2", "1.5", 10, "2.8284271247"),
    });
}

TEST(ExpLog, LnOfExpOneIsExactlyOne) {
    TestSettings ten(10);
    const DecimalNumber e = exp(num("1"));
    EXPECT_EQ(shown(ln(e), 10), "1");
    EXPECT_EQ(settings.displayDecimals, 10);
}

// exp and ln keep their last few values by argument and settings: a kept
// value is only ever taken at the settings it was worked out at (the
// decimals here, at one accuracy; the accuracy below). The decimals and the
// accuracy are set apart, in pairs no Display choice makes, to see each key.
TEST(ExpLog, KeptValuesBelongToTheirSettings) {
    struct Call {
        DecimalNumber (*function)(DecimalNumber);
        const char* argument;
    };
    const Call calls[] = {{exp, "1.5"}, {ln, "2"}, {ln, ".0002"}, {exp, "-3.25"}};
    for (const Call& call : calls) {
        const DecimalNumber x = num(call.argument);
        std::string atTen, atTwenty;
        {
            PrecisionScope ten(10, 21);
            atTen = shown(call.function(x), 30);
        }
        {
            PrecisionScope twenty(20, 21);
            atTwenty = shown(call.function(x), 30);
        }
        EXPECT_NE(atTen, atTwenty) << call.argument;
        for (int round = 0; round < 3; ++round) {
            PrecisionScope ten(10, 21);
            EXPECT_EQ(shown(call.function(x), 30), atTen) << call.argument;
            PrecisionScope twenty(20, 21);
            EXPECT_EQ(shown(call.function(x), 30), atTwenty) << call.argument;
        }
    }
    // ln's series runs as many terms as the accuracy says: at 20 decimals,
    // 3 terms of ln(1.1) leave the sum short of its 25 decimals.
    std::string shortSeries, fullSeries;
    {
        PrecisionScope few(20, 3);
        shortSeries = shown(ln(num("1.1")), 30);
    }
    {
        PrecisionScope many(20, 21);
        fullSeries = shown(ln(num("1.1")), 30);
    }
    EXPECT_NE(shortSeries, fullSeries);
    PrecisionScope few(20, 3);
    EXPECT_EQ(shown(ln(num("1.1")), 30), shortSeries);
}

TEST(Trig, DocumentedValues) {
    runTable({
        CASE1(sin, "0", 10, "0"),
        CASE1(sin, "30", 10, ".5"),
        CASE1(sin, "-30", 10, "-.5"),
        CASE1(sin, "90", 10, "1"),
        CASE1(sin, "-90", 10, "-1"),
        CASE1(sin, "180", 10, "0"),
        CASE1(sin, "270", 10, "-1"),
        CASE1(sin, "45", 10, ".7071067812"),
        CASE1(sin, "135", 10, ".7071067812"),
        CASE1(sin, "60", 10, ".8660254038"),
        CASE1(sin, "400", 10, ".6427876097"),
        CASE1(sin, "-1000", 10, ".984807753"),
        CASE1(sin, "1000000", 10, "-.984807753"),
        CASE1(sin, "1", 50, ".01745240643728351281941897851631619247225272030714"),
        CASE1(cos, "0", 10, "1"),
        CASE1(cos, "60", 10, ".5"),
        CASE1(cos, "-60", 10, ".5"),
        CASE1(cos, "90", 10, "0"),
        CASE1(cos, "-90", 10, "0"),
        CASE1(cos, "180", 10, "-1"),
        CASE1(cos, "-180", 10, "-1"),
        CASE1(cos, "135", 10, "-.7071067812"),
        CASE1(cos, "-100", 10, "-.1736481777"),
        CASE1(cos, "179", 10, "-.9998476952"),
        CASE1(tan, "45", 10, "1"),
        CASE1(tan, "135", 10, "-1"),
        CASE1(tan, "30", 10, ".5773502692"),
        CASE1(tan, "-60", 10, "-1.7320508076"),
        CASE1(tan, "90", 10, "Infinity"),
        CASE1(tan, "270", 10, "Infinity"),
        CASE1(tan, "-90", 10, "Infinity"),
    });
}

TEST(InverseTrig, DocumentedValues) {
    runTable({
        CASE1(atan, "0", 10, "0"),
        CASE1(atan, "1", 10, "45"),
        CASE1(atan, "-1", 10, "-45"),
        CASE1(atan, ".1", 10, "5.7105931375"),
        CASE1(atan, ".5", 10, "26.5650511771"),
        CASE1(atan, "2", 10, "63.4349488229"),
        CASE1(atan, "-2", 10, "-63.4349488229"),
        CASE1(atan, "1000", 10, "89.9427042396"),
        CASE1(atan, ".0001", 10, ".0057295779"),
        CASE1(atan, "2", 20, "63.43494882292201064843"),
        CASE1(asin, "0", 10, "0"),
        CASE1(asin, ".5", 10, "30"),
        CASE1(asin, "-.5", 10, "-30"),
        CASE1(asin, "1", 10, "90"),
        CASE1(asin, "1.0", 10, "90"),
        CASE1(asin, "-1", 10, "-90"),
        CASE1(acos, "1", 10, "0"),
        CASE1(acos, "0", 10, "90"),
        CASE1(acos, ".5", 10, "60"),
        CASE1(acos, "-.5", 10, "120"),
        CASE1(acos, "-1", 10, "180"),
    });
}

// The series stop where the shown digits settle: more decimals, cut back,
// agree with fewer within the last shown decimal.
TEST(AllFunctions, MoreDecimalsCutBackAgree) {
    const std::vector<Case> fifty = {
        CASE1(sqrt, "7", 50, ""),  CASE1(exp, "3.3", 50, ""), CASE1(ln, "7.5", 50, ""),
        CASE1(log, "7.5", 50, ""), CASE1(sin, "33", 50, ""),  CASE1(cos, "33", 50, ""),
        CASE1(tan, "33", 50, ""),  CASE1(atan, "3", 50, ""),  CASE1(asin, ".3", 50, ""),
        CASE1(acos, ".3", 50, ""),
    };
    for (const Case& c : fifty) {
        std::string precise;
        {
            TestSettings high(50);
            precise = shown(c.run(), 50);
        }
        for (int d : {10, 20}) {
            TestSettings low(d);
            const std::string lowText = shown(c.run(), d);
            const std::string cut = shown(num(precise.c_str()), d);
            // Equal, or one unit apart in the last shown decimal; asin and
            // acos keep the caller's decimals in their first steps and may
            // differ by a few units (see the differential test).
            const int units = c.call[0] == 'a' && c.call[1] != 't' ? 6 : 1;
            const DecimalNumber diff = (num(cut.c_str()) - num(lowText.c_str())).abs();
            EXPECT_FALSE(diff > DecimalNumber::fromInt(units).shiftPointLeft(d))
                << c.call << " at " << d << ": " << lowText << " vs " << precise;
        }
    }
}

}  // namespace
}  // namespace quillet
