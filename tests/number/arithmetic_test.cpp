// Fixed cases of the sum, difference, comparisons, product, quotient and
// remainder, with the representation each must have.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "number_text.h"
#include "settings.h"

namespace quillet::test {
namespace {

// Checks decimal arithmetic against fixed answers, covering the stored form (sign, decimals, cells
// in use) as well as the shown text. Most operator tests fill an array of cases and pass it to one
// runner, which parses both operands, applies the operator under the row's display precision and
// compares the result. Tests that need intermediate values, a hand-made failure or a
// single-operand step call the number type directly. Two limits shape the long cases: a number has
// 65 cells, and products and quotients are cut, not rounded, one decimal past the display setting.
struct OpCase {
    int decimals;  // displayDecimals for the case
    // An empty string is a valid operand and reads as zero: the sum of two empty texts must be a
    // one-cell 0.
    std::string a;
    char op;
    std::string b;
    std::string expected;  // "sign decimals digitCount text", or the text alone
};

DecimalNumber apply(char op, const DecimalNumber& a, const DecimalNumber& b) {
    switch (op) {
        case '+':
            return a + b;
        case '-':
            return a - b;
        case '*':
            return a * b;
        case '/':
            return a / b;
        default:
            // Remainder is the default branch, so a mistyped operator in a table runs as '%'
            // instead of being reported.
            return a % b;
    }
}

// Reads "-x" in a case as the negative operand x, so that "-1.5" and the
// text conversion agree.
void runTable(const OpCase* begin, const OpCase* end) {
    for (const OpCase* c = begin; c != end; ++c) {
        // Lives for one pass of the loop, so a row's precision covers both parsing and arithmetic
        // and does not reach the next row.
        PrecisionScope scope(c->decimals);
        DecimalNumber a = num(c->a.c_str()), b = num(c->b.c_str());
        // Copies taken before the operator runs. The checks below use ==, which compares
        // representations, so even a change from 1.50 to 1.5 in an operand would be noticed.
        const DecimalNumber a0 = a, b0 = b;
        DecimalNumber r = apply(c->op, a, b);
        const std::string& want = c->expected;
        // The expectation picks its own form: a sign followed by a space, as in "- 0 1 -5",
        // compares the full representation, while "-2344" has a digit in second place and compares
        // only the text.
        std::string got = (want.size() > 2 && (want[0] == '+' || want[0] == '-') && want[1] == ' ')
                              ? shape(r)
                              : text(r);
        // The number reported is the row's position in the table, counted from 1. Comments and
        // wrapped rows make it differ from the position in the source.
        EXPECT_EQ(got, want) << "line " << (c - begin + 1) << ": " << c->a << ' ' << c->op << ' '
                             << c->b << " at " << c->decimals << " decimals";
        EXPECT_EQ(a, a0) << "operand changed";
        EXPECT_EQ(b, b0) << "operand changed";
    }
}

const std::string Long = "98765432109875";
// 14 integer digits and 51 decimals, the 50 displayed plus one, fill all 65 cells exactly. The
// tests that use it therefore start with no cell to spare.
const std::string Quotient50 = "14109347444267.857142857142857142857142857142857142857142857142857";

// A sum keeps the longer operand's decimals, zeros included (9.99 + 0.01 is stored as 10.00), and
// ignores the display setting: at 0 decimals, 0.1 + 0.02 is still 0.12. A zero result takes the
// left operand's sign, so -1.5 - -1.5 is stored with '-' although its text is plain 0.
TEST(Sum, TableOfCases) {
    // Two 64-digit operands may carry into the last free cell and give 65 digits. With 65 nines,
    // adding 1 would need a 66th.
    static const std::string big64 = std::string(64, '9');
    static const std::string big65 = std::string(65, '9');
    const OpCase cases[] = {
        {10, "0.5", '+', "0.25", "+ 2 3 0.75"},
        {10, "0.25", '+', "0.5", "+ 2 3 0.75"},
        {10, "9.99", '+', "0.01", "+ 2 4 10.00"},
        {10, "100", '+', "0.001", "100.001"},
        {10, "100", '-', "0.001", "99.999"},
        {10, "1", '-', "2", "- 0 1 -1"},
        {10, "-2", '+', "3", "+ 0 1 1"},
        {10, "2", '+', "-3", "- 0 1 -1"},
        {10, "-2", '-', "3", "- 0 1 -5"},
        {10, "-2", '-', "-3", "+ 0 1 1"},
        {10, "2", '-', "-3", "+ 0 1 5"},
        {10, "-2", '+', "-3", "- 0 1 -5"},
        {10, "1.5", '+', "-1.5", "+ 1 2 0"},
        {10, "-1.5", '-', "-1.5", "- 1 2 0"},
        {10, "-1.5", '+', "-1.5", "- 1 2 -3.0"},
        {10, "1.5", '-', "1.5", "+ 1 2 0"},
        {10, "0.1", '+', "0.02", "+ 2 3 0.12"},
        {0, "0.1", '+', "0.02", "+ 2 3 0.12"},
        {10, big64, '+', big64, "1" + std::string(63, '9') + "8"},
        {10, "007", '+', "1", "+ 0 1 8"},
        {10, "", '+', "", "+ 0 1 0"},
        // Carry out of cell 0 with no decimal to give up: too large for the cells.
        {10, big65, '+', "1", "OVERFLOW"},
        {10, "1", '+', big65, "OVERFLOW"},
        {10, big65, '-', "-1", "OVERFLOW"},
    };
    runTable(std::begin(cases), std::end(cases));
}

TEST(Sum, LongOperandsGiveUpTheirLastDecimals) {
    PrecisionScope scope(50);
    DecimalNumber q = num(Long.c_str()) / DecimalNumber::fromInt(7);
    EXPECT_EQ(text(q), Quotient50);
    EXPECT_EQ(q.digitCount, 65);
    // With no free cell, subtracting 1 must change only the integer part and leave all 51 decimals
    // as they were.
    EXPECT_EQ(text(q - DecimalNumber::fromInt(1)),
              "14109347444266.857142857142857142857142857142857142857142857142857");
    EXPECT_TRUE(q > q - DecimalNumber::fromInt(1));
    // The sum needs 15 integer digits, so only 50 decimals fit beside them. The dropped decimal is
    // a 7 and the text still ends in 85, not 86: the sum is cut, not rounded.
    DecimalNumber s = q + num("90000000000000");
    EXPECT_EQ(text(s), "104109347444267.85714285714285714285714285714285714285714285714285");
    EXPECT_EQ(s.decimals, 50);
    EXPECT_EQ(s.digitCount, 65);
}

// Neither a > b nor a < b does not imply a == b. 1.50 and 1.5, 007 and 7, and 0 and -0 are level
// in value but differ in decimals, cells in use or sign, so == is false for them.
TEST(Comparison, ComparesValuesEqualityComparesRepresentations) {
    struct Cmp {
        const char* a;
        const char* b;
        bool greater, less, equal;
    };
    const Cmp cases[] = {
        {"1.50", "1.5", false, false, false}, {"1", "1", false, false, true},
        {"1.0", "1", false, false, false},    {"0.5", ".5", false, false, false},
        {"007", "7", false, false, false},    {"0", "-0", false, false, false},
        {"-0", "0", false, false, false},     {"2", "1", true, false, false},
        {"-2", "1", false, true, false},      {"-2", "-3", true, false, false},
        {"0.001", "0", true, false, false},   {"-0.001", "-0", false, true, false},
    };
    for (const auto& c : cases) {
        DecimalNumber a = num(c.a), b = num(c.b);
        EXPECT_EQ(a > b, c.greater) << c.a << " > " << c.b;
        EXPECT_EQ(a < b, c.less) << c.a << " < " << c.b;
        EXPECT_EQ(a == b, c.equal) << c.a << " == " << c.b;
        // Swapping the operands must mirror the answer, which catches a comparison that treats its
        // left and right sides differently.
        EXPECT_EQ(b > a, c.less) << c.b << " > " << c.a;
    }
}

TEST(Product, TableOfCases) {
    // Unlike sums, products drop leading zero cells and trailing zero decimals: 0.5 * 0.5 is .25
    // in two cells, 1.5 * -2 is -3 with no decimals, and a zero product has no cells at all but
    // keeps its sign. The cut shows at 0 decimals, where 2.5 * 2.5 = 6.25 keeps one decimal and
    // becomes 6.2.
    const OpCase cases[] = {
        {10, "2", '*', "3", "+ 0 1 6"},
        {10, "1.5", '*', "-2", "- 0 1 -3"},
        {10, "-1.5", '*', "-2", "+ 0 1 3"},
        {10, "199", '*', "5033", "1001567"},
        {10, "5033", '*', "199", "1001567"},
        {10, "8", '*', "1259", "10072"},
        {10, "15", '*', "667", "10005"},
        {10, "99999", '*', "99999", "9999800001"},
        {10, "12345678901234567890", '*', "98765432109876543210",
         "1219326311370217952237463801111263526900"},
        {10, "98765432109876543210", '*', "12345678901234567890",
         "1219326311370217952237463801111263526900"},
        {10, "0.5", '*', "0.5", "+ 2 2 .25"},
        {10, "0.1", '*', "0.2", ".02"},
        {10, "0.0001", '*', "0.0001", ".00000001"},
        {10, "123.456", '*', "7.89", "974.06784"},
        {10, "3.14159265358979323846264338327950288419716939937510582097494459", '*', "2",
         "+ 11 12 6.28318530717"},
        {0, "2.5", '*', "2.5", "+ 1 2 6.2"},
        {10, "0", '*', "5", "+ 0 0 0"},
        {10, "0", '*', "-5", "- 0 0 0"},
        {10, "", '*', "5", "+ 0 0 0"},
        {10, "5", '*', "", "+ 0 0 0"},
        {10, "1", '*', "1", "+ 0 1 1"},
        // Tiny factors: the exact product cut after D + 1 decimals is zero.
        {10, "0.00000000000000000001", '*', "0.00000000000000000001", "+ 0 0 0"},
        // An integer part beyond 65 cells is too large; 65 cells still fit.
        {10, "1" + std::string(40, '0'), '*', "1" + std::string(40, '0'), "OVERFLOW"},
        {10, "3" + std::string(32, '0'), '*', "3" + std::string(32, '0'),
         "9" + std::string(64, '0')},
        {10, "5" + std::string(32, '0'), '*', "2" + std::string(32, '0'), "OVERFLOW"},
    };
    runTable(std::begin(cases), std::end(cases));
}

TEST(Product, LongFactorsGiveTheExactProductCut) {
    const std::string a60 = "1234567890.12345678901234567890123456789012345678901234567890";
    const std::string b60 = "9876.54321098765432109876543210987654321098765432109876543210";
    const std::string pi = "3.14159265358979323846264338327950288419716939937510582097494459";
    const std::string big = "2616150910295200293615187029578286026793967473105890228671836";
    // The integer part gets its cells first and decimals take what is left, up to the display
    // setting plus one. In the last row the exact product is 10^64 - 10^10 - 10^4 + 10^-50: 64
    // integer digits leave one decimal, which is 0 and is trimmed. In the row before it the exact
    // product has 58 decimals, of which 51 are kept.
    const OpCase cases[] = {
        // 64 integer digits leave room for one decimal: the units were wrong
        // while the rows of long multiplication cut each other's decimals.
        {10, "11840531709192196.84679104823826216834643", '*',
         "680733847919843155918734896454905264422852379268.1985",
         "+ 1 65 8060250711815321477036542395143823312392533440403999443314921283.5"},
        {50, "11840531709192196.84679104823826216834643", '*',
         "680733847919843155918734896454905264422852379268.1985",
         "8060250711815321477036542395143823312392533440403999443314921283.5"},
        // Written leading zero cells cost no integer digits, in either order.
        {10, big, '*', "00003643",
         "+ 0 64 9530637766205414669640126348753695995610423504524758103051498548"},
        {10, "00003643", '*', big,
         "+ 0 64 9530637766205414669640126348753695995610423504524758103051498548"},
        {10, "000000000000000000000000000000000000000000000000000000000000002", '*', "5",
         "+ 0 2 10"},
        {10, a60, '*', b60, "12193263113702.1795226185"},
        {50, a60, '*', b60,
         "+ 51 65 12193263113702.179522618503273386678859451150739156363359236736777"},
        {10, pi, '*', pi, "9.86960440108"},
        {50, pi, '*', pi, "9.86960440108935861883449099987615113531369940724079"},
        {50, "0." + std::string(30, '0') + "123456789", '*',
         "0." + std::string(10, '0') + "987654321",
         "+ 51 51 .000000000000000000000000000000000000000012193263111"},
        {50, std::string(40, '9') + "." + std::string(20, '9'), '*',
         std::string(24, '9') + "." + std::string(30, '9'),
         "+ 0 64 9999999999999999999999999999999999999999999999999999989999990000"},
    };
    runTable(std::begin(cases), std::end(cases));
}

TEST(Product, AFactorWithMoreThan65CellsInUseKeepsItsValue) {
    // A point move left past all cells gives 70 cells in use.
    DecimalNumber tiny = num("123").shiftPointLeft(70);
    // At 63 display decimals a product keeps 64. The first factor is 123 * 10^-70, whose leading
    // digit stands at the 68th decimal, so nothing of it remains.
    PrecisionScope scope(63);
    DecimalNumber r = tiny * DecimalNumber::fromInt(1);
    DecimalNumber l = DecimalNumber::fromInt(1) * tiny;
    // Compares both orders, since the long factor must be read the same way on either side.
    EXPECT_EQ(text(r), text(l));
    EXPECT_TRUE(r.isZero());  // below the 64 decimals kept
    DecimalNumber visible = num("123").shiftPointLeft(62).shiftPointLeft(4);  // 66 decimals
    // 123 * 10^-66 times 1000 is 123 * 10^-63, which lies within the 64 decimals kept. The digits
    // must come back whole: 60 zeros after the point, then 123.
    DecimalNumber back = (visible * DecimalNumber::fromInt(1000)).trimTrailingZeros(63);
    EXPECT_EQ(text(back), "." + std::string(60, '0') + "123");
}

TEST(Quotient, TableOfCases) {
    // Quotients are cut after one decimal more than displayed, so 2 / 3 at 10 decimals ends in its
    // eleventh 6, not a 7. Division by zero gives a zero without cells and raises no error state
    // here; code that wants to show one has to test the divisor itself.
    const OpCase cases[] = {
        {10, "1", '/', "3", "+ 11 11 .33333333333"},
        {10, "2", '/', "3", "+ 11 11 .66666666666"},
        {10, "1", '/', "7", ".14285714285"},
        {10, "22", '/', "7", "3.14285714285"},
        {10, "10", '/', "3", "3.33333333333"},
        {10, "1", '/', "0.3", "3.33333333333"},
        {10, "100", '/', "4", "+ 0 2 25"},
        {10, "0.5", '/', "0.25", "+ 0 1 2"},
        {10, "1", '/', "1", "+ 0 1 1"},
        {10, "1", '/', "30", ".03333333333"},
        {10, "1", '/', "300", ".00333333333"},
        {10, "-7", '/', "2", "- 1 2 -3.5"},
        {10, "7", '/', "-2", "- 1 2 -3.5"},
        {10, "-7", '/', "-2", "+ 1 2 3.5"},
        {10, "0", '/', "5", "+ 0 0 0"},
        {10, "5", '/', "0", "+ 0 0 0"},
        {0, "1", '/', "0.03", "33.3"},
        {0, "2.5", '/', "2.5", "1"},
        {50, Long, '/', "7", "+ 51 65 " + Quotient50},
    };
    runTable(std::begin(cases), std::end(cases));
}

TEST(Quotient, KeepsItsPromiseWhereTheCellsRunShort) {
    // A divisor with 65 cells in use: the working remainder needs a 66th cell.
    std::string divisor = "1" + std::string(63, '0') + "1";  // 10^64 + 1
    std::string dividend = "2" + std::string(64, '9');       // 3 * 10^64 - 1
    PrecisionScope scope(10);
    // The dividend is 4 short of three times the divisor, so the exact quotient lies just below 3.
    // A remainder that lost its top digit would spoil the nines.
    EXPECT_EQ(text(num(dividend.c_str()) / num(divisor.c_str())), "2.99999999999");

    std::string nines = std::string(65, '9');
    // Equal operands that fill all 65 cells must still divide to exactly 1.
    EXPECT_EQ(text(num(nines.c_str()) / num(nines.c_str())), "1");

    // The divisor's decimals push the dividend's leading cells past cell 0.
    std::string wide = "1" + std::string(60, '0');                   // 10^60
    std::string divisorDecimals = "0." + std::string(9, '0') + "1";  // 10^-10
    // 10^60 / 10^-10 is 10^70, which needs 71 integer digits.
    EXPECT_EQ(text(num(wide.c_str()) / num(divisorDecimals.c_str())), "OVERFLOW");
    std::string fits = "1" + std::string(50, '0');  // 10^50 / 10^-10 = 10^60
    EXPECT_EQ(text(num(fits.c_str()) / num(divisorDecimals.c_str())), "1" + std::string(60, '0'));

    // A quotient whose integer part needs 66 cells is too large; 65 still fit.
    std::string top = "1" + std::string(64, '0');  // 10^64
    // Brackets the limit: 10^64 / 0.1 is 10^65 with 66 digits, / 0.5 gives 65 digits, and / 2
    // gives 64.
    EXPECT_EQ(text(num(top.c_str()) / num("0.1")), "OVERFLOW");
    EXPECT_EQ(text(num(top.c_str()) / num("0.5")), "2" + std::string(64, '0'));
    EXPECT_EQ(text(num(top.c_str()) / num("2")), "5" + std::string(63, '0'));
}

TEST(Remainder, TableOfCases) {
    // The quotient is truncated toward zero, so the remainder takes the dividend's sign whatever
    // the divisor's: -7 % 3 is -1, 7 % -3 is 1, and -6 % 3 is a zero stored with '-'. A zero
    // divisor returns the dividend. The exact remainder needs the divisor's decimals to fit in the
    // display setting plus one, which 0.03 at 0 decimals does not: 33 * 0.03 = 0.99 is cut to 0.9,
    // leaving 0.1.
    const OpCase cases[] = {
        {10, "7", '%', "3", "+ 0 1 1"},
        {10, "-7", '%', "3", "- 0 1 -1"},
        {10, "7", '%', "-3", "+ 0 1 1"},
        {10, "-7", '%', "-3", "- 0 1 -1"},
        {10, "7.5", '%', "2", "1.5"},
        {10, "10", '%', "4", "2"},
        {10, "0.7", '%', "0.2", "0.1"},
        {10, "1", '%', "0.3", "0.1"},
        {10, "6", '%', "3", "+ 0 1 0"},
        {10, "-6", '%', "3", "- 0 1 0"},
        {0, "1", '%', "0.03", "0.1"},
        {10, "5", '%', "0", "+ 0 1 5"},
        // The whole quotient times a long divisor, exact: never more than the
        // divisor.
        {10, "9530637766205414669640126348753695995610423504524758103051500892", '%', "00003643",
         "2344"},
        {10, "-9530637766205414669640126348753695995610423504524758103051500892", '%', "00003643",
         "-2344"},
        {10, "953063776620541466964012634875369599561042350452475810305150", '%',
         "1234567890123456789012345678901234567.123", "1211107418457776452480422491591212007.915"},
        // 64 integer cells beside the product's three decimals: the difference
        // alone would cut two of them, the remainder fits.
        {10, "9530637766205414669640126348753695995610423504524758103051500892", '%',
         "1234567890123456789012345678901234567.123",
         "+ 3 40 1197750356776881382126151569910211132.493"},
        {10, "-9530637766205414669640126348753695995610423504524758103051500892", '%',
         "1234567890123456789012345678901234567.123",
         "- 3 40 -1197750356776881382126151569910211132.493"},
        {10, "9530637766205414669640126348753695995610423504524758103051500892", '%', "3.643",
         "+ 3 4 1.551"},
    };
    runTable(std::begin(cases), std::end(cases));
}

// A failed operand on either side must come out as the result, with its own text, so a chain of
// operations can be checked once at its end.
TEST(Failures, TravelThroughEveryOperation) {
    DecimalNumber e = num("5");
    e.makeError(DivideByZero);
    DecimalNumber one = DecimalNumber::fromInt(1);
    for (char op : {'+', '-', '*', '/', '%'}) {
        EXPECT_EQ(text(apply(op, e, one)), "ERROR Divide by Zero") << op;
        EXPECT_EQ(text(apply(op, one, e)), "ERROR Divide by Zero") << op;
        EXPECT_EQ(text(apply(op, DecimalNumber::overflow(), one)), "OVERFLOW") << op;
        EXPECT_EQ(text(apply(op, one, DecimalNumber::overflow())), "OVERFLOW") << op;
    }
    DecimalNumber first = num("2");
    first.makeError(SquareRoot);
    // Both operands have failed here, and the left one decides the text.
    EXPECT_EQ(text(first + e), "ERROR Square Root");  // the first error wins
    DecimalNumber o = DecimalNumber::overflow();
    // Rounding, trimming and moving the point must also pass a failure through, since they are
    // chained without a check in between.
    EXPECT_EQ(text(o.roundToDecimals(2).trimTrailingZeros(2)), "OVERFLOW");
    EXPECT_EQ(text(o.shiftPointLeft(3)), "OVERFLOW");
}

// Kept in a function of its own because the commas in the braced table would be taken as argument
// separators inside the gtest macro below.
void runWrongTable() {
    const OpCase wrong[] = {{10, "1", '+', "1", "3"}};
    runTable(std::begin(wrong), std::end(wrong));
}

TEST(TableRunner, ReportsAWrongExpectationWithItsLine) {
    // The macro expects exactly one non-fatal failure containing this text. The sum 2 against "3"
    // supplies it, so the two operand checks in the runner must pass.
    EXPECT_NONFATAL_FAILURE(runWrongTable(), "line 1: 1 + 1");
}

TEST(Rounding, RoundToDecimalsRoundsHalfUpByTheFirstDroppedDigit) {
    struct R {
        const char* input;
        int n;
        const char* expected;
    };
    // Only the first dropped digit counts: 1.249 to one decimal is 1.2, because the 4 decides and
    // the 9 is not carried into it. Negative values round by magnitude, -2.56 to -2.6. A carry may
    // add a cell and leaves zero decimals in place (9.96 becomes 10.0), missing decimals are not
    // filled in (5 stays 5), and a negative count changes nothing.
    const R cases[] = {
        {"1.23456", 2, "+ 2 3 1.23"},
        {"1.235", 2, "1.24"},
        {"1.2350", 2, "1.24"},
        {"1.2360", 2, "1.24"},
        {"1.249", 1, "1.2"},
        {"9.96", 1, "+ 1 3 10.0"},
        {".96", 1, "+ 1 2 1.0"},
        {"99.999", 2, "+ 2 5 100.00"},
        {"-2.56", 1, "- 1 2 -2.6"},
        {"0.45", 1, "0.5"},
        {"1.5", 0, "2"},
        {"1.6", 0, "2"},
        {"2.59", 0, "3"},
        {"0.56", 0, "+ 0 1 1"},
        {"0.46", 0, "0"},
        {"5", 2, "+ 0 1 5"},
        {"1.55", -1, "+ 2 3 1.55"},
    };
    for (const auto& c : cases) {
        DecimalNumber v = num(c.input);
        std::string want = c.expected;
        DecimalNumber r = v.roundToDecimals(c.n);
        // For a one-character expectation such as "2", want[1] is the string's terminating null,
        // which std::string allows to be read, so the text is compared.
        EXPECT_EQ(want[1] == ' ' ? shape(r) : text(r), want) << c.input << " to " << c.n;
    }
    DecimalNumber e = num("1.55");
    e.makeError(Logarithm);
    // Rounding a failed number must give back the same representation, not just the same error
    // text.
    EXPECT_EQ(e.roundToDecimals(1), e);
}

TEST(Rounding, TrimTrailingZerosKeepsOneGuardDecimal) {
    struct T {
        const char* input;
        int n;
        const char* expected;
    };
    // Decimals beyond n + 1 are cut without rounding, then trailing zeros and leading zero cells
    // go: 1.23456 with n = 2 becomes 1.234. A value can vanish this way: 0.00400 with n = 1 keeps
    // only .00 and ends as a zero without cells.
    const T cases[] = {
        {"1.23456", 2, "+ 3 4 1.234"}, {"12.3", 0, "+ 1 3 12.3"},    {"0.5", 0, "+ 1 1 .5"},
        {"1.20000", 2, "+ 1 2 1.2"},   {"1.20000", 10, "+ 1 2 1.2"}, {"0.00500", 2, "+ 3 3 .005"},
        {"-0.050", 5, "- 2 2 -.05"},   {"0.00400", 1, "+ 0 0 0"},    {"0.000", 1, "+ 0 0 0"},
        {"100", 0, "+ 0 3 100"},       {"007", 10, "+ 0 1 7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shape(num(c.input).trimTrailingZeros(c.n)), c.expected)
            << c.input << " n " << c.n;
}

TEST(Rounding, DisplayStepsRoundThenTrim) {
    struct D {
        const char* value;
        const char* shown;
    };
    // The last three rows surround the rounding point: an eleventh decimal of 6 or 5 carries all
    // the way up to 10, while 4 leaves ten nines.
    const D cases[] = {
        {"0.50", ".5"},
        {".33333333333", ".3333333333"},
        {".66666666666", ".6666666667"},
        {".14285714285", ".1428571429"},
        {".99999999999", "1"},
        {"9.99999999996", "10"},
        {"9.99999999995", "10"},
        {"9.99999999994", "9.9999999999"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(num(c.value).roundToDecimals(10).trimTrailingZeros(10)), c.shown) << c.value;
}

}  // namespace
}  // namespace quillet::test
