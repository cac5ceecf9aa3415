// Sum, difference and the comparisons, exact within the 65 cells.
#include <cstring>
#include <initializer_list>

#include "cell_arithmetic.h"
#include "decimal_number.h"
#include "failure.h"

namespace quillet {

using detail::leftmostNonZero;
using detail::passFailure;

namespace {

// Gives both working copies the same number of decimal cells and returns it.
// When the integer cells of one operand and the decimals of the other do not
// fit in 65 cells together, the operand with more decimals drops its last
// decimal cells (cut, not rounded).
int alignDecimals(DecimalNumber& a, DecimalNumber& b) {
    int integerCells = a.digitCount - a.decimals;
    if (b.digitCount - b.decimals > integerCells) integerCells = b.digitCount - b.decimals;
    int limit = integerCells < CellCount ? CellCount - integerCells : 0;
    for (DecimalNumber* n : {&a, &b}) {
        if (n->decimals > limit) {
            int e = n->decimals - limit;
            n->shiftDigitsRight(e);
            n->decimals -= e;
            n->digitCount -= e;
        }
    }
    if (a.decimals > b.decimals) {
        b.shiftDigitsLeft(a.decimals - b.decimals);
        return a.decimals;
    }
    a.shiftDigitsLeft(b.decimals - a.decimals);
    return b.decimals;
}

// The units cell and every decimal cell stay in use, so a sum whose integer
// part is 0 keeps one leading zero cell (0.75).
void setCellsInUse(DecimalNumber& r, int d) {
    int i = leftmostNonZero(r);
    if (i > LastCell - d) i = LastCell - d;
    r.decimals = d;
    r.digitCount = CellCount - i;
}

// |a| + |b| into r's cells; false when the carry leaves cell 0 with no
// decimal cell left to give up.
bool addMagnitudes(DecimalNumber a, DecimalNumber b, DecimalNumber& r) {
    int d = alignDecimals(a, b);
    if (detail::addCells(a.digits, b.digits, r.digits)) {
        if (d == 0) return false;
        r.shiftDigitsRight(1);
        r.digits[0] = 1;
        --d;
    }
    setCellsInUse(r, d);
    return true;
}

// |a| - |b| into r's cells and sign: '-' when |a| was the smaller, the cells
// then being the ten's complement of the borrowed result.
void subtractMagnitudes(DecimalNumber a, DecimalNumber b, DecimalNumber& r) {
    int d = alignDecimals(a, b);
    r.sign = '+';
    if (detail::subtractCells(a.digits, b.digits, r.digits)) {
        // The magnitude of a was the smaller: 10^65 minus the cells.
        const std::uint8_t zeros[CellCount] = {};
        detail::subtractCells(zeros, r.digits, r.digits);
        r.sign = '-';
    }
    setCellsInUse(r, d);
}

}  // namespace

DecimalNumber operator+(DecimalNumber a, const DecimalNumber& b) {
    DecimalNumber r;
    if (passFailure(a, b, r)) return r;
    if (a.sign == '-' && b.sign == '+') return b - a.abs();
    if (a.sign == '+' && b.sign == '-') return a - b.abs();
    r.sign = (a.sign == '-' && b.sign == '-') ? '-' : '+';
    if (!addMagnitudes(a, b, r)) return DecimalNumber::overflow(r.sign);
    return r;
}

DecimalNumber operator-(DecimalNumber a, const DecimalNumber& b) {
    DecimalNumber r;
    if (passFailure(a, b, r)) return r;
    if (a.sign == '+' && b.sign == '-') return a + b.abs();
    if (a.sign == '-' && b.sign == '+') return (a.abs() + b).negate();
    subtractMagnitudes(a, b, r);
    if (a.sign == '-' && b.sign == '-') r.negate();
    return r;
}

namespace {

// Whether a - b > 0 on the cells, by its own sign and cells.
bool differenceAboveZero(const DecimalNumber& a, const DecimalNumber& b) {
    DecimalNumber d = a - b;
    return !d.isNegative() && !d.isZero();
}

// -1, 0 or 1 as a is below, equal to or above b, read from the cells where
// their difference would be exact: 2 where it might not be (a failed
// operand, operands whose integer and decimal cells do not fit side by
// side with a cell to spare, where the difference cuts decimals or carries
// out of the cells), which the difference itself then decides.
int compareWhereExact(const DecimalNumber& a, const DecimalNumber& b) {
    if (a.isFailure() || b.isFailure()) return 2;
    const int intA = a.digitCount - a.decimals, intB = b.digitCount - b.decimals;
    const int ints = intA > intB ? intA : intB;
    const int decimals = a.decimals > b.decimals ? a.decimals : b.decimals;
    if (ints + decimals > CellCount - 1) return 2;
    const int signA = a.isZero() ? 0 : (a.sign == '-' ? -1 : 1);
    const int signB = b.isZero() ? 0 : (b.sign == '-' ? -1 : 1);
    if (signA != signB) return signA < signB ? -1 : 1;
    if (signA == 0) return 0;
    int magnitude = 0;
    if (a.decimals == b.decimals) {
        // The same places in the same cells, most significant first.
        const int c = std::memcmp(a.digits, b.digits, sizeof a.digits);
        magnitude = (c > 0) - (c < 0);
    } else {
        // Place by place from the highest either holds.
        const int unitsA = LastCell - a.decimals, unitsB = LastCell - b.decimals;
        for (int place = ints - 1; place >= -decimals && magnitude == 0; --place) {
            const int x = a.cell(unitsA - place), y = b.cell(unitsB - place);
            magnitude = (x > y) - (x < y);
        }
    }
    return signA > 0 ? magnitude : -magnitude;
}

}  // namespace

bool operator>(const DecimalNumber& a, const DecimalNumber& b) {
    const int c = compareWhereExact(a, b);
    return c == 2 ? differenceAboveZero(a, b) : c > 0;
}

bool operator<(const DecimalNumber& a, const DecimalNumber& b) {
    const int c = compareWhereExact(a, b);
    return c == 2 ? differenceAboveZero(b, a) : c < 0;
}

bool operator==(const DecimalNumber& a, const DecimalNumber& b) {
    if (a.sign != b.sign || a.digitCount != b.digitCount || a.decimals != b.decimals) return false;
    // All the cells at once: the comparison runs on every shown result.
    return std::memcmp(a.digits, b.digits, sizeof a.digits) == 0;
}

}  // namespace quillet
