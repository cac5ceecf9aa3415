// The power level: ^, >, ', \ and the postfix !, each at most once, in that
// fixed order.
#include "evaluator.h"
#include "functions.h"
#include "pair_functions.h"

namespace quillet {

namespace {

// 1 / p for the power p of a negative exponent: "divide by zero" on the base
// when p is zero, and 0 when p is too large for the cells.
DecimalNumber reciprocalPower(DecimalNumber base, const DecimalNumber& p) {
    if (p.isZero()) return base.makeError(DivideByZero);
    if (p.isOverflow()) return DecimalNumber::fromInt(0);
    return DecimalNumber::fromInt(1) / p;
}

}  // namespace

// An operator of this level met after its own step has passed ends the term.
void Evaluator::evalPower(DecimalNumber& target) {
    DecimalNumber scratch;
    evalFactor(target);
    if (token[0] == '^') {
        scanToken();
        evalFactor(scratch);
        if (scratch.isNegative()) {
            scratch.negate();  // in place: a later missing operand reads it so
            target = reciprocalPower(target, power(target, scratch));
        } else {
            target = power(target, scratch);
        }
    }
    if (token[0] == '>') {
        scanToken();
        evalFactor(scratch);
        target = DecimalNumber::fromInt(target > scratch ? 1 : 0);
    }
    if (token[0] == '\'') {
        scanToken();
        evalFactor(scratch);
        target = hypot(target, scratch);
    }
    if (token[0] == '\\') {
        const DecimalNumber y = target;
        scanToken();
        evalFactor(scratch);
        target = atan2(y, scratch);
    }
    if (token[0] == '!') {
        scanToken();
        if (target.isError()) return;
        if (target > DecimalNumber::fromInt(49) || target < DecimalNumber::fromInt(0)) {
            reporter_.showArgumentError(
                "Factorial Error",
                "The input to the factorial function must\n be positive and not greater than 49.");
            target.makeError(ProductTooLarge);
        } else {
            target = factorial(target);
        }
    }
}

}  // namespace quillet
