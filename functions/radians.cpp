// The trigonometric functions of angles in radians reduced exactly: x =
// n pi/2 + r with pi to 600 digits, on WideFloat.
#include "decimal_number.h"
#include "functions.h"
#include "settings.h"
#include "wide_float.h"
#include "wide_functions.h"

namespace quillet {

namespace {

// 65 digits and the guard decimal, with guard limbs beyond.
constexpr int Limbs = 12;

DecimalNumber ofRadians(wide::Trig which, const DecimalNumber& x) {
    if (x.isFailure()) return x;
    WideFloat r;
    if (!wide::trigOfRadians(which, WideFloat::fromDecimal(x), Limbs, r))
        return DecimalNumber(x).makeError(Infinity);
    return cutToCells(r, settings.displayDecimals + 1);
}

}  // namespace

DecimalNumber sinOfRadians(DecimalNumber x) {
    return ofRadians(wide::Trig::Sine, x);
}

DecimalNumber cosOfRadians(DecimalNumber x) {
    return ofRadians(wide::Trig::Cosine, x);
}

DecimalNumber tanOfRadians(DecimalNumber x) {
    return ofRadians(wide::Trig::Tangent, x);
}

bool needsExactReduction(const DecimalNumber& x, bool tangent) {
    if (x.isFailure()) return false;
    const WideFloat w = WideFloat::fromDecimal(x);
    if (w.isZero()) return false;
    if (log10Magnitude(w) >= 6) return true;
    if (!tangent) return false;
    // Quarter turns: within 1/90 of an odd one is within a degree of a pole.
    const WideFloat quarters = divide(multiplySmall(w, 2, 6), wide::pi(), 6);
    const WideFloat n = roundHalfUp(quarters, 0);
    if (n.limbAt(0) % 2 == 0) return false;
    const double off = subtract(quarters, n, 6).approximate();
    return off < 0.0112 && off > -0.0112;
}

}  // namespace quillet
