// The fast arithmetic against the literal one on a million seeded operand
// pairs (every operation, every shape, displayDecimals 0 to 63), and every
// product against GMP's exact one, cut as the calculator cuts it; run with
// the benchmarks: prints the counts of differences and fails on any.
#include <gmp.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "literal_values.h"
#include "operand_source.h"
#include "settings.h"

using namespace quillet;

using literal::same;
using literal::toLiteral;

namespace {

// The 65 cells of a value as one integer.
void cellsOf(const DecimalNumber& n, mpz_t out) {
    char digits[CellCount + 1];
    for (int i = 0; i < CellCount; ++i) digits[i] = static_cast<char>('0' + n.digits[i]);
    digits[CellCount] = '\0';
    mpz_set_str(out, digits, 10);
}

// The decimal digits of v (not negative).
std::string digitsOf(const mpz_t v) {
    std::string s(mpz_sizeinbase(v, 10) + 2, '\0');
    mpz_get_str(s.data(), 10, v);
    s.resize(std::char_traits<char>::length(s.c_str()));
    return s;
}

// The text of the exact product cut toward zero after D + 1 decimals, or
// after fewer when its integer part leaves less room in 65 cells; OVERFLOW
// beyond 65 integer digits. Zero is "0", whatever its sign.
std::string exactProductText(const DecimalNumber& a, const DecimalNumber& b, int D) {
    mpz_t x, y, p, scale;
    mpz_inits(x, y, p, scale, nullptr);
    cellsOf(a, x);
    cellsOf(b, y);
    mpz_mul(p, x, y);
    int decimals = a.decimals + b.decimals;
    mpz_ui_pow_ui(scale, 10, static_cast<unsigned long>(decimals));
    mpz_tdiv_q(x, p, scale);  // the integer part
    const int integerDigits = mpz_sgn(x) == 0 ? 0 : static_cast<int>(digitsOf(x).size());
    std::string text;
    if (integerDigits > CellCount) {
        text = "OVERFLOW";
    } else {
        int keep = D + 1;
        if (integerDigits > 0 && CellCount - integerDigits < keep) keep = CellCount - integerDigits;
        if (decimals > keep) {
            mpz_ui_pow_ui(scale, 10, static_cast<unsigned long>(decimals - keep));
            mpz_tdiv_q(p, p, scale);
            decimals = keep;
        }
        while (decimals > 0 && mpz_sgn(p) != 0 && mpz_divisible_ui_p(p, 10)) {
            mpz_divexact_ui(p, p, 10);
            --decimals;
        }
        if (mpz_sgn(p) == 0) {
            text.push_back('0');
        } else {
            const std::string digits = digitsOf(p);
            const int length = static_cast<int>(digits.size());
            if (a.sign != b.sign) text.push_back('-');
            if (length > decimals) text.append(digits, 0, length - decimals);
            if (decimals > 0) {
                text.push_back('.');
                for (int k = length; k < decimals; ++k) text.push_back('0');
                text.append(digits, length > decimals ? length - decimals : 0);
            }
        }
    }
    mpz_clears(x, y, p, scale, nullptr);
    return text;
}

bool productIsExact(const DecimalNumber& a, const DecimalNumber& b, int D) {
    const DecimalNumber p = a * b;
    char shown[TextCapacity];
    p.toText(shown, GroupNone);
    return p.sign == (a.sign == b.sign ? '+' : '-') && exactProductText(a, b, D) == shown;
}

}  // namespace

int main(int argc, char** argv) {
    const long pairs = argc > 1 ? std::atol(argv[1]) : 1000000;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 20261222u;
    test::OperandSource source(seed);
    long differences = 0, productDifferences = 0;
    for (long i = 0; i < pairs; ++i) {
        const int d = source.below(64);
        settings.displayDecimals = d;
        literal::setPrecision(d, settings.accuracy);
        const DecimalNumber a = source.anyOperand(), b = source.anyOperand();
        const literal::Value la = toLiteral(a), lb = toLiteral(b);
        const bool ok =
            same(a + b, literal::add(la, lb)) && same(a - b, literal::subtract(la, lb)) &&
            same(a * b, literal::multiply(la, lb)) && same(a / b, literal::divide(la, lb)) &&
            same(a % b, literal::remainder(la, lb)) &&
            same(a.roundToDecimals(d), literal::roundToDecimals(la, d)) &&
            same(a.trimTrailingZeros(d), literal::trimTrailingZeros(la, d)) &&
            (a > b) == literal::greater(la, lb) && (a < b) == literal::less(la, lb);
        if (!ok && ++differences <= 10) std::printf("difference at pair %ld (seed %u)\n", i, seed);
        if (!productIsExact(a, b, d) && ++productDifferences <= 10)
            std::printf("product not exact at pair %ld (seed %u)\n", i, seed);
    }
    std::printf(
        "%ld operand pairs, %ld differences from the literal arithmetic, %ld products "
        "not the exact cut (GMP)\n",
        pairs, differences, productDifferences);
    return differences == 0 && productDifferences == 0 ? 0 : 1;
}
