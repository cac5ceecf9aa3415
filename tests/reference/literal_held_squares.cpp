// The literal build keeps the hypotenuse's squares and sum on its own
// WorkingNumber, after the point moves, so that the fast build's shortcut
// is compared against them.
#include "held_squares.h"

namespace quillet::detail {

bool heldSumOfSquares(const DecimalNumber&, const DecimalNumber&, int, bool, DecimalNumber&) {
    return false;
}

}  // namespace quillet::detail
