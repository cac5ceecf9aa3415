// Square root, whole powers and the factorial: nothing but the arithmetic,
// at the caller's decimals.
#include <cmath>
#include <cstdint>

#include "binary_power.h"
#include "cell_helpers.h"
#include "decimal_number.h"
#include "functions.h"
#include "held_squares.h"
#include "integer_root.h"
#include "limbs.h"
#include "long_root.h"
#include "settings.h"
#include "whole_power.h"
#include "wide_float.h"
#include "wide_functions.h"
#include "word_root.h"
#include "working_number.h"

namespace quillet {

namespace {

// A root's decimals: g below 10 and its quotients below 100 keep them
// within the cells.
constexpr int MaxRootDecimals = 62;
// The decimals a factorial's products keep when its factors have decimals:
// as many as the cells hold.
constexpr int MaxFactorialDecimals = 63;

// n! of a whole n whose factorial fits the cells, exact on limbs: the
// factors gathered into words below 10^9, one limb product per word. The
// form is that of the products' loop, a whole number without leading zero
// cells (1 for n <= 1). False where n! has more digits than the cells
// hold: the loop then reaches its overflow.
bool wholeFactorial(int n, DecimalNumber& out) {
    constexpr int Largest = 60;  // 60! has 82 digits: past it nothing fits
    if (n > Largest) return false;
    detail::Limbs p;
    p.limb[0] = 1;
    p.size = 1;
    std::uint64_t word = 1;
    for (int k = n; k > 1; --k) {
        if (word * k >= detail::LimbBase) {
            p.multiplyAdd(static_cast<std::uint32_t>(word), 0);
            word = 1;
        }
        word *= k;
    }
    p.multiplyAdd(static_cast<std::uint32_t>(word), 0);
    const int digits = p.digitCount();
    if (digits > CellCount) return false;
    detail::LimbValue v;
    v.mag = p;
    v.digitCount = digits;
    out = detail::toCells(v);
    return true;
}

// The cells before the first one in use are zeros.
int firstInUse(const DecimalNumber& n) {
    return n.digitCount < CellCount ? CellCount - n.digitCount : 0;
}

// True when the integer part of n is exactly 1 (its decimals are ignored).
bool wholeIsOne(const DecimalNumber& n) {
    const int units = CellCount - 1 - n.decimals;
    for (int i = firstInUse(n); i < units; ++i)
        if (n.digits[i] != 0) return false;
    return n.digits[units] == 1;
}

bool wholeIsZero(const DecimalNumber& n) {
    const int units = CellCount - 1 - n.decimals;
    for (int i = firstInUse(n); i <= units; ++i)
        if (n.digits[i] != 0) return false;
    return true;
}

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

// leadingExponent from the cells in use on (those before them are zeros).
int exponentOf(const DecimalNumber& v) {
    int first = CellCount - v.digitCount;
    if (first < 0) first = 0;
    while (first < CellCount - 1 && v.digits[first] == 0) ++first;
    return CellCount - 1 - v.decimals - first;
}

// The count scaleByHundreds returns, from the leading exponent e alone:
// above 100, x lies in (100^n, 100^(n + 1)]; at or below 0.01, x / 100^n in
// (0.01, 1]; between them n is 0. Only an exact power of ten sits on the
// ends of those intervals.
int hundredsAt(const DecimalNumber& x, int e, int first);

int hundredsOf(const DecimalNumber& x) {
    const int e = exponentOf(x);
    return hundredsAt(x, e, CellCount - 1 - x.decimals - e);
}

// The same for x of leading exponent e whose first cell not zero is
// `first`.
int hundredsAt(const DecimalNumber& x, int e, int first) {
    bool onEnd = false;
    if (e % 2 == 0 && x.digits[first] == 1) {
        onEnd = true;
        for (int i = first + 1; onEnd && i < CellCount; ++i) onEnd = x.digits[i] == 0;
    }
    auto half = [](int v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); };  // floor(v / 2)
    if (e > 2 || (e == 2 && !onEnd)) return half(e) - (onEnd ? 1 : 0);
    if (e < -2 || (e == -2 && onEnd)) return -(half(-e - 1) + (onEnd ? 1 : 0));
    return 0;
}

// Whether a = 2b, limb by limb.
bool isTwice(const detail::Limbs& a, const detail::Limbs& b) {
    std::uint32_t carry = 0;
    int i = 0;
    for (; i < b.size; ++i) {
        std::uint32_t t = 2 * b.limb[i] + carry;
        carry = t >= detail::LimbBase;
        if (carry) t -= detail::LimbBase;
        if (i >= a.size || a.limb[i] != t) return false;
    }
    return carry ? a.size == i + 1 && a.limb[i] == 1 : a.size == i;
}

// The value newtonRoot settles on for y = x / 100^n at `decimals` and at
// most `steps` steps, from one integer root. Its steps, with every quotient and halving cut after
// d = decimals + 1 decimals, are in units of 10^-d the whole-number steps
// G := floor((G + floor(M / G)) / 2) for M = floor(y * 10^(2d)): from any
// start they come down to floor(sqrt(M)) and stay there, except where
// M + 1 is a square, where they alternate between its root and the one
// below and their count decides. False there, and where the steps could
// stop before they settle (fewer than the 12 or so that (0.01, 100] takes
// from 1, or more decimals than the cells give the quotients): newtonRoot
// then takes the steps.
bool settledRoot(const DecimalNumber& x, int n, int decimals, int steps, DecimalNumber& g) {
    if (decimals > MaxRootDecimals || steps < 15) return false;
    const int d = decimals + 1;
    detail::WordWide wordRoot, wordRest;
    if (detail::shortRoot(x, detail::firstCellInUse(x), 2 * d - 2 * n - x.decimals, wordRoot,
                          wordRest)) {
        if (wordRest == 2 * wordRoot) return false;
        detail::wordToCells(wordRoot, false, d, g);
        return true;
    }
    detail::LongRoot longRoot;
    if (detail::longRoot(x, detail::firstCellInUse(x), 2 * d - 2 * n - x.decimals, longRoot)) {
        if (longRoot.twice) return false;
        if (detail::longRootToCells(longRoot, false, d, g)) return true;
    }
    detail::Limbs m = detail::cellsToLimbs(x);
    detail::scaleByPowerOfTen(m, 2 * d - 2 * n - x.decimals);
    detail::LimbValue v;
    detail::Limbs rest;
    detail::floorRoot(m, v.mag, rest);
    if (isTwice(rest, v.mag)) return false;
    detail::finishCut(v, d, d);
    g = detail::toCells(v);
    return true;
}

// The whole part of |n|: read from the cells while it has at most 18
// digits, else through its limbs.
WideFloat wholeOf(const DecimalNumber& n) {
    const int units = CellCount - 1 - n.decimals;
    int first = CellCount - n.digitCount;
    if (first < 0) first = 0;
    if (units - first >= 18) return wholePart(WideFloat::fromDecimal(n.abs()));
    long long v = 0;
    for (int i = first; i <= units; ++i) v = v * 10 + n.digits[i];
    return WideFloat::fromInt(v);
}

// x^n on fewer limbs than the held value's own (`limbs`, with the guard
// limbs wide::wholePower adds for the bits of n), with a bound on its error:
// where every value within that bound and the held computation's own bound
// cuts after the same decimals, that cut is the held value, given in out.
// False where they might not (the caller then works it out in full).
bool narrowPower(const WideFloat& x, const WideFloat& exponent, bool invert, int keep, double size,
                 int limbs, DecimalNumber& out) {
    if (exponent.top() > 2) return false;
    const std::uint64_t n =
        static_cast<std::uint64_t>(exponent.limbAt(1)) * WideFloat::Base + exponent.limbAt(0);
    const int bits = wide::bitsOf(n);
    // The held value: wholePower at these limbs, then kept to `limbs`.
    const int held = limbs + 3 + (bits + 29) / 30;
    if (held > 30) return false;
    // Digits from the value's first down to the cut, a margin for the
    // estimate of its size, and those the error's growth takes.
    const double top = size > 0 ? size : 0;
    double digits =
        (top + keep < CellCount + 1 ? top + keep : CellCount + 1) + (size < 0 ? size : 0);
    if (digits < 1) digits = 1;
    digits += 4 + 0.302 * bits;
    const int q = static_cast<int>(digits / 9) + 2;
    if (q + 2 >= held || q > limbs) return false;
    const WideFloat r = wide::powerOnLimbs(x, n, invert, q);
    // Exact here, and so in the full width as well: there x^n is exact
    // where its digits (at most n times those of x) fit the limbs, and
    // then so is its inverse, which fits here.
    if (!r.inexact &&
        (!invert || wide::significantDigits(x) * static_cast<double>(n) + 9 <= 9.0 * held)) {
        out = cutToCells(r, keep);
        return true;
    }
    const double uKept = wide::unitOfLimbs(limbs);
    const double heldError = wide::invertedPowerError(bits, invert, held) * (1 + uKept) + uKept;
    const double narrowError = wide::narrowPowerError(bits, invert, q);
    const double error = (heldError + narrowError) / (1 - narrowError) * (1 + 1e-9);
    const int ints = integerDigits(r);
    if (ints > CellCount) return false;
    const int k = keep < CellCount - ints ? keep : CellCount - ints;
    WideFloat scaled = r.timesPowerOfTen(k);
    scaled.negative = false;
    // The dropped part in [0, 1) and the error, both in units of the cut:
    // the dropped part's first three limbs give f, below it by less than
    // 10^-26.
    const double B = WideFloat::Base;
    const double f = (scaled.limbAt(-1) + (scaled.limbAt(-2) + scaled.limbAt(-3) / B) / B) / B;
    const double reach = scaled.approximate() * (1 + 1e-12) * error;
    if (!(f * (1 - 1e-12) > reach && 1 - f * (1 + 1e-12) - 1e-26 > reach)) return false;
    WideFloat whole = wholePart(scaled);
    if (whole.isZero()) {
        out = DecimalNumber::fromInt(0);
        return true;
    }
    whole.negative = r.negative;
    out = toDecimal(whole, k).trimTrailingZeros(k);
    return true;
}

// sqrt's own steps for a positive x of fewer than 63 decimals whose
// scaled argument the short root takes, with nothing worked out twice: the
// first cell not zero gives x's size and the root's scale at once, and the
// root's point moves in place. False (g untouched) where sqrt takes its
// other ways.
bool shortSqrt(const DecimalNumber& x, DecimalNumber& g) {
    const int first = detail::firstCellInUse(x);
    if (first == CellCount || x.decimals >= CellCount - 2 || settings.accuracy < 15) return false;
    const int n = hundredsAt(x, CellCount - 1 - x.decimals - first, first);
    const int shown = settings.displayDecimals;
    int decimals = shown;
    if (n > 0) {
        const int fit = CellCount - (n + 1);
        decimals = (shown < fit ? shown : fit) + n;
        if (decimals > MaxRootDecimals) decimals = MaxRootDecimals;
    }
    if (decimals > MaxRootDecimals) return false;
    const int d = decimals + 1;
    detail::WordWide root, rest;
    if (!detail::shortRoot(x, first, 2 * d - 2 * n - x.decimals, root, rest) || rest == 2 * root)
        return false;
    detail::rootToCells(root, d, n, g);
    return true;
}

// sqrt of what shortSqrt leaves.
DecimalNumber otherSqrt(DecimalNumber x) {
    if (x.isFailure()) return x;
    if (x.isZero()) return DecimalNumber::fromInt(0);
    if (x.isNegative()) return x.makeError(SquareRoot);
    const int shown = settings.displayDecimals;
    // The count from the exponent, or from the point moves themselves for a
    // value with (nearly) every cell a decimal.
    DecimalNumber y = x;
    const bool plain = x.decimals < CellCount - 2;
    const int n = plain ? hundredsOf(x) : scaleByHundreds(y);
    // The root is g * 10^n. Moving g's point n places right takes n of its
    // decimals, so g is worked out with n more, as far as the cells hold
    // them (g has one integer digit), for the decimals that fit the root.
    int decimals = shown;
    if (n > 0) {
        const int fit = CellCount - (n + 1);
        decimals = (shown < fit ? shown : fit) + n;
        if (decimals > MaxRootDecimals) decimals = MaxRootDecimals;
    }
    DecimalNumber g;
    if (!settledRoot(y, plain ? n : 0, decimals, settings.accuracy, g)) {
        PrecisionScope raised(decimals);
        if (plain) scaleByHundreds(y);
        g = newtonRoot(y);
    }
    if (n > 0) g = g.shiftPointRight(n);
    if (n < 0) g = g.shiftPointLeft(-n);
    return g;
}

}  // namespace

