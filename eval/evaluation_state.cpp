#include "evaluator.h"
#include "functions.h"

namespace quillet {

EvaluationState evaluationState{{}, {}, {}, Degrees, DecimalNumber::fromText(PiText),
                                {}, {}, {}, {},      {}};

void recordStep(StepKind kind, const DecimalNumber& a, const DecimalNumber& b) {
    Step& s = evaluationState.lastStep;
    s.kind = kind;
    s.degrees = evaluationState.activeAngleMode == Degrees;
    s.a = a;
    s.b = b;
}

void recordStepValue(const DecimalNumber& value) {
    evaluationState.lastStepValue = value;
}

}  // namespace quillet
