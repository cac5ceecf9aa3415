// The product. Its digits are those of long multiplication by hand: one row
// per cell of the second factor, each row the first factor's cells times that
// digit, the rows added up in a 65-cell accumulator whose sums cut the last
// decimals of a row (or of the accumulator) when both do not fit beside each
// other. Then the decimals are cut after displayDecimals + 1.
//
// Here the rows and the accumulator are base 10^9 integers in hundredths:
// with both factors' cells left-justified, no row holds a digit below 10^-2,
// so the cuts only ever clear the last one or two digits. The cells' sizes,
// which decide the cuts, are followed alongside.
#include "decimal_number.h"
#include "failure.h"
#include "limbs.h"
#include "settings.h"

namespace quillet {

namespace {

using detail::Limbs;

// A value of the accumulation: hundredths / 100, with the decimals and the
// cells in use that its 65 cells would show.
struct Register {
    Limbs hundredths;
    int decimals = 0;
    int cellsInUse = 1;

    int integerCells() const { return cellsInUse - decimals; }
    // Digits of the cells as one integer (the value times 10^decimals).
    int scaledDigits() const {
        return hundredths.isZero() ? 0 : hundredths.digitCount() + decimals - 2;
    }
    // Cells in use after a sum: the units and decimal cells, and every
    // integer digit that is not a leading zero.
    void setSumCells() {
        int digits = scaledDigits();
        cellsInUse = digits > decimals + 1 ? digits : decimals + 1;
    }
    // Cut toward zero to `limit` decimals.
    void cutToDecimals(int limit) {
        if (decimals <= limit) return;
        if (limit < 2) hundredths.clearLowDigits(2 - limit);
        cellsInUse -= decimals - limit;
        decimals = limit;
    }
};

// The 65-cell sum of two non-negative registers, as the ordinary sum forms
// it; false when the carry leaves cell 0 with no decimal to give up.
bool addInto(Register& r, Register s) {
    int integerCells = r.integerCells() > s.integerCells() ? r.integerCells() : s.integerCells();
    int limit = integerCells < CellCount ? CellCount - integerCells : 0;
    r.cutToDecimals(limit);
    s.cutToDecimals(limit);
    if (s.decimals > r.decimals) r.decimals = s.decimals;
    r.hundredths.add(s.hundredths);
    if (r.scaledDigits() > CellCount) {  // the carry leaves cell 0
        if (r.decimals == 0) return false;
        if (r.decimals - 1 < 2) r.hundredths.clearLowDigits(3 - r.decimals);
        --r.decimals;
    }
    r.setSumCells();
    return true;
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
    // A factor that a point move left with more than 65 cells in use is read
    // from cell 0.
    const int nA = a.digitCount > CellCount ? CellCount : a.digitCount;
    const int nB = b.digitCount > CellCount ? CellCount : b.digitCount;
    const int intA = nA - a.decimals, intB = nB - b.decimals;
    const Limbs cellsA = detail::cellsToLimbs(a);

    if (nA + nB <= 64) {
        // No row is cut: the exact product, cut after D + 1 decimals.
        Limbs exact = cellsA;
        exact.multiply(detail::cellsToLimbs(b));
        return detail::canonicalCut(exact, a.decimals + b.decimals, D + 1, sign);
    }

    // Row i is digit i of B' (B's cells left-justified) times the first 65 - i
    // cells of A', that is floor(A' / 10^i) hundredths.
    Limbs shortA = cellsA;
    shortA.shiftUp(CellCount - nA);  // A' as a 65-digit integer
    Register accumulator;
    for (int i = 0; i < nB; ++i) {
        const int b_i = b.cell(65 - nB + i);
        const int cellsOfRow = nA < CellCount - i ? nA : CellCount - i;
        Register row;
        row.hundredths = shortA;
        // The products of cells 63 and 64 of A' lie one and two places after
        // the units; the last loses its second place when the row already has
        // 64 integer cells.
        row.decimals = cellsOfRow == 65 ? 2 : (cellsOfRow == 64 ? 1 : 0);
        if (cellsOfRow == 65) {
            Limbs firstCells = shortA;
            firstCells.divideByTen();
            firstCells.multiplyAdd(static_cast<std::uint32_t>(b_i), 0);
            if (firstCells.atLeastPowerOfTen(64)) row.decimals = 1;
        }
        row.hundredths.multiplyAdd(static_cast<std::uint32_t>(b_i), 0);
        if (row.decimals == 1 && cellsOfRow == 65) row.hundredths.clearLowDigits(1);
        // The row's own cells, then its point moved left by i.
        int rowDigits = row.hundredths.isZero() ? 0 : row.hundredths.digitCount() + i + row.decimals - 2;
        row.cellsInUse = rowDigits > row.decimals + 1 ? rowDigits : row.decimals + 1;
        if (i > row.integerCells()) row.cellsInUse = row.decimals + i;
        row.decimals += i;
        if (!addInto(accumulator, row)) return DecimalNumber::overflow(sign);
        shortA.divideByTen();
    }

    const int pointMove = 64 - intA - intB;
    if (pointMove < 0) {
        // The integer part reaches past the accumulator's cells: it fits only
        // when no digit that is not 0 would be pushed past cell 0.
        int lost = -pointMove - accumulator.decimals;
        if (lost > 0 && accumulator.scaledDigits() > CellCount - lost) return DecimalNumber::overflow();
    }
    return detail::canonicalCut(accumulator.hundredths, 2 + pointMove, D + 1, sign);
}

}  // namespace quillet
