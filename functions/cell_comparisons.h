// Internal to the functions: comparisons of a value's magnitude with a few
// fixed bounds, read off the cells. Each gives what comparing through the
// difference would give (the difference of a value and a small bound always
// fits the cells), without working the difference out.
#pragma once

#include <cstdint>
#include <cstring>

#include "decimal_number.h"

namespace quillet {

// The first cell from `from` on, below `end`, that holds a digit other than
// 0; `end` where there is none. Eight cells are read at a time: a short value
// has some sixty zero cells before its digits.
inline int firstNonzeroCell(const DecimalNumber& a, int from, int end) {
    while (from + 8 <= end) {
        std::uint64_t eight;
        std::memcpy(&eight, a.digits + from, sizeof eight);
        if (eight) break;
        from += 8;
    }
    while (from < end && a.digits[from] == 0) ++from;
    return from;
}

// Whether |a| > bound, a whole number below 10^9.
inline bool magnitudeAbove(const DecimalNumber& a, int bound) {
    const int units = CellCount - 1 - a.decimals;
    long long whole = 0;
    for (int i = firstNonzeroCell(a, 0, units + 1); i <= units; ++i) {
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
    return firstNonzeroCell(a, 0, units + 1) > units;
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
