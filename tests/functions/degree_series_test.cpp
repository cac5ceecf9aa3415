// The shown sine and cosine of degrees on fixed-point limbs against the
// radian path of WideFloat (the angle times pi/180 on every limb, reduced by
// pi/2 and summed by the radian series at three limbs more): the error they
// promise, at every width they take, on seeded angles of every kind the
// series and the table meet.
#include "degree_series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "wide_functions.h"

namespace quillet::wide {
namespace {

constexpr int Full = WideFloat::MaxPrecision;

// log10 |v| from its leading limbs; -1000 for zero.
double log10Of(const WideFloat& v) {
    if (v.isZero()) return -1000.0;
    return std::log10(std::fabs(v.approximate()));
}

std::string digits(std::mt19937_64& random, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += static_cast<char>('0' + random() % 10);
    return s;
}

// An angle of the kind asked for, |d| <= 45, not zero.
std::string angle(std::mt19937_64& random, int kind) {
    const std::string sign = random() % 2 ? "-" : "";
    const int whole = static_cast<int>(random() % 45);
    switch (kind) {
        case 0:  // as typed: a few digits
            return sign + std::to_string(whole) + "." + digits(random, 1 + random() % 5) + "1";
        case 1:  // 50 significant digits
            return sign + std::to_string(whole) + "." + digits(random, 48) + "7";
        case 2:  // just off a whole degree
            return sign + std::to_string(1 + whole % 44) + (random() % 2 ? ".000000" : ".9999999") +
                   digits(random, 1 + random() % 30) + "3";
        case 3:  // far below a degree
            return sign + "0." + std::string(1 + random() % 40, '0') +
                   digits(random, 1 + random() % 20) + "9";
        default:  // half degrees and whole ones, the table's edges
            return sign + std::to_string(whole) + (random() % 2 ? ".5" : "");
    }
}

TEST(DegreeSeries, SineAndCosineKeepTheirBoundAtEveryWidth) {
    std::mt19937_64 random(20261226);
    const WideFloat piOver180 = divideSmall(pi(), 180, Full);
    for (int p = 2; p <= DegreeSeriesMaxLimbs; ++p) {
        for (int kind = 0; kind < 5; ++kind) {
            for (int i = 0; i < 60; ++i) {
                const std::string text = angle(random, kind);
                const WideFloat d = WideFloat::fromText(text.c_str(), Full);
                if (d.isZero()) continue;
                WideFloat s, c, exactSine, exactCosine;
                ASSERT_TRUE(sinCosOfDegrees(d, p, true, true, s, c)) << text;
                const WideFloat r = multiply(d, piOver180, Full);
                ASSERT_TRUE(trigOfRadians(Trig::Sine, r, p + 3, exactSine));
                ASSERT_TRUE(trigOfRadians(Trig::Cosine, r, p + 3, exactCosine));
                // Both within 200 units of the last of the p limbs that the
                // value's own leading limb begins: far inside the bound of
                // Base^-(p - 1) that the rounding trusts.
                const double sineBound = 9.0 * (exactSine.top() - p) + std::log10(200.0);
                const double cosineBound = 9.0 * (exactCosine.top() - p) + std::log10(200.0);
                EXPECT_LT(log10Of(subtract(s, exactSine, Full)), sineBound)
                    << "sin " << text << " at " << p << " limbs";
                EXPECT_LT(log10Of(subtract(c, exactCosine, Full)), cosineBound)
                    << "cos " << text << " at " << p << " limbs";
                EXPECT_EQ(s.negative, d.negative) << text;
                EXPECT_FALSE(c.negative) << text;
                EXPECT_TRUE(s.inexact && c.inexact) << text;
            }
        }
    }
    WideFloat s, c;
    EXPECT_FALSE(sinCosOfDegrees(WideFloat::fromInt(1), DegreeSeriesMaxLimbs + 1, true, true, s, c))
        << "a width beyond the tables is left to the wider path";
}

}  // namespace
}  // namespace quillet::wide
