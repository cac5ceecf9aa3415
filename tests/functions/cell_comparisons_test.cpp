// The comparisons read off the cells against the comparison operators, on
// seeded values around each bound: whole, just above and below, with long
// and short decimals, leading zero cells and either sign.
#include "cell_comparisons.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace quillet {
namespace {

std::string digits(std::mt19937& rng, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += static_cast<char>('0' + rng() % 10);
    return s;
}

// A value near `bound`: the bound, one unit more or less in some place, or
// anything of up to as many integer digits.
std::string near(std::mt19937& rng, int bound) {
    std::string s = rng() % 2 ? "-" : "";
    const int whole = bound + static_cast<int>(rng() % 3) - 1;
    switch (rng() % 5) {
        case 0:
            return s + std::to_string(whole < 0 ? 0 : whole);
        case 1:
            return s + std::to_string(whole < 0 ? 0 : whole) + "." + std::string(rng() % 60, '0') +
                   std::string(rng() % 2 ? "1" : "0");
        case 2:
            return s + std::to_string(whole < 0 ? 0 : whole) + "." + digits(rng, 1 + rng() % 60);
        case 3:
            return s + "." + digits(rng, 1 + rng() % 63);
        default:
            return s + digits(rng, 1 + rng() % 64);
    }
}

TEST(CellComparisons, AgreeWithTheOperators) {
    std::mt19937 rng(20261225);
    const int bounds[] = {0, 1, 45, 90, 180, 360, 720};
    for (int bound : bounds) {
        const DecimalNumber b = DecimalNumber::fromInt(bound);
        for (int k = 0; k < 3000; ++k) {
            const std::string t = near(rng, bound);
            const DecimalNumber a = DecimalNumber::fromText(t.c_str());
            ASSERT_EQ(magnitudeAbove(a, bound), a.abs() > b) << t << " against " << bound;
            if (bound == 1) {
                ASSERT_EQ(magnitudeBelowOne(a), a.abs() < b) << t;
            }
        }
    }
    const DecimalNumber tenth = DecimalNumber::fromText(".1");
    for (int k = 0; k < 3000; ++k) {
        const std::string t = k % 2 ? near(rng, 0) : near(rng, 1);
        const std::string shifted = (t[0] == '-' ? "-." : ".") + std::string(k % 3, '0') + "1" +
                                    (k % 5 ? digits(rng, static_cast<int>(rng() % 5)) : "");
        for (const std::string& s : {t, shifted}) {
            const DecimalNumber a = DecimalNumber::fromText(s.c_str());
            ASSERT_EQ(magnitudeAboveTenth(a), a.abs() > tenth) << s;
        }
    }
}

}  // namespace
}  // namespace quillet
