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
    // The end of a sum: a carry out of cell 0 gives up the last decimal
    // (false when there is none), then the cells in use: the units and
    // decimal cells, and every integer digit that is not a leading zero.
    bool finishSum() {
        int digits = scaledDigits();
        if (digits > CellCount) {
            if (decimals == 0) return false;
            if (decimals - 1 < 2) hundredths.clearLowDigits(3 - decimals);
            --decimals;
            digits = scaledDigits();
        }
        cellsInUse = digits > decimals + 1 ? digits : decimals + 1;
        return true;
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
    return r.finishSum();
}

// acc += the sum of digits[r] * floor(cuts[r] / 10^(9 * offset)) over the
// rows r < count, in one pass: a column's digit products are summed before
// its one carry (at most 9 * 9 limbs below 10^9 and a carry stay far below
// 2^64). The cuts are no longer than the first and hold zeros up to its
// length.
void addRows(Limbs& acc, const Limbs* cuts, int count, int offset, const std::uint32_t* digits) {
    const int n = cuts[0].size - offset;
    std::uint64_t carry = 0;
    int k = 0;
    for (; k < n; ++k) {
        std::uint64_t v = carry + (k < acc.size ? acc.limb[k] : 0);
        for (int r = 0; r < count; ++r)
            v += static_cast<std::uint64_t>(cuts[r].limb[k + offset]) * digits[r];
        carry = v / detail::LimbBase;
        acc.limb[k] = static_cast<std::uint32_t>(v - carry * detail::LimbBase);
    }
    for (; carry && k < acc.size; ++k) {
        std::uint64_t v = acc.limb[k] + carry;
        carry = v / detail::LimbBase;
        acc.limb[k] = static_cast<std::uint32_t>(v - carry * detail::LimbBase);
    }
    if (k > acc.size) acc.size = k;
    if (carry && acc.size < Limbs::Capacity)
        acc.limb[acc.size++] = static_cast<std::uint32_t>(carry);
    acc.trim();
}

