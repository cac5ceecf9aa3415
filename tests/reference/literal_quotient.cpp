// The quotient as written by hand: long division with repeated subtraction,
// one digit at a time, cut after displayDecimals + 1 decimals. Kept as the
// oracle of the fast quotient.
#include "decimal_number.h"
#include "failure.h"
#include "settings.h"
#include "whole_quotient.h"

namespace quillet {

namespace {

// Room for the dividend once the divisor's decimals have moved its point:
// every cell of any value that is not in the overflow state, and the zeros
// the move appends.
constexpr int WideCells = 2 * OverflowDigitCount + CellCount;

// The working remainder as a plain integer of up to 66 digits, most
// significant first. With a divisor of 65 cells in use, the remainder needs a
// 66th cell after a digit is brought down; holding it here keeps every
// quotient digit exact.
struct WorkingRemainder {
    std::uint8_t d[CellCount + 1] = {};  // d[0] is the top digit

    // Digit value with X right-aligned in the same 66 places.
    static int divisorDigit(const DecimalNumber& x, int i) { return i == 0 ? 0 : x.digits[i - 1]; }

    bool below(const DecimalNumber& x) const {
        for (int i = 0; i <= CellCount; ++i) {
            int xd = divisorDigit(x, i);
            if (d[i] != xd) return d[i] < xd;
        }
        return false;
    }
    void subtract(const DecimalNumber& x) {
        int borrow = 0;
        for (int i = CellCount; i >= 0; --i) {
            int v = d[i] - divisorDigit(x, i) - borrow;
            borrow = v < 0;
            d[i] = static_cast<std::uint8_t>(v < 0 ? v + 10 : v);
        }
    }
    // W := W * 10 + digit. W stays below ten times the divisor, so the top
    // digit moved out is always 0.
    void bringDown(int digit) {
        for (int i = 0; i < CellCount; ++i) d[i] = d[i + 1];
        d[CellCount] = static_cast<std::uint8_t>(digit);
    }
};

}  // namespace

// Exact quotient cut after D + 1 decimals while the quotient's integer
// positions and those decimals fit in 65 cells; fewer decimals beyond that. A
// quotient whose integer part needs more than 65 cells is the overflow state.
// A zero divisor reaching here gives zero.
DecimalNumber operator/(DecimalNumber a, const DecimalNumber& b) {
    DecimalNumber failed;
    if (detail::passFailure(a, b, failed)) return failed;
    const int D = settings.displayDecimals;
    const char sign = ((a.sign == '+') != (b.sign == '+')) ? '-' : '+';

    // The divisor as an integer (its point moved right by its own decimals
    // moves no cell) and its true length.
    const DecimalNumber& x = b;
    const int nX = 65 - detail::leftmostNonZero(x);
    if (nX == 0) {
        DecimalNumber zero;
        zero.sign = sign;
        zero.digitCount = 0;
        return zero;
    }

    // The dividend with its point moved right by the divisor's decimals, its
    // cells in use (leading zero cells included) most significant first.
    std::uint8_t y[WideCells];
    int yCount = 0;
    for (int i = 0; i < a.digitCount && yCount < WideCells; ++i)
        y[yCount++] = static_cast<std::uint8_t>(a.cell(65 - a.digitCount + i));
    int yDecimals = a.decimals - b.decimals;
    while (yDecimals < 0 && yCount < WideCells) {
        y[yCount++] = 0;
        ++yDecimals;
    }
    if (yDecimals < 0) yDecimals = 0;
    int intY = yCount - yDecimals;
    if (intY < 0) intY = 0;  // never for values the operations make

    // The working remainder starts from the first w digits of the dividend.
    int w = nX;
    // Leading zero cells (and a small dividend's zeros after the point, once
    // the divisor's point has moved) give no integer positions: they would
    // take the quotient's decimals.
    int lead = 0;
    while (lead < intY && y[lead] == 0) ++lead;
    if (lead == yCount) {
        DecimalNumber zero;
        zero.sign = sign;
        zero.digitCount = 0;
        return zero;
    }
    for (int i = lead; i < yCount; ++i) y[i - lead] = y[i];
    yCount -= lead;
    intY -= lead;
    int q0 = (intY >= w) ? intY - w + 1 : 0;
    if (q0 > 65) {
        // Too many integer positions: a first quotient digit of 0 is skipped
        // by starting from one more digit.
        if (q0 > 66) return DecimalNumber::overflow(sign);
        if (q0 == 66) {
            WorkingRemainder first;
            for (int i = 0; i < w; ++i) first.d[CellCount + 1 - w + i] = y[i];
            if (!first.below(x)) return DecimalNumber::overflow(sign);
            w = nX + 1;
            q0 = 65;
        }
    }

    WorkingRemainder remainder;
    for (int i = 0; i < w; ++i) remainder.d[CellCount + 1 - w + i] = (i < yCount) ? y[i] : 0;

    DecimalNumber q;
    q.sign = sign;
    int o;
    if (intY >= w) {
        q.decimals = 0;
        q.digitCount = intY - w + 1;
        o = 0;
    } else {
        q.decimals = q.digitCount = w - intY;
        o = w - intY - 1;
    }

    // One quotient digit per pass; the stopping rule computes more digits than
    // the final cut keeps (intY + D + 2 decimals), and at most 65 digits.
    for (int k = 0;; ++k) {
        int digit = 0;
        while (!remainder.below(x)) {
            remainder.subtract(x);
            ++digit;
        }
        q.digits[o + k] = static_cast<std::uint8_t>(digit);
        int next = w + k;
        remainder.bringDown(next < yCount ? y[next] : 0);
        if (q.decimals >= intY + D + 2 || o + k >= 64) break;
        ++q.digitCount;
        ++q.decimals;
    }

    if (q.digitCount <= 65) {
        q.shiftDigitsRight(65 - q.digitCount);
    } else {
        q.decimals -= q.digitCount - 65;
        q.digitCount = 65;
    }
    return q.trimTrailingZeros(D);
}

// The quotient digit by digit, its decimals then dropped.
DecimalNumber detail::wholeQuotient(const DecimalNumber& a, const DecimalNumber& b) {
    DecimalNumber q = a / b;
    if (q.isFailure()) return q;
    q.shiftDigitsRight(q.decimals);
    q.digitCount -= q.decimals;
    q.decimals = 0;
    return q;
}

}  // namespace quillet
