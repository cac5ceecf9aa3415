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

namespace detail {

// An integer part of more than 65 digits is the overflow state.
bool productValue(const LimbValue& a, const LimbValue& b, LimbValue& r) {
    r.sign = ((a.sign == '+') != (b.sign == '+')) ? '-' : '+';
    exactProduct(a.mag, b.mag, r.mag);
    const int decimals = a.decimals + b.decimals;
    const int integerDigits = r.mag.digitCount() - decimals;
    if (integerDigits > CellCount) return false;
    int keep = settings.displayDecimals + 1;
    if (integerDigits > 0 && CellCount - integerDigits < keep) keep = CellCount - integerDigits;
    finishCut(r, decimals, keep);
    return true;
}

}  // namespace detail

DecimalNumber operator*(DecimalNumber a, const DecimalNumber& b) {
    DecimalNumber failed;
    if (detail::passFailure(a, b, failed)) return failed;
    detail::LimbValue r;
    if (!detail::productValue(detail::toLimbValue(a), detail::toLimbValue(b), r))
        return DecimalNumber::overflow(r.sign);
    return detail::toCells(r);
}

}  // namespace quillet
