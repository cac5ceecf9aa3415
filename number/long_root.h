// Internal to the arithmetic: the exact integer square root of a number of
// 76 to 134 digits on 64-bit words, read from the cells (or limbs) and
// written back to the cells: the long form of floorRoot for the roots of
// 38 to 67 digits that the settings from 40 decimals up take.
#pragma once

#include <cstdint>

#include "decimal_number.h"
#include "limbs.h"
#include "word_root.h"

namespace quillet::detail {

// The most digits the long root takes: 10^134 < 2^446, seven words, so that
// its root is below 2^223 and the root's rest below 2^224, both on four.
inline constexpr int LongRootDigits = 134;

// root = floor(sqrt(m)) and rest = m - root^2, exact, for m = floor(X *
// 10^scale), X the cells from `first` to the last as one integer; false
// (root and rest untouched) where m has more than LongRootDigits digits.
bool longRoot(const DecimalNumber& n, int first, int scale, RootWords& root, RootWords& rest);

// The same for m on limbs.
bool longRoot(const Limbs& m, RootWords& root, RootWords& rest);

// Whether rest = 2 root (m + 1 is then a square).
bool isTwiceOf(const RootWords& rest, const RootWords& root);

// out = u / 10^decimals for u = v + add (or floor((v + add) / 10) with
// dropLast), add below 10, as a cut of limbs leaves it in the cells (see
// wordToCells); false (out untouched) where u has more digits than the
// cells.
bool longToCells(const RootWords& v, std::uint64_t add, bool dropLast, int decimals,
                 DecimalNumber& out);

}  // namespace quillet::detail
