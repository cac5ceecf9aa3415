// The product as written by hand: digit products from a table, one row per
// digit of the second factor, each row added into a wide register with room
// for every digit of the exact product, one digit and its carry at a time.
// Then the decimals are cut after displayDecimals + 1, or after fewer when
// the integer part leaves less room in the 65 cells. Kept as the oracle of
// the fast product.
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

// Every digit of the product of two 65-cell integers; place 0 is the units.
constexpr int WidePlaces = 2 * CellCount;

}  // namespace

// An integer part of more than 65 digits is the overflow state.
DecimalNumber operator*(DecimalNumber a, const DecimalNumber& b) {
    DecimalNumber failed;
    if (detail::passFailure(a, b, failed)) return failed;
    const char sign = ((a.sign == '+') != (b.sign == '+')) ? '-' : '+';

    // The cells in use of each factor as integers; cell 64 is place 0. A
    // factor that a point move left with more than 65 cells in use is read
    // from cell 0.
    const int nA = a.digitCount < CellCount ? a.digitCount : CellCount;
    const int nB = b.digitCount < CellCount ? b.digitCount : CellCount;
    std::uint8_t wide[WidePlaces] = {};
    for (int i = 0; i < nB; ++i) {
        const int digitB = b.digits[64 - i];
        if (digitB == 0) continue;
        int carry = 0;
        for (int j = 0; j < nA; ++j) {
            int v = wide[i + j] + DigitProductTable.entries[10 * a.digits[64 - j] + digitB] + carry;
            wide[i + j] = static_cast<std::uint8_t>(v % 10);
            carry = v / 10;
        }
        for (int k = i + nA; carry; ++k) {
            int v = wide[k] + carry;
            wide[k] = static_cast<std::uint8_t>(v % 10);
            carry = v / 10;
        }
    }

    // The product's digits: places top .. 0, with `decimals` of them after
    // the point.
    int top = WidePlaces - 1;
    while (top >= 0 && wide[top] == 0) --top;
    int decimals = a.decimals + b.decimals;
    const int integerDigits = top + 1 - decimals;
    if (integerDigits > CellCount) return DecimalNumber::overflow(sign);
    int keep = settings.displayDecimals + 1;
    if (integerDigits > 0 && CellCount - integerDigits < keep) keep = CellCount - integerDigits;

    // The cut toward zero after `keep` decimals, then the zero decimals at
    // the end dropped: place `low` becomes cell 64.
    int low = decimals > keep ? decimals - keep : 0;
    while (low < decimals && low <= top && wide[low] == 0) ++low;
    if (low > top) low = decimals;  // nothing left but zeros
    DecimalNumber r;
    r.sign = sign;
    r.decimals = decimals - low;
    int cells = top + 1 - low;
    if (cells < 0) cells = 0;
    for (int k = 0; k < cells; ++k) r.digits[64 - k] = wide[low + k];
    // The cells in use: the digits without leading zeros, and every decimal.
    r.digitCount = cells > r.decimals ? cells : r.decimals;
    if (cells == 0) {
        r.decimals = 0;
        r.digitCount = 0;
    }
    return r;
}

}  // namespace quillet
