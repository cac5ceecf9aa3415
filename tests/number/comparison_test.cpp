// The comparisons read the cells where the difference would be exact; they
// must answer as the sign of the difference does, which is kept here as
// they were: on seeded operands of every shape, near and equal values in
// other forms (trailing zero decimals, the other sign, one digit changed),
// zeros of both signs, and failures.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "decimal_number.h"
#include "operand_source.h"

namespace quillet::test {
namespace {

bool aboveByDifference(const DecimalNumber& a, const DecimalNumber& b) {
    DecimalNumber d = a - b;
    return !d.isNegative() && !d.isZero();
}

std::string describe(const DecimalNumber& n) {
    std::string s(1, n.sign);
    s += " d" + std::to_string(n.decimals) + " n" + std::to_string(n.digitCount) + " ";
    for (int i = 0; i < CellCount; ++i) s += static_cast<char>('0' + n.digits[i] % 10);
    return s;
}

// A second operand near the first, or equal to it in another form.
DecimalNumber partner(OperandSource& source, const DecimalNumber& a) {
    DecimalNumber b = a;
    switch (source.below(6)) {
        case 0:
            return source.anyOperand();
        case 1:  // the other sign
            b.sign = b.sign == '-' ? '+' : '-';
            return b;
        case 2:  // one more trailing zero decimal, where a cell is free
            if (b.digitCount < CellCount && b.digits[0] == 0) {
                b.shiftDigitsLeft(1);
                ++b.decimals;
                ++b.digitCount;
            }
            return b;
        case 3: {  // one digit changed
            // (A failed operand's count of cells may say more than the cells.)
            const int used = b.digitCount < CellCount ? b.digitCount : CellCount;
            if (used > 0) {
                const int i = CellCount - 1 - source.below(used);
                b.digits[i] = static_cast<std::uint8_t>(source.below(10));
            }
            return b;
        }
        case 4:
            return b;
        default:
            return source.operand(source.below(CellCount) + 1);
    }
}

// Operands whose difference carries out of the cells or cuts decimals.
TEST(Comparisons, AnswerAsTheDifferenceAtTheEdgeOfTheCells) {
    const std::string nines(65, '9');
    const std::string cases[][2] = {
        {nines, "-" + nines},
        {"90000000000000000000000000000000000000000000000000000000000000000",
         "-90000000000000000000000000000000000000000000000000000000000000000"},
        {"1000000000000000000000000000000000000000000000000000000000000", "-.00001"},
        {"1000000000000000000000000000000000000000000000000000000000000", ".00001"},
        {"-.5", "-.50000000000000000000000000000000000000000000000000000000000000001"},
    };
    for (const auto& c : cases) {
        const DecimalNumber a = DecimalNumber::fromText(c[0].c_str());
        const DecimalNumber b = DecimalNumber::fromText(c[1].c_str());
        for (const auto& [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
            EXPECT_EQ(x > y, aboveByDifference(x, y)) << c[0] << " " << c[1];
            EXPECT_EQ(x < y, aboveByDifference(y, x)) << c[0] << " " << c[1];
        }
    }
}

TEST(Comparisons, AnswerAsTheSignOfTheDifference) {
    OperandSource source(2265);
    const DecimalNumber failures[] = {DecimalNumber::overflow('+'), DecimalNumber::overflow('-'),
                                      DecimalNumber::fromInt(1).makeError(DivideByZero)};
    for (int k = 0; k < 300000; ++k) {
        DecimalNumber a = source.anyOperand();
        DecimalNumber b = partner(source, a);
        if (source.below(200) == 0) a = failures[source.below(3)];
        if (source.below(200) == 0) b = failures[source.below(3)];
        if (source.below(2)) std::swap(a, b);
        ASSERT_EQ(a > b, aboveByDifference(a, b)) << describe(a) << " > " << describe(b);
        ASSERT_EQ(a < b, aboveByDifference(b, a)) << describe(a) << " < " << describe(b);
    }
}

}  // namespace
}  // namespace quillet::test
