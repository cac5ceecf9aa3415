// Ziv's strategy on WideFloat: an approximation with a relative error below
// Base^-(p - 1), the interval it spans, and the rounding of both ends; equal
// ends settle the result, otherwise more limbs.
#include "rounded_step.h"

#include <cmath>
#include <iterator>

#include "integer_root.h"
#include "limbs.h"
#include "long_root.h"
#include "whole_power.h"
#include "wide_float.h"
#include "wide_functions.h"
#include "word_root.h"

namespace quillet {

namespace {

enum class Outcome { Value, Overflow, Zero, Skip };

constexpr int Full = WideFloat::MaxPrecision;
// The limbs of the tries after one that came close to a rounding midpoint:
// one that missed only for the size of its value takes the limbs that size
// needs instead (limbsFor).
constexpr int LaterTries[] = {12, 20, 36, 64};

// The limbs a try needs for a value below Base^top to keep its error bound
// at least `guard` digits beyond the shown decimals: the bound of p limbs
// is Base^(top - (p - 1)).
int limbsFor(int top, int decimals, int guard) {
    return top + 1 + (decimals + guard + 8) / 9;
}

// The try after one of p limbs whose value y did not settle: the limbs its
// size needs with a limb of guard digits when p fell short of them (most
// often a first try that met more integer digits than it took), otherwise
// the next of LaterTries. 0 after the last.
int nextTry(const WideFloat& y, int p, int decimals) {
    const int needed = limbsFor(y.top(), decimals > 0 ? decimals : 0, 9);
    if (needed > p)
        return needed < LaterTries[std::size(LaterTries) - 1]
                   ? needed
                   : LaterTries[std::size(LaterTries) - 1];
    for (int later : LaterTries)
        if (later > p) return later;
    return 0;
}

bool isWhole(const WideFloat& v) {
    return v.exponent >= 0 || v.isZero();
}

// log10 |v|, roughly.
double magnitude(const WideFloat& v) {
    const double top = static_cast<double>(v.limb[v.size - 1]);
    return std::log10(top) + 9.0 * (v.top() - 1);
}

// The product of the factors x, x - 1, ... while they are above 1.
WideFloat factorialOf(const WideFloat& x, int p) {
    const WideFloat one = WideFloat::fromInt(1);
    WideFloat r = one, k = x;
    while (compareMagnitudes(k, one) > 0 && !k.negative) {
        r = multiply(r, k, p);
        k = subtract(k, one, Full);
    }
    return r;
}

// Whether the step reads its second operand.
bool takesTwoOperands(StepKind kind) {
    switch (kind) {
        case StepKind::Sum:
        case StepKind::Difference:
        case StepKind::Product:
        case StepKind::Quotient:
        case StepKind::Remainder:
        case StepKind::Power:
        case StepKind::Hypotenuse:
        case StepKind::ArcTangentOfPair:
            return true;
        default:
            return false;
    }
}

// One try of the step on p limbs; a and b are its operands as wide values,
// read once for every try (b zero where the step has one operand).
Outcome evaluate(const Step& s, const WideFloat& a, const WideFloat& b, int p, WideFloat& y) {
    switch (s.kind) {
        case StepKind::None:
        case StepKind::Absolute:
            return Outcome::Skip;
        case StepKind::Sum:
            y = add(a, b, Full);
            return Outcome::Value;
        case StepKind::Difference:
            y = subtract(a, b, Full);
            return Outcome::Value;
        case StepKind::Product:
            y = multiply(a, b, Full);
            return Outcome::Value;
        case StepKind::Quotient:
            if (b.isZero()) return Outcome::Skip;
            y = divide(a, b, p);
            return Outcome::Value;
        case StepKind::Remainder: {
            if (b.isZero()) return Outcome::Skip;
            const WideFloat whole = wholeQuotient(a, b);
            y = subtract(a, multiply(whole, b, Full), Full);
            y.inexact = false;
            return Outcome::Value;
        }
        case StepKind::Power: {
            if (a.isZero()) return Outcome::Skip;
            if (isWhole(b)) {
                if (b.isZero()) return Outcome::Skip;
                const double digits = log10Magnitude(a) * b.magnitude().approximate();
                const double log10 = b.negative ? -digits : digits;
                if (log10 > 70) return Outcome::Overflow;
                if (log10 < -70) return Outcome::Zero;
                return wide::boundedWholePower(a, b.magnitude(), b.negative, p, y) ? Outcome::Value
                                                                                   : Outcome::Skip;
            }
            if (a.negative) return Outcome::Skip;
            const WideFloat t = multiply(b, wide::ln(a, p + 1), p + 1);
            const double tv = t.approximate();
            if (tv > 160) return Outcome::Overflow;
            if (tv < -160) return Outcome::Zero;
            // y a multiple of 1/4: x^y is the root (or the root's root) to a
            // whole power, an exact decimal where x is a perfect square.
            const WideFloat twice = multiplySmall(b, 2, Full);
            const WideFloat fourTimes = multiplySmall(b, 4, Full);
            if (isWhole(fourTimes)) {
                const bool quarter = !isWhole(twice);
                WideFloat root = squareRoot(a, p + 2);
                if (quarter && !root.inexact) root = squareRoot(root, p + 2);
                if (!root.inexact &&
                    wide::wholePower(root, (quarter ? fourTimes : twice).magnitude(), b.negative, p,
                                     y) &&
                    !y.inexact)
                    return Outcome::Value;
            }
            y = wide::exp(t, p);
            return Outcome::Value;
        }
        case StepKind::SquareRoot:
            if (a.negative) return Outcome::Skip;
            y = squareRoot(a, p);
            return Outcome::Value;
        case StepKind::Hypotenuse:
            y = squareRoot(add(multiply(a, a, Full), multiply(b, b, Full), Full), p);
            return Outcome::Value;
        case StepKind::Exponential: {
            const double v = a.approximate();
            if (v > 160) return Outcome::Overflow;
            if (v < -160) return Outcome::Zero;
            y = wide::exp(a, p);
            return Outcome::Value;
        }
        case StepKind::NaturalLog:
            if (a.negative || a.isZero()) return Outcome::Skip;
            y = wide::ln(a, p);
            return Outcome::Value;
        case StepKind::Log10: {
            if (a.negative || a.isZero()) return Outcome::Skip;
            // A power of ten has the whole number n for its logarithm.
            const double m = magnitude(a);
            const long long n = std::llround(m);
            const WideFloat ten = WideFloat::fromInt(1).timesPowerOfTen(static_cast<int>(n));
            if (compareMagnitudes(ten, a) == 0) {
                y = WideFloat::fromInt(n);
                return Outcome::Value;
            }
            y = divide(wide::ln(a, p + 1), wide::ln10(p + 2), p);
            y.inexact = true;
            return Outcome::Value;
        }
        case StepKind::Sine:
        case StepKind::Cosine:
        case StepKind::Tangent: {
            const wide::Trig which = s.kind == StepKind::Sine     ? wide::Trig::Sine
                                     : s.kind == StepKind::Cosine ? wide::Trig::Cosine
                                                                  : wide::Trig::Tangent;
            const bool ok = s.degrees ? wide::trigOfDegrees(which, a, p, y)
                                      : wide::trigOfRadians(which, a, p, y);
            return ok ? Outcome::Value : Outcome::Skip;
        }
        case StepKind::ArcSine:
        case StepKind::ArcCosine: {
            if (compareMagnitudes(a, WideFloat::fromInt(1)) > 0) return Outcome::Skip;
            y = s.kind == StepKind::ArcSine ? wide::asinOf(a, p, s.degrees)
                                            : wide::acosOf(a, p, s.degrees);
            return Outcome::Value;
        }
        case StepKind::ArcTangent:
            y = wide::atanOf(a, p, s.degrees);
            return Outcome::Value;
        case StepKind::ArcTangentOfPair:
            if (a.isZero() && b.isZero()) return Outcome::Skip;
            y = wide::atanOfPair(a, b, p, s.degrees);
            return Outcome::Value;
        case StepKind::Factorial:
            // A whole number's factorial is held exactly.
            if (a.negative || isWhole(a)) return Outcome::Skip;
            y = factorialOf(a, p);
            return Outcome::Value;
    }
    return Outcome::Skip;
}

// The rounding of |v| at k decimals as cells, with the sign of v; false when
// it needs more than 65 digits.
bool cellsOf(const WideFloat& v, int k, bool negative, DecimalNumber& out) {
    WideFloat n = roundHalfUp(v.magnitude(), k);
    if (integerDigits(n) > CellCount) return false;
    n.negative = negative && !n.isZero();
    out = toDecimal(n, k).trimTrailingZeros(k);
    return true;
}

// The limb of |v| that holds the digit at 10^position.
int limbOfPosition(int position) {
    return position >= 0 ? position / 9 : -((-position + 8) / 9);
}

// Whether every value within Base^(top - (p - 1)) of m > 0 rounds at k
// decimals as m does: the digits after the k-th, down to that error's
// place, keep clear of the half by more than the error and the digits left
// out. Digits left out only make the answer false, never wrongly true.
bool clearOfHalf(const WideFloat& m, int p, int k) {
    const int errorPlace = 9 * (m.top() - (p - 1));  // the error is 10^errorPlace
    int g = -errorPlace - k;                         // digits from 10^-(k+1) to it
    if (g < 2) return false;
    if (g > 18) g = 18;
    // The dropped digits as a whole number of g digits: the true dropped
    // part lies within (F - 1, F + 2) units of 10^-(k+g).
    // At most three limbs hold them: joined, then cut at both ends.
    const int lowPosition = -(k + g);
    const int lowLimb = limbOfPosition(lowPosition);
    unsigned __int128 joined = 0;
    for (int l = limbOfPosition(-(k + 1)); l >= lowLimb; --l)
        joined = joined * WideFloat::Base + m.limbAt(l);
    std::uint64_t below = 1, half = 5, modulus = 10;
    for (int i = 9 * lowLimb; i < lowPosition; ++i) below *= 10;
    for (int i = 1; i < g; ++i) {
        half *= 10;
        modulus *= 10;
    }
    const std::uint64_t f = static_cast<std::uint64_t>(joined / below % modulus);
    return f + 2 < half || f > half + 1;
}

// Whether y, with the error bound of p limbs, rounds to one value at the
// shown place; that value in out. With `last`, the value the interval's far
// end gives (a boundary inside it is the true value: it rounds away from 0).
bool settle(const WideFloat& y, int p, int decimals, bool last, DecimalNumber& out) {
    if (y.isZero()) {
        out = DecimalNumber::fromInt(0);
        return true;
    }
    if (y.inexact && !last && decimals >= 0) {
        // Settled at once where the integer digits leave k = decimals
        // whatever the error and the rounding reach, and no half lies near.
        const WideFloat m = y.magnitude();
        int ints = 0;
        if (m.top() > 0) {
            ints = 9 * (m.top() - 1);
            for (std::uint32_t v = m.limb[m.size - 1]; v; v /= 10) ++ints;
        }
        if (ints + 2 + decimals <= CellCount && clearOfHalf(m, p, decimals)) {
            WideFloat n = roundHalfUp(m, decimals);
            n.negative = y.negative && !n.isZero();
            out = toDecimal(n, decimals).trimTrailingZeros(decimals);
            return true;
        }
    }
    WideFloat error;
    if (y.inexact) {
        error.limb[0] = 1;
        error.size = 1;
        error.exponent = y.top() - (p - 1);
    }
    const WideFloat m = y.magnitude();
    WideFloat lo = subtract(m, error, WideFloat::Capacity);
    const WideFloat hi = add(m, error, WideFloat::Capacity);
    if (lo.negative) lo = WideFloat{};
    const int intHi = integerDigits(hi);
    if (integerDigits(lo) > CellCount) {
        out = DecimalNumber::overflow(y.negative ? '-' : '+');
        return true;
    }
    if (intHi > CellCount && !last) return false;
    int k = CellCount - intHi;
    if (k > decimals) k = decimals;
    if (k < 0) {
        out = DecimalNumber::overflow(y.negative ? '-' : '+');
        return true;
    }
    if (CellCount - integerDigits(lo) < decimals && integerDigits(lo) != intHi && !last)
        return false;
    DecimalNumber low, high;
    if (last) {
        if (!cellsOf(hi, k, y.negative, high) && !(k > 0 && cellsOf(hi, k - 1, y.negative, high))) {
            out = DecimalNumber::overflow(y.negative ? '-' : '+');
            return true;
        }
        out = high;
        return true;
    }
    // Most often both ends round to one whole number of at most 65 digits:
    // compared as limbs, and only that one made cells.
    WideFloat roundedLo = roundHalfUp(lo, k);
    WideFloat roundedHi = roundHalfUp(hi, k);
    if (integerDigits(roundedLo) <= CellCount && integerDigits(roundedHi) <= CellCount) {
        if (compareMagnitudes(roundedLo, roundedHi) != 0) return false;
        roundedHi.negative = y.negative && !roundedHi.isZero();
        out = toDecimal(roundedHi, k).trimTrailingZeros(k);
        return true;
    }
    const bool fitsHigh = cellsOf(hi, k, y.negative, high);
    if (!cellsOf(lo, k, y.negative, low) || !fitsHigh) {
        // Rounding up reaches 10^65: one decimal fewer holds it.
        if (k == 0 || !cellsOf(lo, k - 1, y.negative, low) || !cellsOf(hi, k - 1, y.negative, high))
            return false;
    }
    if (!(low == high)) return false;
    out = high;
    return true;
}

// floor(sqrt(m)) as a root at k + 1 decimals, rounded half up at k: its
// last digit decides, as no root of a non-square lies on a boundary. False
// where the rounding reaches one more digit than the cells hold.
bool roundedRoot(const detail::Limbs& m, int k, DecimalNumber& out) {
    detail::WordWide wordRoot, wordRest;
    if (detail::shortRoot(m, wordRoot, wordRest)) {
        // floor((root + 5) / 10) is the root one decimal shorter, rounded
        // half up by its last digit.
        detail::wordToCells(wordRoot + 5, true, k, out);
        return true;
    }
    detail::LongRoot longRoot;
    if (detail::longRoot(m, longRoot)) return detail::longRootToCells(longRoot, true, k, out);
    detail::LimbValue w;
    detail::Limbs rest;
    detail::floorRoot(m, w.mag, rest);
    const bool up = !w.mag.isZero() && w.mag.limb[0] % 10 >= 5;
    w.mag.shiftDown(1);
    if (up) {
        if (w.mag.isZero()) w.mag.limb[w.mag.size++] = 0;
        w.mag.multiplyAdd(1, 1);
    }
    const int digits = w.mag.digitCount();
    if (digits > CellCount) return false;
    w.decimals = k;
    w.digitCount = digits > k ? digits : (k > 0 ? k : 1);
    out = detail::toCells(w).trimTrailingZeros(k);
    return true;
}

// sqrt(a) rounded half up, exact: the floor of the root one decimal further
// decides it, as no root of a non-square lies on a boundary. False where the
// rounding reaches one more digit than the cells hold (the tries see to it).
bool roundedSquareRoot(const DecimalNumber& a, int decimals, DecimalNumber& out) {
    // a = X / 10^d; the root of floor(a * 10^(2(k + 1))).
    const int first = detail::firstCellInUse(a);
    if (first == CellCount) {
        out = DecimalNumber::fromInt(0);
        return true;
    }
    // The root of a whole part of n digits has (n + 1) / 2 of its own.
    const int whole = CellCount - first - a.decimals;
    const int ints = ((whole > 0 ? whole : 0) + 1) / 2;
    const int k = decimals < CellCount - ints ? decimals : CellCount - ints;
    detail::WordWide root, rest;
    if (detail::shortRoot(a, first, 2 * (k + 1) - a.decimals, root, rest)) {
        // floor((root + 5) / 10) is the root one decimal shorter, rounded
        // half up by its last digit.
        detail::wordToCells(root + 5, true, k, out);
        return true;
    }
    detail::LongRoot longRoot;
    if (detail::longRoot(a, first, 2 * (k + 1) - a.decimals, longRoot))
        return detail::longRootToCells(longRoot, true, k, out);
    detail::Limbs m = detail::cellsToLimbs(a);
    detail::scaleByPowerOfTen(m, 2 * (k + 1) - a.decimals);
    return roundedRoot(m, k, out);
}

// hyp(a, b) rounded the same way from the exact sum of the squares. False
// where the cells or the sides are too long for that, or the result is
// OVERFLOW: the tries see to those.
bool roundedHypotenuse(const DecimalNumber& a, const DecimalNumber& b, int decimals,
                       DecimalNumber& out) {
    if (decimals < 0) return false;
    // a^2 + b^2 = N / 10^(2e), both sides at e decimals.
    const int e = a.decimals > b.decimals ? a.decimals : b.decimals;
    detail::Limbs x = detail::cellsToLimbs(a), y = detail::cellsToLimbs(b), n;
    if (x.digitCount() + e - a.decimals > 72 || y.digitCount() + e - b.decimals > 72) return false;
    x.shiftUp(e - a.decimals);
    y.shiftUp(e - b.decimals);
    if (!detail::sumOfSquares(x, y, n)) return false;
    if (n.isZero()) {
        out = DecimalNumber::fromInt(0);
        return true;
    }
    const int whole = n.digitCount() - 2 * e;
    const int ints = ((whole > 0 ? whole : 0) + 1) / 2;
    if (ints > CellCount) return false;
    const int k = decimals < CellCount - ints ? decimals : CellCount - ints;
    if (n.digitCount() + 2 * (k + 1 - e) > detail::RootInputLimbs * detail::LimbDigits)
        return false;
    detail::scaleByPowerOfTen(n, 2 * (k + 1 - e));
    return roundedRoot(n, k, out);
}

// The integer digits an exponential or a power is about to have
// (0 below 1): its first try takes them beside the shown decimals, where a
// value below 10^6 would have to try again.
int expectedIntegerDigits(const Step& s) {
    double log10 = 0;
    if (s.kind == StepKind::Exponential) {
        log10 = WideFloat::fromDecimal(s.a).approximate() * 0.4342944819032518;
    } else if (s.kind == StepKind::Power && !s.a.isZero()) {
        // A negative base has a power to a whole exponent only.
        const WideFloat b = WideFloat::fromDecimal(s.b);
        if (s.a.isNegative() && !isWhole(b)) return 0;
        log10 = log10Magnitude(WideFloat::fromDecimal(s.a)) * b.approximate();
    }
    if (!(log10 > 6)) return 0;
    return log10 > CellCount ? CellCount : static_cast<int>(log10) + 1;
}

}  // namespace

bool roundedStep(const Step& step, int decimals, DecimalNumber& out) {
    if (step.kind == StepKind::None || step.a.isFailure() || step.b.isFailure()) return false;
    // A whole number's factorial is held exactly: nothing to work out.
    if (step.kind == StepKind::Factorial && step.a.trimTrailingZeros(CellCount).decimals == 0)
        return false;
    if (step.kind == StepKind::Quotient) {
        // Exact on limbs: the floor one decimal further decides the rounding.
        if (step.b.isZero()) return false;
        out = roundedQuotient(step.a, step.b, decimals);
        return true;
    }
    // Exact on limbs as well.
    if (step.kind == StepKind::Remainder && roundedRemainder(step.a, step.b, decimals, out))
        return true;
    if (step.kind == StepKind::SquareRoot && !step.a.isNegative() &&
        roundedSquareRoot(step.a, decimals, out))
        return true;
    if (step.kind == StepKind::Hypotenuse && roundedHypotenuse(step.a, step.b, decimals, out))
        return true;
    if (step.kind == StepKind::Power && roundedWholePower(step.a, step.b, decimals, out))
        return true;
    WideFloat y;
    int digits = decimals + 6 < CellCount ? decimals + 6 : CellCount;
    if (const int ints = expectedIntegerDigits(step))
        digits = (ints + decimals < CellCount ? ints + decimals : CellCount) + 6;
    // The first try keeps at least two guard digits beyond the shown
    // decimals of a value of those digits (below 10^6, or with the integer
    // digits it is about to have).
    int p = (digits + 13) / 9 + 1;
    // A sine or cosine is at most 1: two guard digits beyond the shown
    // decimals of a value below 1.
    if (step.kind == StepKind::Sine || step.kind == StepKind::Cosine) p = limbsFor(0, decimals, 2);
    const WideFloat a = WideFloat::fromDecimal(step.a);
    const WideFloat b = takesTwoOperands(step.kind) ? WideFloat::fromDecimal(step.b) : WideFloat{};
    while (p) {
        const Outcome o = evaluate(step, a, b, p, y);
        if (o == Outcome::Skip) return false;
        if (o == Outcome::Overflow) {
            out = DecimalNumber::overflow('+');
            return true;
        }
        if (o == Outcome::Zero) {
            out = DecimalNumber::fromInt(0);
            return true;
        }
        if (settle(y, p, decimals, false, out)) return true;
        if (!y.inexact) break;
        const int next = nextTry(y, p, decimals);
        if (!next) break;
        p = next;
    }
    return settle(y, p, decimals, true, out);
}

}  // namespace quillet
