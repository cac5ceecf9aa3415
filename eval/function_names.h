// The function names of the factor level and what each does to its
// argument.
#pragma once

#include "evaluator.h"

namespace quillet {

enum class Operation {
    None,
    Sine,
    Cosine,
    Tangent,
    ArcSine,
    ArcCosine,
    ArcTangent,
    NaturalLog,
    Log10,
    SquareRoot,
    Exponential,
    Absolute,
    Hypotenuse,
    TwoArgumentArcTangent,
};

// The operation a name slot (at most five characters) picks.
Operation chooseOperation(const char* slot);

// Applies a one-argument operation to target in the active angle unit; an
// argument out of range raises its message box and takes the error code
// instead. hyp and atwo read a second group and are the factor level's own.
// With `last`, the result's last step: its rounded value at once.
void applyFunction(Operation op, DecimalNumber& target, ArgumentErrorReporter& reporter,
                   bool last = false);
// The same, without noting the step.
void applyOperation(Operation op, DecimalNumber& target, ArgumentErrorReporter& reporter);

}  // namespace quillet
