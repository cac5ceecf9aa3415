// Arc tangent, arc sine and arc cosine, in degrees. The arc tangent halves
// the angle until its tangent is small and sums Gregory's series; the other
// two are built on it.
#include "cell_comparisons.h"
#include "cell_helpers.h"
#include "decimal_number.h"
#include "functions.h"
#include "settings.h"
#include "trig_series.h"
#include "working_number.h"

namespace quillet {

namespace {

// The arc tangent in degrees, at the decimals in force.
DecimalNumber atanInDegrees(const DecimalNumber& x) {
    const DecimalNumber one = DecimalNumber::fromInt(1);
    bool negative = false, inverted = false;
    DecimalNumber X = x;
    if (X.isNegative()) {
        X.negate();
        negative = true;
    }
    if (magnitudeAbove(X, 1)) {
        X = one / X;
        inverted = true;
    }
    // Half-angle rule tan(a/2) = (sqrt(1 + tan^2 a) - 1) / tan a; at most
    // four halvings bring a tangent of at most 1 down to 0.1 or less.
    int k = 0;
    while (magnitudeAboveTenth(X)) {
        X = (sqrt(one + X * X) - one) / X;
        ++k;
    }
    // Gregory's series X - X^3/3 + X^5/5 ... for X <= 0.1: terms up to
    // i < accuracy + 5, each a hundredth of the one before.
    const int end = settings.accuracy + 5;
    DecimalNumber sum;
    const int keep = settings.displayDecimals + 1;
    if (!arcTangentSeriesSum(X, keep, end, sum) && !arcTangentSeriesSumOfLong(X, keep, end, sum)) {
        WorkingNumber series(X);
        WorkingNumber p = series;
        const WorkingNumber q = p * p;
        for (int i = 3; i < end; i += 2) {
            WorkingNumber t = ((p * q) * WorkingNumber::fromInt(i - 2)) / WorkingNumber::fromInt(i);
            t.negate();
            series = series + t;
            p = t;
            // From a zero term on nothing changes: see the logarithm's series.
            if (t.isZero() && !series.isZero()) break;
        }
        sum = series.toDecimal();
    }
    DecimalNumber s = sum * intPower(DecimalNumber::fromInt(2), k);
    s = (DecimalNumber::fromInt(180) * s) / piConstant();
    // The differences with 90 are exact.
    const DecimalNumber ninety = DecimalNumber::fromInt(90);
    if (inverted && negative) return (ninety - s).negate();
    if (inverted) return ninety - s;
    if (negative) return s.negate();
    return s;
}

}  // namespace

DecimalNumber atan(DecimalNumber x) {
    if (x.isFailure()) return x;
    PrecisionScope raised(settings.displayDecimals + 4);
    return atanInDegrees(x);
}

DecimalNumber atanOfQuotient(DecimalNumber y, DecimalNumber x) {
    if (y.isFailure() || x.isFailure()) return y.isFailure() ? y : x;
    // The quotient with the arc tangent's decimals: each unit of its last
    // place is up to 57 units of the angle's in degrees.
    // Both by one power of 10 first, the larger into [1, 10), so that the
    // quotient meets no long run of leading or trailing zeros; a side more
    // than 60 places smaller moves the angle by less than the cells show.
    PrecisionScope raised(settings.displayDecimals + 4);
    const bool negative = y.isNegative() != x.isNegative();
    if (y.isZero()) return DecimalNumber::fromInt(0);
    const int ey = leadingExponent(y), ex = leadingExponent(x);
    if (ex - ey > 60)
        return negative ? DecimalNumber::fromInt(0).negate() : DecimalNumber::fromInt(0);
    if (ey - ex > 60) return DecimalNumber::fromInt(negative ? -90 : 90);
    const int e = ey > ex ? ey : ex;
    const DecimalNumber sy =
        withoutLeadingZeros(e >= 0 ? y.shiftPointLeft(e) : y.shiftPointRight(-e));
    const DecimalNumber sx =
        withoutLeadingZeros(e >= 0 ? x.shiftPointLeft(e) : x.shiftPointRight(-e));
    return atanInDegrees(sy / sx);
}

// The tangent of the arc sine, x / sqrt(1 - x*x), is worked out with 2
// decimals more than shown (an error in a tangent of at most 1 is at most 57
// times that error in degrees), the arc tangent with 4 more.
DecimalNumber asin(DecimalNumber x) {
    if (x.isFailure()) return x;
    const int shown = settings.displayDecimals;
    const DecimalNumber one = DecimalNumber::fromInt(1);
    PrecisionScope raised(shown + 2);
    const DecimalNumber ax = x.abs();
    static const DecimalNumber half = DecimalNumber::fromText(".5");
    if (!(ax * ax > half)) {
        const DecimalNumber root = sqrt(one - x * x);
        const DecimalNumber t = x / root;
        settings.displayDecimals = shown + 4;
        return atanInDegrees(t);
    }
    // Near +-1, 1 - x*x loses the digits that the angle's distance from 90
    // degrees lives in. The complement 90 - atan(sqrt(1 - x*x) / |x|) keeps
    // them: 1 - |x| is exact, and scaled by an even power of 10 into
    // [0.1, 10) before it meets 1 + |x|, so that the root keeps its digits.
    const DecimalNumber rest = one - ax;
    if (rest.isZero()) return DecimalNumber::fromInt(x.isNegative() ? -90 : 90);
    const int m = -leadingExponent(rest) / 2;
    const DecimalNumber scaled = withoutLeadingZeros(rest.shiftPointRight(2 * m));
    const DecimalNumber root = sqrt(scaled * (one + ax)).shiftPointLeft(m);
    const DecimalNumber t = root / ax;
    settings.displayDecimals = shown + 4;
    DecimalNumber angle = DecimalNumber::fromInt(90) - atanInDegrees(t);
    return x.isNegative() ? angle.negate() : angle;
}

DecimalNumber acos(DecimalNumber x) {
    if (x.isFailure()) return x;
    return DecimalNumber::fromInt(90) - asin(x);
}

}  // namespace quillet
