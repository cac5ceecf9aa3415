// The square root and the hypotenuse from one integer root give, in every
// field and cell, the values of the Newton steps on decimal quotients they
// replace, kept here as they were written: seeded arguments of every length
// and size at every decimals setting the functions meet, squares and their
// neighbours, and the arguments on which those steps alternate.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>

#include "cell_helpers.h"
#include "functions.h"
#include "settings.h"
#include "working_number.h"

namespace quillet {
namespace {

namespace newton {

constexpr int MaxRootDecimals = 62;
// Into (0.01, 100] by whole powers of 100, exact point moves; returns their
// count n (x = y * 100^n). The leading zero cells the moves leave are
// dropped, so that the quotients see the value's true length.
int scaleByHundreds(DecimalNumber& y) {
    const DecimalNumber hundred = DecimalNumber::fromInt(100);
    const DecimalNumber hundredth = DecimalNumber::fromInt(1).shiftPointLeft(2);
    int n = 0;
    while (y > hundred) {
        y = y.shiftPointLeft(2);
        ++n;
    }
    while (!(y > hundredth)) {
        y = y.shiftPointRight(2);
        --n;
    }
    y = withoutLeadingZeros(y);
    return n;
}

// Newton's step g := (g + y/g) / 2 from 1 converges quadratically on
// (0.01, 100]; it stops once a step repeats the last value exactly (the cuts
// of the quotients fix it there) or after `accuracy` steps. At the decimals
// in force.
DecimalNumber newtonRoot(const DecimalNumber& y) {
    const WorkingNumber two = WorkingNumber::fromInt(2);
    const WorkingNumber w(y);
    WorkingNumber g = WorkingNumber::fromInt(1);
    WorkingNumber previous = WorkingNumber::fromInt(0);
    for (int i = 0; i < settings.accuracy; ++i) {
        WorkingNumber q = w / g;
        WorkingNumber s = g + q;
        g = s / two;
        if (g == previous) break;
        previous = g;
    }
    return g.toDecimal();
}

DecimalNumber sqrt(DecimalNumber x) {
    if (x.isFailure()) return x;
    if (x.isZero()) return DecimalNumber::fromInt(0);
    if (x.isNegative()) return x.makeError(SquareRoot);
    const int shown = settings.displayDecimals;
    DecimalNumber y = x;
    const int n = scaleByHundreds(y);
    // The root is g * 10^n. Moving g's point n places right takes n of its
    // decimals, so g is worked out with n more, as far as the cells hold
    // them (g has one integer digit), for the decimals that fit the root.
    int decimals = shown;
    if (n > 0) {
        const int fit = CellCount - (n + 1);
        decimals = (shown < fit ? shown : fit) + n;
        if (decimals > MaxRootDecimals) decimals = MaxRootDecimals;
    }
    PrecisionScope raised(decimals);
    DecimalNumber g = newtonRoot(y);
    if (n > 0) g = g.shiftPointRight(n);
    if (n < 0) g = g.shiftPointLeft(-n);
    return g;
}

DecimalNumber hypotenuse(DecimalNumber a, DecimalNumber b) {
    if (a.isFailure() || b.isFailure()) return a.isFailure() ? a : b;
    a = a.abs();
    b = b.abs();
    if (b > a) {
        const DecimalNumber t = a;
        a = b;
        b = t;
    }
    if (a.isZero()) return DecimalNumber::fromInt(0);
    const int shown = settings.displayDecimals;
    // Both divided by 10^m, so that the larger lies in [1, 10): the squares
    // then keep their digits whatever the size of the sides. A side more
    // than 33 places smaller adds nothing the cells could show.
    const int m = leadingExponent(a);
    const int gap = m - (b.isZero() ? m : leadingExponent(b));
    a = withoutLeadingZeros(m >= 0 ? a.shiftPointLeft(m) : a.shiftPointRight(-m));
    if (gap > 33) {
        b = DecimalNumber::fromInt(0);
    } else {
        b = withoutLeadingZeros(m >= 0 ? b.shiftPointLeft(m) : b.shiftPointRight(-m));
    }
    // The root r in [1, 14.2) becomes r * 10^m: r needs the shown decimals
    // that fit the result plus the m that the point move takes.
    const int fit = CellCount - (m + 2 > 0 ? m + 2 : 0);
    int decimals = (shown < fit ? shown : fit) + m + 1;
    if (decimals > MaxRootDecimals) decimals = MaxRootDecimals;
    if (decimals < 1) decimals = 1;
    PrecisionScope raised(decimals);
    DecimalNumber y = a * a + b * b;
    const int n = scaleByHundreds(y);
    DecimalNumber r = newtonRoot(y);
    r = r.shiftPointRight(n);
    // A root of 10 or more times 10^m needs m + 2 integer cells.
    if (m >= 0 && leadingExponent(r) + m >= CellCount) return DecimalNumber::overflow();
    return withoutLeadingZeros(m >= 0 ? r.shiftPointRight(m) : r.shiftPointLeft(-m));
}

}  // namespace newton

std::string text(const DecimalNumber& n) {
    char buffer[TextCapacity];
    n.toText(buffer, GroupNone);
    return buffer;
}

std::string digits(std::mt19937_64& rng, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += static_cast<char>('0' + rng() % 10);
    return s;
}

// A seeded value of 1 to 65 significant digits with its point anywhere in
// the cells.
DecimalNumber seeded(std::mt19937_64& rng) {
    const int length =
        rng() % 3 ? 1 + static_cast<int>(rng() % 8) : 1 + static_cast<int>(rng() % 65);
    std::string d(1, static_cast<char>('1' + rng() % 9));
    d.append(digits(rng, length - 1));
    const int point = static_cast<int>(rng() % 66);  // decimals of the text
    std::string t;
    if (point >= length) {
        t.append(".").append(static_cast<std::size_t>(point - length), '0').append(d);
    } else {
        t.append(d, 0, static_cast<std::size_t>(length - point))
            .append(".")
            .append(d, static_cast<std::size_t>(length - point));
    }
    return DecimalNumber::fromText(t.c_str());
}

// A decimals setting: the Display menu's, then any the functions raise.
int seededDecimals(std::mt19937_64& rng) {
    static const int menu[] = {0, 10, 20, 30, 40, 50};
    return rng() % 2 ? menu[rng() % 6] : static_cast<int>(rng() % 63);
}

void expectSame(const DecimalNumber& fast, const DecimalNumber& old, const std::string& what) {
    EXPECT_TRUE(fast == old) << what << ": " << text(fast) << " (" << fast.decimals << ", "
                             << fast.digitCount << ") against " << text(old) << " (" << old.decimals
                             << ", " << old.digitCount << ")";
}

void expectSameRoot(const DecimalNumber& x, int decimals, int accuracy) {
    PrecisionScope scope(decimals, accuracy);
    expectSame(
        sqrt(x), newton::sqrt(x),
        "sqrt " + text(x) + " at " + std::to_string(decimals) + "/" + std::to_string(accuracy));
}

TEST(HeldRoots, SqrtGivesTheNewtonStepsValueForSeededArguments) {
    std::mt19937_64 rng(52);
    for (int i = 0; i < 150000; ++i) {
        const int decimals = seededDecimals(rng);
        expectSameRoot(seeded(rng), decimals,
                       rng() % 4 ? 15 + static_cast<int>(rng() % 40) : decimals + 1);
    }
}

// Squares of seeded roots, nudged by a unit of their last place or of one
// far beyond it: the steps' last unit is then decided by a single digit.
TEST(HeldRoots, SqrtGivesTheNewtonStepsValueAroundSquares) {
    std::mt19937_64 rng(53);
    for (int i = 0; i < 40000; ++i) {
        const int decimals = seededDecimals(rng);
        PrecisionScope wide(64);
        const DecimalNumber r = seeded(rng).trimTrailingZeros(static_cast<int>(rng() % 34));
        DecimalNumber x = r * r;
        const DecimalNumber unit =
            DecimalNumber::fromInt(1).shiftPointLeft(static_cast<int>(rng() % 66));
        if (rng() % 3 == 0) x = x + unit;
        if (rng() % 3 == 0 && x > unit) x = x - unit;
        if (x.isFailure() || x.isZero()) continue;
        expectSameRoot(x, decimals, 15 + static_cast<int>(rng() % 40));
    }
}

// (r + 1)^2 - 1 in units of 10^-2d (d the steps' decimals): the steps
// alternate between r + 1 and r, and their count decides.
TEST(HeldRoots, SqrtGivesTheNewtonStepsValueWhereTheyAlternate) {
    std::mt19937_64 rng(54);
    for (int i = 0; i < 20000; ++i) {
        const int decimals = static_cast<int>(rng() % 31);
        const int d = decimals + 1;
        PrecisionScope wide(64);
        // r + 1 with d decimals, in [0.1, 10): its square is exact.
        std::string root(1, static_cast<char>('1' + rng() % 9));
        root.append(digits(rng, d));
        std::string t;
        if (rng() % 2)
            t.append(root, 0, 1).append(".").append(root, 1);
        else
            t.append(".").append(root, 0, static_cast<std::size_t>(d));
        const DecimalNumber s = DecimalNumber::fromText(t.c_str());
        const DecimalNumber y = s * s - DecimalNumber::fromInt(1).shiftPointLeft(2 * d);
        if (y.isFailure() || !(y > DecimalNumber::fromInt(0))) continue;
        // Scaled by a power of 100 as well, where the digits allow.
        const int n = static_cast<int>(rng() % 3);
        expectSameRoot(n ? y.shiftPointLeft(2 * n) : y, decimals,
                       15 + static_cast<int>(rng() % 40));
        expectSameRoot(y, decimals, 15 + static_cast<int>(rng() % 40));
    }
}

// At the decimals where the root grows past 64 and 95 bits (where its
// short form on words takes a second Newton step) and the scaled argument
// past 75 digits (where that short form ends): seeded arguments and exact
// squares, whose roots end in zeros that the cut drops.
TEST(HeldRoots, SqrtGivesTheNewtonStepsValueWhereTheShortRootEnds) {
    std::mt19937_64 rng(57);
    for (int decimals = 15; decimals <= 40; ++decimals)
        for (int i = 0; i < 2000; ++i) {
            DecimalNumber x = seeded(rng);
            if (i % 3 == 0) {
                PrecisionScope wide(64);
                const DecimalNumber r = seeded(rng).trimTrailingZeros(static_cast<int>(rng() % 12));
                x = r * r;
                if (x.isFailure() || x.isZero()) continue;
            }
            expectSameRoot(x, decimals, 15 + static_cast<int>(rng() % 40));
        }
}

TEST(HeldRoots, SqrtGivesTheNewtonStepsValueAtTheEdges) {
    const char* edges[] = {"1",
                           "100",
                           ".01",
                           "99.99999999999999999999999999999999999999999999999999999999999999",
                           ".01000000000000000000000000000000000000000000000000000000000000001",
                           "99999999999999999999999999999999999999999999999999999999999999999",
                           ".00000000000000000000000000000000000000000000000000000000000000001",
                           "4",
                           "2",
                           "3",
                           "10",
                           "1000",
                           ".1",
                           ".9999999999999999999999"};
    for (const char* e : edges)
        for (int decimals = 0; decimals <= 64; ++decimals)
            for (int accuracy : {1, 5, 10, 15, 21, 54})
                expectSameRoot(DecimalNumber::fromText(e), decimals, accuracy);
}

TEST(HeldRoots, HypotenuseGivesTheNewtonStepsValueForSeededSides) {
    std::mt19937_64 rng(55);
    for (int i = 0; i < 80000; ++i) {
        const int decimals = seededDecimals(rng);
        PrecisionScope scope(decimals,
                             rng() % 4 ? 15 + static_cast<int>(rng() % 40) : decimals + 1);
        DecimalNumber a = seeded(rng), b = seeded(rng);
        if (rng() % 2) a.negate();
        if (rng() % 5 == 0) b = DecimalNumber::fromInt(0);
        if (rng() % 5 == 0) b = a;
        expectSame(hypot(a, b), newton::hypotenuse(a, b),
                   "hyp(" + text(a) + ", " + text(b) + ") at " + std::to_string(decimals));
    }
}

// A side of `length` significant digits (some of them trailing zeros) whose
// first digit stands at 10^exponent.
DecimalNumber side(std::mt19937_64& rng, int length, int exponent) {
    std::string d(1, static_cast<char>('1' + rng() % 9));
    d.append(digits(rng, length - 1));
    if (rng() % 4 == 0) d.replace(d.size() / 2, std::string::npos, d.size() - d.size() / 2, '0');
    if (rng() % 6 == 0) d.assign(static_cast<std::size_t>(length), '9');
    std::string t;
    if (exponent < 0) {
        t.append(".").append(static_cast<std::size_t>(-exponent - 1), '0').append(d);
    } else if (exponent + 1 >= length) {
        t.append(d).append(static_cast<std::size_t>(exponent + 1 - length), '0');
    } else {
        t.append(d, 0, static_cast<std::size_t>(exponent + 1))
            .append(".")
            .append(d, static_cast<std::size_t>(exponent + 1));
    }
    return DecimalNumber::fromText(t.c_str());
}

// Sides mostly of up to 21 digits (short ones take one 128-bit word up to
// 19 digits and 18 decimals once scaled), some up to 60 (on limbs), at every
// decimals setting and both accuracies a setting uses: squares cut on either
// side of the kept decimals, sides apart by up to 40 places, zeros and
// trailing zeros.
TEST(HeldRoots, HypotenuseGivesTheNewtonStepsValueForShortAndLongSides) {
    std::mt19937_64 rng(58);
    for (int decimals = 0; decimals <= 64; ++decimals)
        for (int accuracy : {decimals + 1, 15 + decimals % 40})
            for (int i = 0; i < 1500; ++i) {
                PrecisionScope scope(decimals, accuracy);
                const int ea = static_cast<int>(rng() % 41) - 20;
                const int eb = ea - static_cast<int>(rng() % (rng() % 3 ? 6 : 41));
                const int la = 1 + static_cast<int>(rng() % (rng() % 4 ? 21 : 60));
                const int lb = 1 + static_cast<int>(rng() % (rng() % 4 ? 21 : 60));
                DecimalNumber a = side(rng, la, ea), b = side(rng, lb, eb);
                if (rng() % 2) b.negate();
                if (rng() % 9 == 0) b = DecimalNumber::fromInt(0);
                if (rng() % 2) std::swap(a, b);
                expectSame(hypot(a, b), newton::hypotenuse(a, b),
                           "hyp(" + text(a) + ", " + text(b) + ") at " + std::to_string(decimals) +
                               "/" + std::to_string(accuracy));
            }
}

// Sides whose squares add to a square (3, 4, 5 scaled) and to its
// neighbours.
TEST(HeldRoots, HypotenuseGivesTheNewtonStepsValueForPythagoreanSides) {
    std::mt19937_64 rng(56);
    const int triples[][2] = {{3, 4}, {5, 12}, {8, 15}, {7, 24}, {20, 21}, {1, 0}};
    for (int i = 0; i < 20000; ++i) {
        const int decimals = seededDecimals(rng);
        PrecisionScope scope(decimals, 15 + static_cast<int>(rng() % 40));
        const auto& t = triples[rng() % 6];
        const int shift = static_cast<int>(rng() % 80) - 40;
        DecimalNumber a = DecimalNumber::fromInt(t[0]), b = DecimalNumber::fromInt(t[1]);
        a = shift >= 0 ? a.shiftPointRight(shift) : a.shiftPointLeft(-shift);
        b = shift >= 0 ? b.shiftPointRight(shift) : b.shiftPointLeft(-shift);
        if (rng() % 2)
            b = b + DecimalNumber::fromInt(1).shiftPointLeft(static_cast<int>(rng() % 66));
        expectSame(hypot(a, b), newton::hypotenuse(a, b),
                   "hyp(" + text(a) + ", " + text(b) + ") at " + std::to_string(decimals));
    }
}

}  // namespace
}  // namespace quillet
