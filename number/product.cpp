// The product: the exact product of the two values, cut toward zero after
// displayDecimals + 1 decimals, or after fewer when its integer part leaves
// less room in the 65 cells. Written leading zero cells of a factor cost no
// digits. Computed on base 10^9 limbs: a factor of 65 cells is at most eight
// limbs, so the product is at most sixteen.
#include "decimal_number.h"
#include "failure.h"
#include "limbs.h"
#include "settings.h"

namespace quillet {

// An integer part of more than 65 digits is the overflow state.
DecimalNumber operator*(DecimalNumber a, const DecimalNumber& b) {
    DecimalNumber failed;
    if (detail::passFailure(a, b, failed)) return failed;
    const char sign = ((a.sign == '+') != (b.sign == '+')) ? '-' : '+';
    const detail::Limbs exact =
        detail::exactProduct(detail::cellsToLimbs(a), detail::cellsToLimbs(b));
    const int decimals = a.decimals + b.decimals;
    const int integerDigits = exact.digitCount() - decimals;
    if (integerDigits > CellCount) return DecimalNumber::overflow(sign);
    int keep = settings.displayDecimals + 1;
    if (integerDigits > 0 && CellCount - integerDigits < keep) keep = CellCount - integerDigits;
    return detail::canonicalCut(exact, decimals, keep, sign);
}

}  // namespace quillet
