// The shown exp and ln on WideFloat within their bound at every entry of
// their tables: up to 15 limbs they start from e^(k / 256) and ln(k / 64),
// past that from halvings and the kept constants, so the long way at 40
// limbs judges the short one at the limbs of a first try. The bound is the
// one the rounding relies on: Base^(top - (p - 1)) for a value below
// Base^top.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "wide_float.h"
#include "wide_functions.h"

namespace quillet {
namespace {

constexpr int Long = 40;
constexpr int FirstTries[] = {2, 3, 5, 8, 11, 14};

// Whether |y - z| <= Base^(top(y) - (p - 1)), z being far more precise.
bool withinBound(const WideFloat& y, const WideFloat& z, int p) {
    WideFloat bound;
    bound.limb[0] = 1;
    bound.size = 1;
    bound.exponent = y.top() - (p - 1);
    const WideFloat gap = subtract(y, z, WideFloat::Capacity);
    return compareMagnitudes(gap, bound) <= 0;
}

std::string digits(std::mt19937& rng, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += static_cast<char>('0' + rng() % 10);
    return s;
}

// k / 256 plus a seeded part below 1/512 of either sign, and the same
// shifted by whole multiples of ln 10 (as exp's reduction takes them off).
TEST(WideExpLog, ExpIsWithinItsBoundAtEveryTableEntry) {
    std::mt19937 rng(2207);
    for (int k = -296; k <= 296; ++k)
        for (int p : FirstTries) {
            std::string offset = ".";
            offset.append(3 + rng() % 3, '0');
            offset += digits(rng, 40);
            WideFloat x = divideSmall(WideFloat::fromInt(k), 256, 4);
            WideFloat part = WideFloat::fromText(offset.c_str(), 8);
            if (rng() % 2) part = part.negated();
            x = add(x, part, WideFloat::Capacity);
            if (rng() % 3 == 0)
                x = add(x, WideFloat::fromInt(static_cast<int>(rng() % 200) - 100), 12);
            const WideFloat y = wide::exp(x, p), z = wide::exp(x, Long);
            ASSERT_TRUE(withinBound(y, z, p)) << "exp at k " << k << " p " << p;
        }
}

// k / 64 times a seeded factor within 1/128 of 1, times powers of 2 and 10.
TEST(WideExpLog, LnIsWithinItsBoundAtEveryTableEntry) {
    std::mt19937 rng(2208);
    for (int k = 44; k <= 92; ++k)
        for (int p : FirstTries)
            for (int round = 0; round < 6; ++round) {
                std::string offset = ".00";
                offset += digits(rng, 40);
                WideFloat x = divideSmall(WideFloat::fromInt(k), 64, 4);
                WideFloat factor = WideFloat::fromText(offset.c_str(), 8);
                if (rng() % 2) factor = factor.negated();
                factor = add(WideFloat::fromInt(1), divideSmall(factor, 2, 8), 10);
                x = multiply(x, factor, 10);
                if (round % 2) x = multiplySmall(x, 1u << (rng() % 20), 12);
                if (round >= 4) x = x.timesPowerOfTen(static_cast<int>(rng() % 60) - 30);
                const WideFloat y = wide::ln(x, p), z = wide::ln(x, Long);
                ASSERT_TRUE(withinBound(y, z, p)) << "ln at k " << k << " p " << p;
            }
}

}  // namespace
}  // namespace quillet
