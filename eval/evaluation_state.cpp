#include "evaluator.h"
#include "functions.h"

namespace quillet {

EvaluationState evaluationState{{}, {}, {}, Degrees, DecimalNumber::fromText(PiText)};

}  // namespace quillet
