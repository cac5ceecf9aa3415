#include "evaluator.h"
#include "functions.h"
#include "log_trace.h"

namespace quillet {

// The functions' pi, the one pi of the calculator.
EvaluationState evaluationState{{}, {}, {}, Degrees, piConstant(), {}, {}, {}, {}, {}};

void recordStep(StepKind kind, const DecimalNumber& a, const DecimalNumber& b) {
    Step& s = evaluationState.lastStep;
    s.kind = kind;
    s.degrees = evaluationState.activeAngleMode == Degrees;
    // A step of no kind is never worked out, so its operands are never read:
    // every number read and every group notes one, and copying two values
    // each time was a tenth of a short line's time.
    if (kind == StepKind::None) return;
    s.a = a;
    s.b = b;
}

void recordStepValue(const DecimalNumber& value) {
    evaluationState.lastStepValue = value;
    evaluationState.lastStepRounded = false;
}

bool roundStepInPlace(DecimalNumber& target, bool last) {
    if (!last || logTraceWanted()) return false;
    DecimalNumber rounded;
    if (!roundedStep(evaluationState.lastStep, settings.displayDecimals, rounded)) return false;
    target = rounded;
    evaluationState.lastStepValue = rounded;
    evaluationState.lastStepRounded = true;
    return true;
}

}  // namespace quillet
