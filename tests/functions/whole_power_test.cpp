// x^n with a whole n first tries fewer limbs with a bound on its error; the
// held value must be the one the full-width power gives. The full-width
// power is kept here as it was, and both are compared cell for cell on
// seeded bases (short, long, near 1, exact powers) at every Display
// setting, for n in -60..60 and a few large n.
#include "whole_power.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

#include "binary_power.h"
#include "functions.h"
#include "settings.h"
#include "wide_float.h"
#include "wide_functions.h"

namespace quillet {
namespace {

// x^n always on the held value's full limbs, then cut once.
DecimalNumber fullWidthPower(DecimalNumber x, DecimalNumber n) {
    if (x.isError()) return x;
    if (n.isFailure()) return n;
    const WideFloat exponent = wholePart(WideFloat::fromDecimal(n.abs()));
    if (exponent.isZero()) return DecimalNumber::fromInt(1);
    const bool invert = n.isNegative();
    if (x.isOverflow()) return invert ? DecimalNumber::fromInt(0) : x;
    if (x.isZero()) return invert ? x.makeError(DivideByZero) : DecimalNumber::fromInt(0);
    if (!invert && compareMagnitudes(exponent, WideFloat::fromInt(1)) == 0) return x;
    const WideFloat base = WideFloat::fromDecimal(x);
    const bool odd = exponent.limbAt(0) % 2 != 0;
    const char sign = x.isNegative() && odd ? '-' : '+';
    const int keep = settings.displayDecimals + 1;
    const double digits = log10Magnitude(base) * exponent.approximate();
    const double size = invert ? -digits : digits;
    if (size > CellCount + 2) return DecimalNumber::overflow(sign);
    if (size < -(keep + 2)) return DecimalNumber::fromInt(0);
    const int limbs = (CellCount + keep + 18) / 9 + 2;
    WideFloat r;
    if (!wide::wholePower(base, exponent, invert, limbs, r)) return x.makeError(DivideByZero);
    return cutToCells(r, keep);
}

// x^n by squaring on q limbs through WideFloat's own products, as the
// narrow first try worked it out before it had a kernel of its own.
WideFloat powerThroughProducts(const WideFloat& x, std::uint64_t n, bool invert, int q) {
    WideFloat factor = x;
    if (invert && x.size == 1) {
        factor = divideSmall(WideFloat::fromInt(1), x.limb[0], q);
        factor.exponent -= x.exponent;
        factor.negative = x.negative;
    } else if (invert) {
        factor = divide(WideFloat::fromInt(1), x, q);
    }
    WideFloat r = factor;
    for (int i = wide::bitsOf(n) - 2; i >= 0; --i) {
        r = multiply(r, r, q);
        if ((n >> i) & 1) r = multiply(r, factor, q);
    }
    return r;
}

std::string cells(const DecimalNumber& v) {
    char text[TextCapacity];
    v.toText(text, GroupNone);
    return std::string(text) + " d" + std::to_string(v.decimals) + " n" +
           std::to_string(v.digitCount) + " s" + v.sign;
}

std::string digits(std::mt19937& rng, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += static_cast<char>('0' + rng() % 10);
    return s;
}

// A base of `length` digits, the point anywhere among them or before
// leading zeros, either sign.
DecimalNumber base(std::mt19937& rng, int length) {
    std::string d = digits(rng, length);
    d[0] = static_cast<char>('1' + rng() % 9);
    std::string t = rng() % 3 == 0 ? "-" : "";
    switch (rng() % 4) {
        case 0:  // below 1, with zeros after the point
            t += '.';
            t.append(rng() % 4, '0');
            t += d;
            break;
        case 1:  // near 1
            if (rng() % 2) {
                t += "1.";
                t.append(rng() % 12, '0');
            } else {
                t += '.';
                t.append(1 + rng() % 12, '9');
            }
            t += d;
            break;
        default: {
            const std::size_t point = rng() % (d.size() + 1);
            t += d.substr(0, point) + "." + d.substr(point);
        }
    }
    if (t.size() > 66) t.resize(66);
    if (t.back() == '.') t += "5";
    return DecimalNumber::fromText(t.c_str());
}

// Powers that are exact and often end on a cut: few digits, ending in 5 or
// a power of 2.
const char* const ExactBases[] = {"2",    "-2", ".5",  "-.5", "1.5", ".25",  "1.25",
                                  ".125", "10", ".1",  "5",   ".2",  "4",    "1.1",
                                  ".99",  "3",  ".75", "-.8", "20",  ".0625"};

// b + 10^-j or b - 10^-j: the powers of these lie just beside the exact
// powers of b, so just beside a cut.
DecimalNumber besideExact(const char* b, int j, bool above) {
    const WideFloat x = WideFloat::fromDecimal(DecimalNumber::fromText(b));
    WideFloat tiny = WideFloat::fromInt(1).timesPowerOfTen(-j);
    if (x.negative) tiny = tiny.negated();
    const WideFloat v =
        above ? add(x, tiny, WideFloat::Capacity) : subtract(x, tiny, WideFloat::Capacity);
    WideFloat whole = wholePart(v.magnitude().timesPowerOfTen(j));
    whole.negative = v.negative;
    return toDecimal(whole, j);
}

// The try on 64-bit words at the current setting, called as intPower calls
// it (with intPower's size and limbs), where intPower reaches it: true with
// its held value in out, false where it leaves the power to the limbs.
bool heldOnWords(const DecimalNumber& x, long long n, DecimalNumber& out) {
    if (x.isFailure() || x.isZero() || n == 0 || n == 1) return false;
    const bool invert = n < 0;
    const std::uint64_t m = static_cast<std::uint64_t>(invert ? -n : n);
    const int keep = settings.displayDecimals + 1;
    const double digits = roughLog10Magnitude(WideFloat::fromDecimal(x)) * static_cast<double>(m);
    const double size = invert ? -digits : digits;
    if (size > CellCount + 2 || size < -(keep + 2)) return false;
    const int limbs = (CellCount + keep + 18) / 9 + 2;
    return binary::heldPower(x, m, invert, keep, size, limbs, out);
}

void expectSameAsFullWidth(const DecimalNumber& x, int n, const char* setting) {
    const DecimalNumber e = DecimalNumber::fromInt(n);
    const DecimalNumber expected = fullWidthPower(x, e);
    const DecimalNumber got = intPower(x, e);
    ASSERT_EQ(cells(got), cells(expected)) << cells(x) << " ^ " << n << " at " << setting;
    DecimalNumber onWords;
    if (heldOnWords(x, n, onWords)) {
        ASSERT_EQ(cells(onWords), cells(expected))
            << cells(x) << " ^ " << n << " on words at " << setting;
    }
}

TEST(WholePower, GivesTheFullWidthHeldValueAtEverySetting) {
    std::mt19937 rng(2260);
    for (const DisplayPrecision& precision : DisplayPrecisions) {
        PrecisionScope scope(precision);
        for (int n = -60; n <= 60; ++n) {
            for (const char* b : ExactBases) {
                expectSameAsFullWidth(DecimalNumber::fromText(b), n, precision.name);
                const int j = 10 + static_cast<int>(rng() % 52);
                expectSameAsFullWidth(besideExact(b, j, true), n, precision.name);
                expectSameAsFullWidth(besideExact(b, j, false), n, precision.name);
            }
            for (int k = 0; k < 200; ++k) {
                const int length =
                    k < 100 ? 1 + static_cast<int>(rng() % 6) : 20 + static_cast<int>(rng() % 46);
                expectSameAsFullWidth(base(rng, length), n, precision.name);
            }
        }
    }
}

TEST(WholePower, GivesTheFullWidthHeldValueForLargeExponents) {
    std::mt19937 rng(2261);
    const int exponents[] = {61, 99, 128, 255, 1000, 4097, 65535, 1000001, 123456789};
    for (const DisplayPrecision& precision : DisplayPrecisions) {
        PrecisionScope scope(precision);
        for (int n : exponents) {
            for (int k = 0; k < 60; ++k) {
                const DecimalNumber x = base(rng, 1 + static_cast<int>(rng() % 50));
                expectSameAsFullWidth(x, n, precision.name);
                expectSameAsFullWidth(x, -n, precision.name);
            }
        }
    }
}

// Between the Display settings the functions raise the decimals: every
// count from 0 to 63.
TEST(WholePower, GivesTheFullWidthHeldValueAtRaisedDecimals) {
    std::mt19937 rng(2262);
    for (int decimals = 0; decimals <= 63; ++decimals) {
        PrecisionScope scope(decimals);
        for (int k = 0; k < 300; ++k) {
            const int n = static_cast<int>(rng() % 121) - 60;
            expectSameAsFullWidth(base(rng, 1 + static_cast<int>(rng() % 60)), n,
                                  std::to_string(decimals).c_str());
        }
    }
}

// Every count of decimals the functions raise the setting to, 0 to 64, at
// both accuracies the Display settings use, on the edges of a whole power:
// n zero, one and minus one, whole exponents written with decimals (their
// decimals ignored), exponents beyond 18 digits, a zero or negative base,
// results beyond the cells (OVERFLOW) and below the last decimal (zero),
// and an OVERFLOW or error base.
TEST(WholePower, GivesTheFullWidthHeldValueOnTheEdgesAtEveryDecimals) {
    const char* const bases[] = {
        "0",
        "-0",
        "1",
        "-1",
        "2",
        "-2",
        ".5",
        "-.5",
        "10",
        ".1",
        "-3.75",
        ".000000000000000000000000000000000000000000000000000000000001",
        "99999999999999999999999999999999999999999999999999999999999999999",
        "-12345678901234567890123456789012.345678901234567890123456789012",
        ".99999999999999999999999999999999999999999999999999999999999999",
        "1.0000000000000000000000000000000000000000000000000000000000001",
        "31622776601683793319.988935444327185337195551393252168268575",
        "4.6415888336127788924100763509194465765513491250112"};
    const char* const exponents[] = {"0",
                                     "1",
                                     "-1",
                                     "2",
                                     "-2",
                                     "3",
                                     "-3",
                                     "7",
                                     "-7",
                                     "3.000",
                                     "-3.000",
                                     "2.9",
                                     "-2.9",
                                     ".5",
                                     "-.5",
                                     "64",
                                     "-64",
                                     "65",
                                     "-66",
                                     "1000",
                                     "-1000",
                                     "123456789012345678",
                                     "-123456789012345678",
                                     "1234567890123456789",
                                     "-1234567890123456789",
                                     "9999999999999999999",
                                     "-999999999999999999",
                                     "100000000000000000000000000000"};
    DecimalNumber specials[] = {DecimalNumber::overflow('+'), DecimalNumber::overflow('-'),
                                DecimalNumber::fromInt(7).makeError(DivideByZero)};
    for (const int accuracy : {21, 54})
        for (int decimals = 0; decimals <= 64; ++decimals) {
            PrecisionScope scope(decimals, accuracy);
            const std::string setting =
                std::to_string(decimals) + " (accuracy " + std::to_string(accuracy) + ")";
            for (const char* e : exponents) {
                const DecimalNumber n = DecimalNumber::fromText(e);
                for (const char* b : bases) {
                    const DecimalNumber x = DecimalNumber::fromText(b);
                    ASSERT_EQ(cells(intPower(x, n)), cells(fullWidthPower(x, n)))
                        << b << " ^ " << e << " at " << setting;
                }
                for (const DecimalNumber& x : specials)
                    ASSERT_EQ(cells(intPower(x, n)), cells(fullWidthPower(x, n)))
                        << cells(x) << " ^ " << e << " at " << setting;
            }
        }
}

// Bases near 1 whose power lies at the sizes where the held value turns to
// zero (10^-(decimals + 1) to 10^-(decimals + 3), the last the size where
// the power is not worked out) or to OVERFLOW (10^65 to 10^67): there the
// power's size must be judged as it was. Each base is the n-th root of the
// edge to 18 decimals, and one unit of its last digit either side, for n
// of both signs.
TEST(WholePower, GivesTheFullWidthHeldValueWhereItsSizeMeetsAnEdge) {
    struct Edge {
        int digits;  // log10 of the edge, less the decimals for a zero edge
        bool zero;
    };
    const Edge edges[] = {{-1, true},  {-2, true},  {-3, true},
                          {65, false}, {66, false}, {67, false}};
    const int exponents[] = {10, 11, 16, 29, 30, 250, 997, 1000, 12345};
    for (int decimals = 0; decimals <= 64; ++decimals) {
        PrecisionScope scope(decimals, decimals > 40 ? 54 : 21);
        for (const Edge& edge : edges)
            for (const int m : exponents)
                for (const int sign : {1, -1}) {
                    const int n = sign * m;
                    const double size = edge.zero ? edge.digits - decimals : edge.digits;
                    const long double root = std::pow(10.0L, static_cast<long double>(size) / n);
                    if (!(root > 0.5L && root < 2.0L)) continue;
                    const long long scaled = std::llround(root * 1e18L);
                    for (const long long off : {-1LL, 0LL, 1LL}) {
                        const long long u = scaled + off;
                        const std::string b =
                            std::to_string(u / 1000000000000000000LL) + "." +
                            std::to_string(u % 1000000000000000000LL + 1000000000000000000LL)
                                .substr(1);
                        const DecimalNumber x = DecimalNumber::fromText(b.c_str());
                        const DecimalNumber e = DecimalNumber::fromInt(n);
                        ASSERT_EQ(cells(intPower(x, e)), cells(fullWidthPower(x, e)))
                            << b << " ^ " << n << " at " << decimals;
                    }
                }
    }
}

// The try on 64-bit words on its own, at every count of decimals 0 to 64
// and both accuracies: wherever it takes a power, the held value it gives
// is the full-width one. Short and long bases, exact powers and those just
// beside them (the cut right at or next to the power's last digit), bases
// whose power lies at the sizes where the held value turns to zero or
// OVERFLOW, n of both signs, small and large. And it takes the ordinary
// powers: those it left to the limbs would test nothing.
TEST(WholePower, TheTryOnWordsGivesTheFullWidthHeldValueAtEveryDecimals) {
    std::mt19937 rng(2265);
    const long long large[] = {61, 99, 128, 1000, 4097, 65535, 1000001, 123456789};
    for (const int accuracy : {21, 54})
        for (int decimals = 0; decimals <= 64; ++decimals) {
            PrecisionScope scope(decimals, accuracy);
            const std::string setting =
                std::to_string(decimals) + " (accuracy " + std::to_string(accuracy) + ")";
            for (int k = 0; k < 120; ++k) {
                const int n = 1 + static_cast<int>(rng() % (k % 12 == 0 ? 3 : 40));
                const int length = k % 2 == 0 ? 1 + static_cast<int>(rng() % 6)
                                              : 20 + static_cast<int>(rng() % 46);
                const DecimalNumber x = base(rng, length);
                for (const int sign : {1, -1}) expectSameAsFullWidth(x, sign * n, setting.c_str());
            }
            for (const char* b : ExactBases) {
                const int n = 1 + static_cast<int>(rng() % 60);
                const int j = 3 + static_cast<int>(rng() % 60);
                for (const int sign : {1, -1}) {
                    expectSameAsFullWidth(DecimalNumber::fromText(b), sign * n, setting.c_str());
                    expectSameAsFullWidth(besideExact(b, j, true), sign * n, setting.c_str());
                    expectSameAsFullWidth(besideExact(b, j, false), sign * n, setting.c_str());
                }
            }
            for (const long long n : large) {
                const DecimalNumber x = base(rng, 1 + static_cast<int>(rng() % 50));
                for (const long long e : {n, -n}) {
                    const DecimalNumber expected =
                        fullWidthPower(x, DecimalNumber::fromInt(static_cast<int>(e)));
                    DecimalNumber got;
                    if (heldOnWords(x, e, got)) {
                        ASSERT_EQ(cells(got), cells(expected))
                            << cells(x) << " ^ " << e << " on words at " << setting;
                    }
                }
            }
            // The n-th roots of the sizes where the held value turns to zero
            // or OVERFLOW, to 18 decimals and a unit either side.
            for (const double edge : {-1.0 - decimals, -2.0 - decimals, 65.0, 66.0, 67.0})
                for (const int m : {10, 29, 30, 250}) {
                    const long double root = std::pow(10.0L, static_cast<long double>(edge) / m);
                    if (!(root > 0.5L && root < 2.0L)) continue;
                    const long long scaled = std::llround(root * 1e18L);
                    for (const long long off : {-1LL, 0LL, 1LL}) {
                        const long long u = scaled + off;
                        const std::string b =
                            std::to_string(u / 1000000000000000000LL) + "." +
                            std::to_string(u % 1000000000000000000LL + 1000000000000000000LL)
                                .substr(1);
                        const DecimalNumber x = DecimalNumber::fromText(b.c_str());
                        expectSameAsFullWidth(x, m, setting.c_str());
                        expectSameAsFullWidth(x, -m, setting.c_str());
                    }
                }
        }
    // Ordinary powers at the two settings the benchmarks time.
    const char* const ordinary[][2] = {
        {"1.5", "7"},
        {"-0.123456", "-13"},
        {"2.7182818284590452353602874713526624977572470936999", "29"},
        {"0.31415926535897932384626433832795028841971693993751", "-17"}};
    for (const int decimals : {20, 50}) {
        PrecisionScope scope(decimals, 54);
        for (const auto& c : ordinary) {
            DecimalNumber got;
            EXPECT_TRUE(heldOnWords(DecimalNumber::fromText(c[0]), std::atoll(c[1]), got))
                << c[0] << " ^ " << c[1] << " at " << decimals;
        }
    }
}

std::string limbsOf(const WideFloat& v) {
    std::ostringstream s;
    s << (v.negative ? '-' : '+') << v.exponent << ':';
    for (int i = v.size - 1; i >= 0; --i) s << ' ' << v.limb[i];
    s << (v.inexact ? " inexact" : " exact");
    return s.str();
}

// The power's own products must give, limb for limb and with the same
// exactness, what WideFloat's products give: the error bounds and the exact
// cases above rest on those. Every width from 2 limbs to beyond the kernel's
// own, bases of every length (a limb or more than the width takes, and
// cut ones), either sign, both directions.
TEST(WholePower, PowerOnLimbsGivesWhatTheProductsGive) {
    std::mt19937 rng(2264);
    for (int q = 2; q <= 20; ++q) {
        for (int k = 0; k < 400; ++k) {
            const DecimalNumber x = base(rng, 1 + static_cast<int>(rng() % 65));
            WideFloat wx = WideFloat::fromDecimal(x);
            if (k % 7 == 0) wx.inexact = true;
            const std::uint64_t n = k % 10 == 0 ? 1 + rng() % 100000 : 1 + rng() % 70;
            const bool invert = rng() % 2 == 0;
            const WideFloat expected = powerThroughProducts(wx, n, invert, q);
            const WideFloat got = wide::powerOnLimbs(wx, n, invert, q);
            ASSERT_EQ(limbsOf(got), limbsOf(expected))
                << cells(x) << " ^ " << (invert ? "-" : "") << n << " on " << q << " limbs";
        }
    }
}

// The last step's x^n promises the value within one unit of its limb
// Base^(top - (p - 1)): checked against the power on 60 limbs, whose own
// error is far below that unit, at every p the tries take.
TEST(WholePower, BoundedPowerKeepsWithinOneUnitOfItsLastLimbButOne) {
    std::mt19937 rng(2263);
    for (int k = 0; k < 6000; ++k) {
        const DecimalNumber x = base(rng, 1 + static_cast<int>(rng() % 60));
        const int n = 2 + static_cast<int>(rng() % (k % 10 == 0 ? 5000 : 70));
        const bool invert = rng() % 2 == 0;
        const int p = 2 + static_cast<int>(rng() % 19);
        const WideFloat wx = WideFloat::fromDecimal(x);
        const WideFloat wn = WideFloat::fromInt(n);
        WideFloat got, reference;
        ASSERT_TRUE(wide::boundedWholePower(wx, wn, invert, p, got));
        ASSERT_TRUE(wide::wholePower(wx, wn, invert, 60, reference));
        ASSERT_LE(got.size, p);
        WideFloat unit = WideFloat::fromInt(1);
        unit.exponent = got.top() - (p - 1);
        const WideFloat gap = subtract(got, reference, WideFloat::Capacity);
        EXPECT_LT(compareMagnitudes(gap, unit), 0)
            << cells(x) << " ^ " << (invert ? -n : n) << " on " << p << " limbs";
        if (!got.inexact) {
            EXPECT_TRUE(gap.isZero()) << cells(x) << " ^ " << n;
        }
    }
}

}  // namespace
}  // namespace quillet
