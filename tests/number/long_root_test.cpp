// The long integer square root against GMP's: its root digits, and whether
// its rest is twice the root, for seeded numbers of every length it takes,
// from limbs and from cells (cut by the scale or followed by its zeros),
// around squares (also where the step's quotient reaches the power of ten
// it is split at) and at the ends of its range; and its cells against the
// cut and the rounding of the limb root it replaces, kept here as they were
// written, at every count of decimals.
#include "long_root.h"

#include <gmp.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "integer_root.h"
#include "limbs_text.h"

namespace quillet::detail {
namespace {

using test::limbsOf;

// The cells of a whole number as their digits ("0" for zero).
std::string digitsOf(const DecimalNumber& n) {
    std::string s;
    for (int i = CellCount - n.digitCount; i < CellCount; ++i)
        if (!s.empty() || n.digits[i] != 0) s += static_cast<char>('0' + n.digits[i]);
    return s.empty() ? "0" : s;
}

// The long root's digits, through its cells at no decimals: the root, or
// floor((root + 5) / 10) where rounded ("" where the cells cannot hold it).
std::string rootText(const LongRoot& r, bool rounded) {
    DecimalNumber out;
    if (!longRootToCells(r, rounded, 0, out)) return "";
    return digitsOf(out);
}

struct Reference {
    std::string root, rounded;
    bool twice = false;
};

Reference gmpRoot(const std::string& digits) {
    mpz_t n, r, s, t;
    mpz_inits(n, r, s, t, nullptr);
    mpz_set_str(n, digits.c_str(), 10);
    mpz_sqrtrem(r, s, n);
    Reference e;
    char* text = mpz_get_str(nullptr, 10, r);
    e.root = text;
    free(text);
    mpz_mul_ui(t, r, 2);
    e.twice = mpz_cmp(t, s) == 0;
    mpz_add_ui(t, r, 5);
    mpz_tdiv_q_ui(t, t, 10);
    text = mpz_get_str(nullptr, 10, t);
    e.rounded = text;
    free(text);
    if (e.root.size() > CellCount) e.root = "";
    if (e.rounded.size() > CellCount) e.rounded = "";
    mpz_clears(n, r, s, t, nullptr);
    return e;
}

void expectSame(const LongRoot& r, const Reference& e, const std::string& what) {
    EXPECT_EQ(rootText(r, false), e.root) << "root of " << what;
    EXPECT_EQ(rootText(r, true), e.rounded) << "rounded root of " << what;
    EXPECT_EQ(r.twice, e.twice) << "rest twice the root of " << what;
}

// The long root of the cells of `cells` (an integer of at most 65 digits)
// times 10^scale.
void expectCellRoot(const std::string& cells, int scale, const Reference& e,
                    const std::string& what) {
    const DecimalNumber n = DecimalNumber::fromText(cells.c_str());
    LongRoot r;
    ASSERT_TRUE(longRoot(n, firstCellInUse(n), scale, r)) << what;
    expectSame(r, e, what + " from cells");
}

// The root of the number of `digits` from limbs, and from cells wherever
// they hold it: as it stands, with three more cells cut off by the scale,
// and with its trailing zeros given by the scale.
void expectGmpRoot(const std::string& digits) {
    const Reference e = gmpRoot(digits);
    const Limbs m = limbsOf(digits);
    LongRoot r;
    const bool taken = longRoot(m, r);
    ASSERT_EQ(taken, m.digitCount() <= LongRootDigits) << digits;
    if (!taken) return;
    expectSame(r, e, digits);
    const std::size_t length = digits.size();
    if (length <= 65) expectCellRoot(digits, 0, e, digits);
    if (length + 3 <= 65) expectCellRoot(digits + "987", -3, e, digits + " cut by 3");
    std::size_t zeros = 0;
    while (zeros + 1 < length && digits[length - 1 - zeros] == '0') ++zeros;
    if (zeros && length - zeros <= 65)
        expectCellRoot(digits.substr(0, length - zeros), static_cast<int>(zeros), e,
                       digits + " scaled");
}

std::string seededDigits(std::mt19937_64& rng, int count) {
    std::string s(1, static_cast<char>('1' + rng() % 9));
    for (int k = 1; k < count; ++k) s += static_cast<char>('0' + rng() % 10);
    return s;
}

TEST(LongRoot, GivesGmpsRootForSeededNumbersOfEveryLength) {
    std::mt19937_64 rng(2711);
    for (int digits = 1; digits <= LongRootDigits + 2; ++digits)
        for (int i = 0; i < 200; ++i) expectGmpRoot(seededDigits(rng, digits));
}

// As the sqrt takes them: up to 65 cells followed by zeros from the scale
// (or cut by it), for every length of the whole.
TEST(LongRoot, GivesGmpsRootOfScaledCells) {
    std::mt19937_64 rng(2712);
    for (int length = 1; length <= 65; ++length) {
        for (int i = 0; i < 60; ++i) {
            const std::string cells = seededDigits(rng, length);
            const int low = length > 10 ? -10 : 1 - length;
            const int scale = low + static_cast<int>(rng() % (LongRootDigits - length - low + 1));
            std::string m = scale >= 0 ? cells + std::string(static_cast<std::size_t>(scale), '0')
                                       : cells.substr(0, static_cast<std::size_t>(length + scale));
            expectCellRoot(cells, scale, gmpRoot(m), cells + " scaled by " + std::to_string(scale));
        }
    }
}

// k^2 - 1, k^2, k^2 + k and k^2 + 2k (the last below (k + 1)^2, its rest
// twice the root), for seeded k of every length the long root's roots
// have, for k near powers of ten, and for k = h * 10^j + 10^j - 1, h * 10^j
// and h * 10^j + 1, where the step's quotient sits at its ends (0, 10^j - 1
// and 10^j itself for the root's neighbours), for every j a split takes.
TEST(LongRoot, SettlesTheLastUnitAroundSquares) {
    std::mt19937_64 rng(2713);
    mpz_t k, n, p;
    mpz_inits(k, n, p, nullptr);
    auto around = [&]() {
        for (int offset = -1; offset <= 2; ++offset) {
            mpz_mul(n, k, k);
            if (offset < 0) mpz_sub_ui(n, n, 1);
            if (offset > 0) mpz_addmul_ui(n, k, static_cast<unsigned long>(offset));
            if (mpz_sgn(n) <= 0) continue;
            char* t = mpz_get_str(nullptr, 10, n);
            expectGmpRoot(t);
            free(t);
        }
    };
    for (int digits = 1; digits <= (LongRootDigits + 1) / 2; ++digits) {
        for (int i = 0; i < 40; ++i) {
            mpz_set_str(k, seededDigits(rng, digits).c_str(), 10);
            around();
        }
        for (int delta = -1; delta <= 1; ++delta) {
            mpz_ui_pow_ui(k, 10, static_cast<unsigned long>(digits));
            if (delta < 0) mpz_sub_ui(k, k, 1);
            if (delta > 0) mpz_add_ui(k, k, 1);
            around();
        }
        // The splits of a square of 2 * digits digits: j = (2 * digits - 1) / 4,
        // and the 14 that lengths up to 88 take.
        for (int length : {2 * digits - 1, 2 * digits, -(2 * digits)}) {
            const int j = length > 0 ? (length - 1) / 4 : 14;
            if (j == 0 || j >= digits) continue;
            for (int i = 0; i < 8; ++i) {
                mpz_set_str(k, seededDigits(rng, digits - j).c_str(), 10);
                mpz_ui_pow_ui(p, 10, static_cast<unsigned long>(j));
                mpz_mul(k, k, p);
                for (int end = 0; end < 3; ++end) {
                    if (end == 1) mpz_add_ui(k, k, 1);
                    if (end == 2) {
                        mpz_add(k, k, p);
                        mpz_sub_ui(k, k, 2);
                    }
                    around();
                }
            }
        }
    }
    mpz_clears(k, n, p, nullptr);
}

TEST(LongRoot, TakesTheEndsOfItsRange) {
    for (int digits : {36, 37, 75, 76, LongRootDigits - 1, LongRootDigits}) {
        expectGmpRoot(std::string(static_cast<std::size_t>(digits), '9'));
        // 10^(digits - 1) and 10^(digits - 1) + 1.
        std::string power(static_cast<std::size_t>(digits), '0');
        power.front() = '1';
        expectGmpRoot(power);
        power.back() = '1';
        expectGmpRoot(power);
    }
    for (int v = 0; v < 300; ++v) expectGmpRoot(std::to_string(v));
    // Beyond it: declined.
    expectGmpRoot(std::string(LongRootDigits + 1, '9'));
    const DecimalNumber n = DecimalNumber::fromText("7");
    LongRoot r;
    EXPECT_FALSE(longRoot(n, firstCellInUse(n), LongRootDigits, r));
    EXPECT_TRUE(longRoot(n, firstCellInUse(n), LongRootDigits - 1, r));
}

// The cells of the limb root as the held root cut them (the root at d
// decimals) and as the shown root rounded them (at k decimals, from the
// root at k + 1), written as they were.
DecimalNumber heldCut(const Limbs& root, int d) {
    LimbValue v;
    v.mag = root;
    finishCut(v, d, d);
    return toCells(v);
}

bool shownRound(const Limbs& root, int k, DecimalNumber& out) {
    LimbValue w;
    w.mag = root;
    const bool up = !w.mag.isZero() && w.mag.limb[0] % 10 >= 5;
    w.mag.shiftDown(1);
    if (up) {
        if (w.mag.isZero()) w.mag.limb[w.mag.size++] = 0;
        w.mag.multiplyAdd(1, 1);
    }
    const int digits = w.mag.digitCount();
    if (digits > CellCount) return false;
    w.decimals = k;
    w.digitCount = digits > k ? digits : (k > 0 ? k : 1);
    out = toCells(w).trimTrailingZeros(k);
    return true;
}

void expectSameCells(const DecimalNumber& fast, const DecimalNumber& old, const std::string& what) {
    EXPECT_EQ(fast.sign, old.sign) << what;
    EXPECT_EQ(fast.decimals, old.decimals) << what;
    EXPECT_EQ(fast.digitCount, old.digitCount) << what;
    EXPECT_EQ(std::string(fast.digits, fast.digits + CellCount),
              std::string(old.digits, old.digits + CellCount))
        << what;
}

// Roots with their trailing zeros and nines, where the cut drops zeros and
// the rounding carries, of every length near the cells' end.
TEST(LongRoot, WritesTheCellsOfTheLimbRootsCutAndRounding) {
    std::mt19937_64 rng(2714);
    for (int i = 0; i < 40000; ++i) {
        const int length = 76 + static_cast<int>(rng() % (LongRootDigits - 75));
        std::string m = seededDigits(rng, length);
        // Trailing zeros or nines in the root come from squares: m = k^2
        // for a k ending in zeros or nines.
        if (i % 3) {
            std::string k = seededDigits(rng, (length + 1) / 2);
            const std::size_t tail = rng() % 12;
            for (std::size_t j = 0; j < tail && j < k.size() - 1; ++j)
                k[k.size() - 1 - j] = i % 3 == 1 ? '0' : '9';
            mpz_t z;
            mpz_init_set_str(z, k.c_str(), 10);
            mpz_mul(z, z, z);
            char* t = mpz_get_str(nullptr, 10, z);
            m = t;
            free(t);
            mpz_clear(z);
            if (static_cast<int>(m.size()) > LongRootDigits) continue;
        }
        const Limbs limbs = limbsOf(m);
        Limbs root, rest;
        floorRoot(limbs, root, rest);
        LongRoot r;
        ASSERT_TRUE(longRoot(limbs, r)) << m;
        const int decimals = static_cast<int>(rng() % 66);
        DecimalNumber fast;
        if (root.digitCount() <= 64) {
            ASSERT_TRUE(longRootToCells(r, false, decimals, fast)) << m;
            expectSameCells(fast, heldCut(root, decimals), "held cut of " + m);
        }
        DecimalNumber old;
        const bool oldTaken = shownRound(root, decimals, old);
        ASSERT_EQ(longRootToCells(r, true, decimals, fast), oldTaken) << m;
        if (oldTaken) expectSameCells(fast, old, "shown rounding of " + m);
    }
}

}  // namespace
}  // namespace quillet::detail
