// Text conversions in both directions, the sign and error marks, and the
// point and cell moves.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "number_text.h"
#include "operand_source.h"

namespace quillet::test {
namespace {

struct ShapeCase {
    const char* input;
    const char* expected;  // sign decimals digitCount text
};

// The shape pins the fields as well as the text, since the two can differ: "-0" keeps '-' in the
// sign field while its text is "0". A '-' counts as a sign just in the first position, so " -5"
// and "5-" come out positive, and characters that are neither digits nor the rightmost point are
// dropped. Text without digits leaves digitCount at 0.
TEST(FromText, KeepsDigitsAndTheRightmostPoint) {
    const ShapeCase cases[] = {
        {"0.50", "+ 2 3 0.50"},  {"007", "+ 0 3 007"},
        {"1.2.3", "+ 1 3 12.3"}, {"1,234.5", "+ 1 5 1234.5"},
        {"2.5x", "+ 1 2 2.5"},   {"-0", "- 0 1 0"},
        {"", "+ 0 0 0"},         {".", "+ 0 0 0"},
        {"abc", "+ 0 0 0"},      {"-", "- 0 0 0"},
        {"+5", "+ 0 1 5"},       {"5-", "+ 0 1 5"},
        {" -5", "+ 0 1 5"},      {"- 5", "- 0 1 -5"},
        {".5", "+ 1 1 .5"},      {"-12.50", "- 2 4 -12.50"},
    };
    for (const auto& c : cases) EXPECT_EQ(shape(num(c.input)), c.expected) << "input " << c.input;
}

// 65 characters are read; a leading '-' and a point among them take no cell
// and cost none, so every number the cells hold reads back whole.
TEST(FromText, ReadsOnlyTheFirst65Characters) {
    std::string oneAnd65Zeros = "1" + std::string(65, '0');
    DecimalNumber n = num(oneAnd65Zeros.c_str());
    EXPECT_EQ(n.digitCount, 65);
    EXPECT_EQ(text(n), "1" + std::string(64, '0'));

    std::string minusAnd66 = "-" + std::string(66, '7');
    EXPECT_EQ(text(num(minusAnd66.c_str())), "-" + std::string(65, '7'));

    // The point lies among the first 65 characters, so a 66th is read: "0", the point and 64 of
    // the 65 threes. That fills 65 cells, 64 of them decimals.
    std::string pointAnd65 = "0." + std::string(65, '3');
    DecimalNumber p = num(pointAnd65.c_str());
    EXPECT_EQ(p.decimals, 64);
    EXPECT_EQ(p.digitCount, 65);

    // The longest text the cells give back: sign, 60 integer digits, point, 5 decimals.
    const std::string longest = "-" + std::string(60, '9') + "." + std::string(5, '8');
    EXPECT_EQ(text(num(longest.c_str())), longest);
    // A point after the 65th character is not among them.
    const std::string late = std::string(65, '1') + ".5";
    EXPECT_EQ(text(num(late.c_str())), std::string(65, '1'));
}

// One character at a time, backwards, as the conversion is laid down.
DecimalNumber fromTextByCharacter(const char* text) {
    DecimalNumber n;
    n.sign = text[0] == '-' ? '-' : '+';
    n.digitCount = 0;
    int limit = CellCount + (text[0] == '-' ? 1 : 0);
    int length = 0;
    bool point = false, extended = false;
    while (length < limit && text[length] != '\0') {
        point = point || text[length] == '.';
        ++length;
        // The point is noted before this check, so one standing exactly at the limit still earns
        // the extra character. The flag allows that once; otherwise the limit would move ahead of
        // length until the text ended, and further digits would run past cell 0.
        if (length == limit && point && !extended) ++limit, extended = true;
    }
    bool pointSeen = false;
    // Going backwards makes the first point met the rightmost one, and the digits stored by then
    // are the decimals. For "1.2.3" the 3 goes to cell 64, decimals becomes 1, the 2 goes to cell
    // 63, the other point is skipped and the 1 goes to cell 62.
    for (int i = length - 1; i >= 0; --i) {
        if (text[i] >= '0' && text[i] <= '9') {
            n.digits[64 - n.digitCount++] = static_cast<std::uint8_t>(text[i] - '0');
        } else if (text[i] == '.' && !pointSeen) {
            pointSeen = true;
            n.decimals = n.digitCount;
        }
    }
    return n;
}

// Long runs of digits broken now and then by points, signs, letters and the
// characters next to the digits in the character set.
TEST(FromText, ReadsRandomTextsAsOneCharacterAtATime) {
    const char alphabet[] = "0123456789012345678901234567890123456789.-/:, aE";
    std::mt19937 rng(65);
    for (int i = 0; i < 100000; ++i) {
        std::string t;
        // Lengths run from 0 to 89, so texts end both before and well after the 65 to 67
        // characters that can be read.
        const int length = static_cast<int>(rng() % 90);
        // About half the texts are pure digits, drawn from the first ten characters; the rest use
        // the whole alphabet without its terminating zero.
        const int spread = rng() % 2 ? 10 : static_cast<int>(sizeof alphabet - 1);
        for (int k = 0; k < length; ++k) t += alphabet[rng() % spread];
        const DecimalNumber fast = DecimalNumber::fromText(t.c_str());
        const DecimalNumber slow = fromTextByCharacter(t.c_str());
        ASSERT_TRUE(fast == slow) << "\"" << t << "\": [" << shape(fast) << "] against ["
                                  << shape(slow) << "]";
    }
}

// The text of the cells in use, one character at a time.
std::string textByCharacter(const DecimalNumber& n) {
    if (n.isZero()) return "0";
    std::string t = n.sign == '-' ? "-" : "";
    const int integerCells = n.digitCount - n.decimals;
    for (int pos = 0; pos < n.digitCount; ++pos) {
        if (pos == integerCells) t += '.';
        // After a long left point move digitCount can exceed 65, which makes this index negative:
        // it starts at -5 for 70 cells. Hence cell() and not digits[], which has no such elements.
        t += static_cast<char>('0' + n.cell(65 - n.digitCount + pos));
    }
    return t;
}

TEST(ToText, WritesSeededValuesAsOneCharacterAtATime) {
    OperandSource source(999);
    for (int i = 0; i < 100000; ++i) {
        const DecimalNumber n = source.anyOperand();
        ASSERT_EQ(text(n), textByCharacter(n)) << shape(n);
        // A buffer too short for the text keeps its start.
        char cut[20];
        n.toText(cut, sizeof cut, GroupNone);
        ASSERT_EQ(std::string(cut), textByCharacter(n).substr(0, sizeof cut - 1)) << shape(n);
    }
}

TEST(FromInt, WritesItsDigits) {
    EXPECT_EQ(DecimalNumber::fromInt(0), DecimalNumber());
    // Zero from an int has one cell in use, unlike the empty text, whose digitCount is 0.
    EXPECT_EQ(shape(DecimalNumber::fromInt(0)), "+ 0 1 0");
    EXPECT_EQ(shape(DecimalNumber::fromInt(-7)), "- 0 1 -7");
    EXPECT_EQ(shape(DecimalNumber::fromInt(999999999)), "+ 0 9 999999999");
    EXPECT_EQ(shape(DecimalNumber::fromInt(-999999999)), "- 0 9 -999999999");
    EXPECT_EQ(shape(DecimalNumber::fromInt(10)), "+ 0 2 10");
}

struct GroupCase {
    const char* input;
    GroupingMode g;
    const char* expected;
};

// Groups are counted outwards from the point in both directions. A full group of decimals is
// followed by a space even at the end of the text, so "123456.12345" by fives ends in a blank,
// while the integer part gets no separator in front of its first group. GroupCommas groups by
// three, with commas before the point and spaces after it.
TEST(ToText, GroupsIntegerAndDecimalParts) {
    const GroupCase cases[] = {
        {"1234567.1234567", 5, "12 34567.12345 67"},
        {"123456.12345", 5, "1 23456.12345 "},
        {"1000000", 5, "10 00000"},
        {"-12345", 5, "-12345"},
        {"-123456", 5, "-1 23456"},
        {"1234567890.1234567890", 5, "12345 67890.12345 67890 "},
        {"1234567.1234567", GroupCommas, "1,234,567.123 456 7"},
        {"-123456.123", GroupCommas, "-123,456.123 "},
        {"-12345", GroupCommas, "-12,345"},
        {"99999.99999", GroupCommas, "99,999.999 99"},
        {"123", GroupCommas, "123"},
        {"1234", 2, "12 34"},
        {"1234567.1234567", -2, "1234567.1234567"},  // other negatives: no grouping
        {".5", 5, ".5"},
        {"-.5", GroupCommas, "-.5"},
        {".5", GroupNone, ".5"},
        {"0.000", GroupCommas, "0"},
        {"-0", GroupNone, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(num(c.input), c.g), c.expected) << c.input << " grouping " << c.g;
}

TEST(ToText, ErrorsAndOverflowIgnoreGrouping) {
    DecimalNumber n = num("12.5");
    DecimalNumber e = n;
    e.makeError(DivideByZero);
    EXPECT_EQ(text(e, GroupCommas), "ERROR Divide by Zero");
    const std::pair<int, const char*> codes[] = {
        {-2, "Infinity"},
        {-3, "ERROR Product too Large"},
        {-4, "ERROR Inverse Trig"},
        {-5, "ERROR Logarithim"},
        {-6, "ERROR Square Root"},
        {-7, "ERROR 0/0 Indeterminate"},
        {-8, "ERROR"},
    };
    // Every pass marks a fresh copy, because makeError changes the number it is called on.
    for (auto [code, expected] : codes) {
        DecimalNumber c = n;
        EXPECT_EQ(text(c.makeError(code), 5), expected) << "code " << code;
    }
    // A digitCount of 1000 set by hand is enough to give the overflow text; neither the '-' nor
    // the stored 5 shows.
    DecimalNumber big = num("-5");
    big.digitCount = 1000;
    EXPECT_EQ(text(big), "OVERFLOW");
    EXPECT_EQ(text(DecimalNumber::overflow('-'), GroupCommas), "OVERFLOW");
}

TEST(ToText, ACutBufferStaysTerminated) {
    char small[5];
    num("123456789").toText(small, sizeof small, GroupNone);
    EXPECT_STREQ(small, "1234");
}

// Decimals are cut off towards zero (-3.5 gives -3), error and overflow marks give 0, and values
// beyond the int range stop at its nearest end.
TEST(ToInt, ReadsTheIntegerPartOfTheText) {
    EXPECT_EQ(num("12.50").toInt(), 12);
    EXPECT_EQ(num("-1234567.1234567").toInt(), -1234567);
    EXPECT_EQ(num(".5").toInt(), 0);
    EXPECT_EQ(num("-3.5").toInt(), -3);
    DecimalNumber e = num("7");
    EXPECT_EQ(e.makeError(InverseTrig).toInt(), 0);
    EXPECT_EQ(DecimalNumber::overflow().toInt(), 0);
    EXPECT_EQ(num("99999999999").toInt(), 2147483647);
    EXPECT_EQ(num("-99999999999").toInt(), -2147483647 - 1);
}

TEST(SignAndErrorMarks, ChangeTheNumberItselfOrACopy) {
    DecimalNumber n = num("-0");
    EXPECT_TRUE(n.isNegative());
    EXPECT_TRUE(n.isZero());
    // The sign flips even on a zero, so negating "-0" leaves '+'.
    n.negate();
    EXPECT_EQ(n.sign, '+');

    DecimalNumber a = num("-2.5");
    DecimalNumber b = a.abs();
    EXPECT_EQ(a.sign, '-');
    EXPECT_EQ(b.sign, '+');

    DecimalNumber v = num("12.5");
    DecimalNumber before = v;
    // The error code goes into decimals, and the sign, digitCount and cells stay as they were. The
    // returned value equals the changed number.
    DecimalNumber r = v.makeError(DivideByZero);
    EXPECT_EQ(v.decimals, -1);
    EXPECT_EQ(r, v);
    EXPECT_EQ(v.sign, before.sign);
    EXPECT_EQ(v.digitCount, before.digitCount);
    for (int i = 0; i < CellCount; ++i) EXPECT_EQ(v.digits[i], before.digits[i]);
    EXPECT_EQ(DecimalNumber().sign, '+');
    EXPECT_EQ(text(DecimalNumber()), "0");
}

TEST(PointMoves, MoveThePointAndLeaveTheOperand) {
    struct Move {
        const char* input;
        int n;
        bool right;
        const char* expected;
    };
    // A left move adds n to decimals and raises digitCount when the decimals outgrow it: "0.5" by
    // 3 has 4 decimals in 4 cells. A right move uses up decimals first, then appends zeros: "1.5"
    // by 2 becomes 150 with 3 cells. A negative count changes nothing in either direction.
    const Move cases[] = {
        {"5", 2, false, "+ 2 2 .05"},     {"1234", 2, false, "+ 2 4 12.34"},
        {"0.5", 3, false, "+ 4 4 .0005"}, {"1.5", 2, true, "+ 0 3 150"},
        {".05", 1, true, "+ 1 2 0.5"},    {"1.5", -1, true, "+ 1 2 1.5"},
        {"1.5", -1, false, "+ 1 2 1.5"},  {"12.345", 3, true, "+ 0 5 12345"},
    };
    for (const auto& c : cases) {
        DecimalNumber v = num(c.input);
        DecimalNumber before = v;
        DecimalNumber r = c.right ? v.shiftPointRight(c.n) : v.shiftPointLeft(c.n);
        EXPECT_EQ(shape(r), c.expected) << c.input << (c.right ? " right " : " left ") << c.n;
        EXPECT_EQ(v, before);
    }
    // Past all 65 cells a left move brings virtual leading zero cells into use.
    DecimalNumber far = num("5").shiftPointLeft(70);
    EXPECT_EQ(far.digitCount, 70);
    EXPECT_EQ(far.decimals, 70);
    // Of the 69 zeros, 64 are stored cells and 5 lie in front of cell 0.
    EXPECT_EQ(text(far), "." + std::string(69, '0') + "5");
}

TEST(CellShifts, MoveCellsAndFillWithZeros) {
    DecimalNumber v = num("123");
    // The 1, 2 and 3 move from cells 62 to 64 into cells 60 to 62. The later move right by 3
    // pushes the 3 off the end, where it is lost, and leaves 1 and 2 in cells 63 and 64.
    v.shiftDigitsLeft(2);
    EXPECT_EQ(v.digits[62], 3);
    EXPECT_EQ(v.digits[64], 0);
    EXPECT_EQ(v.digitCount, 3);  // no other field changes
    v.shiftDigitsRight(3);
    EXPECT_EQ(v.digits[64], 2);
    EXPECT_EQ(v.digits[63], 1);
    // Moving by the full 65 cells empties them all.
    v.shiftDigitsRight(65);
    EXPECT_TRUE(v.isZero());
}

}  // namespace
}  // namespace quillet::test
