// WorkingNumber against DecimalNumber: every operation, and runs of them as
// the series make them, give the same value in every field and cell, for
// seeded operands of every shape and every displayDecimals the functions
// reach.
#include "working_number.h"

#include <gtest/gtest.h>

#include <string>

#include "number_text.h"
#include "operand_source.h"
#include "settings.h"

namespace quillet::test {
namespace {

// Counts a result that differs from the one on the cells, reporting the
// first few.
void expectSame(const WorkingNumber& w, const DecimalNumber& cells, const std::string& what,
                int& differences) {
    if (w.toDecimal() == cells) return;
    if (++differences <= 5)
        ADD_FAILURE() << what << ": working [" << shape(w.toDecimal()) << "], cells ["
                      << shape(cells) << "]";
}

std::string describe(char op, const DecimalNumber& a, const DecimalNumber& b, int d) {
    return std::string(1, op) + " of [" + shape(a) + "] and [" + shape(b) + "] at " +
           std::to_string(d) + " decimals";
}

TEST(WorkingNumber, GivesTheCellResultOfEveryOperation) {
    OperandSource source(16);
    int differences = 0;
    for (int i = 0; i < 200000; ++i) {
        const int d = source.below(64);
        PrecisionScope scope(d);
        const DecimalNumber a = source.anyOperand(), b = source.anyOperand();
        const WorkingNumber wa(a), wb(b);
        expectSame(wa, a, "conversion of [" + shape(a) + "]", differences);
        expectSame(wa + wb, a + b, describe('+', a, b, d), differences);
        expectSame(wa - wb, a - b, describe('-', a, b, d), differences);
        expectSame(wa * wb, a * b, describe('*', a, b, d), differences);
        expectSame(wa / wb, a / b, describe('/', a, b, d), differences);
        if ((wa == wb) != (a == b) && ++differences <= 5) ADD_FAILURE() << describe('=', a, b, d);
        if ((wa == wa) != true && ++differences <= 5) ADD_FAILURE() << describe('=', a, a, d);
        const int k = source.below(2000000001) - 1000000000;
        if (k > -1000000000 && k < 1000000000)
            expectSame(WorkingNumber::fromInt(k), DecimalNumber::fromInt(k),
                       "fromInt " + std::to_string(k), differences);
    }
    EXPECT_EQ(differences, 0);
}

// Runs of operations on values that stay working numbers: each step takes
// the last results, as a series does (small terms, sums near 1, squares that
// grow past the cells, quotients by small integers, zeros and their signs).
TEST(WorkingNumber, GivesTheCellResultThroughLongRuns) {
    OperandSource source(1616);
    int differences = 0;
    for (int run = 0; run < 3000; ++run) {
        const int d = source.below(64);
        PrecisionScope scope(d);
        DecimalNumber c[3] = {source.operand(), source.operand(), DecimalNumber::fromInt(1)};
        WorkingNumber w[3] = {WorkingNumber(c[0]), WorkingNumber(c[1]), WorkingNumber(c[2])};
        for (int step = 0; step < 60; ++step) {
            const int x = source.below(3), y = source.below(3), to = source.below(3);
            const int small = 1 + source.below(3000);
            const std::string what = "run " + std::to_string(run) + " step " +
                                     std::to_string(step) + " op on [" + shape(c[x]) + "] and [" +
                                     shape(c[y]) + "] at " + std::to_string(d);
            switch (source.below(7)) {
                case 0:
                    c[to] = c[x] + c[y];
                    w[to] = w[x] + w[y];
                    break;
                case 1:
                    c[to] = c[x] - c[y];
                    w[to] = w[x] - w[y];
                    break;
                case 2:
                    c[to] = c[x] * c[y];
                    w[to] = w[x] * w[y];
                    break;
                case 3:
                    c[to] = c[x] / c[y];
                    w[to] = w[x] / w[y];
                    break;
                case 4:
                    c[to] = c[x] / DecimalNumber::fromInt(small);
                    w[to] = w[x] / WorkingNumber::fromInt(small);
                    break;
                case 5:
                    c[to] = c[x] * DecimalNumber::fromInt(small);
                    w[to] = w[x] * WorkingNumber::fromInt(small);
                    break;
                default:
                    c[to] = c[x];
                    c[to].negate();
                    w[to] = w[x];
                    w[to].negate();
                    break;
            }
            expectSame(w[to], c[to], what, differences);
            if (w[to].isZero() != c[to].isZero() || w[to].isNegative() != c[to].isNegative() ||
                w[to].isFailure() != c[to].isFailure())
                if (++differences <= 5) ADD_FAILURE() << what << ": tests differ";
            if (c[to].isFailure() || w[to].isFailure()) {
                c[to] = source.operand();
                w[to] = WorkingNumber(c[to]);
            }
        }
    }
    EXPECT_EQ(differences, 0);
}

}  // namespace
}  // namespace quillet::test
