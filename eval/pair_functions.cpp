/*
 * Angle of a point: the vertical axis is answered directly, other points from the quotient's arc
 * tangent, moved by a half turn left of that axis.
 */
#include "pair_functions.h"

#include "evaluator.h"
#include "functions.h"

namespace quillet {

DecimalNumber atan2(DecimalNumber y, DecimalNumber x) {
    const bool radians = evaluationState.activeAngleMode == Radians;
    const DecimalNumber& pi = evaluationState.piValue;
    if (y.isZero() && x.isZero()) return y.makeError(Indeterminate);
    if (x.isZero()) {
        DecimalNumber right = radians ? pi / DecimalNumber::fromInt(2) : DecimalNumber::fromInt(90);
        return y.isNegative() ? right.negate() : right;
    }
    // In degrees; x is nonzero here.
    DecimalNumber t = atanOfQuotient(y, x);
    if (radians) t = (t * pi) / DecimalNumber::fromInt(180);
    // The quotient loses the signs: y = 1, x = -1 gives -45, and adding 180 makes 135.
    if (x.isNegative()) {
        const DecimalNumber halfTurn = radians ? pi : DecimalNumber::fromInt(180);
        t = y.isNegative() ? t - halfTurn : t + halfTurn;
    }
    return t;
}

}  // namespace quillet
