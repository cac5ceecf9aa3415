// sin and cos of degrees on fixed-point limbs. With m the nearest whole
// degree to |d| and f = |d| - m, |f| <= 1/2:
//   cos f = a0 - a2 f^2 + a4 f^4 - ...,  sin f = f (a1 - a3 f^2 + a5 f^4 - ...)
// with a_k = (pi/180)^k / k!, each sum by Horner's rule in u = f^2 from its
// last term up (u <= 1/4 and a_(k+2) / a_k < 10^-4 keep every partial sum
// positive), then sin(m + f) = sin m cos f + cos m sin f and
// cos(m + f) = cos m cos f - sin m sin f. A typed angle has few digits: its
// f and u then have one or two limbs, and each Horner step costs a few
// limb products instead of a full product with a radian argument.
//
// The error: every value is fixed point with n = p fraction limbs (limb i
// holds Base^(i - n), limb n the whole part). A cut product leaves out the
// columns below n - 1 and the last limb's rest: it is short by less than
// n + 1 units of Base^-n. The coefficients and the table are cut once (a
// unit each). A Horner step adds a unit and a product's cut to the error of
// the step before times u <= 1/4: each sum is within 4/3 (2n + 3) units of
// its terms, the terms left out below a unit. sin f and the two products and
// a sum of the table's rule add at most 3n + 60 more: below 6n + 70 < 200
// units in all, for n <= 16. The results are at least sin(1/2 degree) >
// 0.0087, so that is a relative error below Base^-(p - 1) / 10^5. Where m is
// 0 the sine is |d| times the second sum, a product on WideFloat that keeps
// its relative error for the smallest d.
#include "degree_series.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "limb_kernels.h"
#include "wide_functions.h"

