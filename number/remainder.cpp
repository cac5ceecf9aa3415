// The remainder, built from the whole part of the quotient.
#include "decimal_number.h"
#include "limbs.h"
#include "settings.h"
#include "whole_quotient.h"
#include "wide_float.h"

namespace quillet {

namespace {

using detail::Limbs;
using detail::LimbValue;

// a - whole * b with the product's decimals cut after D + 1 only, computed
// beyond the cells: where the dividend's integer cells leave the product (or
// the difference) too little room, the remainder, smaller than the divisor,
// can still fit. Written as the difference writes it (the units cell and
// every decimal cell in use), with the sign of the dividend: where nothing
// is cut on the cells, a - p there (p = whole * b as the product gives it,
// |p| <= |a|) gives these very cells. False when the exact remainder does
// not fit.
bool exactRemainder(const LimbValue& a, const LimbValue& b, const Limbs& whole, DecimalNumber& r) {
    Limbs product = detail::exactProduct(whole, b.mag);
    int productDecimals = b.decimals;
    detail::cutDecimals(product, productDecimals, settings.displayDecimals + 1);
    const int decimals = a.decimals > productDecimals ? a.decimals : productDecimals;
    if (decimals >= CellCount) return false;
    Limbs x = a.mag;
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
    if (a.isFailure() || b.isFailure()) return detail::wholeQuotient(a, b);
    const LimbValue x = detail::toLimbValue(a), y = detail::toLimbValue(b);
    LimbValue whole;
    if (!detail::wholeQuotientOnLimbs(x, y, whole)) return remainderOfLongQuotient(a, b);
    // Mostly the remainder on limbs alone.
    DecimalNumber exact;
    if (exactRemainder(x, y, whole.mag, exact)) return exact;
    // Where it does not fit, the cells' own product and difference.
    return a - detail::toCells(whole) * b;
}

bool roundedRemainder(const DecimalNumber& a, const DecimalNumber& b, int decimals,
                      DecimalNumber& out) {
    if (a.isFailure() || b.isFailure() || b.isZero() || decimals < 0) return false;
    // Both as whole numbers of d decimals: the remainder is x - floor(x / y) y,
    // exact, with d decimals and the dividend's sign.
    const int d = a.decimals > b.decimals ? a.decimals : b.decimals;
    Limbs x = detail::cellsToLimbs(a), y = detail::cellsToLimbs(b);
    x.shiftUp(d - a.decimals);
    y.shiftUp(d - b.decimals);
    Limbs whole;
    detail::divide(x, y, whole);
    const Limbs product = detail::exactProduct(whole, y);
    std::uint32_t borrow = 0;
    for (int i = 0; i < x.size; ++i) {
        const std::uint32_t subtrahend = (i < product.size ? product.limb[i] : 0) + borrow;
        borrow = x.limb[i] < subtrahend;
        x.limb[i] = borrow ? x.limb[i] + detail::LimbBase - subtrahend : x.limb[i] - subtrahend;
    }
    x.trim();
    if (x.isZero()) {
        out = DecimalNumber::fromInt(0);
        return true;
    }
    // Half up at k decimals, k = decimals or fewer where its integer digits
    // leave less room, as the rounded steps round.
    const int digits = x.digitCount();
    const int ints = digits > d ? digits - d : 0;
    int k = decimals < CellCount - ints ? decimals : CellCount - ints;
    if (k >= d) {
        // Exact at d decimals already: its trailing zeros are dropped all
        // the same.
        k = d;
    } else {
        x.shiftDown(d - k - 1);
        const std::uint32_t first = x.size ? x.limb[0] % 10 : 0;
        x.shiftDown(1);
        if (first >= 5) {
            if (x.size == 0) x.limb[x.size++] = 0;
            x.multiplyAdd(1, 1);
        }
    }
    // Rounded up to 10^65: left to the rounded steps' own way.
    if (x.digitCount() > CellCount) return false;
    WideFloat n;
    n.size = x.size;
    for (int i = 0; i < x.size; ++i) n.limb[i] = x.limb[i];
    n.negative = a.isNegative() && !n.isZero();
    out = toDecimal(n, k).trimTrailingZeros(k);
    return true;
}

}  // namespace quillet
