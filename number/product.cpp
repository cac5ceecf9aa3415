// The product. Its digits are those of long multiplication by hand: one row
// per cell of the second factor, each row the first factor's cells times that
// digit, the rows added up in a 65-cell accumulator whose sums cut the last
// decimals of a row (or of the accumulator) when both do not fit beside each
// other. Here the rows and the accumulator are base 10^9 integers, and the
// accumulator's cuts are reproduced step by step from the sizes the cells
// would have; the decimals are then cut after displayDecimals + 1.
#include "decimal_number.h"
#include "failure.h"
#include "limbs.h"
#include "settings.h"

namespace quillet {

namespace {

using detail::Limbs;

// A value of the accumulation: scaled / 10^decimals, its cells right-aligned.
struct Register {
    Limbs scaled;
    int decimals = 0;
    int cellsInUse = 1;  // digitCount

    int integerCells() const { return cellsInUse - decimals; }
};

// Cells in use of a sum's result: the units cell and every decimal cell, and
// every integer digit that is not a leading zero.
int sumCellsInUse(const Limbs& scaled, int decimals) {
    int digits = scaled.digitCount();
    return digits > decimals + 1 ? digits : decimals + 1;
}

// Drops the last decimal cells of r so that it has at most `limit` decimals.
void cutToDecimals(Register& r, int limit) {
    if (r.decimals <= limit) return;
    int e = r.decimals - limit;
    r.scaled.shiftDown(e);
    r.decimals -= e;
    r.cellsInUse -= e;
}

// The 65-cell sum of two non-negative registers, as the ordinary sum forms it.
Register addRegisters(Register a, Register b) {
    int integerCells = a.integerCells() > b.integerCells() ? a.integerCells() : b.integerCells();
    int limit = integerCells < CellCount ? CellCount - integerCells : 0;
    cutToDecimals(a, limit);
    cutToDecimals(b, limit);
    int d = a.decimals > b.decimals ? a.decimals : b.decimals;
    a.scaled.shiftUp(d - a.decimals);
    b.scaled.shiftUp(d - b.decimals);
    Register sum;
    sum.scaled = a.scaled;
    sum.scaled.add(b.scaled);
    if (sum.scaled.atLeastPowerOfTen(CellCount)) {  // the carry leaves cell 0
        sum.scaled.shiftDown(1);
        --d;
    }
    sum.decimals = d;
    sum.cellsInUse = sumCellsInUse(sum.scaled, d);
    return sum;
}

// Row i: the first factor's left-justified cells j (j < count, j + i < 65)
// times digit b, the product of cell j placed at 10^(62 - j). The products of
// cells 63 and 64 carry one and two decimals; the last one loses its second
// decimal when the row already has 64 integer cells.
Register row(const Limbs& leftA, int nA, int i, int b) {
    int count = nA < CellCount - i ? nA : CellCount - i;
    Register r;
    int integerPart = count < 63 ? count : 63;
    // Cells 0 .. integerPart-1 of A' as an integer, then placed at 10^(62-j).
    r.scaled = leftA;
    r.scaled.shiftDown(CellCount - integerPart);
    r.scaled.multiplyAdd(static_cast<std::uint32_t>(b), 0);
    r.scaled.shiftUp(63 - integerPart);
    for (int j = 63; j < count; ++j) {
        std::uint32_t p = static_cast<std::uint32_t>(b * leftA.digit(CellCount - 1 - j));
        if (j == 64 && r.scaled.atLeastPowerOfTen(64)) {
            r.scaled.multiplyAdd(1, p / 10);  // the row's 64 integer cells leave room for one decimal
        } else {
            r.scaled.multiplyAdd(10, p);
            ++r.decimals;
        }
    }
    r.cellsInUse = sumCellsInUse(r.scaled, r.decimals);
    return r;
}

// The point moved left by n, as the cells' point move does it.
Register pointLeft(Register r, int n) {
    if (n > r.integerCells()) r.cellsInUse = r.decimals + n;
    r.decimals += n;
    return r;
}

Register cellsOf(const DecimalNumber& f) {
    Register r;
    r.scaled = detail::cellsToLimbs(f);
    r.decimals = f.decimals;
    r.cellsInUse = f.digitCount > CellCount ? CellCount : f.digitCount;
    return r;
}

}  // namespace

// Exact while the factors have at most 64 cells in use together (then cut
// after D + 1 decimals); longer factors lose digits where the accumulator's
// sum cuts the rows. An integer part beyond 65 cells is the overflow state.
DecimalNumber operator*(DecimalNumber a, const DecimalNumber& b) {
    DecimalNumber failed;
    if (detail::passFailure(a, b, failed)) return failed;
    const char sign = ((a.sign == '+') != (b.sign == '+')) ? '-' : '+';
    const int D = settings.displayDecimals;
    Register fa = cellsOf(a), fb = cellsOf(b);
    const int nA = fa.cellsInUse, intA = fa.integerCells();
    const int nB = fb.cellsInUse, intB = fb.integerCells();
    const int pointMove = 64 - intA - intB;

    Register accumulator;
    if (nA + nB <= 64) {
        // No row is cut: the accumulator holds the exact product.
        Limbs exact;
        const Limbs& x = fa.scaled;
        const Limbs& y = fb.scaled;
        if (!x.isZero() && !y.isZero()) {
            std::uint64_t column[2 * Limbs::Capacity] = {};
            for (int i = 0; i < x.size; ++i)
                for (int j = 0; j < y.size; ++j) {
                    std::uint64_t v = column[i + j] + static_cast<std::uint64_t>(x.limb[i]) * y.limb[j];
                    column[i + j] = v % detail::LimbBase;
                    column[i + j + 1] += v / detail::LimbBase;
                }
            exact.size = x.size + y.size;
            std::uint64_t carry = 0;
            for (int i = 0; i < exact.size; ++i) {
                std::uint64_t v = column[i] + carry;
                exact.limb[i] = static_cast<std::uint32_t>(v % detail::LimbBase);
                carry = v / detail::LimbBase;
            }
            exact.trim();
        }
        return detail::canonicalCut(exact, a.decimals + b.decimals, D + 1, sign);
    }

    // The factors' cells left-justified: A' as a 65-digit integer, B's digits.
    Limbs leftA = fa.scaled;
    leftA.shiftUp(CellCount - nA);
    DecimalNumber leftB = b;
    leftB.digitCount = nB;
    leftB = leftB.shiftPointRight(65 - intB);
    for (int i = 0; i < nB; ++i)
        accumulator = addRegisters(accumulator, pointLeft(row(leftA, nA, i, leftB.digits[i]), i));

    if (pointMove < 0) {
        // The integer part reaches past the accumulator's cells: it fits only
        // when no digit that is not 0 would be pushed past cell 0.
        int lost = -pointMove - accumulator.decimals;
        if (lost > 0 && !accumulator.scaled.isZero() &&
            accumulator.scaled.digitCount() > CellCount - lost)
            return DecimalNumber::overflow();
    }
    return detail::canonicalCut(accumulator.scaled, accumulator.decimals + pointMove, D + 1, sign);
}

}  // namespace quillet
