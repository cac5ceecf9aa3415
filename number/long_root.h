// Internal to the arithmetic: the exact integer square root of a number of
// 76 to 134 digits, read from the cells (or limbs) and written back to the
// cells: the long form of floorRoot for the roots of 38 to 67 digits that
// the settings from 40 decimals up take.
#pragma once

#include <cstdint>

#include "decimal_number.h"
#include "limbs.h"
#include "word_root.h"

namespace quillet::detail {

// The most digits the long root takes (its root has at most 67).
inline constexpr int LongRootDigits = 134;

// The root as it leaves the long root: floor(root / 10^k) on a word, and
// its k lower digits in up to three parts of at most 14 digits, the
// highest first; and whether the rest m - root^2 is 2 root (m + 1 is then a
// square).
struct LongRoot {
    WordWide high = 0;
    std::uint64_t part[3] = {};
    int size[3] = {};
    int parts = 0;
    bool twice = false;
};

// The root of m = floor(X * 10^scale), X the cells from `first` (the first
// that is not zero) to the last as one integer; false (r untouched) where m
// has more than LongRootDigits digits.
bool longRoot(const DecimalNumber& n, int first, int scale, LongRoot& r);

// The same for m on limbs.
bool longRoot(const Limbs& m, LongRoot& r);

// out = u / 10^decimals for u = the root (or floor((root + 5) / 10), the
// root one digit shorter rounded half up, with `rounded`), as a cut of
// limbs leaves it in the cells (see wordToCells); false (out untouched)
// where u has more digits than the cells.
bool longRootToCells(const LongRoot& r, bool rounded, int decimals, DecimalNumber& out);

}  // namespace quillet::detail
