// Arguments at the edges: huge exponents and angles, tiny results, small
// logarithms, non-positive bases, and values in an error or overflow state.
// None may hang or come out with the wrong magnitude.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "function_test_support.h"
#include "functions.h"

namespace quillet {
namespace {

using testing::num;
using testing::shown;
using testing::TestSettings;

// Runs each row through both power and intPower, which must give the same text. The exponents go
// past the int range, so a row passes only if the full value of the exponent is used: 99999999999
// is odd and keeps the sign of -1, while 100000000000 is even and drops it.
TEST(HugeExponents, UsedExactlyOneLevelPerBit) {
    struct Row {
        const char* base;
        const char* exponent;
        const char* expected;
    };
    // The cells hold 65 integer digits, so 10^64 (65 digits) still fits and 10^65 overflows. The
    // 1.00000000001 row ends in 4, although e itself rounds to 2.7182818285: the power lies about
    // 1.4e-11 below e, at 2.71828182844..., and so rounds down.
    const Row rows[] = {
        {"2", "99999999999", "OVERFLOW"},
        {".5", "99999999999", "0"},
        {"-1", "99999999999", "-1"},
        {"-1", "100000000000", "1"},
        {"1", "12345678901234567890123456789012345678901234567890123456789012345", "1"},
        {"1.00000000001", "100000000000", "2.7182818284"},
        {"2", "2147483648", "OVERFLOW"},  // just past the int range
        {"10", "64", "10000000000000000000000000000000000000000000000000000000000000000"},
        {"10", "65", "OVERFLOW"},
        {"3", "40", "12157665459056928801"},
        {"-3", "41", "-36472996377170786403"},
    };
    for (const Row& r : rows) {
        TestSettings ten(10);
        EXPECT_EQ(shown(power(num(r.base), num(r.exponent)), 10), r.expected)
            << r.base << "^" << r.exponent;
        EXPECT_EQ(shown(intPower(num(r.base), num(r.exponent)), 10), r.expected)
            << "intPower " << r.base << ", " << r.exponent;
    }
}

// 2^-300 is about 4.9e-91, far below the last shown place, so it comes out as 0. A zero base with
// a negative exponent is 1 / 0, and the failure code is read from the decimals field.
TEST(HugeExponents, NegativeWholeExponentIsReciprocal) {
    TestSettings ten(10);
    EXPECT_EQ(shown(intPower(num("2"), num("-2")), 10), ".25");
    EXPECT_EQ(shown(intPower(num("2"), num("-300")), 10), "0");
    EXPECT_EQ(intPower(num("0"), num("-1")).decimals, DivideByZero);
}

// The bounds lie close to the cells' ends: e^150 is about 1.4e65, which needs 66 integer digits,
// and e^-150 is about 7.2e-66.
TEST(TinyResults, AreZeroNotOverflow) {
    TestSettings ten(10);
    EXPECT_EQ(shown(exp(num("-150")), 10), "0");
    EXPECT_EQ(shown(exp(num("-1000")), 10), "0");
    EXPECT_EQ(shown(exp(num("-200")), 50), "0");
    // The settings stay at 10 decimals and only the display asks for 50, so exp itself must keep
    // the digits of a small result: 43 zeros, then 3720076.
    EXPECT_EQ(shown(exp(num("-100")), 50), ".00000000000000000000000000000000000000000003720076");
    EXPECT_EQ(shown(exp(num("1000")), 10), "OVERFLOW");
    EXPECT_EQ(shown(exp(num("150")), 10), "OVERFLOW");
    EXPECT_EQ(settings.displayDecimals, 10);
    EXPECT_EQ(settings.accuracy, 15);
}

// A whole exponent is valid for a negative base, so (-8)^2 gives 64, while the exponent .5 must
// give the logarithm error.
TEST(NonPositiveBase, NonWholePowerNeverReachesTheLogarithm) {
    TestSettings ten(10);
    EXPECT_EQ(shown(power(num("0"), num(".5")), 10), "0");
    EXPECT_EQ(shown(power(num("-8"), num(".5")), 10), "ERROR Logarithim");
    EXPECT_EQ(shown(power(num("-8"), num("2")), 10), "64");
    EXPECT_EQ(ln(num("0")).decimals, Logarithm);
    EXPECT_EQ(ln(num("-2")).decimals, Logarithm);
    EXPECT_EQ(log(num("0")).decimals, Logarithm);
    EXPECT_EQ(sqrt(num("-4")).decimals, SquareRoot);
}

// Below 0.001 the logarithm is -ln(1/x); from 0.001 up it keeps its own path.
TEST(SmallLogarithms, KeepTheirDigits) {
    struct Row {
        const char* x;
        int decimals;
        const char* expected;
    };
    // .00099 and .001 sit on either side of the change of path. The expected -6.907755279 has nine
    // decimals because its tenth is a zero, which is not shown. For 10^-63 the reciprocal has 64
    // digits and still fits the cells.
    const Row rows[] = {
        {".000000001", 10, "-20.7232658369"},
        {".00099", 10, "-6.9178056148"},
        {".001", 10, "-6.907755279"},
        {".0000000000000000000001", 10, "-50.6568720459"},
        {".000000000000000000000000000000000000000000000000000000000000001", 10, "-145.0628608586"},
        {".000000001", 20, "-20.72326583694641115616"},
    };
    for (const Row& r : rows) {
        TestSettings s(r.decimals);
        EXPECT_EQ(shown(ln(num(r.x)), r.decimals), r.expected) << "ln " << r.x;
        EXPECT_EQ(settings.displayDecimals, r.decimals);
    }
    TestSettings ten(10);
    EXPECT_EQ(shown(log(num(".000000001")), 10), "-9");
    EXPECT_EQ(shown(power(num(".000000001"), num(".5")), 10), ".0000316228");
}

// Many turns go at once, and the angle reached is the one the turn-by-turn
// reduction reaches, in value and in form.
TEST(HugeAngles, ReduceToTheSameAngle) {
    struct Row {
        const char* angle;
        const char* same;
    };
    // Angles keep their sign, and an exact multiple of the turn is paired with 360, not 0. For
    // example, 1000000 - 2777 * 360 = 280.
    const Row rows[] = {
        {"123456789012345678901234567890123456789012345678901234567890", "90"},
        {"-123456789012345678901234567890123456789012345678901234567890", "-90"},
        {"3600030.50", "30.50"},
        {"-3600030.25", "-30.25"},
        {"36000000000000000000000000000000000000000000000000000000000000", "360"},
        {"720", "360"},
        {"1000000", "280"},
        {"99999999999999999999999999999999999999999999999999.1234567", "279.1234567"},
    };
    for (const Row& r : rows) {
        TestSettings ten(10);
        for (auto f : {&sin, &cos, &tan}) {
            const DecimalNumber a = f(num(r.angle));
            const DecimalNumber b = f(num(r.same));
            // Compared as numbers, not as text at 10 decimals, which could hide a difference
            // further down.
            EXPECT_TRUE(a == b) << r.angle << " vs " << r.same << ": " << shown(a, 10) << " "
                                << shown(b, 10);
        }
    }
}

TEST(Failures, PassThroughEveryFunctionAtOnce) {
    TestSettings ten(10);
    const DecimalNumber big = DecimalNumber::overflow();
    DecimalNumber err = num("5");
    err.makeError(DivideByZero);
    using F = DecimalNumber (*)(DecimalNumber);
    for (F f : {F(&sqrt), F(&factorial), F(&exp), F(&ln), F(&log), F(&sin), F(&cos), F(&tan),
                F(&atan), F(&asin), F(&acos)}) {
        EXPECT_TRUE(f(big).isOverflow());
        EXPECT_EQ(f(err).decimals, DivideByZero);
    }
    EXPECT_TRUE(power(num("2"), big).isOverflow());
    EXPECT_TRUE(power(big, num("2")).isOverflow());
    EXPECT_EQ(power(err, num(".5")).decimals, DivideByZero);
    // Overflow must also arise from an ordinary argument: 100! has 158 digits.
    EXPECT_TRUE(factorial(num("100")).isOverflow());
    EXPECT_EQ(settings.displayDecimals, 10);
    EXPECT_EQ(settings.accuracy, 15);
}

// Nested raises come back as a stack, whatever the branch taken.
TEST(Settings, RestoredOnEveryPath) {
    const char* args[] = {"0", "1", "-1", "2", "-2", ".5", "1000", "-1000", "90", ".0001"};
    using F = DecimalNumber (*)(DecimalNumber);
    for (int d : {0, 10, 20}) {
        TestSettings s(d);
        // Read after the scope is set, because the accuracy depends on the decimals chosen.
        const int accuracy = settings.accuracy;
        for (F f : {F(&sqrt), F(&exp), F(&sin), F(&cos), F(&tan), F(&atan)}) {
            for (const char* a : args) {
                f(num(a));
                // ASSERT stops at the first setting left changed, since later calls would
                // otherwise run under it and blur which argument caused it.
                ASSERT_EQ(settings.displayDecimals, d) << a;
                ASSERT_EQ(settings.accuracy, accuracy) << a;
            }
        }
        // Positive arguments only, so the logarithm has a value; .0001 takes the reciprocal path
        // below 0.001 and the others the direct one.
        for (const char* a : {"2", ".5", "1000", ".0001"}) {
            ln(num(a));
            log(num(a));
            power(num(a), num("1.5"));
            ASSERT_EQ(settings.displayDecimals, d) << a;
        }
    }
}

}  // namespace
}  // namespace quillet