DecimalNumber sqrt(DecimalNumber x) {
    // One value returned, written in place by the short way.
    DecimalNumber root;
    if (x.isFailure() || x.isNegative() || !shortSqrt(x, root)) root = otherSqrt(x);
    return root;
}

DecimalNumber hypot(DecimalNumber a, DecimalNumber b) {
    if (a.isFailure() || b.isFailure()) return a.isFailure() ? a : b;
    a = a.abs();
    b = b.abs();
    // Sides of different exponents are ordered by them alone.
    const bool sides = !a.isZero() && !b.isZero();
    const int ea = sides ? exponentOf(a) : 0, eb = sides ? exponentOf(b) : 0;
    if (sides && ea != eb ? eb > ea : b > a) {
        const DecimalNumber t = a;
        a = b;
        b = t;
    }
    if (a.isZero()) return DecimalNumber::fromInt(0);
    const int shown = settings.displayDecimals;
    // Both divided by 10^m, so that the larger lies in [1, 10): the squares
    // then keep their digits whatever the size of the sides. A side more
    // than 33 places smaller adds nothing the cells could show.
    const int m = exponentOf(a);
    const int gap = m - (b.isZero() ? m : exponentOf(b));
    // The root r in [1, 14.2) becomes r * 10^m: r needs the shown decimals
    // that fit the result plus the m that the point move takes.
    const int fit = CellCount - (m + 2 > 0 ? m + 2 : 0);
    int decimals = (shown < fit ? shown : fit) + m + 1;
    if (decimals > MaxRootDecimals) decimals = MaxRootDecimals;
    if (decimals < 1) decimals = 1;
    PrecisionScope raised(decimals);
    // Each operation as the cells give it: straight from the sides' own cells
    // where they allow it, else after the point moves on WorkingNumber.
    DecimalNumber y;
    if (!detail::heldSumOfSquares(a, b, m, gap > 33, y)) {
        a = withoutLeadingZeros(m >= 0 ? a.shiftPointLeft(m) : a.shiftPointRight(-m));
        if (gap > 33) {
            b = DecimalNumber::fromInt(0);
        } else {
            b = withoutLeadingZeros(m >= 0 ? b.shiftPointLeft(m) : b.shiftPointRight(-m));
        }
        const WorkingNumber wa(a), wb(b);
        y = (wa * wa + wb * wb).toDecimal();
    }
    DecimalNumber scaled = y;
    const bool plain = y.decimals < CellCount - 2;
    const int n = plain ? hundredsOf(y) : scaleByHundreds(scaled);
    DecimalNumber r;
    if (!settledRoot(scaled, plain ? n : 0, decimals, settings.accuracy, r)) {
        if (plain) scaleByHundreds(scaled);
        r = newtonRoot(scaled);
    }
    r = r.shiftPointRight(n);
    // A root of 10 or more times 10^m needs m + 2 integer cells.
    if (m >= 0 && exponentOf(r) + m >= CellCount) return DecimalNumber::overflow();
    return withoutLeadingZeros(m >= 0 ? r.shiftPointRight(m) : r.shiftPointLeft(-m));
}

