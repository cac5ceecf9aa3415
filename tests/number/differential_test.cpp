// Seeded random cases judged by an independent exact reference: Python's
// decimal module (tests/number/data/decimal_reference.py).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "number_text.h"
#include "operand_source.h"
#include "settings.h"

namespace quillet::test {
namespace {

// The cells in use with the sign and point, zeros included ("-00.500"),
// so that the reference sees the representation and not only the value.
std::string raw(const DecimalNumber& n) {
    if (n.isFailure()) return text(n);
    std::string s = n.sign == '-' ? "-" : "";
    for (int pos = 0; pos < n.digitCount; ++pos) {
        if (pos == n.digitCount - n.decimals) s += '.';
        s += static_cast<char>('0' + n.cell(65 - n.digitCount + pos));
    }
    return s.empty() || s == "-" ? s + "0" : s;
}

int integerCells(const DecimalNumber& n) {
    return n.digitCount - n.decimals;
}

int significantCells(const DecimalNumber& n) {
    for (int i = 0; i < CellCount; ++i)
        if (n.digits[i]) return CellCount - i;
    return 0;
}

// Whether the arithmetic promises the exact (cut) result for these operands.
bool promised(char op, const DecimalNumber& a, const DecimalNumber& b, int d) {
    switch (op) {
        case '+':
        case '-':
            return std::max(integerCells(a), integerCells(b)) + std::max(a.decimals, b.decimals) <=
                   64;
        case '*':
            return true;  // every product is the exact product, cut
        case '/': {
            int intY = a.digitCount - a.decimals + b.decimals;
            int q0 = std::max(0, intY - significantCells(b) + 1);
            return significantCells(b) > 0 && q0 + d + 1 <= 65 &&
                   a.digitCount + b.decimals - a.decimals <= 65;
        }
        default: {
            // The quotient's whole part is exact when its integer part fits;
            // the product of it and the divisor is exact when the divisor's
            // decimals are kept, and the remainder, smaller than the divisor,
            // fits when the divisor's integer cells do beside the decimals.
            int intY = a.digitCount - a.decimals + b.decimals;
            int q0 = std::max(0, intY - significantCells(b) + 1);
            return significantCells(b) > 0 && b.decimals <= d + 1 && q0 <= 65 &&
                   std::max(1, integerCells(b)) + std::max(a.decimals, b.decimals) <= 65;
        }
    }
}

// `count` seeded digits, the first not 0.
std::string digitText(OperandSource& source, int count) {
    std::string s(1, static_cast<char>('1' + source.below(9)));
    while (static_cast<int>(s.size()) < count) s += static_cast<char>('0' + source.below(10));
    return s;
}

std::string runReference(const std::string& cases) {
    // Files of this process's own: other build folders may run the same test.
    const std::string base = ::testing::TempDir() + "/quillet_" + std::to_string(getpid());
    const std::string in = base + "_cases.txt", out = base + "_judged.txt";
    std::ofstream(in) << cases;
    std::string command = "python3 " QUILLET_TEST_DATA "/decimal_reference.py " + in + " > " + out;
    if (std::system(command.c_str()) != 0) return "reference did not run: " + command;
    std::stringstream judged;
    judged << std::ifstream(out).rdbuf();
    std::remove(in.c_str());
    std::remove(out.c_str());
    return judged.str();
}

TEST(Differential, ArithmeticAgreesWithExactDecimals) {
    OperandSource source(20261222);
    std::ostringstream cases;
    const char ops[] = {'+', '-', '*', '/', '%', 'r', 's'};
    int count = 0;
    for (char op : ops) {
        for (int i = 0; i < 3000; ++i) {
            int d = source.below(64);
            PrecisionScope scope(d);
            DecimalNumber a = source.operand(), b = source.operand();
            if (op == '%') {
                // Short operands now and then, so that most divisors keep
                // their decimals; long ones for long quotients; and dividends
                // whose integer cells leave the whole quotient times the
                // divisor too little room for the divisor's decimals.
                const int cells = i % 2 ? 25 : CellCount;
                a = source.operand(cells);
                b = source.operand(cells);
                if (i % 3 == 0) {
                    a = DecimalNumber::fromText(digitText(source, 58 + source.below(8)).c_str());
                    a.decimals = source.below(3);
                    b = DecimalNumber::fromText(digitText(source, 2 + source.below(30)).c_str());
                    b.decimals = 1 + source.below(std::min(10, b.digitCount));
                }
            }
            if ((op == '/' || op == '%') && b.isZero())
                b = DecimalNumber::fromInt(1 + source.below(9));
            DecimalNumber r;
            switch (op) {
                case '+':
                    r = a + b;
                    break;
                case '-':
                    r = a - b;
                    break;
                case '*':
                    r = a * b;
                    break;
                case '/':
                    r = a / b;
                    break;
                case '%':
                    r = a % b;
                    break;
                case 'r':
                    r = a.roundToDecimals(d);
                    break;
                default:
                    r = a.roundToDecimals(d).trimTrailingZeros(d);
                    break;
            }
            bool exactForm = op == '+' || op == '-' || op == 'r';
            cases << op << '|' << raw(a) << '|' << raw(b) << '|' << d << '|'
                  << (promised(op, a, b, d) ? 1 : 0) << '|' << (exactForm ? raw(r) : text(r))
                  << '\n';
            ++count;
        }
    }
    std::string judged = runReference(cases.str());
    EXPECT_EQ(judged, "checked " + std::to_string(count) + "\n");
}

}  // namespace
}  // namespace quillet::test
