// Internal to the arithmetic: how a failed operand passes through an operation.
#pragma once

#include <cstdint>
#include <cstring>

#include "decimal_number.h"

namespace quillet::detail {

// When an operand carries an error code or the overflow state, puts it into
// `result` and returns true: the first error code wins, then overflow.
inline bool passFailure(const DecimalNumber& a, const DecimalNumber& b, DecimalNumber& result) {
    if (a.isError()) {
        result = a;
    } else if (b.isError()) {
        result = b;
    } else if (a.isOverflow()) {
        result = a;
    } else if (b.isOverflow()) {
        result = b;
    } else {
        return false;
    }
    return true;
}

// Index of the leftmost cell that is not 0, or 65 when all cells are 0.
// Eight cells at a time while they are all 0.
inline int leftmostNonZero(const DecimalNumber& n) {
    int i = 0;
    for (; i + 8 <= CellCount; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, n.digits + i, sizeof word);
        if (word) break;
    }
    while (i < CellCount && n.digits[i] == 0) ++i;
    return i;
}

}  // namespace quillet::detail
