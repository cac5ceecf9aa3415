// The sine and cosine of an angle in degrees for a correctly rounded value,
// on fixed-point limbs: the nearest whole degree's sine and cosine from a
// table, and the rest's series in the degrees themselves, whose kept
// coefficients (pi/180)^k / k! leave the short powers of a short argument
// short.
#pragma once

#include "wide_float.h"

namespace quillet::wide {

// The most limbs sinCosOfDegrees works with (its tables hold them).
constexpr int DegreeSeriesMaxLimbs = 16;

// sin d and cos d (only those asked for) for d degrees, taken as exact,
// 0 < |d| <= 45, each with a relative error below Base^-(p - 1) and marked
// inexact. False, with nothing worked out, where p is above
// DegreeSeriesMaxLimbs.
bool sinCosOfDegrees(const WideFloat& d, int p, bool sine, bool cosine, WideFloat& s, WideFloat& c);

}  // namespace quillet::wide
