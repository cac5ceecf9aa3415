// The small operations every other one builds on: the zero test, the sign
// and error marks, moving the point and shifting the cells. A value in an
// error or overflow state keeps it through the point moves.
#include <cstring>

#include "decimal_number.h"

namespace quillet {

bool DecimalNumber::isZero() const {
    // Eight cells at a time, then the last one.
    std::uint64_t any = digits[CellCount - 1];
    for (int i = 0; i + 8 <= CellCount - 1; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, digits + i, sizeof word);
        any |= word;
    }
    return any == 0;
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
    if (n >= CellCount) n = CellCount;
    std::memmove(digits, digits + n, static_cast<std::size_t>(CellCount - n));
    std::memset(digits + CellCount - n, 0, static_cast<std::size_t>(n));
}

void DecimalNumber::shiftDigitsRight(int n) {
    if (n <= 0) return;
    if (n >= CellCount) n = CellCount;
    std::memmove(digits + n, digits, static_cast<std::size_t>(CellCount - n));
    std::memset(digits, 0, static_cast<std::size_t>(n));
}

}  // namespace quillet
