// The power on 64-bit words against GMP's exact power: x^n times 10^k as
// the try works it out (its whole part's chunks and the part after them)
// lies within the try's own error bound of the exact value, for short,
// long and near-1 bases of either sign, n of both signs up to large ones,
// and every k the callers ask for. The held and shown values decided from
// that bound rest on it.
#include "binary_power.h"

#include <gmp.h>
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <random>
#include <string>

#include "function_test_support.h"
#include "whole_power.h"
#include "wide_float.h"

namespace quillet {
namespace {

using testing::longBase;

// The cells' digits as a whole number and their decimals.
void exactOf(const DecimalNumber& x, mpz_t m) {
    std::string d;
    for (int i = 0; i < CellCount; ++i) d += static_cast<char>('0' + x.digits[i]);
    mpz_set_str(m, d.c_str(), 10);
}

// |x|^n 10^k (|x|^-n 10^k with invert) exactly, against the try's value.
void expectWithinBound(const DecimalNumber& x, std::uint64_t n, bool invert, int k,
                       const std::string& what) {
    const double size =
        roughLog10Magnitude(WideFloat::fromDecimal(x)) * static_cast<double>(n) * (invert ? -1 : 1);
    binary::ScaledPower p;
    if (!binary::scaledPower(x, n, invert, k, static_cast<int>(std::ceil(size + k)), p)) return;
    mpz_t m, num, den, ten;
    mpz_inits(m, num, den, ten, nullptr);
    exactOf(x, m);
    mpz_pow_ui(num, m, n);
    mpz_ui_pow_ui(den, 10, static_cast<unsigned long>(x.decimals) * n);
    if (invert) mpz_swap(num, den);
    if (k >= 0) {
        mpz_ui_pow_ui(ten, 10, static_cast<unsigned long>(k));
        mpz_mul(num, num, ten);
    }
    mpf_t exact, got, part, gap;
    mpf_inits(exact, got, part, gap, nullptr);
    mpf_set_prec(exact, 4096);
    mpf_set_prec(got, 4096);
    mpf_set_prec(part, 4096);
    mpf_set_prec(gap, 4096);
    mpf_set_z(exact, num);
    mpf_set_z(part, den);
    mpf_div(exact, exact, part);
    mpf_set_ui(got, 0);
    for (int c = 0; c < p.chunks; ++c) {
        ASSERT_LT(p.chunk[c], 1000000000000000000u) << what;
        // 18 digits as two halves of nine.
        for (const std::uint64_t half : {p.chunk[c] / 1000000000u, p.chunk[c] % 1000000000u}) {
            mpf_mul_ui(got, got, 1000000000u);
            mpf_set_ui(part, static_cast<unsigned long>(half));
            mpf_add(got, got, part);
        }
    }
    ASSERT_TRUE(p.fraction >= 0 && p.fraction <= 1) << what;
    mpf_set_d(part, p.fraction);
    mpf_add(got, got, part);
    // |got - exact| <= error * exact, and the fraction's own rounding.
    mpf_sub(gap, got, exact);
    mpf_abs(gap, gap);
    mpf_set_d(part, p.error);
    mpf_mul(part, part, exact);
    mpf_set_d(got, 2e-16);
    mpf_add(part, part, got);
    EXPECT_LE(mpf_cmp(gap, part), 0) << what << ": off by " << mpf_get_d(gap) << ", bound "
                                     << mpf_get_d(part) << " of " << mpf_get_d(exact);
    mpf_clears(exact, got, part, gap, nullptr);
    mpz_clears(m, num, den, ten, nullptr);
}

TEST(PowerOnWords, LiesWithinItsErrorBoundOfTheExactPower) {
    std::mt19937_64 rng(2266);
    for (int i = 0; i < 20000; ++i) {
        const int length =
            i % 3 == 0 ? 1 + static_cast<int>(rng() % 6) : 1 + static_cast<int>(rng() % 65);
        const std::string b = longBase(rng, length);
        const DecimalNumber x = DecimalNumber::fromText(b.c_str());
        if (x.isZero()) continue;
        const std::uint64_t n =
            1 + (i % 50 == 0 ? rng() % 100000 : rng() % (i % 7 == 0 ? 300 : 40));
        const bool invert = rng() % 2 == 0;
        const int k = static_cast<int>(rng() % 66);
        expectWithinBound(
            x, n, invert, k,
            b + " ^ " + (invert ? "-" : "") + std::to_string(n) + " at " + std::to_string(k));
    }
}

// The size of a power is judged from log10 |x| of the cells' first 16
// digits: it must stay within about 1e-15 of the WideFloat's (whose edges
// have a margin of 1e-9 of it), for bases of every length and size, near 1
// or not.
TEST(PowerOnWords, Log10OfTheCellsIsThatOfTheirWideFloat) {
    std::mt19937_64 rng(2267);
    for (int i = 0; i < 20000; ++i) {
        const std::string b = longBase(rng, 1 + static_cast<int>(rng() % 65));
        const DecimalNumber x = DecimalNumber::fromText(b.c_str());
        if (x.isZero()) continue;
        const double wide = roughLog10Magnitude(WideFloat::fromDecimal(x));
        EXPECT_NEAR(binary::log10OfCells(x), wide, 2e-15 * (1 + std::fabs(wide))) << b;
    }
    for (const char* b :
         {"1", "9", "10", ".1", "99999999999999999999999999999999999999999999999999999999999999999",
          ".00000000000000000000000000000000000000000000000000000000000000001",
          "1.0000000000000001", ".99999999999999999", "1234567890123456.7"}) {
        const DecimalNumber x = DecimalNumber::fromText(b);
        const double wide = roughLog10Magnitude(WideFloat::fromDecimal(x));
        EXPECT_NEAR(binary::log10OfCells(x), wide, 2e-15 * (1 + std::fabs(wide))) << b;
    }
}

// The held value's bound in closed form must cover the one the decimal
// try works out step by step, wherever the closed form is used (below
// 1e-4), for every count of bits and of held limbs, inverse or not.
TEST(PowerOnWords, HeldErrorInClosedFormCoversTheStepwiseOne) {
    for (int bits = 1; bits <= 64; ++bits)
        for (int held = 2; held <= 30; ++held) {
            const double closed = binary::heldPowerError(bits, held);
            if (!(closed < 1e-4)) continue;
            for (const bool invert : {false, true})
                EXPECT_GE(closed, wide::invertedPowerError(bits, invert, held))
                    << bits << " bits on " << held << " limbs" << (invert ? ", inverse" : "");
        }
}

}  // namespace
}  // namespace quillet
