// The logarithm's reduction of its argument into [0.9, 1.1] by whole powers
// of e and of e^0.2, each quotient and product the cells' own (cut after
// D + 1 decimals, D the decimals in force), worked out on limbs from start
// to end: the quotients by the two constants through kept reciprocals, each
// checked to be the quotient the cells' long division gives.
#pragma once

#include "decimal_number.h"

namespace quillet {

struct LnReduction {
    DecimalNumber reduced;  // x / (e^N e^(0.2 n)), as the cells leave it
    int N = 0, n = 0;
};

// x > 0, not an error; e1 and e02 the cells of e and e^0.2 with 63
// decimals (the constants the logarithm takes).
LnReduction reduceForLn(const DecimalNumber& x, const DecimalNumber& e1, const DecimalNumber& e02);

}  // namespace quillet
