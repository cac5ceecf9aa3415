// The logarithm's reduction on limbs against the same reduction on
// WorkingNumber, operation by operation (the form it had before, kept here
// as the reference): the same reduced cells (value, decimals, digit count)
// and the same powers, for seeded arguments from 0.001 to the cells' top at
// the decimals the logarithm raises each setting to (4 more than those shown,
// from 0 to the cells' 64 at most) and both accuracies a setting uses, and
// at the edges of the loops' bounds.
#include "ln_reduction.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "cell_helpers.h"
#include "settings.h"
#include "working_number.h"

namespace quillet {
namespace {

// e and e^0.2 with 63 decimals, the form of the logarithm's constants.
const DecimalNumber E1 =
    DecimalNumber::fromText("2.718281828459045235360287471352662497757247093699959574966967627");
const DecimalNumber E02 =
    DecimalNumber::fromText("1.221402758160169833921071994639674170307580941520503641273425098");

bool above(const WorkingNumber& a, const WorkingNumber& b) {
    const WorkingNumber d = a - b;
    return !d.isNegative() && !d.isZero();
}

// The reduction as it stood on WorkingNumber.
LnReduction referenceReduction(const DecimalNumber& x) {
    const WorkingNumber we1(E1), we02(E02);
    const WorkingNumber upperE(DecimalNumber::fromText("1.5"));
    const WorkingNumber lowerE(DecimalNumber::fromText(".5"));
    const WorkingNumber upperFifth(DecimalNumber::fromText("1.1"));
    const WorkingNumber lowerFifth(DecimalNumber::fromText(".9"));
    WorkingNumber reduced(x);
    LnReduction r;
    while (above(reduced, upperE)) {
        reduced = reduced / we1;
        ++r.N;
    }
    while (above(lowerE, reduced)) {
        reduced = reduced * we1;
        --r.N;
    }
    while (above(reduced, upperFifth)) {
        reduced = reduced / we02;
        ++r.n;
    }
    while (above(lowerFifth, reduced)) {
        reduced = reduced * we02;
        --r.n;
    }
    r.reduced = reduced.toDecimal();
    return r;
}

std::string text(const DecimalNumber& n) {
    char buffer[TextCapacity];
    n.toText(buffer, GroupNone);
    return buffer + std::string(" (") + std::to_string(n.decimals) + ", " +
           std::to_string(n.digitCount) + ")";
}

// x >= 0.001 with 1 to 65 significant digits, its point anywhere the cells
// allow; at times with leading zero cells, as a shifted point leaves them.
DecimalNumber seededArgument(std::mt19937& rng) {
    const int digits = 1 + static_cast<int>(rng() % 65);
    std::string d;
    d += static_cast<char>('1' + rng() % 9);
    for (int i = 1; i < digits; ++i) d += static_cast<char>('0' + rng() % 10);
    // The point after `whole` digits: -2 .. digits (0.00ddd to ddd.).
    const int whole = -2 + static_cast<int>(rng() % static_cast<unsigned>(digits + 3));
    std::string t;
    if (whole <= 0)
        t = "." + std::string(static_cast<std::size_t>(-whole), '0') + d;
    else
        t = d.substr(0, static_cast<std::size_t>(whole)) + "." +
            d.substr(static_cast<std::size_t>(whole));
    if (t.size() > 66) t.resize(66);
    DecimalNumber x = DecimalNumber::fromText(t.c_str());
    if (rng() % 4 == 0) x = x.shiftPointLeft(1).shiftPointRight(1);
    if (rng() % 8 == 0) x = withoutLeadingZeros(x);
    return x;
}

void expectSame(const DecimalNumber& x) {
    const LnReduction expected = referenceReduction(x);
    const LnReduction got = reduceForLn(x, E1, E02);
    EXPECT_TRUE(got.reduced == expected.reduced && got.N == expected.N && got.n == expected.n)
        << "x " << text(x) << " at " << settings.displayDecimals << " decimals: limbs "
        << text(got.reduced) << " N " << got.N << " n " << got.n << ", working "
        << text(expected.reduced) << " N " << expected.N << " n " << expected.n;
}

TEST(LnReduction, SeededArgumentsGiveTheWorkingNumbersCells) {
    std::mt19937 rng(2611);
    for (int shown = 0; shown <= 60; ++shown)
        for (const int accuracy : {shown + 1, shown + 4}) {
            PrecisionScope scope(shown + 4, accuracy);
            for (int k = 0; k < 60; ++k) {
                const DecimalNumber x = seededArgument(rng);
                if (x < DecimalNumber::fromText(".001")) continue;
                expectSame(x);
            }
        }
}

// The loops' bounds and values just beside them, the constants and their
// powers as the cells give them, the smallest argument and the largest.
TEST(LnReduction, EdgesGiveTheWorkingNumbersCells) {
    const char* const texts[] = {
        ".001",
        ".5",
        "1.5",
        "1.1",
        ".9",
        "1",
        "1.5000000000000000000000000000000000000000000000000000000000000001",
        "1.4999999999999999999999999999999999999999999999999999999999999999",
        ".50000000000000000000000000000000000000000000000000000000000000001",
        "1.1000000000000000000000000000000000000000000000000000000000000001",
        ".89999999999999999999999999999999999999999999999999999999999999999",
        "2.718281828459045235360287471352662497757247093699959574966967627",
        "1.221402758160169833921071994639674170307580941520503641273425098",
        "99999999999999999999999999999999999999999999999999999999999999999",
        "10000000000000000000000000000000000000000000000000000000000000000",
        "12345678901234567890123456789012345678901234567890123456789012345",
        "4.0774227426885678530404312070289937466358706405499393624504514",
        "1.36787944117144232159552377016146086744581113103176783450783680"};
    for (int shown = 0; shown <= 60; ++shown) {
        PrecisionScope scope(shown + 4);
        for (const char* t : texts) expectSame(DecimalNumber::fromText(t));
        // e^k and 1.5 e^k as the cells' products make them, and beside them.
        DecimalNumber p = E1, q = DecimalNumber::fromText("1.5") * E1;
        for (int k = 1; k < 12; ++k) {
            expectSame(p);
            expectSame(q);
            expectSame(q + DecimalNumber::fromText(".0000000001"));
            p = p * E1;
            q = q * E1;
        }
    }
}

}  // namespace
}  // namespace quillet
