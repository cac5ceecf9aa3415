#include "power_operations.h"

#include "functions.h"
#include "pair_functions.h"

namespace quillet {

void raiseToPower(DecimalNumber& target, DecimalNumber& exponent, bool last) {
    recordStep(StepKind::Power, target, exponent);
    if (roundStepInPlace(target, last)) {
        if (exponent.isNegative()) exponent.negate();  // as the power below leaves it
        return;
    }
    raise(target, exponent);
    recordStepValue(target);
}

void raise(DecimalNumber& target, DecimalNumber& exponent) {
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
    // A whole exponent: 1 / x^|n| to the decimals the result keeps, from
    // the power's exact (or wide) value rather than its cut one.
    DecimalNumber negative = exponent;
    target = intPower(target, negative.negate());
}

void compareGreater(DecimalNumber& target, const DecimalNumber& other) {
    recordStep(StepKind::None, target);
    target = DecimalNumber::fromInt(target > other ? 1 : 0);
}

void hypotenuseOf(DecimalNumber& target, const DecimalNumber& other, bool last) {
    recordStep(StepKind::Hypotenuse, target, other);
    if (roundStepInPlace(target, last)) return;
    target = hypot(target, other);
    recordStepValue(target);
}

void arcTangentOfPair(DecimalNumber& target, const DecimalNumber& x, bool last) {
    recordStep(StepKind::ArcTangentOfPair, target, x);
    if (roundStepInPlace(target, last)) return;
    target = atan2(target, x);
    recordStepValue(target);
}

void factorialOf(DecimalNumber& target, ArgumentErrorReporter& reporter, bool last) {
    if (target.isError()) return;
    recordStep(StepKind::Factorial, target);
    if (target > DecimalNumber::fromInt(49) || target < DecimalNumber::fromInt(0)) {
        reporter.showArgumentError(
            "Factorial Error",
            "The input to the factorial function must\n be positive and not greater than 49.");
        target.makeError(ProductTooLarge);
    } else if (!roundStepInPlace(target, last)) {
        target = factorial(target);
    }
    recordStepValue(target);
}

}  // namespace quillet
