// The held hypotenuse's sum of squares (a / 10^m)^2 + (b / 10^m)^2, worked
// out straight from the sides' own cells: every field and cell as
// WorkingNumber's product and sum give it after the point moves, at the
// current displayDecimals. Short sides on one 128-bit word, others on limbs.
#pragma once

#include "decimal_number.h"

namespace quillet::detail {

// b is taken as zero where `dropB`. False where the cells would cut an
// operand, the sum outgrows them or a product overflows: the caller then
// takes WorkingNumber's way.
bool heldSumOfSquares(const DecimalNumber& a, const DecimalNumber& b, int m, bool dropB,
                      DecimalNumber& y);

}  // namespace quillet::detail
