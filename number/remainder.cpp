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
    // Every cell is written below.
    r.sign = a.sign;
    r.decimals = decimals;
    r.digitCount = cells;
    detail::limbsToCells(x, r);
    return true;
}

// An approximation of v as a double: its top limbs, and the count of limbs
// below them.
double leadingValue(const Limbs& v, int& below) {
    const int top = v.size - 1;
    double value = v.limb[top];
    if (top >= 1) value = value * detail::LimbBase + v.limb[top - 1];
    if (top >= 2) value = value * detail::LimbBase + v.limb[top - 2];
    below = top >= 2 ? top - 2 : 0;
    return value;
}

// out = a - b, false (out unspecified) where b is the larger.
bool difference(const Limbs& a, const Limbs& b, Limbs& out) {
    if (b.size > a.size) return false;
    // A limb below its subtrahend borrows a base (the sum wraps back into
    // range), without a branch to guess.
    std::uint32_t borrow = 0;
    int i = 0;
    for (; i < b.size; ++i) {
        const std::uint32_t subtrahend = b.limb[i] + borrow;
        borrow = a.limb[i] < subtrahend;
        out.limb[i] = a.limb[i] - subtrahend + borrow * detail::LimbBase;
    }
    for (; i < a.size; ++i) {
        const std::uint32_t subtrahend = borrow;
        borrow = a.limb[i] < subtrahend;
        out.limb[i] = a.limb[i] - subtrahend + borrow * detail::LimbBase;
    }
    out.size = a.size;
    out.trim();
    return borrow == 0;
}

bool isBelow(const Limbs& a, const Limbs& b) {
    if (a.size != b.size) return a.size < b.size;
    for (int i = a.size - 1; i >= 0; --i)
        if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i];
    return false;
}

// floor(x / y) when it is below 10^8, for x and y not zero, and the rest
// x - floor(x / y) y: the ratio of their leading limbs as doubles (an error
// far below 1), then put right against the exact rest, which must lie in
// [0, y). False where it is larger or the estimate does not settle in a
// few steps (the long division then).
bool smallQuotient(const Limbs& x, const Limbs& y, Limbs& whole, Limbs& rest, Limbs& product) {
    if (x.size < y.size) {
        whole.size = 0;
        rest = x;
        product.size = 0;
        return true;
    }
    if (x.size > y.size + 1) return false;
    int xBelow = 0, yBelow = 0;
    double ratio = leadingValue(x, xBelow) / leadingValue(y, yBelow);
    for (int k = yBelow; k < xBelow; ++k) ratio *= detail::LimbBase;
    for (int k = xBelow; k < yBelow; ++k) ratio /= detail::LimbBase;
    if (!(ratio < 1e8)) return false;
    std::uint32_t q = static_cast<std::uint32_t>(ratio);
    // The estimate is off by one at most; a few steps each way settle it.
    for (int step = 0;; ++step) {
        if (step == 4) return false;
        whole.limb[0] = q;
        whole.size = q ? 1 : 0;
        detail::exactProduct(y, whole, product);
        if (!difference(x, product, rest)) {
            --q;
        } else if (!isBelow(rest, y)) {
            ++q;
        } else {
            return true;
        }
    }
}

// v mod 10^r for r below 9, by constant divisors.
std::uint32_t lowDigits(std::uint32_t v, int r) {
    switch (r) {
        case 0:
            return 0;
        case 1:
            return v % 10u;
        case 2:
            return v % 100u;
        case 3:
            return v % 1000u;
        case 4:
            return v % 10000u;
        case 5:
            return v % 100000u;
        case 6:
            return v % 1000000u;
        case 7:
            return v % 10000000u;
        default:
            return v % 100000000u;
    }
}

// The digit of v at 10^k.
int digitOf(const Limbs& v, int k) {
    const int l = k / detail::LimbDigits;
    if (l >= v.size) return 0;
    // Constant divisors, each a multiplication.
    std::uint32_t x = v.limb[l];
    switch (k % detail::LimbDigits) {
        case 1:
            x /= 10u;
            break;
        case 2:
            x /= 100u;
            break;
        case 3:
            x /= 1000u;
            break;
        case 4:
            x /= 10000u;
            break;
        case 5:
            x /= 100000u;
            break;
        case 6:
            x /= 1000000u;
            break;
        case 7:
            x /= 10000000u;
            break;
        case 8:
            x /= 100000000u;
            break;
        default:
            break;
    }
    return static_cast<int>(x % 10);
}

