// The series of exp and ln worked out on whole numbers at one fixed count
// of decimals, the cut of every product and quotient a floor of the
// integers, instead of one WorkingNumber operation at a time: the same value
// and the same cells, with less work a term (ln's ratio (i - 1)/i taken by
// short operations). Each also stands written on WorkingNumber, the form the
// fixed one must match.
#pragma once

#include <cstdint>

#include "decimal_number.h"
#include "limbs.h"

namespace quillet {

// Mercator's series of ln(1 + y) at the decimals in force (D): s = y, then
// for i = 2 .. terms - 1 the term t = -(p * y) * ((i - 1) / i), p the term
// before (y first), each operation cut after D + 1 decimals; a term cut to
// zero ends it. |y| <= 0.1.
DecimalNumber mercatorOnWorkingNumbers(const DecimalNumber& y, int terms);
// The same; false (and nothing worked out) where the fixed form does not
// hold the values: y zero or with more than D + 1 decimals, D + 1 above 64,
// fewer than one term.
bool mercatorOnFixedDecimals(const DecimalNumber& y, int terms, DecimalNumber& sum);

// The Taylor series of e^w for 0 <= w <= 1 at the decimals in force: s = 1,
// then for i = 1 .. terms - 1 the term t = (t * w) / i, cut after D + 1
// decimals; a term cut to zero ends it.
DecimalNumber taylorOnWorkingNumbers(const DecimalNumber& w, int terms);
// The same; false where the fixed form does not hold the values (D + 1
// above 64).
bool taylorOnFixedDecimals(const DecimalNumber& w, int terms, DecimalNumber& sum);

// Two steps of the fixed forms, open to their tests. floor(a * b / Base^k)
// (a and b of at most 16 limbs); and for a < 10^F, 2 <= i < 2^20 and
// F <= 64, floor(a * R / 10^F) with R = floor((i - 1) 10^F / i).
namespace seriessteps {
detail::Limbs productWithoutLowLimbs(const detail::Limbs& a, const detail::Limbs& b, int k);
detail::Limbs timesRatio(const detail::Limbs& a, std::uint32_t i, int F);
}  // namespace seriessteps

}  // namespace quillet