// The power worked out wide (exact while its digits fit, otherwise with
// guard limbs for every cut the exponent's bits make), then cut once like a
// product: after displayDecimals + 1 decimals, or fewer where the integer
// part leaves less room; 1 / x^n to those decimals of its own.
DecimalNumber intPower(DecimalNumber x, DecimalNumber n) {
    if (x.isError()) return x;
    if (n.isFailure()) return n;
    if (wholeIsZero(n)) return DecimalNumber::fromInt(1);
    const bool invert = n.isNegative();
    if (x.isOverflow()) return invert ? DecimalNumber::fromInt(0) : x;
    if (x.isZero()) return invert ? x.makeError(DivideByZero) : DecimalNumber::fromInt(0);
    if (!invert && wholeIsOne(n)) return x;
    const WideFloat exponent = wholeOf(n);
    const bool odd = n.digits[CellCount - 1 - n.decimals] % 2 != 0;
    const char sign = x.isNegative() && odd ? '-' : '+';
    const int keep = settings.displayDecimals + 1;
    // The size of the result, roughly: log10 |x| times n. Where it lies
    // close to either edge below, the finer estimate decides.
    const double times = exponent.approximate();
    double digits = binary::log10OfCells(x) * times;
    const double margin = 1e-9 * (std::fabs(digits) + times + 1);
    if (std::fabs(std::fabs(digits) - (CellCount + 2)) < margin ||
        std::fabs(std::fabs(digits) - (keep + 2)) < margin)
        digits = log10Magnitude(WideFloat::fromDecimal(x)) * times;
    const double size = invert ? -digits : digits;
    if (size > CellCount + 2) return DecimalNumber::overflow(sign);
    if (size < -(keep + 2)) return DecimalNumber::fromInt(0);
    const int limbs = (CellCount + keep + 18) / 9 + 2;
    DecimalNumber quick;
    if (exponent.top() <= 2 &&
        binary::heldPower(
            x,
            static_cast<std::uint64_t>(exponent.limbAt(1)) * WideFloat::Base + exponent.limbAt(0),
            invert, keep, size, limbs, quick))
        return quick;
    const WideFloat base = WideFloat::fromDecimal(x);
    if (narrowPower(base, exponent, invert, keep, size, limbs, quick)) return quick;
    WideFloat r;
    if (!wide::wholePower(base, exponent, invert, limbs, r)) return x.makeError(DivideByZero);
    return cutToCells(r, keep);
}

