// The product as written by hand: digit products from a table, one row per
// digit of the second factor, the rows added up with the ordinary sum.
// Decimals are cut after displayDecimals + 1. Kept as the oracle of the fast
// product.
#include "decimal_number.h"
#include "failure.h"
#include "settings.h"

namespace quillet {

namespace {

struct DigitProducts {
    std::uint8_t entries[100];
    constexpr DigitProducts() : entries() {
        for (int a = 0; a < 10; ++a)
            for (int b = 0; b < 10; ++b) entries[10 * a + b] = static_cast<std::uint8_t>(a * b);
    }
};
constexpr DigitProducts DigitProductTable;

// A factor's cells in use start at cell 65 - digitCount; a factor that a point
// move left with more than 65 cells in use is read from cell 0.
void clampCellsInUse(DecimalNumber& f) {
    if (f.digitCount > CellCount) f.digitCount = CellCount;
}

}  // namespace

// Exact while the factors have at most 64 cells in use together (then cut
// after D + 1 decimals); longer factors lose digits where the accumulator's
// sum cuts the rows. An integer part beyond 65 cells is the overflow state.
DecimalNumber operator*(DecimalNumber a, const DecimalNumber& b) {
    DecimalNumber failed;
    if (detail::passFailure(a, b, failed)) return failed;
    DecimalNumber factorB = b;
    clampCellsInUse(a);
    clampCellsInUse(factorB);
    const int nA = a.digitCount, intA = nA - a.decimals;
    const int nB = factorB.digitCount, intB = nB - factorB.decimals;
    const DecimalNumber leftA = a.shiftPointRight(65 - intA);
    const DecimalNumber leftB = factorB.shiftPointRight(65 - intB);

    DecimalNumber accumulator;
    for (int i = 0; i < nB; ++i) {
        DecimalNumber row = DecimalNumber::fromInt(0);
        for (int j = 0; j < nA && i + j < CellCount; ++j) {
            int p = DigitProductTable.entries[10 * leftA.digits[j] + leftB.digits[i]];
            DecimalNumber single = DecimalNumber::fromInt(p);
            // Units of the first product at cell 2, leaving two cells for the
            // row's carries; the products of cells 63 and 64 of a long first
            // factor belong one and two places after the units.
            single = (j <= 62) ? single.shiftPointRight(62 - j) : single.shiftPointLeft(j - 62);
            row = row + single;
        }
        accumulator = accumulator + row.shiftPointLeft(i);
    }

    const int pointMove = 64 - intA - intB;
    if (pointMove >= 0) {
        accumulator = accumulator.shiftPointLeft(pointMove);
    } else {
        // The integer part reaches past the accumulator's cells: it fits only
        // when no digit that is not 0 would be pushed past cell 0.
        int lost = -pointMove - accumulator.decimals;
        for (int i = 0; i < lost; ++i)
            if (accumulator.cell(i) != 0) return DecimalNumber::overflow();
        accumulator = accumulator.shiftPointRight(-pointMove);
    }
    accumulator = accumulator.trimTrailingZeros(settings.displayDecimals);
    accumulator.sign = ((a.sign == '+') != (b.sign == '+')) ? '-' : '+';
    return accumulator;
}

}  // namespace quillet
