// Internal to the functions: what a value's cells tell without arithmetic.
#pragma once

#include "decimal_number.h"

namespace quillet {

// The decimal exponent of a value that is not zero: 10^e <= |v| < 10^(e+1).
inline int leadingExponent(const DecimalNumber& v) {
    int first = 0;
    while (first < CellCount - 1 && v.digits[first] == 0) ++first;
    return CellCount - 1 - v.decimals - first;
}

// The same value without the leading zero cells that point moves leave:
// the product and the quotient take a value's length from its cells in use.
inline DecimalNumber withoutLeadingZeros(DecimalNumber v) {
    while (v.digitCount > v.decimals && v.cell(CellCount - v.digitCount) == 0) --v.digitCount;
    return v;
}

}  // namespace quillet
