// The one-argument functions of the factor level.
#include "function_names.h"
#include "functions.h"
#include "settings.h"

namespace quillet {

namespace {

const DecimalNumber& pi() {
    return evaluationState.piValue;
}
bool inRadians() {
    return evaluationState.activeAngleMode == Radians;
}

// Degrees from the user's unit, and back. Radians become degrees with all
// the decimals the cells hold: near a pole of the tangent its value lives in
// the last of them.
constexpr int DegreesDecimals = 62;
DecimalNumber angleIn(const DecimalNumber& a) {
    if (!inRadians()) return a;
    PrecisionScope wide(DegreesDecimals);
    return (a * DecimalNumber::fromInt(180)) / pi();
}
DecimalNumber angleOut(const DecimalNumber& a) {
    return inRadians() ? (a * pi()) / DecimalNumber::fromInt(180) : a;
}

// Radians too large for the degrees' decimals, or a tangent near its pole:
// reduced exactly instead (and x * 180 never overflows the cells).
bool exactlyReduced(const DecimalNumber& a, bool tangent) {
    return inRadians() && needsExactReduction(a, tangent);
}

constexpr const char* PositiveText = "The argument must be positive.";

}  // namespace

void applyFunction(StepKind op, DecimalNumber& target, ArgumentErrorReporter& reporter, bool last) {
    // The absolute value keeps the step before: its rounding is that step's.
    const bool noted = op != StepKind::None && op != StepKind::Absolute;
    if (noted) recordStep(op, target);
    // An argument out of range gives no rounded value: its box comes below.
    if (noted && roundStepInPlace(target, last)) return;
    applyOperation(op, target, reporter);
    if (noted) recordStepValue(target);
}

void applyOperation(StepKind op, DecimalNumber& target, ArgumentErrorReporter& reporter) {
    const bool failed = target.isFailure();
    switch (op) {
        case StepKind::None:
            break;
        case StepKind::Sine:
            target = exactlyReduced(target, false) ? sinOfRadians(target) : sin(angleIn(target));
            break;
        case StepKind::Cosine:
            target = exactlyReduced(target, false) ? cosOfRadians(target) : cos(angleIn(target));
            break;
        case StepKind::Tangent:
            target = exactlyReduced(target, true) ? tanOfRadians(target) : tan(angleIn(target));
            break;
        case StepKind::ArcSine:
        case StepKind::ArcCosine:
            if (!failed && target.abs() > DecimalNumber::fromInt(1)) {
                const bool sine = op == StepKind::ArcSine;
                reporter.showArgumentError(
                    sine ? "Inverse sine Error" : "Inverse cosine Error",
                    sine ? "The argument must be between\n-1 and +1 for inverse sine."
                         : "The argument must be between\n-1 and +1 for inverse cosine.");
                target.makeError(InverseTrig);
            } else {
                target = angleOut(op == StepKind::ArcSine ? asin(target) : acos(target));
            }
            break;
        case StepKind::ArcTangent:
            target = angleOut(atan(target));
            break;
        case StepKind::NaturalLog:
        case StepKind::Log10:
            if (!failed && (target.isNegative() || target.isZero())) {
                reporter.showArgumentError(
                    op == StepKind::NaturalLog ? "Natural Log Error" : "Base 10 Log Error",
                    PositiveText);
                target.makeError(Logarithm);
            } else {
                target = op == StepKind::NaturalLog ? ln(target) : log(target);
            }
            break;
        case StepKind::SquareRoot:
            if (!failed && target.isNegative()) {
                reporter.showArgumentError("Square Root Error", PositiveText);
                target.makeError(SquareRoot);
            } else {
                target = sqrt(target);
            }
            break;
        case StepKind::Exponential:
            target = exp(target);
            break;
        case StepKind::Absolute:
            if (target.isNegative()) target.negate();
            break;
        default:
            // The pair functions are the factor level's; the other steps
            // are operators, no function's name picks them.
            break;
    }
}

}  // namespace quillet
