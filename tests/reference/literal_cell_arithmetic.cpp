// Addition and subtraction of 65 cells, one cell at a time from cell 64 to
// cell 0 with a carry or a borrow. Kept as the oracle of the fast ones.
#include "cell_arithmetic.h"

namespace quillet::detail {

int addCells(const std::uint8_t* a, const std::uint8_t* b, std::uint8_t* r) {
    int carry = 0;
    for (int i = 64; i >= 0; --i) {
        int s = a[i] + b[i] + carry;
        r[i] = static_cast<std::uint8_t>(s % 10);
        carry = s / 10;
    }
    return carry;
}

int subtractCells(const std::uint8_t* a, const std::uint8_t* b, std::uint8_t* r) {
    int borrow = 0;
    for (int i = 64; i >= 0; --i) {
        int v = a[i] - b[i] - borrow;
        borrow = v < 0;
        r[i] = static_cast<std::uint8_t>(v < 0 ? v + 10 : v);
    }
    return borrow;
}

}  // namespace quillet::detail
