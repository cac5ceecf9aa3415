// The function names and the one-argument operations of the factor level.
#include <cstring>

#include "function_names.h"
#include "functions.h"
#include "settings.h"

namespace quillet {

namespace {

bool is(const char* slot, const char* a, const char* b = nullptr) {
    return std::strcmp(slot, a) == 0 || (b && std::strcmp(slot, b) == 0);
}

}  // namespace

// Each rule, taken in order, replaces the choice before it: an exact name
// wins, otherwise a first letter s, c, t or e picks its function.
Operation chooseOperation(const char* slot) {
    // Every name starts with a letter; an empty slot or a sign (most factors)
    // picks nothing.
    const char first = slot[0];
    if (!((first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z'))) return Operation::None;
    Operation op = Operation::None;
    if (slot[0] == 's') op = Operation::Sine;
    if (is(slot, "asin", "as")) op = Operation::ArcSine;
    if (slot[0] == 'c') op = Operation::Cosine;
    if (is(slot, "acos", "ac")) op = Operation::ArcCosine;
    if (slot[0] == 't') op = Operation::Tangent;
    if (is(slot, "atan", "at")) op = Operation::ArcTangent;
    if (is(slot, "ln", "l")) op = Operation::NaturalLog;
    if (is(slot, "log")) op = Operation::Log10;
    if (is(slot, "sq", "sqrt")) op = Operation::SquareRoot;
    if (slot[0] == 'e') op = Operation::Exponential;
    if (is(slot, "exp")) op = Operation::Exponential;
    if (is(slot, "abs")) op = Operation::Absolute;
    if (is(slot, "hy", "hyp") || is(slot, "h")) op = Operation::Hypotenuse;
    if (is(slot, "atwo", "aT")) op = Operation::TwoArgumentArcTangent;
    return op;
}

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

namespace {

StepKind stepOf(Operation op) {
    switch (op) {
        case Operation::Sine:
            return StepKind::Sine;
        case Operation::Cosine:
            return StepKind::Cosine;
        case Operation::Tangent:
            return StepKind::Tangent;
        case Operation::ArcSine:
            return StepKind::ArcSine;
        case Operation::ArcCosine:
            return StepKind::ArcCosine;
        case Operation::ArcTangent:
            return StepKind::ArcTangent;
        case Operation::NaturalLog:
            return StepKind::NaturalLog;
        case Operation::Log10:
            return StepKind::Log10;
        case Operation::SquareRoot:
            return StepKind::SquareRoot;
        case Operation::Exponential:
            return StepKind::Exponential;
        default:
            return StepKind::None;
    }
}

}  // namespace

void applyFunction(Operation op, DecimalNumber& target, ArgumentErrorReporter& reporter,
                   bool last) {
    // The absolute value keeps the step before: its rounding is that step's.
    const bool noted = op != Operation::None && op != Operation::Absolute;
    if (noted) recordStep(stepOf(op), target);
    // An argument out of range gives no rounded value: its box comes below.
    if (noted && roundStepInPlace(target, last)) return;
    applyOperation(op, target, reporter);
    if (noted) recordStepValue(target);
}

void applyOperation(Operation op, DecimalNumber& target, ArgumentErrorReporter& reporter) {
    const bool failed = target.isFailure();
    switch (op) {
        case Operation::None:
            break;
        case Operation::Sine:
            target = exactlyReduced(target, false) ? sinOfRadians(target) : sin(angleIn(target));
            break;
        case Operation::Cosine:
            target = exactlyReduced(target, false) ? cosOfRadians(target) : cos(angleIn(target));
            break;
        case Operation::Tangent:
            target = exactlyReduced(target, true) ? tanOfRadians(target) : tan(angleIn(target));
            break;
        case Operation::ArcSine:
        case Operation::ArcCosine:
            if (!failed && target.abs() > DecimalNumber::fromInt(1)) {
                const bool sine = op == Operation::ArcSine;
                reporter.showArgumentError(
                    sine ? "Inverse sine Error" : "Inverse cosine Error",
                    sine ? "The argument must be between\n-1 and +1 for inverse sine."
                         : "The argument must be between\n-1 and +1 for inverse cosine.");
                target.makeError(InverseTrig);
            } else {
                target = angleOut(op == Operation::ArcSine ? asin(target) : acos(target));
            }
            break;
        case Operation::ArcTangent:
            target = angleOut(atan(target));
            break;
        case Operation::NaturalLog:
        case Operation::Log10:
            if (!failed && (target.isNegative() || target.isZero())) {
                reporter.showArgumentError(
                    op == Operation::NaturalLog ? "Natural Log Error" : "Base 10 Log Error",
                    PositiveText);
                target.makeError(Logarithm);
            } else {
                target = op == Operation::NaturalLog ? ln(target) : log(target);
            }
            break;
        case Operation::SquareRoot:
            if (!failed && target.isNegative()) {
                reporter.showArgumentError("Square Root Error", PositiveText);
                target.makeError(SquareRoot);
            } else {
                target = sqrt(target);
            }
            break;
        case Operation::Exponential:
            target = exp(target);
            break;
        case Operation::Absolute:
            if (target.isNegative()) target.negate();
            break;
        case Operation::Hypotenuse:
        case Operation::TwoArgumentArcTangent:
            break;
    }
}

}  // namespace quillet
