// Internal to the functions: comparisons of a value's magnitude with a few
// fixed bounds, read off the cells. Each gives what comparing through the
// difference would give (the difference of a value and a small bound always
// fits the cells), without working the difference out.
#pragma once

#include "decimal_number.h"

namespace quillet {

// Whether |a| > bound, a whole number below 10^9.
inline bool magnitudeAbove(const DecimalNumber& a, int bound) {
    const int units = CellCount - 1 - a.decimals;
    long long whole = 0;
    for (int i = 0; i <= units; ++i) {
        whole = whole * 10 + a.digits[i];
        if (whole > bound) return true;
    }
    if (whole < bound) return false;
    for (int i = units + 1; i < CellCount; ++i)
        if (a.digits[i]) return true;
    return false;
}

// Whether |a| < 1: no integer digit but 0.
inline bool magnitudeBelowOne(const DecimalNumber& a) {
    const int units = CellCount - 1 - a.decimals;
    for (int i = 0; i <= units; ++i)
        if (a.digits[i]) return false;
    return true;
}

// Whether |a| > 0.1.
inline bool magnitudeAboveTenth(const DecimalNumber& a) {
    if (!magnitudeBelowOne(a)) return true;
    const int first = CellCount - a.decimals;  // the first decimal's cell
    if (a.decimals == 0 || a.digits[first] < 1) return false;
    if (a.digits[first] > 1) return true;
    for (int i = first + 1; i < CellCount; ++i)
        if (a.digits[i]) return true;
    return false;
}

}  // namespace quillet
