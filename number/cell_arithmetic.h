// Internal to the arithmetic: addition and subtraction over all 65 cells, as
// the sum and the difference run them after aligning their operands.
#pragma once

#include <cstdint>

namespace quillet::detail {

// r := a + b, cell by cell from cell 64 to cell 0; returns the carry left
// after cell 0. r may be a or b.
int addCells(const std::uint8_t* a, const std::uint8_t* b, std::uint8_t* r);
// r := a - b with a borrow; returns the borrow left after cell 0 (r then
// holds 10^65 + a - b). r may be a or b.
int subtractCells(const std::uint8_t* a, const std::uint8_t* b, std::uint8_t* r);

}  // namespace quillet::detail
