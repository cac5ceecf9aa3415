// Square root, whole powers and the factorial: nothing but the arithmetic,
// at the caller's decimals.
#include "decimal_number.h"
#include "functions.h"
#include "settings.h"

namespace quillet {

namespace {

// The integer part of a whole exponent halved, cut toward zero; `odd` tells
// whether a remainder was dropped. Exact for any length: long division of
// the cells by 2.
DecimalNumber halveWhole(const DecimalNumber& n, bool& odd) {
    DecimalNumber half;
    half.sign = n.sign;
    const int units = CellCount - 1 - n.decimals;
    int carry = 0;
    for (int i = 0; i <= units; ++i) {
        int v = carry * 10 + n.digits[i];
        half.digits[i + n.decimals] = static_cast<std::uint8_t>(v / 2);
        carry = v % 2;
    }
    odd = carry != 0;
    int first = 0;
    while (first < CellCount - 1 && half.digits[first] == 0) ++first;
    half.digitCount = CellCount - first;
    return half;
}

// True when the integer part of n is exactly 1 (its decimals are ignored).
bool wholeIsOne(const DecimalNumber& n) {
    const int units = CellCount - 1 - n.decimals;
    for (int i = 0; i < units; ++i)
        if (n.digits[i] != 0) return false;
    return n.digits[units] == 1;
}

bool wholeIsZero(const DecimalNumber& n) {
    const int units = CellCount - 1 - n.decimals;
    for (int i = 0; i <= units; ++i)
        if (n.digits[i] != 0) return false;
    return true;
}

}  // namespace

DecimalNumber sqrt(DecimalNumber x) {
    if (x.isFailure()) return x;
    if (x.isZero()) return DecimalNumber::fromInt(0);
    if (x.isNegative()) return x.makeError(SquareRoot);
    const DecimalNumber hundred = DecimalNumber::fromInt(100);
    const DecimalNumber hundredth = DecimalNumber::fromInt(1).shiftPointLeft(2);
    DecimalNumber y = x;
    int n = 0;
    while (y > hundred) {
        y = y.shiftPointLeft(2);
        ++n;
    }
    while (!(y > hundredth)) {
        y = y.shiftPointRight(2);
        --n;
    }
    // Newton's step g := (g + y/g) / 2 from 1 converges quadratically on
    // (0.01, 100]; it stops once a step repeats the last value exactly (the
    // cuts of the quotients fix it there) or after `accuracy` steps.
    const DecimalNumber two = DecimalNumber::fromInt(2);
    DecimalNumber g = DecimalNumber::fromInt(1);
    DecimalNumber previous = DecimalNumber::fromInt(0);
    for (int i = 0; i < settings.accuracy; ++i) {
        DecimalNumber q = y / g;
        DecimalNumber s = g + q;
        g = s / two;
        if (g == previous) break;
        previous = g;
    }
    if (n > 0) g = g.shiftPointRight(n);
    if (n < 0) g = g.shiftPointLeft(-n);
    return g;
}

// One level per bit of n, each computing the half power once.
DecimalNumber intPower(DecimalNumber x, DecimalNumber n) {
    if (x.isError()) return x;
    if (n.isFailure()) return n;
    if (n.isNegative() && !wholeIsZero(n)) {
        DecimalNumber p = intPower(x, n.abs());
        if (p.isZero()) return p.makeError(DivideByZero);
        if (p.isOverflow()) return DecimalNumber::fromInt(0);
        return DecimalNumber::fromInt(1) / p;
    }
    if (wholeIsZero(n)) return DecimalNumber::fromInt(1);
    if (wholeIsOne(n)) return x;
    bool odd = false;
    const DecimalNumber half = halveWhole(n, odd);
    const DecimalNumber h = intPower(x, half);
    if (!odd) return h * h;
    return (x * h) * h;
}

DecimalNumber intPower(DecimalNumber x, int n) {
    return intPower(x, DecimalNumber::fromInt(n));
}

DecimalNumber factorial(DecimalNumber x) {
    if (x.isFailure()) return x;
    if (x.isZero()) return DecimalNumber::fromInt(1);
    const DecimalNumber one = DecimalNumber::fromInt(1);
    DecimalNumber r = one;
    DecimalNumber k = x;
    // Down by steps of 1 while the factor is above 1; a product too large
    // for the cells ends the run, since every later one is OVERFLOW too.
    while (k > one) {
        r = r * k;
        if (r.isOverflow()) break;
        k = k - one;
    }
    return r;
}

}  // namespace quillet
