// What the power level's operators do to their operands, kept out of line so
// that their temporaries stay off the frames of nested parentheses.
#pragma once

#include "evaluator.h"

namespace quillet {

// ^: target to the power of exponent; a negative exponent is made positive
// in place and the power inverted ("divide by zero" for a zero power, 0 for
// one too large for the cells).
// With `last`, the result's last step: its rounded value at once.
void raiseToPower(DecimalNumber& target, DecimalNumber& exponent, bool last = false);
// The same, without noting the step.
void raise(DecimalNumber& target, DecimalNumber& exponent);
// >: 1 when target is greater than other, else 0.
void compareGreater(DecimalNumber& target, const DecimalNumber& other);
// ': the hypotenuse of target and other.
void hypotenuseOf(DecimalNumber& target, const DecimalNumber& other, bool last = false);
// \: the two-argument arc tangent of y (target) and x.
void arcTangentOfPair(DecimalNumber& target, const DecimalNumber& x, bool last = false);
// !: the factorial; above 49 or below 0 its message box and "ERROR Product
// too Large". A target already in an error state is left as it is.
void factorialOf(DecimalNumber& target, ArgumentErrorReporter& reporter, bool last = false);

}  // namespace quillet
