// The series of exp and ln on whole numbers at fixed decimals against the
// same series on WorkingNumber, operation by operation: the same value and
// the same cells (sign, decimals, digit count) for seeded arguments at every
// count of decimals the fixed form takes, short and long, with few and many
// terms.
#include "exp_log_series.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "limbs.h"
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

using detail::LimbBase;
using detail::Limbs;

Limbs fromWhole(std::uint64_t v) {
    Limbs r;
    for (; v; v /= LimbBase) r.limb[r.size++] = static_cast<std::uint32_t>(v % LimbBase);
    return r;
}

Limbs tenTo(int k) {
    Limbs r = fromWhole(1);
    r.shiftUp(k);
    return r;
}

// A whole number of `digits` seeded digits (the first not zero).
Limbs seededWhole(std::mt19937& rng, int digits) {
    Limbs r = fromWhole(1 + rng() % 9);
    for (int d = 1; d < digits; ++d) r.multiplyAdd(10, static_cast<std::uint32_t>(rng() % 10));
    return r;
}

std::string text(const Limbs& v) {
    std::string t = v.size ? std::to_string(v.limb[v.size - 1]) : "0";
    for (int i = v.size - 2; i >= 0; --i) {
        const std::string l = std::to_string(v.limb[i]);
        t += std::string(9 - l.size(), '0') + l;
    }
    return t;
}

bool same(const Limbs& a, const Limbs& b) {
    if (a.size != b.size) return false;
    for (int i = 0; i < a.size; ++i)
        if (a.limb[i] != b.limb[i]) return false;
    return true;
}

// floor(a * (i - 1) 10^F / i / 10^F) the long way: the ratio's floor, the
// whole product, its cut.
Limbs ratioTheLongWay(const Limbs& a, std::uint32_t i, int F) {
    Limbs n = fromWhole(i - 1);
    n.shiftUp(F);
    Limbs R;
    detail::divide(n, fromWhole(i), R);
    Limbs p = detail::exactProduct(a, R);
    p.shiftDown(F);
    return p;
}

// The ratio step on seeded terms, and on terms whose a rem / 10^F lies
// within 10^-F of a whole number (the comparison the leading limbs leave
// to all the limbs).
TEST(FixedSeries, RatioStepIsTheCutOfTheLongProduct) {
    std::mt19937 rng(2614);
    const std::uint32_t divisors[] = {2, 3, 7, 9, 11, 13, 40, 41, 53, 63, 64, 69, 127, 1000, 65537};
    for (int F = 1; F <= 64; ++F)
        for (const std::uint32_t i : divisors) {
            // rem = (i - 1) 10^F mod i.
            std::uint64_t rem = 0;
            {
                Limbs n = fromWhole(i - 1);
                n.shiftUp(F);
                for (int j = n.size - 1; j >= 0; --j) rem = (rem * LimbBase + n.limb[j]) % i;
            }
            std::vector<Limbs> terms;
            for (int k = 0; k < 6; ++k)
                terms.push_back(seededWhole(rng, 1 + static_cast<int>(rng() % F)));
            for (std::uint32_t k = 1; rem > 1 && k < rem && k < 40; ++k) {
                // a = floor(k 10^F / rem) + delta, delta in -1 .. 1.
                Limbs n = tenTo(F), a;
                n.multiplyAdd(k, 0);
                detail::divide(n, fromWhole(rem), a);
                for (int delta = -1; delta <= 1; ++delta) {
                    Limbs t = a;
                    if (delta < 0 && !t.isZero()) {
                        int j = 0;
                        while (t.limb[j] == 0) t.limb[j++] = LimbBase - 1;
                        --t.limb[j];
                        t.trim();
                    }
                    if (delta > 0) t.multiplyAdd(1, 1);
                    if (!t.isZero() && t.digitCount() <= F) terms.push_back(t);
                }
            }
            for (const Limbs& a : terms) {
                const Limbs got = seriessteps::timesRatio(a, i, F);
                const Limbs expected = ratioTheLongWay(a, i, F);
                EXPECT_TRUE(same(got, expected))
                    << text(a) << " (i - 1)/" << i << " at " << F << " decimals: " << text(got)
                    << ", long way " << text(expected);
            }
        }
}

// The product cut below k limbs on seeded factors, and on factors whose
// product has its limbs k - 1 and k - 2 at 0 or the base less one (where
// the columns left out carry into the kept ones, or nearly).
TEST(FixedSeries, CutProductIsTheExactProductsCut) {
    std::mt19937 rng(2615);
    auto check = [](const Limbs& a, const Limbs& b, int k) {
        Limbs expected = detail::exactProduct(a, b);
        Limbs cut;
        cut.size = expected.size > k ? expected.size - k : 0;
        for (int j = 0; j < cut.size; ++j) cut.limb[j] = expected.limb[j + k];
        const Limbs got = seriessteps::productWithoutLowLimbs(a, b, k);
        EXPECT_TRUE(same(got, cut)) << text(a) << " * " << text(b) << " without " << k
                                    << " limbs: " << text(got) << ", exact " << text(cut);
    };
    for (int n = 0; n < 3000; ++n) {
        const Limbs a = seededWhole(rng, 1 + static_cast<int>(rng() % 72));
        const Limbs b = seededWhole(rng, 1 + static_cast<int>(rng() % 72));
        check(a, b, static_cast<int>(rng() % static_cast<unsigned>(a.size + b.size + 1)));
    }
    for (int k = 3; k <= 10; ++k)
        for (int n = 0; n < 400; ++n) {
            // P: seeded limbs from k up, 0 or the base less one at k - 1
            // and k - 2, seeded below; a = floor(P / b) for a b of two
            // limbs, so that a b lies within b of P and keeps those two
            // limbs (0: the columns left out carry across them).
            Limbs P;
            P.size = k + 1 + static_cast<int>(rng() % 4);
            for (int j = 0; j < P.size; ++j)
                P.limb[j] = static_cast<std::uint32_t>(rng() % LimbBase);
            P.limb[k - 1] = P.limb[k - 2] = n % 2 ? LimbBase - 1 : 0;
            if (P.limb[P.size - 1] == 0) P.limb[P.size - 1] = 1;
            Limbs b;
            b.size = 2;
            b.limb[0] = static_cast<std::uint32_t>(rng() % LimbBase);
            b.limb[1] = 1 + static_cast<std::uint32_t>(rng() % (LimbBase - 1));
            Limbs a;
            detail::divide(P, b, a);
            check(a, b, k);
            check(b, a, k);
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