// Rows first .. end - 1 that read one limb offset, added in place in one
// pass when that gives what adding them one by one gives: every row is one
// that adds in place, the accumulator's integer cells stay the same from the
// first row to the last (so do the decimals that fit), no row loses digits
// below them and no sum carries out of cell 0. Otherwise the accumulator is
// left as it was and false comes back.
bool addRowsInPlace(Register& accumulator, const Limbs* cutA, int first, int end,
                    const std::uint32_t* digitsOfB, int digitsA) {
    const int kR = accumulator.integerCells();
    const int limit = CellCount - kR;
    if (accumulator.decimals > limit) return false;
    if (limit < 2 && end - 1 > limit) return false;
    // Only the first rows can be too long for in place (digit 0 excepted).
    for (int i = first; i < end && kR < digitsA - 1 - i; ++i)
        if (digitsOfB[i] != 0) return false;
    const Register saved = accumulator;
    const int firstCut = first % detail::LimbDigits;
    addRows(accumulator.hundredths, cutA + firstCut, end - first, first / detail::LimbDigits,
            digitsOfB + first);
    const int lastPlace = end - 1 < limit ? end - 1 : limit;
    if (accumulator.decimals < lastPlace) accumulator.decimals = lastPlace;
    const int digits = accumulator.hundredths.digitCount();
    const int integerCells = digits - 2 > 1 ? digits - 2 : 1;
    if (accumulator.scaledDigits() > CellCount || integerCells != kR) {
        accumulator = saved;
        return false;
    }
    accumulator.finishSum();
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
    // cells of A', that is floor(A' / 10^i) hundredths: one of nine copies of
    // A' cut by 0 to 8 digits, read from a limb further up every nine rows.
    Limbs cutA[detail::LimbDigits];
    cutA[0] = cellsA;
    cutA[0].shiftUp(CellCount - nA);  // A' as a 65-digit integer
    for (int r = 1; r < detail::LimbDigits; ++r) {
        cutA[r] = cutA[r - 1];
        cutA[r].divideByTen();
    }
    // Zeros above the shorter copies, for the rows added at once.
    for (int r = 1; r < detail::LimbDigits; ++r)
        for (int k = cutA[r].size; k < cutA[0].size; ++k) cutA[r].limb[k] = 0;
    // A row's integer cells are at most those of floor(A' / 10^i) less one.
    const int digitsA = cutA[0].digitCount();
    std::uint32_t digitsOfB[CellCount];
    for (int i = 0; i < nB; ++i) digitsOfB[i] = b.digits[65 - nB + i];
    Register accumulator;
    for (int i = 0; i < nB; ++i) {
        // The copy and the limb that row i reads.
        const int cut = i % detail::LimbDigits, offset = i / detail::LimbDigits;
        const std::uint32_t b_i = digitsOfB[i];
        const Limbs& rowBase = cutA[cut];
        const int kR = accumulator.integerCells();
        if (i >= 2 && (b_i == 0 || kR >= digitsA - 1 - i)) {
            // The rest of the rows that read this limb, at once when that
            // changes nothing.
            int end = (offset + 1) * detail::LimbDigits;
            if (end > nB) end = nB;
            if (end - i >= 2 && addRowsInPlace(accumulator, cutA, i, end, digitsOfB, digitsA)) {
                i = end - 1;
                continue;
            }
            // The row's integer cells cannot outnumber the accumulator's, so
            // the accumulator alone sets how many decimals fit: add the row
            // in place, without its own digits below them.
            const int limit = CellCount - kR;
            accumulator.cutToDecimals(limit);
            int lowDigits = (i > limit && limit < 2) ? 2 - limit : 0;
            if (limit < i && accumulator.decimals < limit) accumulator.decimals = limit;
            if (i <= limit && accumulator.decimals < i) accumulator.decimals = i;
            std::uint32_t dropped = 0;
            if (lowDigits && offset < rowBase.size) {
                std::uint32_t unit = detail::PowersOfTen[lowDigits];
                dropped = b_i * (rowBase.limb[offset] % unit) % unit;
            }
            accumulator.hundredths.addMultiple(rowBase, offset, b_i);
            if (dropped) accumulator.hundredths.limb[0] -= dropped;
            if (!accumulator.finishSum()) return DecimalNumber::overflow(sign);
            continue;
        }
        const int cellsOfRow = nA < CellCount - i ? nA : CellCount - i;
        Register row;
        row.hundredths = rowBase;
        row.hundredths.shiftDown(offset * detail::LimbDigits);
        // The products of cells 63 and 64 of A' lie one and two places after
        // the units; the last loses its second place when the row already has
        // 64 integer cells.
        row.decimals = cellsOfRow == 65 ? 2 : (cellsOfRow == 64 ? 1 : 0);
        if (cellsOfRow == 65) {
            Limbs firstCells = cutA[1];
            firstCells.multiplyAdd(b_i, 0);
            if (firstCells.atLeastPowerOfTen(64)) row.decimals = 1;
        }
        row.hundredths.multiplyAdd(b_i, 0);
        if (row.decimals == 1 && cellsOfRow == 65) row.hundredths.clearLowDigits(1);
        // The row's own cells, then its point moved left by i.
        int rowDigits =
            row.hundredths.isZero() ? 0 : row.hundredths.digitCount() + i + row.decimals - 2;
        row.cellsInUse = rowDigits > row.decimals + 1 ? rowDigits : row.decimals + 1;
        if (i > row.integerCells()) row.cellsInUse = row.decimals + i;
        row.decimals += i;
        if (!addInto(accumulator, row)) return DecimalNumber::overflow(sign);
    }

    const int pointMove = 64 - intA - intB;
    if (pointMove < 0) {
        // The integer part reaches past the accumulator's cells: it fits only
        // when no digit that is not 0 would be pushed past cell 0.
        int lost = -pointMove - accumulator.decimals;
        if (lost > 0 && accumulator.scaledDigits() > CellCount - lost)
            return DecimalNumber::overflow();
    }
    return detail::canonicalCut(accumulator.hundredths, 2 + pointMove, D + 1, sign);
}

}  // namespace quillet
