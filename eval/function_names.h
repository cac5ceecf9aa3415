// What each function of the factor level does to its argument. The names
// and the functions they pick are in language_characters.h; a function is
// the kind of step it works out (StepKind).
#pragma once

#include "evaluator.h"

namespace quillet {

// Applies a one-argument function to target in the active angle unit; an
// argument out of range raises its message box and takes the error code
// instead. Hypotenuse and ArcTangentOfPair read a second group and are the
// factor level's own.
// With `last`, the result's last step: its rounded value at once.
void applyFunction(StepKind function, DecimalNumber& target, ArgumentErrorReporter& reporter,
                   bool last = false);
// The same, without noting the step.
void applyOperation(StepKind function, DecimalNumber& target, ArgumentErrorReporter& reporter);

}  // namespace quillet