DecimalNumber intPower(DecimalNumber x, int n) {
    return intPower(x, DecimalNumber::fromInt(n));
}

DecimalNumber factorial(DecimalNumber x) {
    if (x.isFailure()) return x;
    if (x.isZero()) return DecimalNumber::fromInt(1);
    const DecimalNumber one = DecimalNumber::fromInt(1);
    const int shown = settings.displayDecimals;
    // Whole factors multiply exactly. Factors with decimals give products
    // with ever more of them, and each cut to the shown decimals would grow
    // by every later factor: they keep all the decimals the cells hold, and
    // the result is cut once at the end.
    const bool whole = x.trimTrailingZeros(CellCount).decimals == 0;
    PrecisionScope raised(whole ? shown : MaxFactorialDecimals);
    if (whole && x < DecimalNumber::fromInt(1000000000)) {
        DecimalNumber exact;
        if (wholeFactorial(x.toInt(), exact)) return exact;
        // The factors counted in an int: every product is a whole number cut
        // to nothing, so only the factors' values count, not their form.
        WorkingNumber p = WorkingNumber::fromInt(1);
        for (int k = x.toInt(); k > 1; --k) {
            p = p * WorkingNumber::fromInt(k);
            if (p.isFailure()) break;
        }
        return p.toDecimal();
    }
    const WorkingNumber w1(one);
    WorkingNumber p = w1;
    WorkingNumber k(x);
    // Down by steps of 1 while the factor is above 1 (k - 1 above zero, as
    // the comparison tells it); a product too large for the cells ends the
    // run, since every later one is OVERFLOW too.
    for (WorkingNumber above = k - w1; !above.isNegative() && !above.isZero(); above = k - w1) {
        p = p * k;
        if (p.isFailure()) break;
        k = above;
    }
    const DecimalNumber r = p.toDecimal();
    return whole || r.isOverflow() ? r : r.trimTrailingZeros(shown);
}

}  // namespace quillet
