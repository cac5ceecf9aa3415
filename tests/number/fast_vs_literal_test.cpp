// The fast arithmetic against the literal one written digit by digit (the
// product: long multiplication by hand with room for every digit): the same
// value in every field and cell, for seeded operands of every shape and every
// displayDecimals the functions reach.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "literal_values.h"
#include "number_text.h"
#include "operand_source.h"
#include "settings.h"

namespace quillet::test {
namespace {

using literal::fromLiteral;
using literal::toLiteral;

std::string describe(char op, const DecimalNumber& a, const DecimalNumber& b, int d) {
    return std::string(1, op) + " of [" + shape(a) + "] and [" + shape(b) + "] at " +
           std::to_string(d) + " decimals";
}

// Counts a product or quotient that differs from the literal one, and
// reports the first few.
void compareProduct(const DecimalNumber& x, const DecimalNumber& y, int d, int& differences) {
    if (!(x * y == fromLiteral(literal::multiply(toLiteral(x), toLiteral(y)))) &&
        ++differences <= 5)
        ADD_FAILURE() << describe('*', x, y, d) << ": fast [" << shape(x * y) << "], literal ["
                      << shape(fromLiteral(literal::multiply(toLiteral(x), toLiteral(y)))) << "]";
}

void compareQuotient(const DecimalNumber& x, const DecimalNumber& y, int d, int& differences) {
    if (!(x / y == fromLiteral(literal::divide(toLiteral(x), toLiteral(y)))) && ++differences <= 5)
        ADD_FAILURE() << describe('/', x, y, d);
}

// Gives n that many cells in use, each a seeded digit.
void fillCells(DecimalNumber& n, OperandSource& source, int cells) {
    n.digitCount = cells;
    for (int c = 65 - cells; c < 65; ++c) n.digits[c] = static_cast<uint8_t>(source.below(10));
}

// Runs `pairs` seeded operand pairs through every operation; returns the
// number of differences, reporting the first few.
int compareOperations(unsigned seed, int pairs) {
    OperandSource source(seed);
    int differences = 0;
    for (int i = 0; i < pairs; ++i) {
        int d = source.below(64);
        PrecisionScope scope(d);
        literal::setPrecision(d, settings.accuracy);
        DecimalNumber a = source.anyOperand(), b = source.anyOperand();
        literal::Value la = toLiteral(a), lb = toLiteral(b);
        struct {
            char op;
            DecimalNumber fast;
            literal::Value slow;
        } results[] = {
            {'+', a + b, literal::add(la, lb)},
            {'-', a - b, literal::subtract(la, lb)},
            {'*', a * b, literal::multiply(la, lb)},
            {'/', a / b, literal::divide(la, lb)},
            {'%', a % b, literal::remainder(la, lb)},
            {'r', a.roundToDecimals(d), literal::roundToDecimals(la, d)},
            {'t', a.trimTrailingZeros(d), literal::trimTrailingZeros(la, d)},
        };
        for (const auto& r : results) {
            if (r.fast == fromLiteral(r.slow)) continue;
            if (++differences <= 5)
                ADD_FAILURE() << describe(r.op, a, b, d) << ": fast [" << shape(r.fast)
                              << "], literal [" << shape(fromLiteral(r.slow)) << "]";
        }
        if ((a > b) != literal::greater(la, lb) || (a < b) != literal::less(la, lb)) {
            if (++differences <= 5) ADD_FAILURE() << describe('>', a, b, d);
        }
    }
    return differences;
}

TEST(FastArithmetic, GivesTheLiteralResultsInEveryCell) {
    EXPECT_EQ(compareOperations(7, 30000), 0);
}

TEST(FastArithmetic, GivesTheLiteralResultsForLongFactorsAndDivisors) {
    // Factors and divisors near 65 cells: products of up to 130 digits cut
    // to what fits beside their integer part, the 66th cell of the working
    // remainder.
    OperandSource source(11);
    int differences = 0;
    for (int i = 0; i < 4000; ++i) {
        int d = 40 + source.below(24);
        PrecisionScope scope(d);
        literal::setPrecision(d, settings.accuracy);
        DecimalNumber a, b;
        a.sign = source.below(2) ? '-' : '+';
        b.sign = source.below(2) ? '-' : '+';
        a.digitCount = 55 + source.below(11);
        b.digitCount = 55 + source.below(11);
        for (int c = 65 - a.digitCount; c < 65; ++c)
            a.digits[c] = static_cast<uint8_t>(source.below(10));
        for (int c = 65 - b.digitCount; c < 65; ++c)
            b.digits[c] = static_cast<uint8_t>(source.below(10));
        a.decimals = source.below(a.digitCount + 1);
        b.decimals = source.below(b.digitCount + 1);
        compareProduct(a, b, d, differences);
        compareQuotient(a, b, d, differences);
    }
    EXPECT_EQ(differences, 0);
}

void compareRemainder(const DecimalNumber& x, const DecimalNumber& y, int d, int& differences) {
    const DecimalNumber literal = fromLiteral(literal::remainder(toLiteral(x), toLiteral(y)));
    if (!(x % y == literal) && ++differences <= 5)
        ADD_FAILURE() << describe('%', x, y, d) << ": fast [" << shape(x % y) << "], literal ["
                      << shape(literal) << "]";
}

TEST(FastArithmetic, GivesTheLiteralRemainderOfSmallQuotients) {
    // The remainder's whole quotient below 10^8 comes from the leading
    // limbs' ratio, put right against the products: dividends that are a
    // multiple of the divisor, one unit of the last place either side of
    // one, quotients near 1 and near 10^8 either way, divisors with more
    // and fewer decimals than the dividend, leading zero cells, both signs,
    // at every decimals and both accuracies a setting uses.
    OperandSource source(22);
    int differences = 0;
    for (int d = 0; d < CellCount; ++d)
        for (const int accuracy : {d + 1, d + 4}) {
            PrecisionScope scope(d, accuracy);
            literal::setPrecision(d, settings.accuracy);
            for (int i = 0; i < 40; ++i) {
                DecimalNumber b;
                b.sign = source.below(2) ? '-' : '+';
                fillCells(b, source, 1 + source.below(source.below(2) ? 8 : 50));
                b.digits[CellCount - b.digitCount] = static_cast<uint8_t>(1 + source.below(9));
                b.decimals = source.below(b.digitCount + 1);
                if (source.below(4) == 0)
                    b.digitCount += source.below(CellCount - b.digitCount + 1);
                if (b.isZero()) continue;
                const int quotients[] = {1,
                                         2,
                                         9,
                                         10,
                                         99999999,
                                         100000000,
                                         100000001,
                                         1 + source.below(1000),
                                         1 + source.below(99999999)};
                const int q = quotients[source.below(9)];
                DecimalNumber a;
                {
                    // q b exactly: the product at enough decimals.
                    PrecisionScope exact(64);
                    a = b.abs() * DecimalNumber::fromInt(q);
                }
                const DecimalNumber unit =
                    DecimalNumber::fromInt(1).shiftPointLeft(a.decimals + source.below(3));
                switch (source.below(4)) {
                    case 0:
                        break;
                    case 1:
                        a = a + unit;
                        break;
                    case 2:
                        a = a - unit;
                        break;
                    default:
                        a = a - b.abs().shiftPointLeft(source.below(3));
                }
                if (source.below(2)) a.negate();
                compareRemainder(a, b, d, differences);
                compareRemainder(b, a, d, differences);
            }
        }
    EXPECT_EQ(differences, 0);
}

TEST(FastArithmetic, GivesTheLiteralResultsForRunsOfOneDigit) {
    // Runs of nines carry at every place, up into the product's first
    // integer digit, which changes the decimals that fit.
    int differences = 0;
    for (int digitA : {1, 5, 9})
        for (int digitB : {9, 3, 1})
            for (int nA = 50; nA <= 65; ++nA)
                for (int decA : {0, 1, 30, nA})
                    for (int d : {10, 50, 63}) {
                        PrecisionScope scope(d);
                        literal::setPrecision(d, settings.accuracy);
                        DecimalNumber a, b;
                        a.digitCount = nA;
                        a.decimals = decA;
                        b.digitCount = 65;
                        b.decimals = 64;
                        for (int c = 65 - nA; c < 65; ++c)
                            a.digits[c] = static_cast<uint8_t>(digitA);
                        for (auto& c : b.digits) c = static_cast<uint8_t>(digitB == 1 ? 9 : digitB);
                        b.digits[0] = static_cast<uint8_t>(digitB);
                        for (const auto& [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
                            compareProduct(x, y, d, differences);
                            compareQuotient(x, y, d, differences);
                        }
                    }
    EXPECT_EQ(differences, 0);
}

TEST(FastArithmetic, GivesTheLiteralResultsForLongFactorsWithLeadingZeroCells) {
    // Decimals such as .000976...: written leading zero cells, which cost
    // the product no digits.
    OperandSource source(17);
    int differences = 0;
    for (int i = 0; i < 3000; ++i) {
        int d = 30 + source.below(34);
        PrecisionScope scope(d);
        literal::setPrecision(d, settings.accuracy);
        DecimalNumber factors[2];
        for (DecimalNumber& f : factors) {
            f.sign = source.below(2) ? '-' : '+';
            fillCells(f, source, 50 + source.below(16));
            const int zeros = source.below(12);
            for (int c = 65 - f.digitCount; c < 65 - f.digitCount + zeros; ++c) f.digits[c] = 0;
            f.decimals = source.below(3) ? f.digitCount : source.below(f.digitCount + 1);
        }
        const DecimalNumber& a = factors[0];
        const DecimalNumber& b = factors[1];
        compareProduct(a, b, d, differences);
    }
    EXPECT_EQ(differences, 0);
}

TEST(FastArithmetic, GivesTheLiteralResultsForProductsNearAPowerOfTen) {
    // B about 1/A, pushed up or down in its last cells: products just below
    // and just above 1, long runs of nines or zeros whose every digit hangs
    // on the last cells of both factors.
    OperandSource source(13);
    int differences = 0;
    for (int i = 0; i < 3000; ++i) {
        int d = 40 + source.below(24);
        PrecisionScope scope(d);
        literal::setPrecision(d, settings.accuracy);
        DecimalNumber a = source.operand();
        fillCells(a, source, 50 + source.below(16));
        a.digits[65 - a.digitCount] = static_cast<uint8_t>(1 + source.below(9));
        a.decimals = source.below(a.digitCount + 1);
        a.sign = '+';
        DecimalNumber b = DecimalNumber::fromInt(1) / a;
        DecimalNumber nudge;
        nudge.digitCount = b.decimals;
        nudge.decimals = b.decimals;
        nudge.digits[64 - source.below(8)] = static_cast<uint8_t>(1 + source.below(9));
        b = source.below(2) ? b + nudge : b - nudge;
        for (const auto& [x, y] : {std::pair{a, b}, std::pair{b, a}})
            compareProduct(x, y, d, differences);
    }
    EXPECT_EQ(differences, 0);
}

}  // namespace
}  // namespace quillet::test
