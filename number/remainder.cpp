// The remainder, built from the quotient.
#include "decimal_number.h"

namespace quillet {

// The dividend minus the whole part of the quotient times the divisor, so the
// remainder has the sign of the dividend or is zero.
DecimalNumber operator%(DecimalNumber a, const DecimalNumber& b) {
    DecimalNumber q = a / b;
    if (q.isFailure()) return q;
    q.shiftDigitsRight(q.decimals);
    q.digitCount -= q.decimals;
    q.decimals = 0;
    return a - q * b;
}

}  // namespace quillet
