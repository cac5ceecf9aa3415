// The series of exp and ln on whole numbers at fixed decimals against the
// same series on WorkingNumber, operation by operation: the same value and
// the same cells (sign, decimals, digit count) for seeded arguments at every
// count of decimals the fixed form takes, short and long, with few and many
// terms.
#include "exp_log_series.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "settings.h"

namespace quillet {
namespace {

std::string text(const DecimalNumber& n) {
    char buffer[TextCapacity];
    n.toText(buffer, GroupNone);
    return buffer;
}

std::string digits(std::mt19937& rng, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += static_cast<char>('0' + rng() % 10);
    return s;
}

// 0 < |y| <= 0.1 with 1 to `most` decimals: at least one zero after the
// point (more at times), then digits, the last not zero; a few end in zeros.
DecimalNumber mercatorArgument(std::mt19937& rng, int most) {
    if (most == 1) return DecimalNumber::fromText(rng() % 2 ? ".1" : "-.1");
    const int length = 2 + static_cast<int>(rng() % static_cast<unsigned>(most - 1));
    const int zeros =
        rng() % 3 ? 1 : 1 + static_cast<int>(rng() % static_cast<unsigned>(length - 1));
    std::string t = rng() % 2 ? "-." : ".";
    t += std::string(static_cast<std::size_t>(zeros), '0');
    t += digits(rng, length - zeros - 1);
    t += static_cast<char>('1' + rng() % 9);
    if (rng() % 4 == 0 && length + 2 <= most) t += "00";
    return DecimalNumber::fromText(t.c_str());
}

DecimalNumber taylorArgument(std::mt19937& rng, int most) {
    if (rng() % 10 == 0) return DecimalNumber::fromInt(static_cast<int>(rng() % 2));
    std::string t = ".";
    t += digits(rng, 1 + static_cast<int>(rng() % static_cast<unsigned>(most)));
    return DecimalNumber::fromText(t.c_str());
}

TEST(FixedSeries, MercatorGivesTheWorkingNumbersCells) {
    std::mt19937 rng(2212);
    for (int decimals = 0; decimals <= 63; ++decimals) {
        PrecisionScope scope(decimals);
        for (int k = 0; k < 40; ++k) {
            const DecimalNumber y = mercatorArgument(rng, decimals + 1);
            const int terms = 3 + static_cast<int>(rng() % 70);
            DecimalNumber fixed;
            ASSERT_TRUE(mercatorOnFixedDecimals(y, terms, fixed)) << text(y);
            const DecimalNumber expected = mercatorOnWorkingNumbers(y, terms);
            EXPECT_TRUE(fixed == expected)
                << "ln(1 + " << text(y) << ") at " << decimals << " decimals, " << terms
                << " terms: fixed " << text(fixed) << " (" << fixed.decimals << ", "
                << fixed.digitCount << "), working " << text(expected) << " (" << expected.decimals
                << ", " << expected.digitCount << ")";
        }
    }
}

TEST(FixedSeries, TaylorGivesTheWorkingNumbersCells) {
    std::mt19937 rng(2213);
    for (int decimals = 0; decimals <= 63; ++decimals) {
        PrecisionScope scope(decimals);
        for (int k = 0; k < 40; ++k) {
            // At times longer than the terms: the whole of the cells.
            const DecimalNumber w = taylorArgument(rng, k % 4 ? decimals + 1 : 65);
            const int terms = 1 + static_cast<int>(rng() % 60);
            DecimalNumber fixed;
            ASSERT_TRUE(taylorOnFixedDecimals(w, terms, fixed)) << text(w);
            const DecimalNumber expected = taylorOnWorkingNumbers(w, terms);
            EXPECT_TRUE(fixed == expected)
                << "e^" << text(w) << " at " << decimals << " decimals, " << terms
                << " terms: fixed " << text(fixed) << " (" << fixed.decimals << ", "
                << fixed.digitCount << "), working " << text(expected) << " (" << expected.decimals
                << ", " << expected.digitCount << ")";
        }
    }
}

// Where the fixed form would not hold the cells' values it declines.
TEST(FixedSeries, DeclinesWhatItCannotHold) {
    DecimalNumber sum;
    {
        PrecisionScope wide(64);  // 65 decimals: the cells' sums cut there
        EXPECT_FALSE(mercatorOnFixedDecimals(DecimalNumber::fromText(".01"), 10, sum));
        EXPECT_FALSE(taylorOnFixedDecimals(DecimalNumber::fromText(".5"), 10, sum));
    }
    PrecisionScope ten(10);  // more decimals than the series keeps
    EXPECT_FALSE(mercatorOnFixedDecimals(DecimalNumber::fromText(".012345678901234"), 10, sum));
    EXPECT_FALSE(mercatorOnFixedDecimals(DecimalNumber::fromText(".01"), 2, sum));
    EXPECT_FALSE(mercatorOnFixedDecimals(DecimalNumber::fromText("-.00"), 10, sum));
}

}  // namespace
}  // namespace quillet
