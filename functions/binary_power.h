// x^n with a whole n on 64-bit words: a first try for the held and the
// shown x^n that takes few words where the decimal limbs take many, with a
// bound on its error. Where the bound does not decide, the callers go on
// to their decimal limbs as before.
#pragma once

#include <cstdint>

#include "decimal_number.h"

namespace quillet::binary {

// |x|^n (|x|^-n with `invert`) times 10^k, worked out on 64-bit words: the
// digits of its whole part, the part after them, and a bound on its
// relative error. False where the words, the powers of ten at hand or the
// estimate of its size do not reach.
struct ScaledPower {
    std::uint64_t chunk[6];  // the whole part, 18 digits each, highest first
    int chunks;
    double fraction;  // the part after the whole, in [0, 1), within 1e-15
    double value;     // the whole scaled value, roughly
    double error;     // |computed / true - 1| is below this
};
bool scaledPower(const DecimalNumber& x, std::uint64_t n, bool invert, int k, int digits,
                 ScaledPower& out);

// log10 |x| of a value that is not zero, from its first 16 digits: within
// about 1e-15 of the true one (and of roughLog10Magnitude of its
// WideFloat).
double log10OfCells(const DecimalNumber& x);

// A bound on the relative error of the held computation's power, for n
// of `bits` bits on `held` limbs, an inverse or not: at least
// wide::invertedPowerError(bits, invert, held) wherever it is below 1e-4.
double heldPowerError(int bits, int held);

// Digits of the whole part (0 for zero).
int wholeDigits(const ScaledPower& p);

// The held x^n cut after `keep` decimals (fewer where the integer part
// leaves less room in the cells), as the full-width power kept to `limbs`
// limbs (with the guard limbs its bits add) gives it; `size` is log10 |x^n|,
// roughly. False where the bound leaves it open.
bool heldPower(const DecimalNumber& x, std::uint64_t n, bool invert, int keep, double size,
               int limbs, DecimalNumber& out);

// x^n rounded half up at `decimals` (fewer where the integer part leaves
// less room), for |n| from 1 to 10^18 - 1; false where the bound leaves it
// open or the result reaches beyond the cells.
bool shownPower(const DecimalNumber& x, std::uint64_t n, bool invert, int decimals, double size,
                DecimalNumber& out);

}  // namespace quillet::binary
