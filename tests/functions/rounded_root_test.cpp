// The shown square root and hypotenuse (the last step of a line) against
// GMP's exact integer root: for seeded sides of every length and size, and
// for sides whose squares add to a square (the result then lies on a
// rounding boundary), roundedStep gives round half up of the true root at
// min(decimals, 65 - its integer digits) decimals, or OVERFLOW beyond 65
// integer digits.
#include <gmp.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "rounded_step.h"

namespace quillet {
namespace {

std::string text(const DecimalNumber& n) {
    char buffer[TextCapacity];
    n.toText(buffer, GroupNone);
    return buffer;
}

// The value of a number's text as digits and a count of decimals.
struct Exact {
    std::string digits;
    int decimals = 0;
};

Exact exactOf(const std::string& t) {
    Exact e;
    const auto point = t.find('.');
    e.digits = point == std::string::npos ? t : t.substr(0, point) + t.substr(point + 1);
    e.decimals = point == std::string::npos ? 0 : static_cast<int>(t.size() - point - 1);
    if (e.digits.empty() || e.digits == "-") e.digits += "0";
    return e;
}

// The expected shown text's value times 10^k, and k (-1 for OVERFLOW), for
// the root sqrt(N) / 10^e: N = a (made even in decimals) for the square
// root, A^2 + B^2 at their larger decimals for the hypotenuse.
void expectedRoot(bool hypotenuse, const Exact& a, const Exact& b, int decimals, mpz_t rounded,
                  int& k) {
    mpz_t x, y, n, ten;
    mpz_inits(x, y, n, ten, nullptr);
    mpz_set_str(x, a.digits.c_str(), 10);
    mpz_set_str(y, b.digits.c_str(), 10);
    mpz_abs(x, x);
    mpz_abs(y, y);
    int e = 0;
    if (hypotenuse) {
        e = a.decimals > b.decimals ? a.decimals : b.decimals;
        mpz_ui_pow_ui(ten, 10, static_cast<unsigned long>(e - a.decimals));
        mpz_mul(x, x, ten);
        mpz_ui_pow_ui(ten, 10, static_cast<unsigned long>(e - b.decimals));
        mpz_mul(y, y, ten);
        mpz_mul(n, x, x);
        mpz_addmul(n, y, y);
    } else {
        mpz_set(n, x);
        if (a.decimals % 2) mpz_mul_ui(n, n, 10);
        e = (a.decimals + 1) / 2;
    }
    // Integer digits of the root.
    mpz_ui_pow_ui(ten, 10, static_cast<unsigned long>(2 * e));
    mpz_tdiv_q(x, n, ten);
    mpz_sqrt(x, x);
    const int ints = mpz_sgn(x) == 0 ? 0 : static_cast<int>(mpz_sizeinbase(x, 10));
    // mpz_sizeinbase may say one too many.
    int digits = ints;
    if (digits > 0) {
        mpz_ui_pow_ui(ten, 10, static_cast<unsigned long>(digits - 1));
        if (mpz_cmp(x, ten) < 0) --digits;
    }
    if (digits > CellCount) {
        k = -1;
        mpz_clears(x, y, n, ten, nullptr);
        return;
    }
    k = decimals < CellCount - digits ? decimals : CellCount - digits;
    // floor(sqrt(N * 10^(2(k + 1 - e)))), then half up at its last digit.
    const int shift = 2 * (k + 1 - e);
    if (shift >= 0) {
        mpz_ui_pow_ui(ten, 10, static_cast<unsigned long>(shift));
        mpz_mul(n, n, ten);
    } else {
        mpz_ui_pow_ui(ten, 10, static_cast<unsigned long>(-shift));
        mpz_tdiv_q(n, n, ten);
    }
    mpz_sqrt(rounded, n);
    mpz_add_ui(rounded, rounded, 5);
    mpz_tdiv_q_ui(rounded, rounded, 10);
    mpz_clears(x, y, n, ten, nullptr);
}

void expectShown(StepKind kind, const std::string& a, const std::string& b, int decimals) {
    Step step;
    step.kind = kind;
    step.a = DecimalNumber::fromText(a.c_str());
    step.b = DecimalNumber::fromText(b.c_str());
    DecimalNumber out;
    std::string what = kind == StepKind::SquareRoot ? "sqrt " : "hyp ";
    what.append(a).append(" ").append(b).append(" at ").append(std::to_string(decimals));
    ASSERT_TRUE(roundedStep(step, decimals, out)) << what;
    mpz_t rounded, shown, ten;
    mpz_inits(rounded, shown, ten, nullptr);
    int k = 0;
    expectedRoot(kind == StepKind::Hypotenuse, exactOf(text(step.a)), exactOf(text(step.b)),
                 decimals, rounded, k);
    if (k < 0) {
        EXPECT_TRUE(out.isOverflow()) << what << ": " << text(out);
    } else {
        const Exact got = exactOf(text(out));
        EXPECT_LE(got.decimals, k) << what;
        mpz_set_str(shown, got.digits.c_str(), 10);
        mpz_ui_pow_ui(ten, 10, static_cast<unsigned long>(k - got.decimals));
        mpz_mul(shown, shown, ten);
        EXPECT_EQ(mpz_cmp(shown, rounded), 0) << what << ": " << text(out) << " against "
                                              << mpz_get_str(nullptr, 10, rounded) << " / 10^" << k;
    }
    mpz_clears(rounded, shown, ten, nullptr);
}

std::string digits(std::mt19937_64& rng, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += static_cast<char>('0' + rng() % 10);
    return s;
}

// 1 to 65 significant digits with the point anywhere among the cells.
std::string seeded(std::mt19937_64& rng) {
    const int length =
        rng() % 3 ? 1 + static_cast<int>(rng() % 8) : 1 + static_cast<int>(rng() % 65);
    std::string d(1, static_cast<char>('1' + rng() % 9));
    d.append(digits(rng, length - 1));
    const int point = static_cast<int>(rng() % 66);
    std::string t;
    if (point >= length)
        t.append(".").append(static_cast<std::size_t>(point - length), '0').append(d);
    else
        t.append(d, 0, static_cast<std::size_t>(length - point))
            .append(".")
            .append(d, static_cast<std::size_t>(length - point));
    return t;
}

TEST(RoundedRoots, SqrtIsTheExactRootRoundedHalfUp) {
    std::mt19937_64 rng(71);
    for (int i = 0; i < 30000; ++i)
        expectShown(StepKind::SquareRoot, seeded(rng), "0", static_cast<int>(rng() % 51));
}

TEST(RoundedRoots, HypotenuseIsTheExactRootRoundedHalfUp) {
    std::mt19937_64 rng(72);
    for (int i = 0; i < 30000; ++i) {
        std::string a = seeded(rng), b = rng() % 6 ? seeded(rng) : "0";
        if (rng() % 4 == 0) a = std::string(1, '-').append(a);
        expectShown(StepKind::Hypotenuse, a, b, static_cast<int>(rng() % 51));
    }
}

// At the decimals where the root grows past 64 and 95 bits and its scaled
// argument past 75 digits (the short root's end), for seeded arguments and
// for exact squares, whose roots end in zeros that the rounding drops.
TEST(RoundedRoots, SqrtIsTheExactRootRoundedHalfUpWhereTheShortRootEnds) {
    std::mt19937_64 rng(73);
    for (int decimals = 15; decimals <= 40; ++decimals)
        for (int i = 0; i < 1500; ++i) {
            std::string x = seeded(rng);
            if (i % 3 == 0) {
                // The square of a short root, exact in the cells.
                mpz_t r;
                mpz_init(r);
                mpz_set_str(r, digits(rng, 1 + static_cast<int>(rng() % 20)).c_str(), 10);
                mpz_mul(r, r, r);
                char* t = mpz_get_str(nullptr, 10, r);
                const std::string square = t;
                free(t);
                mpz_clear(r);
                const std::size_t point = 2 * (rng() % 12);
                x.clear();
                if (point < square.size())
                    x.append(square, 0, square.size() - point)
                        .append(".")
                        .append(square, square.size() - point);
                else
                    x.append(".").append(point - square.size(), '0').append(square);
            }
            expectShown(StepKind::SquareRoot, x, "0", decimals);
        }
}

// 3, 4, 5 and its kin scaled by powers of ten: the root is exact, and at
// the decimals just below its last digit it lies on the boundary.
TEST(RoundedRoots, HypotenuseOfPythagoreanSidesRoundsItsBoundaryUp) {
    const char* sides[][2] = {
        {"3", "4"},
        {".3", ".4"},
        {"-.03", ".04"},
        {"5", "12"},
        {".0000000000000000000000000000000000000000000000000005",
         ".0000000000000000000000000000000000000000000000000012"},
        {"30000000000000000000000000000000", "40000000000000000000000000000000"},
        {"300000000000000000000000000000000", "400000000000000000000000000000000"},
        {"99999999999999999999999999999999999999999999999999999999999999999",
         "99999999999999999999999999999999999999999999999999999999999999999"}};
    for (const auto& s : sides)
        for (int decimals = 0; decimals <= 50; ++decimals)
            expectShown(StepKind::Hypotenuse, s[0], s[1], decimals);
}

}  // namespace
}  // namespace quillet