// The remainder exactRemainder gives, from the whole part q of |a / b|
// below 10^8 and the exact rest x - q y of both as whole numbers at the
// decimals of both, for a and b not zero: where the product q b keeps its
// decimals, exactRemainder's difference is that rest at fewer decimals;
// where its decimals are cut after D + 1, the part cut away comes back to
// the rest. False where the small quotient does not settle or the result
// does not fit (exactRemainder's own refusals).
bool remainderFromRest(const LimbValue& a, const LimbValue& b, DecimalNumber& r) {
    const int d = a.decimals > b.decimals ? a.decimals : b.decimals;
    if (d >= CellCount) return false;
    Limbs x = a.mag, y = b.mag;
    x.shiftUp(d - a.decimals);
    y.shiftUp(d - b.decimals);
    Limbs whole, rest;
    Limbs product;
    if (!smallQuotient(x, y, whole, rest, product)) return false;
    // The product q b at b's decimals: q y itself where b has the more
    // decimals.
    if (d != b.decimals) detail::exactProduct(b.mag, whole, product);
    int productDecimals = b.decimals;
    const int keep = settings.displayDecimals + 1;
    if (productDecimals > keep) {
        // The cut: a - cut(q b) = (x - q y) + (q b mod 10^c) / 10^b.decimals.
        const int c = productDecimals - keep;
        // Only its limbs below 10^c, the top one without its digits from c on.
        Limbs cutAway;
        const int whole9 = c / detail::LimbDigits;
        cutAway.size = product.size < whole9 + 1 ? product.size : whole9 + 1;
        for (int i = 0; i < cutAway.size; ++i) cutAway.limb[i] = product.limb[i];
        if (cutAway.size == whole9 + 1)
            cutAway.limb[whole9] = lowDigits(cutAway.limb[whole9], c % detail::LimbDigits);
        cutAway.trim();
        cutAway.shiftUp(d - b.decimals);
        if (cutAway.size > rest.size) {
            for (int i = rest.size; i < cutAway.size; ++i) rest.limb[i] = 0;
            rest.size = cutAway.size;
        }
        std::uint32_t carry = 0;
        for (int i = 0; i < rest.size; ++i) {
            const std::uint32_t sum =
                rest.limb[i] + (i < cutAway.size ? cutAway.limb[i] : 0) + carry;
            carry = sum >= detail::LimbBase;
            rest.limb[i] = carry ? sum - detail::LimbBase : sum;
        }
        if (carry) {
            if (rest.size == Limbs::Capacity) return false;
            rest.limb[rest.size++] = carry;
        }
        // The cut product floor(q b / 10^c) is read in place: zero when q b
        // has no digit from c on, else its trailing zero decimals are the
        // zero digits from c up.
        if (product.digitCount() <= c) {
            productDecimals = 0;
        } else {
            int zeros = 0;
            while (zeros < keep && digitOf(product, c + zeros) == 0) ++zeros;
            productDecimals = keep - zeros;
        }
    } else if (product.isZero()) {
        productDecimals = 0;
    } else {
        // The product's trailing zero decimals, dropped as the cut drops them.
        int zeros = 0, l = 0;
        while (zeros + detail::LimbDigits <= productDecimals && product.limb[l] == 0) {
            zeros += detail::LimbDigits;
            ++l;
        }
        for (std::uint32_t v = product.limb[l]; zeros < productDecimals && v % 10 == 0; v /= 10)
            ++zeros;
        productDecimals -= zeros;
    }
    const int decimals = a.decimals > productDecimals ? a.decimals : productDecimals;
    // The rest is a whole number at these decimals.
    rest.shiftDown(d - decimals);
    const int digits = rest.digitCount();
    const int cells = digits > decimals + 1 ? digits : decimals + 1;
    if (cells > CellCount) return false;
    r.sign = a.sign;
    r.decimals = decimals;
    r.digitCount = cells;
    detail::limbsToCells(rest, r);
    return true;
}

// 10^k for k <= 19.
constexpr std::uint64_t tenTo(int k) {
    std::uint64_t p = 1;
    for (int i = 0; i < k; ++i) p *= 10;
    return p;
}
constexpr std::uint64_t TenPowers[20] = {tenTo(0),  tenTo(1),  tenTo(2),  tenTo(3),  tenTo(4),
                                         tenTo(5),  tenTo(6),  tenTo(7),  tenTo(8),  tenTo(9),
                                         tenTo(10), tenTo(11), tenTo(12), tenTo(13), tenTo(14),
                                         tenTo(15), tenTo(16), tenTo(17), tenTo(18), tenTo(19)};

