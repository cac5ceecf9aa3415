// The remainder of the literal arithmetic: the whole part of the literal
// quotient, the literal product and difference, as the cells give them (and
// the exact remainder where those would cut decimals), step by step as the
// definition reads; the fast one works on limbs instead.
#include "decimal_number.h"
#include "limbs.h"
#include "settings.h"
#include "whole_quotient.h"
#include "wide_float.h"

namespace quillet {

namespace {

using detail::Limbs;

// Whether the ordinary difference a - p cuts decimals: the integer cells of
// one and the decimals of the other do not fit side by side in 65 cells.
bool differenceCuts(const DecimalNumber& a, const DecimalNumber& p) {
    const int intA = a.digitCount - a.decimals, intP = p.digitCount - p.decimals;
    return a.decimals > p.decimals ? intP + a.decimals > CellCount : intA + p.decimals > CellCount;
}

// a - whole * b with the product's decimals cut after D + 1 only, computed
// beyond the cells: where the dividend's integer cells leave the product (or
// the difference) too little room, the remainder, smaller than the divisor,
// can still fit. `p` is whole * b as the product gives it. Written as the
// difference writes it (the units cell and every decimal cell in use), with
// the sign of the dividend. False when nothing would be cut on the ordinary
// way, or when the exact remainder does not fit either.
bool exactRemainder(const DecimalNumber& a, const DecimalNumber& b, const DecimalNumber& whole,
                    const DecimalNumber& p, DecimalNumber& r) {
    Limbs product = detail::exactProduct(detail::cellsToLimbs(whole), detail::cellsToLimbs(b));
    int productDecimals = b.decimals;
    detail::cutDecimals(product, productDecimals, settings.displayDecimals + 1);
    if (productDecimals == p.decimals && !differenceCuts(a, p)) return false;
    const int decimals = a.decimals > productDecimals ? a.decimals : productDecimals;
    if (decimals >= CellCount) return false;
    Limbs x = detail::cellsToLimbs(a);
    x.shiftUp(decimals - a.decimals);
    product.shiftUp(decimals - productDecimals);
    // x - product; the product is never the larger.
    if (product.size > x.size) return false;
    std::uint32_t borrow = 0;
    for (int i = 0; i < x.size; ++i) {
        const std::uint32_t subtrahend = (i < product.size ? product.limb[i] : 0) + borrow;
        borrow = x.limb[i] < subtrahend;
        x.limb[i] = borrow ? x.limb[i] + detail::LimbBase - subtrahend : x.limb[i] - subtrahend;
    }
    if (borrow) return false;
    x.trim();
    const int digits = x.digitCount();
    const int cells = digits > decimals + 1 ? digits : decimals + 1;
    if (cells > CellCount) return false;
    r = DecimalNumber{};
    r.sign = a.sign;
    r.decimals = decimals;
    r.digitCount = cells;
    detail::limbsToCells(x, r);
    return true;
}

// a - trunc(a / b) b exactly, for a quotient too long for the cells: the
// remainder, smaller than the divisor, fits with the decimals of both.
DecimalNumber remainderOfLongQuotient(const DecimalNumber& a, const DecimalNumber& b) {
    const WideFloat x = WideFloat::fromDecimal(a);
    const WideFloat y = WideFloat::fromDecimal(b);
    const WideFloat whole = wholePart(divide(x, y, WideFloat::MaxPrecision));
    const WideFloat r =
        subtract(x, multiply(whole, y, WideFloat::MaxPrecision), WideFloat::MaxPrecision);
    const int decimals = a.decimals > b.decimals ? a.decimals : b.decimals;
    DecimalNumber cells = cutToCells(r, decimals);
    if (cells.isZero()) cells.sign = a.sign;
    return cells;
}

}  // namespace

// The dividend minus the whole part of the quotient times the divisor, so the
// remainder has the sign of the dividend or is zero.
DecimalNumber operator%(DecimalNumber a, const DecimalNumber& b) {
    const DecimalNumber q = detail::wholeQuotient(a, b);
    if (q.isOverflow() && !a.isFailure() && !b.isFailure()) return remainderOfLongQuotient(a, b);
    if (q.isFailure()) return q;
    const DecimalNumber p = q * b;
    DecimalNumber exact;
    if (!p.isFailure() && exactRemainder(a, b, q, p, exact)) return exact;
    return a - p;
}

}  // namespace quillet
