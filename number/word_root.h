// Internal to the arithmetic: the exact integer square root of a number of
// at most 75 digits on four 64-bit words, read from the cells and written
// back to them without limbs: the short form of floorRoot for the roots of
// up to 37 digits that the settings up to 30 decimals take.
#pragma once

#include <cstdint>

#include "decimal_number.h"
#include "limbs.h"

namespace quillet::detail {

using WordWide = unsigned __int128;

// The most digits a number on the words may have here (10^75 < 2^250, so
// that its root is below 2^125 and three times the root fits a signed 128
// bits).
inline constexpr int WordRootDigits = 75;

// A number below 2^256, w[0] the least significant word.
struct RootWords {
    std::uint64_t w[4] = {};
};

// m = floor(X * 10^scale), X the cells from `first` to the last as one
// integer; false (m untouched) where that has more than WordRootDigits
// digits.
bool scaledCells(const DecimalNumber& n, int first, int scale, RootWords& m);

// root = floor(sqrt(m)) and rest = m - root^2, exact, for m of at most
// WordRootDigits digits (root < 2^125, rest <= 2 root).
void wordRoot(const RootWords& m, WordWide& root, WordWide& rest);

// The root and rest of m on limbs, false where m has more than
// WordRootDigits digits.
bool shortRoot(const Limbs& m, WordWide& root, WordWide& rest);

// The two above at once: root and rest of floor(X * 10^scale), false where
// that has more than WordRootDigits digits (floorRoot on limbs takes it).
bool shortRoot(const DecimalNumber& n, int first, int scale, WordWide& root, WordWide& rest);

// out = u / 10^decimals for u = v (or floor(v / 10) with dropLast), v <
// 2^127, as a cut of limbs leaves it in the cells: its trailing zero
// decimals dropped, as many cells in use as its digits or its decimals,
// whichever is more; a zero has neither cells in use nor decimals.
void wordToCells(WordWide v, bool dropLast, int decimals, DecimalNumber& out);

// wordToCells(v, false, decimals, out), then its point moved pointRight
// places right (left where negative) as shiftPointRight and shiftPointLeft
// move it.
void rootToCells(WordWide v, int decimals, int pointRight, DecimalNumber& out);

}  // namespace quillet::detail
