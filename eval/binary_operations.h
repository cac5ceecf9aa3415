// What the sum and product levels' operators do to their operands, kept out
// of line so that their temporaries stay off the frames of nested
// parentheses.
#pragma once

#include "evaluator.h"

namespace quillet {

// + or -: target := target op operand.
void applySumOperator(char op, DecimalNumber& target, const DecimalNumber& operand);
// *, / or %: target := target op operand; a zero divisor marks the target
// "divide by zero", keeping its sign and digits (no message box).
// With `last`, the result's last step: a quotient or remainder gives its
// rounded value at once.
void applyProductOperator(char op, DecimalNumber& target, const DecimalNumber& operand,
                          bool last = false);

}  // namespace quillet
