// The quotient, cut after displayDecimals + 1 decimals. Its digits are those
// of long division with repeated subtraction, which brings down one digit at
// a time into 65 cells; the number of digits that fit decides how many
// decimals the quotient keeps. Here that count comes from the operands'
// sizes, and the digits from one division of base 10^9 integers.
#include "decimal_number.h"
#include "failure.h"
#include "limbs.h"
#include "settings.h"
#include "whole_quotient.h"

namespace quillet {

namespace {

detail::LimbValue zeroQuotient(char sign) {
    detail::LimbValue zero;
    zero.sign = sign;
    return zero;
}

// Where long division's digits fall, once the divisor's point has moved onto
// the dividend: how many integer positions the dividend has, how many of its
// digits the first quotient digit is taken from, and so how many integer
// positions the quotient has.
struct QuotientPositions {
    int dividendIntegers;  // the dividend's integer positions (leading zero cells taken out below)
    int firstDigitWidth;   // the divisor's true length, or one more
    int quotientIntegers;  // the quotient's integer positions
};

}  // namespace

namespace detail {

// Exact quotient cut after D + 1 decimals while the quotient's integer
// positions and those decimals fit in 65 cells; fewer decimals beyond that. A
// quotient whose integer part needs more than 65 cells is the overflow state.
// A zero divisor reaching here gives zero.
namespace {

// The quotient cut after the decimals quotientValue keeps, or after none
// when `wholeOnly`: the whole part is the same either way, as the floor of a
// floor at some decimals is the floor.
bool cutQuotient(const LimbValue& a, const LimbValue& b, bool wholeOnly, LimbValue& r) {
    const int D = settings.displayDecimals;
    const char sign = ((a.sign == '+') != (b.sign == '+')) ? '-' : '+';
    const Limbs& dividend = a.mag;
    const Limbs& divisor = b.mag;
    const int nX = divisor.digitCount();
    if (nX == 0 || dividend.isZero()) {
        r = zeroQuotient(sign);
        return true;
    }

    // The dividend with its point moved right by the divisor's decimals.
    const int yCount = a.digitCount + (b.decimals > a.decimals ? b.decimals - a.decimals : 0);
    const int yDecimals = a.decimals > b.decimals ? a.decimals - b.decimals : 0;
    QuotientPositions l{yCount - yDecimals, nX, 0};
    if (l.dividendIntegers < 0) l.dividendIntegers = 0;
    // Leading zero cells of the dividend (a small dividend's zeros after the
    // point, once the divisor's point has moved) give no integer positions:
    // they would take the quotient's decimals.
    const int significant = dividend.digitCount();
    const int leadingZeros = a.digitCount - significant;
    l.dividendIntegers -= leadingZeros < l.dividendIntegers ? leadingZeros : l.dividendIntegers;
    l.quotientIntegers =
        l.dividendIntegers >= l.firstDigitWidth ? l.dividendIntegers - l.firstDigitWidth + 1 : 0;

    if (l.quotientIntegers > CellCount) {
        // A first quotient digit of 0 is skipped by starting from one more
        // digit.
        if (l.quotientIntegers > CellCount + 1) {
            r.sign = sign;
            return false;
        }
        if (l.quotientIntegers == CellCount + 1) {
            // The dividend's first firstDigitWidth digits against the divisor.
            Limbs head = dividend;
            if (significant >= l.firstDigitWidth)
                head.shiftDown(significant - l.firstDigitWidth);
            else
                head.shiftUp(l.firstDigitWidth - significant);
            Limbs headQuotient;
            divide(head, divisor, headQuotient);
            if (!headQuotient.isZero()) {
                r.sign = sign;
                return false;
            }
            l.firstDigitWidth = nX + 1;
            l.quotientIntegers = CellCount;
        }
    }

    // Decimals the digit loop leaves room for, then the cut after D + 1.
    int keep = D + 1;
    if (l.dividendIntegers >= l.firstDigitWidth && CellCount - l.quotientIntegers < keep)
        keep = CellCount - l.quotientIntegers;
    if (wholeOnly) keep = 0;

    // floor(|a / b| * 10^keep) = floor(cellsA * 10^s / cellsB).
    const int s = keep - a.decimals + b.decimals;
    r.sign = sign;
    if (s >= 0) {
        Limbs numerator = dividend;
        numerator.shiftUp(s);
        divide(numerator, divisor, r.mag);
    } else {
        if (dividend.digitCount() + s < divisor.digitCount()) {
            r = zeroQuotient(sign);
            return true;
        }
        Limbs denominator = divisor;
        denominator.shiftUp(-s);
        divide(dividend, denominator, r.mag);
    }
    finishCut(r, keep, keep);
    return true;
}

}  // namespace

bool quotientValue(const LimbValue& a, const LimbValue& b, LimbValue& r) {
    return cutQuotient(a, b, false, r);
}

// Straight from the division: no decimals worked out to be dropped.
DecimalNumber wholeQuotient(const DecimalNumber& a, const DecimalNumber& b) {
    DecimalNumber failed;
    if (passFailure(a, b, failed)) return failed;
    LimbValue r;
    if (!cutQuotient(toLimbValue(a), toLimbValue(b), true, r))
        return DecimalNumber::overflow(r.sign);
    return toCells(r);
}

bool wholeQuotientOnLimbs(const LimbValue& a, const LimbValue& b, LimbValue& r) {
    return cutQuotient(a, b, true, r);
}

}  // namespace detail

DecimalNumber roundedQuotient(const DecimalNumber& a, const DecimalNumber& b, int decimals) {
    DecimalNumber failed;
    if (detail::passFailure(a, b, failed)) return failed;
    const char sign = ((a.sign == '+') != (b.sign == '+')) ? '-' : '+';
    // floor(|a / b| * 10^(decimals + 1)), exact on limbs.
    detail::Limbs numerator = detail::cellsToLimbs(a), denominator = detail::cellsToLimbs(b);
    if (denominator.isZero() || numerator.isZero()) return DecimalNumber::fromInt(0);
    const int s = decimals + 1 - a.decimals + b.decimals;
    if (s >= 0)
        numerator.shiftUp(s);
    else
        denominator.shiftUp(-s);
    detail::Limbs q;
    detail::divide(numerator, denominator, q);
    const int digits = q.digitCount();
    const int ints = digits > decimals + 1 ? digits - (decimals + 1) : 0;
    if (ints > CellCount) return DecimalNumber::overflow(sign);
    int k = decimals < CellCount - ints ? decimals : CellCount - ints;
    q.shiftDown(decimals - k);
    // The first dropped digit decides; the floor of the rest makes it exact.
    const std::uint32_t first = q.size ? q.limb[0] % 10 : 0;
    q.shiftDown(1);
    if (first >= 5) {
        if (q.size == 0) q.limb[q.size++] = 0;
        q.multiplyAdd(1, 1);
    }
    if (q.digitCount() > CellCount) {
        // Rounded up to 10^65: one decimal fewer holds it, or nothing does.
        if (k == 0) return DecimalNumber::overflow(sign);
        q.shiftDown(1);
        --k;
    }
    if (q.isZero()) return DecimalNumber::fromInt(0);
    detail::LimbValue r;
    r.sign = sign;
    r.mag = q;
    r.decimals = k;
    const int n = q.digitCount();
    r.digitCount = n > k ? n : k;
    return detail::toCells(r).trimTrailingZeros(k);
}

DecimalNumber operator/(DecimalNumber a, const DecimalNumber& b) {
    DecimalNumber failed;
    if (detail::passFailure(a, b, failed)) return failed;
    detail::LimbValue r;
    if (!detail::quotientValue(detail::toLimbValue(a), detail::toLimbValue(b), r))
        return DecimalNumber::overflow(r.sign);
    return detail::toCells(r);
}

}  // namespace quillet
