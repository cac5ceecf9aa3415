// Shortening the decimal part: rounding for the display, and the cut that
// leaves products and quotients one guard decimal.
#include "decimal_number.h"

namespace quillet {

// Half up: a first dropped digit of 5 to 9 raises the last kept digit; the
// digits after it do not count. Error and overflow states, and values with no
// more than n decimals, come back unchanged.
DecimalNumber DecimalNumber::roundToDecimals(int n) const {
    DecimalNumber r = *this;
    if (n < 0 || r.decimals <= n || r.isOverflow()) return r;
    int drop = r.decimals - n;
    int g = r.cell(CellCount - drop);
    r.shiftDigitsRight(drop);
    r.decimals = n;
    r.digitCount -= drop;
    if (g >= 5) {
        ++r.digits[LastCell];
        for (int i = LastCell; i > 0 && r.digits[i] == 10; --i) {
            r.digits[i] = 0;
            ++r.digits[i - 1];
        }
    }
    if (r.cell(LastCell - r.digitCount) != 0) ++r.digitCount;
    return r;
}

// Keeps at most n + 1 decimals (cut toward zero), then drops the zero
// decimals at the new end and the leading zero cells.
DecimalNumber DecimalNumber::trimTrailingZeros(int n) const {
    DecimalNumber r = *this;
    if (r.isFailure()) return r;
    int units = LastCell - r.decimals;
    int e = (n < r.decimals) ? CellCount - r.decimals + n : LastCell;
    while (e > units && r.cell(e) == 0) --e;
    int drop = LastCell - e;
    r.shiftDigitsRight(drop);
    r.digitCount -= drop;
    r.decimals -= drop;
    while (r.digitCount > r.decimals && r.cell(CellCount - r.digitCount) == 0) --r.digitCount;
    return r;
}

}  // namespace quillet
