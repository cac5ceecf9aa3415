// The integer square root against GMP's: the root and the rest of seeded
// numbers of every length it takes, and of the squares, their neighbours and
// the powers of ten where a Newton step's last unit is decided.
#include "integer_root.h"

#include <gmp.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

namespace quillet::detail {
namespace {

std::string text(const Limbs& v) {
    if (v.size == 0) return "0";
    std::string s = std::to_string(v.limb[v.size - 1]);
    for (int i = v.size - 2; i >= 0; --i) {
        std::string l = std::to_string(v.limb[i]);
        s += std::string(9 - l.size(), '0') + l;
    }
    return s;
}

Limbs limbsOf(const std::string& digits) {
    Limbs v;
    v.size = 0;
    for (char c : digits) {
        if (v.size == 0) {
            if (c != '0') {
                v.limb[0] = static_cast<std::uint32_t>(c - '0');
                v.size = 1;
            }
        } else {
            v.multiplyAdd(10, static_cast<std::uint32_t>(c - '0'));
        }
    }
    return v;
}

// floorRoot's root and rest against mpz_sqrtrem's, for the number of `digits`.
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

TEST(FloorRoot, TakesZeroAndTheSmallNumbers) {
    for (int v = 0; v < 2000; ++v) expectGmpRoot(std::to_string(v));
}

}  // namespace
}  // namespace quillet::detail
