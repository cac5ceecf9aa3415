// Sine, cosine and tangent of an angle in degrees. Sine and cosine reduce the
// angle by turns and half turns, hand angles beyond 45 degrees to each other,
// and sum a Taylor series in radians for the rest.
#include "cell_comparisons.h"
#include "cell_helpers.h"
#include "decimal_number.h"
#include "functions.h"
#include "settings.h"
#include "trig_series.h"
#include "working_number.h"

namespace quillet {

const DecimalNumber& piConstant() {
    static const DecimalNumber pi = DecimalNumber::fromText(PiText);
    return pi;
}

namespace {

// The decimals of the tangent's quotient near a pole: its two integer
// digits and these fill the cells.
constexpr int MaxPoleDecimals = 62;

// |a| mod 360 of the integer part of a, from its cells.
int wholeTurnsRemainder(const DecimalNumber& a) {
    const int units = CellCount - 1 - a.decimals;
    int r = 0;
    for (int i = firstNonzeroCell(a, 0, units + 1); i <= units; ++i)
        r = (r * 10 + a.digits[i]) % 360;
    return r;
}

// While |D| > 360, D moves 360 toward zero. Many turns go at once: the angle
// is first brought to the value in (360, 720] with the same remainder, then
// the last turn is removed as one ordinary difference, so the result is the
// value (and form) that the turn-by-turn loop reaches.
DecimalNumber removeWholeTurns(DecimalNumber d) {
    static const DecimalNumber turn = DecimalNumber::fromInt(360);
    if (magnitudeAbove(d, 720)) {
        DecimalNumber fraction = d.abs();
        for (int i = 0; i <= CellCount - 1 - fraction.decimals; ++i) fraction.digits[i] = 0;
        fraction.digitCount = fraction.decimals;
        DecimalNumber reduced = (DecimalNumber::fromInt(wholeTurnsRemainder(d)) + fraction) + turn;
        if (!(reduced > turn)) reduced = reduced + turn;
        d = d.isNegative() ? reduced.negate() : reduced;
    }
    while (magnitudeAbove(d, 360)) d = d.isNegative() ? d + turn : d - turn;
    return d;
}

// While |D| is above the bound, D moves 180 toward zero and the sign flips.
DecimalNumber removeHalfTurns(DecimalNumber d, int bound, int& signFactor) {
    static const DecimalNumber halfTurn = DecimalNumber::fromInt(180);
    while (magnitudeAbove(d, bound)) {
        d = d.isNegative() ? d + halfTurn : d - halfTurn;
        signFactor = -signFactor;
    }
    return d;
}

DecimalNumber toRadians(const DecimalNumber& degrees) {
    return (degrees * piConstant()) / DecimalNumber::fromInt(180);
}

// d minus the odd multiple of 90 nearest to it, exact; d within one turn.
DecimalNumber fromOddRightAngle(const DecimalNumber& d) {
    const bool above180 = magnitudeAbove(d, 180);
    const int nearest = !d.isNegative() && above180    ? 270
                        : d.isZero() || d.isNegative() ? (d.isNegative() && above180 ? -270 : -90)
                                                       : 90;
    return d - DecimalNumber::fromInt(nearest);
}

// tan(90 (2m + 1) + delta) = -cos(delta) / sin(delta) for 0 < |delta| < 1
// degree, where the quotient of the cosine and the sine worked out at fixed
// decimals would keep only the digits of the cosine's distance from zero.
// delta = delta' 10^-s with delta' in [1, 10) and r' its radians: sin(delta)
// = r' 10^-s S and cos(delta) = C with the series S = 1 - r^2/3! + ... and
// C = 1 - r^2/2! + ..., r^2 = r'^2 10^-2s; the tangent is -(C / (r' S)) 10^s,
// worked out with the s decimals that the point move takes.
DecimalNumber tanNearPole(const DecimalNumber& delta) {
    const int shown = settings.displayDecimals;
    const int s = -leadingExponent(delta);
    const int fit = CellCount - (s + 2);
    int decimals = (shown < fit ? shown : fit) + s + 5;
    if (decimals > MaxPoleDecimals) decimals = MaxPoleDecimals;
    settings.displayDecimals = decimals;
    const DecimalNumber scaled = withoutLeadingZeros(delta.abs().shiftPointRight(s));
    const DecimalNumber r = toRadians(scaled);
    DecimalNumber q = DecimalNumber::fromInt(0);
    if (2 * s < decimals) q = (r * r).trimTrailingZeros(decimals - 2 * s).shiftPointLeft(2 * s);
    const WorkingNumber square(q);
    const WorkingNumber one = WorkingNumber::fromInt(1);
    WorkingNumber sine = one, cosine = one, sineTerm = one, cosineTerm = one;
    for (int i = 2; !q.isZero() && !(sineTerm.isZero() && cosineTerm.isZero()); i += 2) {
        cosineTerm = (cosineTerm * square) / WorkingNumber::fromInt(i * (i - 1));
        cosineTerm.negate();
        cosine = cosine + cosineTerm;
        sineTerm = (sineTerm * square) / WorkingNumber::fromInt((i + 1) * i);
        sineTerm.negate();
        sine = sine + sineTerm;
    }
    DecimalNumber t = (cosine.toDecimal() / (r * sine.toDecimal())).shiftPointRight(s);
    return delta.isNegative() ? t : t.negate();
}

// Taylor series r - r^3/3! + r^5/5! ... of r = d in radians, |r| <= pi/4:
// terms up to i < end, each at least ten times smaller than the one before
// from the third on, at the decimals in force.
DecimalNumber sineLoop(const DecimalNumber& d, int end) {
    const WorkingNumber r(toRadians(d));
    WorkingNumber s = r;
    WorkingNumber p = r;
    const WorkingNumber q = r * r;
    for (int i = 3; i < end; i += 2) {
        const WorkingNumber v = q / WorkingNumber::fromInt(i * (i - 1));
        WorkingNumber t = p * v;
        t.negate();
        p = t;
        s = s + t;
        // From a zero term on nothing changes: see the logarithm's series.
        if (t.isZero() && !s.isZero()) break;
    }
    return s.toDecimal();
}

// Taylor series 1 - r^2/2! + r^4/4! ... for |r| <= pi/4: terms up to
// i < end, at the decimals in force; product first, then quotient.
DecimalNumber cosineLoop(const DecimalNumber& d, int end) {
    const WorkingNumber r(toRadians(d));
    WorkingNumber p = WorkingNumber::fromInt(1);
    WorkingNumber s = p;
    const WorkingNumber q = r * r;
    for (int i = 2; i < end; i += 2) {
        const WorkingNumber m = p * q;
        WorkingNumber t = m / WorkingNumber::fromInt(i * (i - 1));
        t.negate();
        p = t;
        s = s + t;
        if (t.isZero() && !s.isZero()) break;
    }
    return s.toDecimal();
}

// tan d for |d| <= 45 degrees, as the quotient sin(d) / cos(d) of the two
// functions below at the decimals tan sets (shown + 4 for the cosine,
// shown for the sine, each raised by 2 inside), whose series are worked
// out together from one product d * pi.
DecimalNumber tanWithinOctant(const DecimalNumber& d, int shown) {
    DecimalNumber sine, cosine;
    bool sineDone, cosineDone;
    const int accuracy = settings.accuracy;
    sineAndCosineSeriesOfDegrees(d, piConstant(), {shown + 3, accuracy + 4}, {shown + 7, accuracy},
                                 sine, sineDone, cosine, cosineDone);
    if (!cosineDone) {
        PrecisionScope raised(shown + 6);
        cosine = cosineLoop(d, accuracy);
    }
    if (!sineDone) {
        PrecisionScope raised(shown + 2);
        sine = sineLoop(d, accuracy + 4);
    }
    if (cosine.isZero()) return DecimalNumber(d).makeError(Infinity);
    PrecisionScope atShown(shown);
    return sine.trimTrailingZeros(shown) / cosine;
}

}  // namespace

DecimalNumber sin(DecimalNumber degrees) {
    if (degrees.isFailure()) return degrees;
    const int entryDecimals = settings.displayDecimals;
    PrecisionScope raised(entryDecimals + 2);
    static const DecimalNumber ninety = DecimalNumber::fromInt(90);
    int signFactor = 1;
    DecimalNumber d = removeWholeTurns(degrees);
    d = removeHalfTurns(d, 90, signFactor);
    if (magnitudeAbove(d, 45)) {
        DecimalNumber r = !d.isNegative() ? cos(ninety - d) : cos(ninety + d).negate();
        if (signFactor < 0) r.negate();
        return r;
    }
    // Taylor series r - r^3/3! + r^5/5! ... for |r| <= pi/4: terms up to
    // i < accuracy + 4, each at least ten times smaller than the one before
    // from the third on, at the raised decimals.
    const int end = settings.accuracy + 4;
    DecimalNumber sum;
    if (!sineSeriesOfDegrees(d, piConstant(), settings.displayDecimals + 1, end, sum))
        sum = sineLoop(d, end);
    DecimalNumber sine = sum.trimTrailingZeros(entryDecimals);
    if (signFactor < 0) sine.negate();
    return sine;
}

DecimalNumber cos(DecimalNumber degrees) {
    if (degrees.isFailure()) return degrees;
    PrecisionScope raised(settings.displayDecimals + 2);
    static const DecimalNumber ninety = DecimalNumber::fromInt(90);
    int signFactor = 1;
    DecimalNumber d = removeWholeTurns(degrees);
    d = removeHalfTurns(d, 180, signFactor);
    if (magnitudeAbove(d, 45)) {
        DecimalNumber r = !d.isNegative() ? sin(ninety - d) : sin(ninety + d);
        if (signFactor < 0) r.negate();
        return r;
    }
    // Taylor series 1 - r^2/2! + r^4/4! ... for |r| <= pi/4: terms up to
    // i < accuracy, at the raised decimals; product first, then quotient.
    DecimalNumber sum;
    if (!cosineSeriesOfDegrees(d, piConstant(), settings.displayDecimals + 1, settings.accuracy,
                               sum))
        sum = cosineLoop(d, settings.accuracy);
    if (signFactor < 0) sum.negate();
    return sum;
}

DecimalNumber tan(DecimalNumber degrees) {
    if (degrees.isFailure()) return degrees;
    const int shown = settings.displayDecimals;
    PrecisionScope raised(shown + 4);
    const DecimalNumber d = removeWholeTurns(degrees);
    if (!magnitudeAbove(d, 45)) return tanWithinOctant(d, shown);
    const DecimalNumber delta = fromOddRightAngle(d);
    if (!delta.isZero() && magnitudeBelowOne(delta)) {
        settings.displayDecimals = shown;
        return tanNearPole(delta);
    }
    const DecimalNumber c = cos(d);
    if (c.isZero()) return DecimalNumber(d).makeError(Infinity);
    settings.displayDecimals = shown;
    const DecimalNumber s = sin(d);
    return s / c;
}

}  // namespace quillet
