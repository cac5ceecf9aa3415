// Internal to the arithmetic: the whole part of a quotient, which the
// remainder needs, without the decimals operator/ works out.
#pragma once

#include "decimal_number.h"
#include "limbs.h"

namespace quillet::detail {

// The whole part of a / b as operator/ gives it, cut toward zero, with the
// quotient's sign and no decimals; a failed operand or an overflowing
// quotient as operator/ gives them.
DecimalNumber wholeQuotient(const DecimalNumber& a, const DecimalNumber& b);
// The same whole part on limbs, from operands already on limbs (neither
// failed); false where the quotient overflows.
bool wholeQuotientOnLimbs(const LimbValue& a, const LimbValue& b, LimbValue& r);

}  // namespace quillet::detail
