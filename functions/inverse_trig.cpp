// Arc tangent, arc sine and arc cosine, in degrees. The arc tangent halves
// the angle until its tangent is small and sums Gregory's series; the other
// two are built on it.
#include "decimal_number.h"
#include "functions.h"
#include "settings.h"

namespace quillet {

DecimalNumber atan(DecimalNumber x) {
    if (x.isFailure()) return x;
    const DecimalNumber one = DecimalNumber::fromInt(1);
    DecimalNumber s;
    bool negative = false, inverted = false;
    {
        PrecisionScope raised(settings.displayDecimals + 4);
        DecimalNumber X = x;
        if (X.isNegative()) {
            X.negate();
            negative = true;
        }
        if (X > one) {
            X = one / X;
            inverted = true;
        }
        // Half-angle rule tan(a/2) = (sqrt(1 + tan^2 a) - 1) / tan a; at most
        // four halvings bring a tangent of at most 1 down to 0.1 or less.
        const DecimalNumber tenth = DecimalNumber::fromText(".1");
        int k = 0;
        while (X > tenth) {
            X = (sqrt(one + X * X) - one) / X;
            ++k;
        }
        // Gregory's series X - X^3/3 + X^5/5 ... for X <= 0.1: terms up to
        // i < accuracy + 5, each a hundredth of the one before.
        s = X;
        DecimalNumber p = X;
        const DecimalNumber q = X * X;
        for (int i = 3; i < settings.accuracy + 5; i += 2) {
            DecimalNumber t = ((p * q) * DecimalNumber::fromInt(i - 2)) / DecimalNumber::fromInt(i);
            t.negate();
            s = s + t;
            p = t;
        }
        s = s * intPower(DecimalNumber::fromInt(2), k);
        s = (DecimalNumber::fromInt(180) * s) / piConstant();
    }
    const DecimalNumber ninety = DecimalNumber::fromInt(90);
    if (inverted && negative) return (ninety - s).negate();
    if (inverted) return ninety - s;
    if (negative) return s.negate();
    return s;
}

DecimalNumber asin(DecimalNumber x) {
    if (x.isFailure()) return x;
    const DecimalNumber z = DecimalNumber::fromInt(1) - x * x;
    if (z.isZero()) return DecimalNumber::fromInt(x.isNegative() ? -90 : 90);
    const DecimalNumber root = sqrt(z);
    return atan(x / root);
}

DecimalNumber acos(DecimalNumber x) {
    if (x.isFailure()) return x;
    return DecimalNumber::fromInt(90) - asin(x);
}

}  // namespace quillet