namespace quillet::wide {

namespace {

constexpr int MaxLimbs = DegreeSeriesMaxLimbs;
constexpr std::uint64_t B = WideFloat::Base;
// a_0 .. a_47: at |f| = 1/2, a_46 (1/2)^46 is below Base^-17.
constexpr int Terms = 48;

// A fixed-point value stored with MaxLimbs fraction limbs; its view at n
// limbs starts MaxLimbs - n limbs in (the lower limbs dropped: cut toward
// zero).
using Stored = std::uint32_t[MaxLimbs + 1];
using Fixed = std::uint32_t[MaxLimbs + 1];

struct Tables {
    Stored coefficient[Terms];
    double log10Coefficient[Terms];
    Stored sine[46], cosine[46];
};

// floor(w Base^MaxLimbs) for 0 <= w < Base.
void store(const WideFloat& w, Stored& out) {
    for (int i = 0; i <= MaxLimbs; ++i) out[i] = w.limbAt(i - MaxLimbs);
}

const Tables& tables() {
    static const Tables built = [] {
        // Four limbs beyond those kept: the 44 steps of the angle-sum rule
        // lose a few units of the last one each.
        constexpr int q = MaxLimbs + 4;
        Tables t{};
        const WideFloat r = divideSmall(pi(), 180, q);
        WideFloat a = WideFloat::fromInt(1);
        for (int k = 0; k < Terms; ++k) {
            if (k) a = divideSmall(multiply(a, r, q), static_cast<std::uint32_t>(k), q);
            store(a, t.coefficient[k]);
            t.log10Coefficient[k] = std::log10(a.approximate());
        }
        // sin 1 and cos 1 degree by their series in r, then every whole
        // degree by the angle-sum rule.
        const WideFloat r2 = multiply(r, r, q);
        WideFloat s1 = r, c1 = WideFloat::fromInt(1), term = r;
        for (std::uint32_t k = 2; !term.isZero() && term.top() >= -q; k += 2) {
            term = divideSmall(multiply(term, r2, q), k * (k + 1), q).negated();
            s1 = add(s1, term, q);
        }
        term = WideFloat::fromInt(1);
        for (std::uint32_t k = 1; !term.isZero() && term.top() >= -q; k += 2) {
            term = divideSmall(multiply(term, r2, q), k * (k + 1), q).negated();
            c1 = add(c1, term, q);
        }
        WideFloat s = WideFloat{}, c = WideFloat::fromInt(1);
        for (int m = 0; m <= 45; ++m) {
            store(s, t.sine[m]);
            store(c, t.cosine[m]);
            const WideFloat next = add(multiply(s, c1, q), multiply(c, s1, q), q);
            c = subtract(multiply(c, c1, q), multiply(s, s1, q), q);
            s = next;
        }
        return t;
    }();
    return built;
}

// The view of a stored value at n fraction limbs.
const std::uint32_t* view(const Stored& v, int n) {
    return v + (MaxLimbs - n);
}

// out = a b / Base^n, the columns below n - 1 left out (short by less than
// n + 1 units of the last limb). At most n + 1 <= 17 products of limbs below
// 10^9 meet in a column: they add up within 64 bits, and the carries wait
// for one pass. out may be a or b.
template <int n>
void cutProduct(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t* out) {
    int aHigh = n, bHigh = n, aLow = 0, bLow = 0;
    while (aHigh >= 0 && a[aHigh] == 0) --aHigh;
    while (bHigh >= 0 && b[bHigh] == 0) --bHigh;
    if (aHigh < 0 || bHigh < 0) {
        for (int i = 0; i <= n; ++i) out[i] = 0;
        return;
    }
    while (a[aLow] == 0) ++aLow;
    while (b[bLow] == 0) ++bLow;
    std::uint64_t column[2 * n + 2];
    limbkernels::cutColumns(a, aLow, aHigh, b, bLow, bHigh, n - 1, 2 * n + 1,
                            limbkernels::Carries::Chained, column);
    for (int i = 0; i <= n; ++i) out[i] = static_cast<std::uint32_t>(column[n + i]);
}

// out = a + b, or a - b when `minus` (a >= b).
template <int n>
void combine(const std::uint32_t* a, const std::uint32_t* b, bool minus, std::uint32_t* out) {
    if (minus) {
        std::uint32_t borrow = 0;
        for (int i = 0; i <= n; ++i) {
            const std::int64_t v = static_cast<std::int64_t>(a[i]) - b[i] - borrow;
            borrow = v < 0;
            out[i] = static_cast<std::uint32_t>(v < 0 ? v + static_cast<std::int64_t>(B) : v);
        }
    } else {
        std::uint32_t carry = 0;
        for (int i = 0; i <= n; ++i) {
            const std::uint64_t v = static_cast<std::uint64_t>(a[i]) + b[i] + carry;
            carry = v >= B;
            out[i] = static_cast<std::uint32_t>(v - carry * B);
        }
    }
}

// a_first - a_(first+2) u + a_(first+4) u^2 - ... over `terms` terms, by
// Horner's rule from the last.
template <int n>
void alternatingSum(const Tables& t, int first, int terms, const std::uint32_t* u,
                    std::uint32_t* out) {
    int k = first + 2 * (terms - 1);
    const std::uint32_t* last = view(t.coefficient[k], n);
    for (int i = 0; i <= n; ++i) out[i] = last[i];
    Fixed product;
    for (k -= 2; k >= first; k -= 2) {
        cutProduct<n>(u, out, product);
        combine<n>(view(t.coefficient[k], n), product, true, out);
    }
}

// The terms of a sum from a_first whose size a_k |f|^k reaches the units
// of Base^-n times 10^-3 (the rest, alternating and falling, is below a
// unit); 0 where there are not enough coefficients.
int termsNeeded(const Tables& t, int first, double log10f, int n) {
    const double floor = -9.0 * n - 3;
    for (int j = 0; first + 2 * j < Terms; ++j)
        if (t.log10Coefficient[first + 2 * j] + 2 * j * log10f < floor) return j > 0 ? j : 1;
    return 0;
}

WideFloat wideOf(const std::uint32_t* v, int n) {
    WideFloat r;
    int last = n;
    while (last >= 0 && v[last] == 0) --last;
    for (int i = 0; i <= last; ++i) r.limb[i] = v[i];
    r.size = last + 1;
    r.exponent = r.size ? -n : 0;
    r.inexact = true;
    return r;
}

// The sums and the table's rule at n fraction limbs, for |d| = m + f.
template <int n>
bool sinCosAt(const Tables& t, const WideFloat& a, unsigned whole, const WideFloat& f,
              bool negative, bool sine, bool cosine, WideFloat& s, WideFloat& c) {
    const bool fNegative = f.negative;
    Fixed fixedF, u, cosF = {}, sumO = {}, sinF;
    for (int i = 0; i <= n; ++i) fixedF[i] = f.limbAt(i - n);
    cutProduct<n>(fixedF, fixedF, u);
    const double log10f = f.isZero() ? -1000.0 : std::log10(std::fabs(f.approximate()));
    const int cosTerms = termsNeeded(t, 0, log10f, n);
    const int sinTerms = termsNeeded(t, 1, log10f, n);
    if (!cosTerms || !sinTerms) return false;
    // The table's rule takes both sums; at m = 0 each result takes one.
    const bool needCos = whole > 0 || cosine;
    const bool needSin = whole > 0 || sine;
    if (needCos) alternatingSum<n>(t, 0, cosTerms, u, cosF);
    if (needSin) alternatingSum<n>(t, 1, sinTerms, u, sumO);

    if (whole == 0) {
        if (cosine) c = wideOf(cosF, n);
        if (sine) {
            s = multiply(a, wideOf(sumO, n), n + 1);
            s.keep(n);
            s.inexact = true;
            if (negative) s = s.negated();
        }
        return true;
    }
    cutProduct<n>(fixedF, sumO, sinF);
    const std::uint32_t* sm = view(t.sine[whole], n);
    const std::uint32_t* cm = view(t.cosine[whole], n);
    Fixed first, second, result;
    if (sine) {
        cutProduct<n>(sm, cosF, first);
        cutProduct<n>(cm, sinF, second);
        combine<n>(first, second, fNegative, result);
        s = wideOf(result, n);
        if (negative) s = s.negated();
    }
    if (cosine) {
        cutProduct<n>(cm, cosF, first);
        cutProduct<n>(sm, sinF, second);
        combine<n>(first, second, !fNegative, result);
        c = wideOf(result, n);
    }
    return true;
}

using SinCosAt = bool (*)(const Tables&, const WideFloat&, unsigned, const WideFloat&, bool, bool,
                          bool, WideFloat&, WideFloat&);

// sinCosAt<n> for n = 2 .. MaxLimbs, by n: each width's loops unrolled.
template <int... n>
constexpr std::array<SinCosAt, sizeof...(n)> widths(std::integer_sequence<int, n...>) {
    return {&sinCosAt<n + 2>...};
}
constexpr auto ByWidth = widths(std::make_integer_sequence<int, MaxLimbs - 1>{});

}  // namespace

bool sinCosOfDegrees(const WideFloat& d, int p, bool sine, bool cosine, WideFloat& s,
                     WideFloat& c) {
    if (p > MaxLimbs) return false;
    const int n = p < 2 ? 2 : p;
    const WideFloat a = d.magnitude();
    const WideFloat m = roundHalfUp(a, 0);
    const unsigned whole = m.limbAt(0);
    if (whole > 45 || m.top() > 1) return false;
    const WideFloat f = subtract(a, m, WideFloat::Capacity);
    return ByWidth[n - 2](tables(), a, whole, f, d.negative, sine, cosine, s, c);
}

}  // namespace quillet::wide
