// The two-argument functions shared by the operators ' and \ and the names
// hyp and atwo.
#pragma once

#include "decimal_number.h"

namespace quillet {

// sqrt(a*a + b*b).
DecimalNumber hypot(DecimalNumber a, DecimalNumber b);

// The angle of the point (x, y), from -180 to 180 degrees (-pi to pi in
// radians, as activeAngleMode says); both zero: the code Indeterminate.
DecimalNumber atan2(DecimalNumber y, DecimalNumber x);

}  // namespace quillet
