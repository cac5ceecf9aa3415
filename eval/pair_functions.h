// The two-argument arc tangent shared by the operator \ and the name atwo
// (the hypotenuse of ' and hyp is functions/' hypot).
#pragma once

#include "decimal_number.h"

namespace quillet {

// The angle of the point (x, y), from -180 to 180 degrees (-pi to pi in
// radians, as activeAngleMode says); both zero: the code Indeterminate.
DecimalNumber atan2(DecimalNumber y, DecimalNumber x);

}  // namespace quillet
