// internal: values in fixed point on base 10^9 limbs for the series of
// the functions on WideFloat: n fraction limbs and one whole limb (value =
// sum f[i] Base^(i - n)), no normalising between the steps, each product
// and quotient cut at the last fraction limb.
#pragma once

#include <cstdint>

#include "limb_kernels.h"
#include "wide_float.h"

namespace quillet::wide::detail {

using FixedLimbs = std::uint32_t[WideFloat::Capacity + 2];

// w's limbs from Base^-n up to the whole limb; those beyond are dropped.
void toFixed(const WideFloat& w, FixedLimbs& out, int n);
// sum += term, or sum -= term when `subtract` (the sum stays the larger),
// over the n + 1 limbs; term's limbs above `top` are zero.
void addTerm(FixedLimbs& sum, const FixedLimbs& term, int n, int top, bool subtract);
// A fixed-point sum of n fraction limbs as a WideFloat kept to q limbs,
// marked inexact (its last limbs carry the series' cuts).
WideFloat wideOfFixed(const FixedLimbs& sum, int n, int q);
// The WideFloat of a fixed-point value of n fraction limbs, inexact.
WideFloat fromFixed(const FixedLimbs& f, int n);
// a * b / Base^n for fixed-point values of n fraction limbs and a whole limb
// of 0 (value = sum f[i] Base^(i - n)), the columns below n - 1 left out:
// short of the product by at most a few units of the last limb. out may be
// a or b.
void fixedProduct(const FixedLimbs& a, const FixedLimbs& b, FixedLimbs& out, int n);
// a = a * a in fixed point (n fraction limbs and a whole limb, a below 4),
// the columns below n - 1 left out: short of the square by at most a few
// units of the last limb. Each product off the diagonal is taken once,
// twice over. A column holds at most n + 2 products below 10^18: up to
// n = 15 they add up within 64 bits and the carries wait for one pass.
void fixedSquare(FixedLimbs& a, int n);

// A series summed in fixed point: n = q + guard fraction limbs and one whole
// limb (value = sum f[i] Base^(i - n)), no normalising between the terms.
// Each product and quotient is cut at the last fraction limb, so the sum is
// off by a few units of it per term: for a sum of about 1 (and above
// Base^-1) far below the bound one guard limb leaves. Term j + 1 is term j times
// `ratio` (|ratio| < 1) over divisor(j + 1); with `alternate` the odd terms
// are taken away, which leaves the sum positive for the series used here.
template <typename Divisor>
WideFloat fixedSeries(const WideFloat& first, const WideFloat& ratio, bool alternate,
                      Divisor divisor, int q, int guard = 1) {
    constexpr std::uint64_t B = WideFloat::Base;
    const int n = q + guard;
    FixedLimbs term, sum, factor;
    toFixed(first, term, n);
    toFixed(ratio, factor, n);
    for (int i = 0; i <= n; ++i) sum[i] = term[i];
    int low = 0;  // the factor's lowest limb that is not zero
    while (low <= n && factor[low] == 0) ++low;
    int high = n;  // and its highest (the whole limb is 0 for a ratio below 1)
    while (high > low && factor[high] == 0) --high;
    int top = n;  // the term's highest limb that is not zero; it only falls
    while (top >= 0 && term[top] == 0) --top;
    for (std::uint32_t j = 1;; ++j) {
        // term = term * factor / Base^n, the columns below n - 1 left out.
        std::uint64_t acc[2 * (WideFloat::Capacity + 2) + 2];
        if (top < 0) break;
        const int highest = top + n + 1;
        // Up to 16 products of limbs below 10^9 add up within 64 bits: the
        // carries wait for one pass over the columns.
        limbkernels::cutColumns(
            term, 0, top, factor, low, high, n - 1, highest,
            n + 1 <= 16 ? limbkernels::Carries::Split : limbkernels::Carries::EachRow, acc);
        // Over divisor(j), from the top limb down.
        const SmallDivisor d(divisor(j));
        std::uint64_t rest = 0;
        bool zero = true;
        for (int i = top; i >= 0; --i) {
            const std::uint64_t cur = rest * B + acc[n + i];
            term[i] = static_cast<std::uint32_t>(d.divide(cur, rest));
            if (term[i]) zero = false;
        }
        if (zero) break;
        while (top >= 0 && term[top] == 0) --top;
        addTerm(sum, term, n, top, alternate && j % 2 == 1);
    }
    return wideOfFixed(sum, n, q);
}

}  // namespace quillet::wide::detail
