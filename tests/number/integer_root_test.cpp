// The integer square root against GMP's: the root and the rest of seeded
// numbers of every length it takes, and of the squares, their neighbours and
// the powers of ten and of two where a Newton step's last unit is decided;
// the short root on words besides, wherever it takes the number, from limbs
// and from cells (the cells cut or followed by zeros).
#include "integer_root.h"

#include <gmp.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "limbs_text.h"
#include "word_root.h"

namespace quillet::detail {
namespace {

using test::limbsOf;

std::string text(const Limbs& v) {
    if (v.size == 0) return "0";
    std::string s = std::to_string(v.limb[v.size - 1]);
    for (int i = v.size - 2; i >= 0; --i) {
        std::string l = std::to_string(v.limb[i]);
        s += std::string(9 - l.size(), '0') + l;
    }
    return s;
}

std::string text(WordWide v) {
    std::string s;
    do {
        s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    } while (v != 0);
    return s;
}

// The short root of the cells of `cells` (an integer) times 10^scale,
// against GMP's root and rest.
void expectWordRoot(const std::string& cells, int scale, const char* rootText, const char* restText,
                    const std::string& what) {
    const DecimalNumber n = DecimalNumber::fromText(cells.c_str());
    WordWide root = 1, rest = 1;
    ASSERT_TRUE(shortRoot(n, firstCellInUse(n), scale, root, rest)) << what;
    EXPECT_EQ(text(root), rootText) << "short root of " << what;
    EXPECT_EQ(text(rest), restText) << "short rest of " << what;
}

// floorRoot's root and rest against mpz_sqrtrem's, for the number of
// `digits`; and the short root's, where it takes the number.
void expectGmpRoot(const std::string& digits) {
    const Limbs m = limbsOf(digits);
    Limbs root, rest;
    floorRoot(m, root, rest);
    mpz_t n, r, s;
    mpz_inits(n, r, s, nullptr);
    mpz_set_str(n, digits.c_str(), 10);
    mpz_sqrtrem(r, s, n);
    char* rootText = mpz_get_str(nullptr, 10, r);
    char* restText = mpz_get_str(nullptr, 10, s);
    EXPECT_EQ(text(root), rootText) << "root of " << digits;
    EXPECT_EQ(text(rest), restText) << "rest of " << digits;
    EXPECT_TRUE(root.wellFormed() && rest.wellFormed()) << digits;
    const std::size_t length = digits.size();
    WordWide wordRoot = 1, wordRest = 1;
    const bool taken = shortRoot(m, wordRoot, wordRest);
    EXPECT_EQ(taken, m.digitCount() <= WordRootDigits) << digits;
    if (taken) {
        EXPECT_EQ(text(wordRoot), rootText) << "short root of limbs " << digits;
        EXPECT_EQ(text(wordRest), restText) << "short rest of limbs " << digits;
        if (length <= 65) expectWordRoot(digits, 0, rootText, restText, digits);
        // Three more cells, cut off by the scale.
        if (length + 3 <= 65)
            expectWordRoot(digits + "987", -3, rootText, restText, digits + " cut by 3");
        // Trailing zeros given by the scale instead.
        std::size_t zeros = 0;
        while (zeros + 1 < length && digits[length - 1 - zeros] == '0') ++zeros;
        if (zeros && length - zeros <= 65)
            expectWordRoot(digits.substr(0, length - zeros), static_cast<int>(zeros), rootText,
                           restText, digits + " scaled");
    }
    free(rootText);
    free(restText);
    mpz_clears(n, r, s, nullptr);
}

TEST(FloorRoot, GivesGmpsRootAndRestForSeededNumbersOfEveryLength) {
    std::mt19937_64 rng(2207);
    for (int digits = 1; digits <= RootInputLimbs * LimbDigits; ++digits) {
        for (int i = 0; i < 60; ++i) {
            std::string s(1, static_cast<char>('1' + rng() % 9));
            for (int k = 1; k < digits; ++k) s += static_cast<char>('0' + rng() % 10);
            expectGmpRoot(s);
        }
    }
}

// Around squares: k^2 - 1, k^2, k^2 + 2k (the last below (k + 1)^2) and
// k^2 + k, for seeded k and for k near powers of ten and of the limb base,
// where the double's root and the steps' starts sit on a boundary.
TEST(FloorRoot, SettlesTheLastUnitAroundSquares) {
    std::mt19937_64 rng(3301);
    mpz_t k, n;
    mpz_inits(k, n, nullptr);
    auto around = [&](void) {
        for (int offset : {-1, 0, 1}) {
            mpz_mul(n, k, k);
            if (offset < 0) mpz_sub_ui(n, n, 1);
            if (offset > 0) {
                mpz_addmul_ui(n, k, 2);
            }
            if (mpz_sgn(n) <= 0) continue;
            char* t = mpz_get_str(nullptr, 10, n);
            expectGmpRoot(t);
            free(t);
        }
        mpz_mul(n, k, k);
        mpz_add(n, n, k);
        char* t = mpz_get_str(nullptr, 10, n);
        expectGmpRoot(t);
        free(t);
    };
    for (int digits = 1; digits <= RootInputLimbs * LimbDigits / 2; ++digits) {
        for (int i = 0; i < 20; ++i) {
            std::string s(1, static_cast<char>('1' + rng() % 9));
            for (int j = 1; j < digits; ++j) s += static_cast<char>('0' + rng() % 10);
            mpz_set_str(k, s.c_str(), 10);
            around();
        }
        // 10^d - 1, 10^d, 10^d + 1, while their squares fit.
        if (2 * digits + 1 > RootInputLimbs * LimbDigits) continue;
        for (int delta : {-1, 0, 1}) {
            mpz_ui_pow_ui(k, 10, static_cast<unsigned long>(digits));
            if (delta < 0) mpz_sub_ui(k, k, 1);
            if (delta > 0) mpz_add_ui(k, k, 1);
            around();
        }
    }
    mpz_clears(k, n, nullptr);
}

// Around the squares of k near powers of two, where the short root's
// double, its words and its steps change: a double's 53 bits, words of 64,
// a second Newton step from 95 on, and the largest roots it takes; and
// where the double's root alone is set right (below 2^40) and where the
// numbers leave the low two words (roots of 85 bits).
TEST(FloorRoot, SettlesTheLastUnitAroundSquaresNearPowersOfTwo) {
    mpz_t k, n;
    mpz_inits(k, n, nullptr);
    for (unsigned long bits :
         {11ul, 26ul, 31ul, 32ul, 33ul, 39ul, 40ul, 41ul, 52ul,  53ul,  54ul,  62ul, 63ul,
          64ul, 65ul, 84ul, 85ul, 90ul, 94ul, 95ul, 96ul, 106ul, 107ul, 120ul, 124ul}) {
        for (long delta : {-2l, -1l, 0l, 1l, 2l}) {
            mpz_ui_pow_ui(k, 2, bits);
            if (delta < 0) mpz_sub_ui(k, k, static_cast<unsigned long>(-delta));
            if (delta > 0) mpz_add_ui(k, k, static_cast<unsigned long>(delta));
            for (long offset : {-1l, 0l, 1l, 2l}) {
                // k^2 - 1, k^2, k^2 + k, k^2 + 2k.
                mpz_mul(n, k, k);
                if (offset < 0) mpz_sub_ui(n, n, 1);
                if (offset > 0) mpz_addmul_ui(n, k, static_cast<unsigned long>(offset));
                char* t = mpz_get_str(nullptr, 10, n);
                expectGmpRoot(t);
                free(t);
            }
        }
    }
    // The largest numbers of the short root's length, and the smallest
    // beyond it.
    expectGmpRoot(std::string(WordRootDigits, '9'));
    expectGmpRoot("1" + std::string(WordRootDigits, '0'));
    mpz_clears(k, n, nullptr);
}

// What wordToCells must leave: the digits of u (v, or floor(v / 10) with
// dropLast) with the point `decimals` from the end, its trailing zero
// decimals dropped, as many cells in use as its digits or its decimals,
// whichever is more; a zero with neither.
DecimalNumber cellsByHand(WordWide v, bool dropLast, int decimals) {
    std::string digits = text(dropLast ? v / 10 : v);
    DecimalNumber r;
    if (digits == "0") {
        r.digitCount = 0;
        return r;
    }
    int count = static_cast<int>(digits.size()), d = decimals;
    while (d > 0 && digits.back() == '0') {
        digits.pop_back();
        --d;
    }
    for (std::size_t i = 0; i < digits.size(); ++i)
        r.digits[CellCount - digits.size() + i] = static_cast<std::uint8_t>(digits[i] - '0');
    r.decimals = d;
    r.digitCount = (count > decimals ? count : decimals) - (decimals - d);
    return r;
}

void expectCells(WordWide v, bool dropLast, int decimals) {
    DecimalNumber out = DecimalNumber::fromText("-123.456");
    wordToCells(v, dropLast, decimals, out);
    const DecimalNumber expected = cellsByHand(v, dropLast, decimals);
    EXPECT_TRUE(out == expected) << text(v) << (dropLast ? " without its last digit" : "") << " at "
                                 << decimals << ": decimals " << out.decimals << ", cells in use "
                                 << out.digitCount << " against " << expected.decimals << ", "
                                 << expected.digitCount;
}

// The root's digits into the cells, against the digits written by hand:
// seeded numbers of every length up to 2^127, with trailing zeros of every
// count, and the numbers beside the powers of ten and of two where the
// split by 10^16 and the words change.
TEST(WordToCells, WritesTheDigitsAsTheCutOfLimbsLeavesThem) {
    std::mt19937_64 rng(4409);
    for (int length = 1; length <= 38; ++length)
        for (int i = 0; i < 40; ++i) {
            WordWide v = 1 + rng() % 9;
            for (int k = 1; k < length; ++k) v = v * 10 + rng() % 10;
            if (v >> 127) continue;
            const int trailing = static_cast<int>(rng() % 4) ? 0 : static_cast<int>(rng() % length);
            WordWide zeroed = v;
            for (int k = 0; k < trailing; ++k) zeroed /= 10;
            for (int k = 0; k < trailing; ++k) zeroed *= 10;
            for (bool dropLast : {false, true})
                for (int decimals : {0, 1, 5, 21, 22, 30, 40, 62, 63})
                    expectCells(zeroed, dropLast, decimals);
        }
    for (int decimals = 0; decimals <= 63; ++decimals)
        for (bool dropLast : {false, true}) {
            WordWide p = 1;
            for (int k = 0; k <= 38; ++k, p *= 10)
                for (int delta : {-1, 0, 1})
                    if (p + delta != 0 && !((p + delta) >> 127))
                        expectCells(p + delta, dropLast, decimals);
            for (int bits : {63, 64, 84, 85, 86, 126})
                for (int delta : {-1, 0, 1})
                    expectCells((static_cast<WordWide>(1) << bits) + delta, dropLast, decimals);
            expectCells(0, dropLast, decimals);
        }
}

// The root's cells with its point moved, against wordToCells and the
// point moves themselves: seeded roots of every length up to 2^127 with
// trailing zeros of every count, at every decimals and move the roots of
// sqrt meet.
TEST(WordToCells, MovesTheRootsPointAsThePointMovesDo) {
    std::mt19937_64 rng(5113);
    for (int length = 1; length <= 38; ++length)
        for (int i = 0; i < 30; ++i) {
            WordWide v = 1 + rng() % 9;
            for (int k = 1; k < length; ++k) v = v * 10 + rng() % 10;
            if (v >> 127) continue;
            const int trailing = static_cast<int>(rng() % 3) ? 0 : static_cast<int>(rng() % length);
            for (int k = 0; k < trailing; ++k) v /= 10;
            for (int k = 0; k < trailing; ++k) v *= 10;
            for (int decimals = 1; decimals <= 63; ++decimals)
                for (int move = -32; move <= 32; ++move) {
                    DecimalNumber expected;
                    wordToCells(v, false, decimals, expected);
                    if (move > 0) expected = expected.shiftPointRight(move);
                    if (move < 0) expected = expected.shiftPointLeft(-move);
                    DecimalNumber out = DecimalNumber::fromText("-98.7");
                    rootToCells(v, decimals, move, out);
                    EXPECT_TRUE(out == expected)
                        << text(v) << " at " << decimals << " moved " << move << ": decimals "
                        << out.decimals << ", cells in use " << out.digitCount << " against "
                        << expected.decimals << ", " << expected.digitCount;
                }
        }
}

TEST(FloorRoot, TakesZeroAndTheSmallNumbers) {
    for (int v = 0; v < 2000; ++v) expectGmpRoot(std::to_string(v));
}

}  // namespace
}  // namespace quillet::detail
