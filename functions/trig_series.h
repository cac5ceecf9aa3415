// The series sums of the sine, the cosine and the arc tangent, worked out on
// whole numbers at a fixed scale instead of through WorkingNumber: each
// product and quotient of the series loops cuts toward zero after `keep`
// decimals, so with every value below 1 the loops are floors of whole
// numbers scaled by 10^keep, and these functions give the very value and
// form (sign, decimals, digit count, cells) that the loops give. False where
// an argument leaves that ground (1 or more, more than `keep` decimals, zero,
// a sum that reaches zero): the caller then runs its loop.
#pragma once

#include "decimal_number.h"

namespace quillet {

// r - r^3/3! + r^5/5! ...: q = r*r, then per i = 3, 5, ... below `end`
// v = q / (i (i - 1)), the term -p * v (p the one before), summed until a
// term is zero.
bool sineSeriesSum(const DecimalNumber& r, int keep, int end, DecimalNumber& out);

// 1 - r^2/2! + r^4/4! ...: per i = 2, 4, ... below `end` the term
// -(p * q) / (i (i - 1)), summed until a term is zero.
bool cosineSeriesSum(const DecimalNumber& r, int keep, int end, DecimalNumber& out);

// The same series of r = (degrees * pi) / 180, the product and the quotient
// cut after `keep` decimals as the cells cut them; false where that r would
// leave the sums' ground (or is zero), or the product's integer digits are
// more than 3 (|degrees| * pi of 1000 or more).
bool sineSeriesOfDegrees(const DecimalNumber& degrees, const DecimalNumber& pi, int keep, int end,
                         DecimalNumber& out);
bool cosineSeriesOfDegrees(const DecimalNumber& degrees, const DecimalNumber& pi, int keep, int end,
                           DecimalNumber& out);

// Both series of one angle in degrees, each at its own keep and end, as
// the two functions above give them (the product degrees * pi worked out
// once); the flags say which gave a value.
struct SeriesSetting {
    int keep;
    int end;
};
void sineAndCosineSeriesOfDegrees(const DecimalNumber& degrees, const DecimalNumber& pi,
                                  const SeriesSetting& sine, const SeriesSetting& cosine,
                                  DecimalNumber& sineOut, bool& sineDone, DecimalNumber& cosineOut,
                                  bool& cosineDone);

// x - x^3/3 + x^5/5 ...: per i = 3, 5, ... below `end` the term
// -((p * q) * (i - 2)) / i, summed until a term is zero.
bool arcTangentSeriesSum(const DecimalNumber& x, int keep, int end, DecimalNumber& out);
// The same sum for an x below 1 with more decimals than `keep` (and fewer
// than the cells' 65): the square and the first term's product take x
// whole, and the sum keeps x's decimals. False otherwise.
bool arcTangentSeriesSumOfLong(const DecimalNumber& x, int keep, int end, DecimalNumber& out);

}  // namespace quillet
