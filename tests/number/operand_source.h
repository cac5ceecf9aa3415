// Seeded operands of every shape the arithmetic can meet.
#pragma once

#include <algorithm>
#include <random>

#include "decimal_number.h"

namespace quillet::test {

class OperandSource {
  public:
    explicit OperandSource(unsigned seed) : rng_(seed) {}

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // 0 to maxCells cells in use, any decimals among them, leading zero cells
    // now and then, zeros of every form, both signs.
    DecimalNumber operand(int maxCells = CellCount) {
        DecimalNumber n;
        n.sign = below(2) ? '-' : '+';
        int cells = below(4) == 0 ? below(maxCells + 1) : below(std::min(maxCells, 30) + 1);
        if (below(6) == 0) cells = maxCells - below(3);
        if (cells < 0) cells = 0;
        n.digitCount = cells;
        n.decimals = cells ? below(cells + 1) : 0;
        bool zero = below(20) == 0;
        for (int i = 65 - cells; i < 65; ++i)
            n.digits[i] = zero ? 0 : static_cast<uint8_t>(below(10));
        if (cells && !zero && below(3)) n.digits[65 - cells] = static_cast<uint8_t>(1 + below(9));
        return n;
    }

    // Now and then a value whose point was moved past all its cells, as the
    // functions make them (more than 65 cells in use).
    DecimalNumber anyOperand() {
        DecimalNumber n = operand();
        if (below(25) == 0) n = n.shiftPointLeft(1 + below(40));
        return n;
    }

  private:
    std::mt19937 rng_;
};

}  // namespace quillet::test
