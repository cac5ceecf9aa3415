#include "power_operations.h"

#include "functions.h"
#include "pair_functions.h"

namespace quillet {

void raiseToPower(DecimalNumber& target, DecimalNumber& exponent) {
    if (!exponent.isNegative()) {
        target = power(target, exponent);
        return;
    }
    exponent.negate();  // in place: a later missing operand reads it so
    if (exponent.decimals > 0) {
        // A power with decimals goes through e^(y ln x) at once for a
        // negative y too: the reciprocal of a small x^|y| would have kept
        // only its decimals. A zero base gives DivideByZero there.
        DecimalNumber negative = exponent;
        target = power(target, negative.negate());
        return;
    }
    const DecimalNumber p = power(target, exponent);
    if (p.isZero()) {
        target.makeError(DivideByZero);
    } else {
        target = p.isOverflow() ? DecimalNumber::fromInt(0) : DecimalNumber::fromInt(1) / p;
    }
}

void compareGreater(DecimalNumber& target, const DecimalNumber& other) {
    target = DecimalNumber::fromInt(target > other ? 1 : 0);
}

void hypotenuse(DecimalNumber& target, const DecimalNumber& other) {
    target = hypot(target, other);
}

void arcTangentOfPair(DecimalNumber& target, const DecimalNumber& x) {
    target = atan2(target, x);
}

void factorialOf(DecimalNumber& target, ArgumentErrorReporter& reporter) {
    if (target.isError()) return;
    if (target > DecimalNumber::fromInt(49) || target < DecimalNumber::fromInt(0)) {
        reporter.showArgumentError(
            "Factorial Error",
            "The input to the factorial function must\n be positive and not greater than 49.");
        target.makeError(ProductTooLarge);
    } else {
        target = factorial(target);
    }
}

}  // namespace quillet
