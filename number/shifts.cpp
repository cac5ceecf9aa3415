// The small operations every other one builds on: the zero test, the sign
// and error marks, moving the point and shifting the cells. A value in an
// error or overflow state keeps it through the point moves.
#include "decimal_number.h"

namespace quillet {

bool DecimalNumber::isZero() const {
    for (auto d : digits)
        if (d != 0) return false;
    return true;
}

DecimalNumber& DecimalNumber::negate() {
    sign = (sign == '+') ? '-' : '+';
    return *this;
}

DecimalNumber& DecimalNumber::makeError(int code) {
    decimals = code;
    return *this;
}

DecimalNumber DecimalNumber::abs() const {
    DecimalNumber copy = *this;
    copy.sign = '+';
    return copy;
}

// Fewer decimals first; beyond them the cells move left, losing any cell
// pushed past cell 0, and digitCount grows.
DecimalNumber DecimalNumber::shiftPointRight(int n) const {
    DecimalNumber r = *this;
    if (n < 0 || r.isFailure()) return r;
    if (n <= r.decimals) {
        r.decimals -= n;
    } else {
        r.shiftDigitsLeft(n - r.decimals);
        r.digitCount += n - r.decimals;
        r.decimals = 0;
    }
    return r;
}

// The cells stay; past the integer cells the leading zero decimals come into use.
DecimalNumber DecimalNumber::shiftPointLeft(int n) const {
    DecimalNumber r = *this;
    if (n < 0 || r.isFailure()) return r;
    if (n > r.digitCount - r.decimals) r.digitCount = r.decimals + n;
    r.decimals += n;
    return r;
}

void DecimalNumber::shiftDigitsLeft(int n) {
    if (n <= 0) return;
    for (int i = 0; i < CellCount; ++i) digits[i] = (i + n < CellCount) ? digits[i + n] : 0;
}

void DecimalNumber::shiftDigitsRight(int n) {
    if (n <= 0) return;
    for (int i = CellCount - 1; i >= 0; --i) digits[i] = (i - n >= 0) ? digits[i - n] : 0;
}

}  // namespace quillet
