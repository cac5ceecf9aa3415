// The mathematical functions of DecimalNumber values, built from the
// arithmetic alone. Angles are in degrees. Each function takes its arguments
// by value, returns a new value, and leaves displayDecimals and accuracy as
// it found them. An argument in an error or overflow state comes back as it
// is; no function shows a message.
#pragma once

#include "decimal_number.h"

namespace quillet {

// Pi to 62 decimals, the one pi of the calculator.
inline constexpr const char* PiText =
    "3.14159265358979323846264338327950288419716939937510582097494459";
const DecimalNumber& piConstant();

// Square root by Newton's iteration from 1, at most `accuracy` steps, after
// scaling into (0.01, 100] by whole powers of 100; worked out with the
// decimals that the scaling's point move takes, so the root keeps the
// shown decimals that fit. A negative x gives the code SquareRoot.
DecimalNumber sqrt(DecimalNumber x);

// sqrt(a*a + b*b), both sides first scaled by one power of 10 so that their
// squares keep their digits whatever their size: the hypotenuse of ' and of
// the name hyp. OVERFLOW beyond 65 integer digits.
DecimalNumber hypot(DecimalNumber a, DecimalNumber b);

// x to the whole power n by halving the exponent, one level per bit; n is
// read exactly however long it is (its decimals are ignored). 0^0 is 1. A
// negative n gives 1 / x^-n (DivideByZero for a zero x).
DecimalNumber intPower(DecimalNumber x, DecimalNumber n);
DecimalNumber intPower(DecimalNumber x, int n);

// 1 * 2 * ... * x for a whole x; a value with decimals runs down by steps of
// 1 to the first factor not above 1. Stops at OVERFLOW.
DecimalNumber factorial(DecimalNumber x);

// e^x by halving, 53 series terms and squaring, worked out with the decimals
// its shown digits need (63 at the most); a negative x gives 1 / e^-x, which
// is 0 when e^-x overflows.
DecimalNumber exp(DecimalNumber x);

// Natural logarithm at displayDecimals + 4; x must be positive (otherwise
// the code Logarithm). Below 0.001 it is -ln(1/x). Each run of the series
// hands its trace to the sink of log_trace.h.
DecimalNumber ln(DecimalNumber x);

// Base-10 logarithm: the exponent of 10 by point moves, plus ln X / ln 10 at
// the caller's decimals. x must be positive (otherwise the code Logarithm).
DecimalNumber log(DecimalNumber x);

// x^y: a y written without decimals goes to intPower, any other through
// exp(y * ln x), with the exponent worked out to the digits the power shows.
// For such a y, a zero x gives 0 (DivideByZero for a negative y) and a
// negative x the code Logarithm.
DecimalNumber power(DecimalNumber x, DecimalNumber y);

// Sine and cosine of an angle in degrees, by turn and half-turn reduction and
// a Taylor series up to 45 degrees at displayDecimals + 2.
DecimalNumber sin(DecimalNumber degrees);
DecimalNumber cos(DecimalNumber degrees);
// sin / cos; the code Infinity where the cosine is exactly zero.
DecimalNumber tan(DecimalNumber degrees);

// Sine, cosine and tangent of an angle in radians, the angle reduced by
// pi / 2 exactly (pi to 600 digits, the product on wide limbs), right for
// every argument the cells hold; cut after displayDecimals + 1 decimals, the
// tangent OVERFLOW beyond the cells and Infinity at a pole.
DecimalNumber sinOfRadians(DecimalNumber x);
DecimalNumber cosOfRadians(DecimalNumber x);
DecimalNumber tanOfRadians(DecimalNumber x);
// Whether an angle in radians needs that reduction: from 10^6 on its
// degrees lose decimals, and the tangent within about a degree of a pole
// lives in the last digits of the degrees.
bool needsExactReduction(const DecimalNumber& x, bool tangent);

// Inverse functions, in degrees: atan in (-90, 90) by angle halving and
// Gregory's series at displayDecimals + 4; asin of |x| <= 1 through atan of
// x / sqrt(1 - x*x), near +-1 through the complement 90 - atan of
// sqrt(1 - x*x) / |x|; acos as 90 - asin.
DecimalNumber atan(DecimalNumber x);
// atan of y / x with the quotient worked out at the arc tangent's decimals.
DecimalNumber atanOfQuotient(DecimalNumber y, DecimalNumber x);
DecimalNumber asin(DecimalNumber x);
DecimalNumber acos(DecimalNumber x);

}  // namespace quillet