// v * 10^k into out when it stays below 10^19.
bool scaledFits(std::uint64_t v, int k, std::uint64_t& out) {
    if (k < 0 || k > 18) return false;
    if (v > (TenPowers[19] - 1) / TenPowers[k]) return false;
    out = v * TenPowers[k];
    return true;
}

// exactRemainder for operands of one limb each whose every step stays below
// 10^19: the same steps on 64-bit integers (the quotient's whole part, the
// product cut after D + 1 decimals without its trailing zero decimals, the
// difference at the decimals of both). False where anything does not fit
// them, or where exactRemainder would say no.
bool wordRemainder(const LimbValue& a, const LimbValue& b, DecimalNumber& r) {
    if (a.mag.size != 1 || b.mag.size != 1) return false;
    const int decimals = a.decimals > b.decimals ? a.decimals : b.decimals;
    std::uint64_t x, y;
    if (!scaledFits(a.mag.limb[0], decimals - a.decimals, x) ||
        !scaledFits(b.mag.limb[0], decimals - b.decimals, y))
        return false;
    const std::uint64_t whole = x / y;
    if (whole >= detail::LimbBase) return false;
    std::uint64_t product = whole * b.mag.limb[0];
    int productDecimals = b.decimals;
    const int keep = settings.displayDecimals + 1;
    if (productDecimals > keep) {
        if (productDecimals - keep > 19) return false;
        product /= TenPowers[productDecimals - keep];
        productDecimals = keep;
    }
    if (product == 0) productDecimals = 0;
    while (productDecimals > 0 && product % 10 == 0) {
        product /= 10;
        --productDecimals;
    }
    const int d = a.decimals > productDecimals ? a.decimals : productDecimals;
    if (d >= CellCount) return false;
    std::uint64_t dividend, subtrahend;
    if (!scaledFits(a.mag.limb[0], d - a.decimals, dividend) ||
        !scaledFits(product, d - productDecimals, subtrahend) || subtrahend > dividend)
        return false;
    const std::uint64_t rest = dividend - subtrahend;
    Limbs cells;
    cells.limb[0] = static_cast<std::uint32_t>(rest % detail::LimbBase);
    cells.limb[1] = static_cast<std::uint32_t>(rest / detail::LimbBase % detail::LimbBase);
    cells.limb[2] = static_cast<std::uint32_t>(rest / detail::LimbBase / detail::LimbBase);
    cells.size = 3;
    cells.trim();
    const int digits = cells.digitCount();
    r.sign = a.sign;
    r.decimals = d;
    r.digitCount = digits > d + 1 ? digits : d + 1;
    detail::limbsToCells(cells, r);
    return true;
}

// roundedRemainder for operands of at most one limb whose values at the
// decimals of both stay below 10^19, on 64-bit integers: the same steps.
// x and y are the operands' cells as limbs.
bool roundedWordRemainder(const Limbs& x, const Limbs& y, const DecimalNumber& a,
                          const DecimalNumber& b, int decimals, DecimalNumber& out) {
    if (x.size > 1 || y.size != 1) return false;
    const int d = a.decimals > b.decimals ? a.decimals : b.decimals;
    std::uint64_t dividend, divisor;
    if (!scaledFits(x.size ? x.limb[0] : 0, d - a.decimals, dividend) ||
        !scaledFits(y.limb[0], d - b.decimals, divisor))
        return false;
    std::uint64_t rest = dividend % divisor;
    if (rest == 0) {
        out = DecimalNumber::fromInt(0);
        return true;
    }
    int digits = 1;
    while (digits < 19 && rest >= TenPowers[digits]) ++digits;
    const int ints = digits > d ? digits - d : 0;
    int k = decimals < CellCount - ints ? decimals : CellCount - ints;
    if (k >= d) {
        k = d;
    } else {
        // Half up at k decimals: the first dropped digit decides.
        const int dropped = d - k - 1;
        rest = dropped > 19 ? 0 : rest / TenPowers[dropped];
        const std::uint64_t first = rest % 10;
        rest = rest / 10 + (first >= 5 ? 1 : 0);
    }
    LimbValue r;
    r.mag.limb[0] = static_cast<std::uint32_t>(rest % detail::LimbBase);
    r.mag.limb[1] = static_cast<std::uint32_t>(rest / detail::LimbBase % detail::LimbBase);
    r.mag.limb[2] = static_cast<std::uint32_t>(rest / detail::LimbBase / detail::LimbBase);
    r.mag.size = 3;
    r.mag.trim();
    r.sign = a.isNegative() && !r.mag.isZero() ? '-' : '+';
    detail::finishCut(r, k, k);
    out = detail::toCells(r);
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
    // One value returned on every path, written in place.
    DecimalNumber r;
    if (a.isFailure() || b.isFailure()) {
        r = detail::wholeQuotient(a, b);
        return r;
    }
    const LimbValue x = detail::toLimbValue(a), y = detail::toLimbValue(b);
    LimbValue whole;
    // Short operands on words; mostly a small quotient, and the remainder on
    // limbs alone.
    if (wordRemainder(x, y, r)) return r;
    if (!x.mag.isZero() && !y.mag.isZero() && remainderFromRest(x, y, r)) return r;
    if (!detail::wholeQuotientOnLimbs(x, y, whole)) {
        r = remainderOfLongQuotient(a, b);
    } else if (!exactRemainder(x, y, whole.mag, r)) {
        // Where it does not fit, the cells' own product and difference.
        r = a - detail::toCells(whole) * b;
    }
    return r;
}

