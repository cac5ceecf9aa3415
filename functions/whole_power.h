// x^n with a whole n by squaring on a chosen count of limbs, with a bound on
// its error: what lets the held and the shown x^n try few limbs first.
#pragma once

#include <cstdint>

#include "wide_float.h"

namespace quillet::wide {

// A bound on the relative error of a power by squaring from the top bit of
// n (`bits` of them), at limbs whose cut is off by less than u of a value
// (Base^-(q - 1) for q limbs): `start` is the error of the first factor;
// `invert` adds a quotient 1 / power at the end. 1e100 where the bound
// reaches a half.
double powerError(int bits, double start, bool invert, double u);
// powerError of powerOnLimbs(x, n, invert, q) for n of `bits` bits, and
// powerError(bits, 0, invert, unitOfLimbs(q)).
double narrowPowerError(int bits, bool invert, int q);
double invertedPowerError(int bits, bool invert, int q);
// Base^-(q - 1), for q from 1 to 30 limbs.
double unitOfLimbs(int q);
// The bits of n (0 for 0).
int bitsOf(std::uint64_t n);
// Significant digits of a value that is not zero.
int significantDigits(const WideFloat& v);

// x^n (n >= 1), or x^-n with `invert`, at q limbs: an inverse divides 1 by
// x first, then squares the quotient. Within
// powerError(bitsOf(n), invert ? unitOfLimbs(q) : 0, false, unitOfLimbs(q))
// of itself; exact where nothing was cut (inexact false).
WideFloat powerOnLimbs(const WideFloat& x, std::uint64_t n, bool invert, int q);

// x^|n| (1 / x^|n| with `invert`) kept to p limbs, within one unit of
// its limb Base^(top - (p - 1)), as wholePower gives it, on as few limbs as
// that takes. False for x zero with an inverse.
bool boundedWholePower(const WideFloat& x, const WideFloat& n, bool invert, int p, WideFloat& out);

}  // namespace quillet::wide

namespace quillet {

// a^b for a whole b rounded half up at `decimals`, from one narrow power
// and its error bound, where that bound decides the rounding and the
// result keeps its decimals within the cells; false otherwise (a zero a or
// b, b beyond 18 digits or with decimals, a result near the cells' reach or
// too near a rounding boundary): the tries of the last step see to those.
bool roundedWholePower(const DecimalNumber& a, const DecimalNumber& b, int decimals,
                       DecimalNumber& out);

}  // namespace quillet
