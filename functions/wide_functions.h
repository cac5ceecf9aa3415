// The functions worked out on WideFloat to a chosen number of limbs, for the
// correctly rounded value of a result: each gives its value with a relative
// error below Base^-(p - 1) (or exactly, its `inexact` flag clear), from an
// argument taken as exact. Angles in radians unless the name says degrees.
// Each works with one limb more than asked, so that the cuts of its steps
// (a few units of its last limb, times the 2^8 of exp's squarings at most)
// stay below the bound it promises.
#pragma once

#include "wide_float.h"

namespace quillet::wide {

// Pi, ln 2 and ln 10 to the full width.
const WideFloat& pi();
const WideFloat& ln10();
// ln 10 to its leading `limbs` limbs, for an operation that keeps few.
WideFloat ln10(int limbs);

WideFloat exp(const WideFloat& x, int p);
// x > 0.
WideFloat ln(const WideFloat& x, int p);
WideFloat atan(const WideFloat& x, int p);

enum class Trig { Sine, Cosine, Tangent };
// False at a pole of the tangent.
bool trigOfRadians(Trig which, const WideFloat& x, int p, WideFloat& out);
bool trigOfDegrees(Trig which, const WideFloat& x, int p, WideFloat& out);
// |x| <= 1.
WideFloat asinOf(const WideFloat& x, int p, bool degrees);
WideFloat acosOf(const WideFloat& x, int p, bool degrees);
WideFloat atanOf(const WideFloat& x, int p, bool degrees);
// The angle of the point (x, y), in (-180, 180]; not both zero.
WideFloat atanOfPair(const WideFloat& y, const WideFloat& x, int p, bool degrees);

// x to the whole power n (n >= 0 given by its whole part), then inverted
// when `invert`; false when x^n is zero and must be inverted.
bool wholePower(const WideFloat& x, const WideFloat& n, bool invert, int p, WideFloat& out);

}  // namespace quillet::wide
