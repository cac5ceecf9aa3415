// internal: what the functions on WideFloat share between their files:
// the kept constants, a few small values and the tests on series terms.
#pragma once

#include "wide_float.h"

namespace quillet::wide::detail {

constexpr int Full = WideFloat::MaxPrecision;

enum { PiIndex, Ln2Index, Ln3Index, Ln5Index, Ln7Index, Ln11Index };
// Pi and the logarithms of 2, 3, 5, 7 and 11 to 600 digits, by index.
const WideFloat& constant(int which);

inline WideFloat one() {
    return WideFloat::fromInt(1);
}

// The leading `limbs` limbs of a constant, cut toward zero: an operation
// with a constant of all its limbs would work through every one of them
// before cutting its result to the few it keeps.
WideFloat leading(const WideFloat& c, int limbs);

WideFloat halfPi(int q);
// 1/2 exactly, negated when `negative`.
WideFloat half(bool negative);
bool equalsInt(const WideFloat& x, long long v);

// The limbs a series term needs: those of the sum that lie at or below its
// leading limb.
inline int termPrecision(const WideFloat& term, const WideFloat& sum, int q) {
    const int t = q - (sum.top() - term.top());
    return t < 2 ? 2 : t;
}

// Whether |term| is below the last limb of a value of size about `sum`.
inline bool negligible(const WideFloat& term, const WideFloat& sum, int q) {
    return term.isZero() || (!sum.isZero() && term.top() < sum.top() - q - 1);
}

}  // namespace quillet::wide::detail
