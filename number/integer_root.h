// Internal to the arithmetic: the exact integer square root on base 10^9
// limbs, the one root the square root and the hypotenuse are cut from.
#pragma once

#include "limbs.h"

namespace quillet::detail {

// The most limbs floorRoot takes (216 digits); its root has half as many.
inline constexpr int RootInputLimbs = 24;

// root = floor(sqrt(m)) and rest = m - root^2, exact; root and rest must be
// neither m nor each other. From a double's root of the top limbs, then one
// Newton step on whole numbers at every doubling of the root's limbs.
void floorRoot(const Limbs& m, Limbs& root, Limbs& rest);

// s = a^2 + b^2, exact; false (s untouched) when a side has more than
// eight limbs.
bool sumOfSquares(const Limbs& a, const Limbs& b, Limbs& s);

// floor(v * 10^k) for any k: k > 0 scales up, k < 0 cuts digits off.
inline void scaleByPowerOfTen(Limbs& v, int k) {
    if (k > 0) v.shiftUp(k);
    if (k < 0) v.shiftDown(-k);
}

}  // namespace quillet::detail
