// Sine, cosine and tangent of an angle in degrees. Sine and cosine reduce the
// angle by turns and half turns, hand angles beyond 45 degrees to each other,
// and sum a Taylor series in radians for the rest.
#include "decimal_number.h"
#include "functions.h"
#include "settings.h"

namespace quillet {

const DecimalNumber& piConstant() {
    static const DecimalNumber pi = DecimalNumber::fromText(PiText);
    return pi;
}

namespace {

// |a| mod 360 of the integer part of a, from its cells.
int wholeTurnsRemainder(const DecimalNumber& a) {
    const int units = CellCount - 1 - a.decimals;
    int r = 0;
    for (int i = 0; i <= units; ++i) r = (r * 10 + a.digits[i]) % 360;
    return r;
}

// While |D| > 360, D moves 360 toward zero. Many turns go at once: the angle
// is first brought to the value in (360, 720] with the same remainder, then
// the last turn is removed as one ordinary difference, so the result is the
// value (and form) that the turn-by-turn loop reaches.
DecimalNumber removeWholeTurns(DecimalNumber d) {
    const DecimalNumber turn = DecimalNumber::fromInt(360);
    const DecimalNumber twoTurns = DecimalNumber::fromInt(720);
    if (d.abs() > twoTurns) {
        DecimalNumber fraction = d.abs();
        for (int i = 0; i <= CellCount - 1 - fraction.decimals; ++i) fraction.digits[i] = 0;
        fraction.digitCount = fraction.decimals;
        DecimalNumber reduced = (DecimalNumber::fromInt(wholeTurnsRemainder(d)) + fraction) + turn;
        if (!(reduced > turn)) reduced = reduced + turn;
        d = d.isNegative() ? reduced.negate() : reduced;
    }
    while (d.abs() > turn) d = d.isNegative() ? d + turn : d - turn;
    return d;
}

// While |D| is above the bound, D moves 180 toward zero and the sign flips.
DecimalNumber removeHalfTurns(DecimalNumber d, const DecimalNumber& bound, int& signFactor) {
    const DecimalNumber halfTurn = DecimalNumber::fromInt(180);
    while (d.abs() > bound) {
        d = d.isNegative() ? d + halfTurn : d - halfTurn;
        signFactor = -signFactor;
    }
    return d;
}

DecimalNumber toRadians(const DecimalNumber& degrees) {
    return (degrees * piConstant()) / DecimalNumber::fromInt(180);
}

}  // namespace

DecimalNumber sin(DecimalNumber degrees) {
    if (degrees.isFailure()) return degrees;
    const int entryDecimals = settings.displayDecimals;
    PrecisionScope raised(entryDecimals + 2);
    const DecimalNumber ninety = DecimalNumber::fromInt(90);
    int signFactor = 1;
    DecimalNumber d = removeWholeTurns(degrees);
    d = removeHalfTurns(d, ninety, signFactor);
    if (d.abs() > DecimalNumber::fromInt(45)) {
        DecimalNumber r = !d.isNegative() ? cos(ninety - d) : cos(ninety + d).negate();
        if (signFactor < 0) r.negate();
        return r;
    }
    // Taylor series r - r^3/3! + r^5/5! ... for |r| <= pi/4: terms up to
    // i < accuracy + 4, each at least ten times smaller than the one before
    // from the third on, at the raised decimals.
    const DecimalNumber r = toRadians(d);
    DecimalNumber s = r;
    DecimalNumber p = r;
    const DecimalNumber q = r * r;
    for (int i = 3; i < settings.accuracy + 4; i += 2) {
        const DecimalNumber v = q / DecimalNumber::fromInt(i * (i - 1));
        DecimalNumber t = p * v;
        t.negate();
        p = t;
        s = s + t;
    }
    s = s.trimTrailingZeros(entryDecimals);
    if (signFactor < 0) s.negate();
    return s;
}

DecimalNumber cos(DecimalNumber degrees) {
    if (degrees.isFailure()) return degrees;
    PrecisionScope raised(settings.displayDecimals + 2);
    const DecimalNumber ninety = DecimalNumber::fromInt(90);
    int signFactor = 1;
    DecimalNumber d = removeWholeTurns(degrees);
    d = removeHalfTurns(d, DecimalNumber::fromInt(180), signFactor);
    if (d.abs() > DecimalNumber::fromInt(45)) {
        DecimalNumber r = !d.isNegative() ? sin(ninety - d) : sin(ninety + d);
        if (signFactor < 0) r.negate();
        return r;
    }
    // Taylor series 1 - r^2/2! + r^4/4! ... for |r| <= pi/4: terms up to
    // i < accuracy, at the raised decimals; product first, then quotient.
    const DecimalNumber r = toRadians(d);
    DecimalNumber p = DecimalNumber::fromInt(1);
    DecimalNumber s = p;
    const DecimalNumber q = r * r;
    for (int i = 2; i < settings.accuracy; i += 2) {
        const DecimalNumber m = p * q;
        DecimalNumber t = m / DecimalNumber::fromInt(i * (i - 1));
        t.negate();
        p = t;
        s = s + t;
    }
    if (signFactor < 0) s.negate();
    return s;
}

DecimalNumber tan(DecimalNumber degrees) {
    if (degrees.isFailure()) return degrees;
    DecimalNumber d, c;
    {
        PrecisionScope raised(settings.displayDecimals + 4);
        d = removeWholeTurns(degrees);
        c = cos(d);
    }
    if (c.isZero()) return d.makeError(Infinity);
    const DecimalNumber s = sin(d);
    return s / c;
}

}  // namespace quillet