bool roundedRemainder(const DecimalNumber& a, const DecimalNumber& b, int decimals,
                      DecimalNumber& out) {
    if (a.isFailure() || b.isFailure() || b.isZero() || decimals < 0) return false;
    // Both as whole numbers of d decimals: the remainder is x - floor(x / y) y,
    // exact, with d decimals and the dividend's sign.
    const int d = a.decimals > b.decimals ? a.decimals : b.decimals;
    Limbs x = detail::cellsToLimbs(a), y = detail::cellsToLimbs(b);
    if (roundedWordRemainder(x, y, a, b, decimals, out)) return true;
    x.shiftUp(d - a.decimals);
    y.shiftUp(d - b.decimals);
    // The rest x - floor(x / y) y, worked on in place in the result.
    LimbValue r;
    Limbs& rest = r.mag;
    Limbs whole;
    Limbs checked;  // q y, which the rest was checked with
    if (x.isZero() || y.isZero() || !smallQuotient(x, y, whole, rest, checked)) {
        detail::divide(x, y, whole);
        const Limbs product = detail::exactProduct(whole, y);
        std::uint32_t borrow = 0;
        for (int i = 0; i < x.size; ++i) {
            const std::uint32_t subtrahend = (i < product.size ? product.limb[i] : 0) + borrow;
            borrow = x.limb[i] < subtrahend;
            x.limb[i] = borrow ? x.limb[i] + detail::LimbBase - subtrahend : x.limb[i] - subtrahend;
        }
        x.trim();
        rest = x;
    }
    if (rest.isZero()) {
        out = DecimalNumber::fromInt(0);
        return true;
    }
    // Half up at k decimals, k = decimals or fewer where its integer digits
    // leave less room, as the rounded steps round.
    const int digits = rest.digitCount();
    const int ints = digits > d ? digits - d : 0;
    int k = decimals < CellCount - ints ? decimals : CellCount - ints;
    if (k >= d) {
        // Exact at d decimals already: its trailing zeros are dropped all
        // the same.
        k = d;
    } else {
        // The first dropped digit read in place, then one cut.
        const int first = digitOf(rest, d - k - 1);
        rest.shiftDown(d - k);
        if (first >= 5) {
            int i = 0;
            while (i < rest.size && rest.limb[i] == detail::LimbBase - 1) rest.limb[i++] = 0;
            if (i == rest.size)
                rest.limb[rest.size++] = 1;
            else
                ++rest.limb[i];
        }
    }
    // Rounded up to 10^65: left to the rounded steps' own way.
    if (rest.digitCount() > CellCount) return false;
    // Its trailing zero decimals dropped, as the rounded steps write it; a
    // zero without a sign.
    r.sign = a.isNegative() && !rest.isZero() ? '-' : '+';
    detail::finishCut(r, k, k);
    out.sign = r.sign;
    out.decimals = r.decimals;
    out.digitCount = r.digitCount;
    detail::limbsToCells(r.mag, out);
    return true;
}

}  // namespace quillet
