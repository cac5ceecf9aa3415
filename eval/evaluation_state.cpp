#include "evaluator.h"

namespace quillet {

EvaluationState evaluationState{
    {}, {}, {}, Degrees,
    DecimalNumber::fromText("3.14159265358979323846264338327950288419716939937510582097494459")};

}  // namespace quillet
