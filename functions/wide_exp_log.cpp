// exp and ln on WideFloat: exp by halvings, its series four terms to a
// block and squarings in fixed point; ln by the nearest eighth and powers of
// 2 and 10, then the series of atanh in fixed point.
#include <cmath>

#include "fixed_point.h"
#include "limb_kernels.h"
#include "wide_functions.h"
#include "wide_parts.h"

namespace quillet::wide {

using namespace detail;

namespace {

// ln(k / 8) for k = 6 .. 11.
WideFloat lnEighths(int k, int q) {
    const WideFloat& l2 = constant(Ln2Index);
    const WideFloat& l3 = constant(Ln3Index);
    WideFloat v;
    switch (k) {
        case 6:
            v = add(l2, l3, q);
            break;
        case 7:
            v = constant(Ln7Index);
            break;
        case 8:
            return WideFloat{};
        case 9:
            v = multiplySmall(l3, 2, q);
            break;
        case 10:
            v = add(l2, constant(Ln5Index), q);
            break;
        default:
            v = constant(Ln11Index);
            break;
    }
    v = subtract(v, multiplySmall(l2, 3, q), q);
    v.inexact = true;
    return v;
}

// t + t^3/3 + t^5/5 + ... for Base^-1 <= |t| < 1, in fixed point with q
// fraction limbs (value = sum f[i] Base^(i - n)), the q limbs the sum
// keeps: the powers of t by products cut at the last fraction limb, each
// term the power over its odd number. Each cut is a unit of that limb at
// most, a few per term, against a sum of at least |t| >= Base^-1: a few
// hundred units of Base^-(q - 1) relative, far below the bound of the
// caller's p = q - 1 limbs.
WideFloat atanhSeries(const WideFloat& t, const WideFloat& t2, int q) {
    constexpr std::uint64_t B = WideFloat::Base;
    const int n = q;
    FixedLimbs power, sum, factor, term;
    toFixed(t.magnitude(), power, n);
    toFixed(t2, factor, n);
    for (int i = 0; i <= n; ++i) sum[i] = power[i];
    int low = 0;
    while (low <= n && factor[low] == 0) ++low;
    int high = n;
    while (high > low && factor[high] == 0) --high;
    int top = n;
    while (top >= 0 && power[top] == 0) --top;
    for (std::uint32_t odd = 3; top >= 0; odd += 2) {
        // power = power * t^2 / Base^n, the columns below n - 1 left out.
        std::uint64_t acc[2 * (WideFloat::Capacity + 2) + 2];
        const int highest = top + high + 1;
        // Up to 16 products of limbs below 10^9 add up within 64 bits: the
        // carries then wait for one pass over the columns (the same sum of
        // the same products, so the same limbs).
        limbkernels::cutColumns(
            power, 0, top, factor, low, high, n - 1, highest,
            n + 1 <= 16 ? limbkernels::Carries::Chained : limbkernels::Carries::EachRow, acc);
        for (int i = 0; i <= n; ++i)
            power[i] = n + i <= highest ? static_cast<std::uint32_t>(acc[n + i]) : 0;
        while (top >= 0 && power[top] == 0) --top;
        if (top < 0) break;
        // term = power / odd, added into the sum.
        const SmallDivisor d(odd);
        std::uint64_t rest = 0;
        int termTop = -1;
        for (int i = top; i >= 0; --i) {
            term[i] = static_cast<std::uint32_t>(d.divide(rest * B + power[i], rest));
            if (term[i] && termTop < 0) termTop = i;
        }
        if (termTop < 0) break;
        std::uint64_t carry = 0;
        for (int i = 0; i <= n && (i <= termTop || carry); ++i) {
            const std::uint64_t v =
                static_cast<std::uint64_t>(sum[i]) + (i <= termTop ? term[i] : 0) + carry;
            carry = v >= B;
            sum[i] = static_cast<std::uint32_t>(v - carry * B);
        }
    }
    WideFloat r = wideOfFixed(sum, n, q);
    r.negative = t.negative && r.size > 0;
    return r;
}

// The halvings of exp's reduced argument where the series runs term by
// term: with squarings in fixed point cheaper than a series term, 12 leave
// |s| <= 2.9e-4 and the series short.
constexpr int ExpHalvings = 12;

// r = a * b / Base^n in fixed point with n <= 15 fraction limbs, whole
// limbs of a few at most, the columns below n - 1 left out (short of the
// product by at most n + 1 units of the last limb). A column holds at most
// 16 products below 10^18: the carries wait for one pass. r may be a or b.
void blockProduct(const FixedLimbs& a, const FixedLimbs& b, FixedLimbs& r, int n) {
    std::uint64_t acc[2 * (WideFloat::Capacity + 2) + 2];
    limbkernels::cutColumns(a, 0, n, b, 0, n, n > 0 ? n - 1 : 0, 2 * n + 1,
                            limbkernels::Carries::Chained, acc);
    for (int i = 0; i <= n; ++i) r[i] = static_cast<std::uint32_t>(acc[n + i]);
}

// e^s for |s| < 10^-2 in fixed point with n <= 15 fraction limbs (f[n] the
// whole limb), four terms to a block: with X = s^4, P_b = (4b + 1) ...
// (4b + 4) and N_bi = (4b + i + 1) ... (4b + 4), the sum of s^j / j! is G_0,
// G_b = (P_b + s N_b1 + s^2 N_b2 + s^3 N_b3 + X G_(b+1)) / P_b: three short
// products make the powers and one a block the rest, with one short
// division a block, where the series term by term takes a product and a
// division a term. The powers and X G fall short by a few units of the last
// limb each; over P_b (N_bi <= P_b) those stay a few units, and each
// block's division cuts one more: some tens of units of Base^-n in all.
// The blocks run until a term falls below Base^-(n + 1).
void expBlocks(const WideFloat& s, FixedLimbs& out, int n) {
    constexpr std::uint64_t B = WideFloat::Base;
    for (int i = 0; i <= n; ++i) out[i] = 0;
    out[n] = 1;
    if (s.isZero()) return;
    auto product = [n](const FixedLimbs& a, const FixedLimbs& b, FixedLimbs& r) {
        blockProduct(a, b, r, n);
    };
    FixedLimbs power[5];
    toFixed(s.magnitude(), power[1], n);
    product(power[1], power[1], power[2]);
    product(power[2], power[1], power[3]);
    product(power[2], power[2], power[4]);
    // The terms to take: the first j with |s|^j / j! below Base^-(n + 1).
    static const auto logs = [] {
        struct Table {
            double v[128];
        } t{};
        for (int j = 1; j < 128; ++j) t.v[j] = std::log10(static_cast<double>(j));
        return t;
    }();
    const double digits = std::log10(std::fabs(s.approximate()));
    int terms = 1;
    for (double size = digits; size > -9.0 * (n + 1) - 1 && terms < 126; ++terms)
        size += digits - logs.v[terms + 1];
    const int blocks = terms / 4 + 1;
    FixedLimbs g, xg;
    for (int i = 0; i <= n; ++i) g[i] = 0;
    for (int b = blocks - 1; b >= 0; --b) {
        const std::uint64_t k = 4 * static_cast<std::uint64_t>(b);
        const std::uint64_t n3 = k + 4, n2 = n3 * (k + 3), n1 = n2 * (k + 2), pb = n1 * (k + 1);
        product(power[4], g, xg);
        std::int64_t acc[16 + 1];
        const std::int64_t sign = s.negative ? -1 : 1;
        for (int i = 0; i <= n; ++i)
            acc[i] = static_cast<std::int64_t>(xg[i]) +
                     sign * static_cast<std::int64_t>(power[1][i] * n1) +
                     static_cast<std::int64_t>(power[2][i] * n2) +
                     sign * static_cast<std::int64_t>(power[3][i] * n3);
        acc[n] += static_cast<std::int64_t>(pb);
        // Into limbs, the borrows carried as floors; the sum is positive.
        std::int64_t carry = 0;
        for (int i = 0; i <= n; ++i) {
            const std::int64_t v = acc[i] + carry;
            std::int64_t c = v / static_cast<std::int64_t>(B);
            if (v - c * static_cast<std::int64_t>(B) < 0) --c;
            carry = c;
            g[i] = static_cast<std::uint32_t>(v - c * static_cast<std::int64_t>(B));
        }
        // Over P_b, from the whole limb down.
        limbkernels::divideThroughReciprocal(g, n + 1, pb, static_cast<std::uint64_t>(carry), g);
    }
    for (int i = 0; i <= n; ++i) out[i] = g[i];
}

// e^(k / 256) for the reduced argument's nearest 256th k: e^(a / 16) for
// |a| <= 19 and e^(b / 256) for |b| <= 8, each floor(v Base^16) on 17 limbs
// (its view at n <= 15 fraction limbs starts 16 - n limbs in: cut toward
// zero, a unit of the last limb). Worked out once by the series with
// halvings, at 18 limbs.
constexpr int ExpTableLimbs = 16;
constexpr int ExpSixteenths = 19, ExpSmallSteps = 8;
using ExpTableValue = std::uint32_t[ExpTableLimbs + 1];

struct ExpTables {
    ExpTableValue sixteenths[2 * ExpSixteenths + 1];
    ExpTableValue steps[2 * ExpSmallSteps + 1];
};

const ExpTables& expTables() {
    static const ExpTables built = [] {
        ExpTables t{};
        auto store = [](long long k, unsigned over, ExpTableValue& out) {
            const WideFloat v =
                wide::exp(divideSmall(WideFloat::fromInt(k), over, 4), ExpTableLimbs + 2);
            for (int i = 0; i <= ExpTableLimbs; ++i) out[i] = v.limbAt(i - ExpTableLimbs);
        };
        for (int a = -ExpSixteenths; a <= ExpSixteenths; ++a)
            store(a, 16, t.sixteenths[a + ExpSixteenths]);
        for (int b = -ExpSmallSteps; b <= ExpSmallSteps; ++b)
            store(b, 256, t.steps[b + ExpSmallSteps]);
        return t;
    }();
    return built;
}

// f = f * e^(k / 256) in fixed point with n <= 15 fraction limbs.
void timesTableValue(FixedLimbs& f, long long k, int n) {
    const ExpTables& t = expTables();
    const long long a = k >= 0 ? (k + 8) / 16 : -((-k + 8) / 16);
    const long long b = k - 16 * a;
    FixedLimbs v;
    if (a) {
        for (int i = 0; i <= n; ++i) v[i] = t.sixteenths[a + ExpSixteenths][i + ExpTableLimbs - n];
        blockProduct(f, v, f, n);
    }
    if (b) {
        for (int i = 0; i <= n; ++i) v[i] = t.steps[b + ExpSmallSteps][i + ExpTableLimbs - n];
        blockProduct(f, v, f, n);
    }
}

// ln(k / 64) for the k a reduced argument in [2^-1/2, 2^1/2] can round to,
// worked out once by the nearest eighth at 18 limbs (relative error below
// Base^-17: kept to 17 limbs, more than the 16 a use takes).
constexpr int LnLowestSixtyFourth = 44, LnHighestSixtyFourth = 92;
constexpr int LnTableLimbs = 17;

struct LnTable {
    WideFloat v[LnHighestSixtyFourth - LnLowestSixtyFourth + 1];
};

const LnTable& lnSixtyFourths() {
    static const LnTable built = [] {
        LnTable t{};
        for (int k = LnLowestSixtyFourth; k <= LnHighestSixtyFourth; ++k) {
            WideFloat v = wide::ln(divideSmall(WideFloat::fromInt(k), 64, 4), LnTableLimbs + 1);
            v.keep(LnTableLimbs);
            t.v[k - LnLowestSixtyFourth] = v;
        }
        return t;
    }();
    return built;
}

}  // namespace

WideFloat exp(const WideFloat& x, int p) {
    if (x.isZero()) return one();
    const int q = p + 1;
    const long long n = std::llround(x.approximate() / 2.302585092994046);
    const WideFloat r =
        subtract(x, multiply(leading(ln10(), q + 2), WideFloat::fromInt(n), q + 1), q + 1);
    // Up to 15 limbs (every first try up to All Decimals): r = k / 256 + s
    // with |s| <= 1/512, e^s by blocks of four terms, times e^(k / 256) from
    // the tables by two products, in fixed point with p fraction limbs. The
    // blocks are some tens of units of the last fraction limb off, each
    // product and table value n + 2 more, times e^(k / 256) < 3.2: below
    // 10^3 units of Base^-p against a result above 0.3, far inside the
    // bound Base^-(p - 1). Past that, halvings and the series term by term,
    // with q fraction limbs.
    const long long k = std::llround(r.approximate() * 256);
    FixedLimbs f;
    int fraction = q, halvings = 0;
    if (q <= 15 && k >= -16 * ExpSixteenths + ExpSmallSteps &&
        k <= 16 * ExpSixteenths - ExpSmallSteps) {
        fraction = p;
        const WideFloat s = subtract(r, divideSmall(WideFloat::fromInt(k), 256, q + 1), q + 1);
        expBlocks(s, f, fraction);
        timesTableValue(f, k, fraction);
    } else {
        // Each cut of the series and the squarings is a few units of the
        // last fraction limb, doubled by every later squaring: 2^12 times a
        // few units of Base^-(q - 1) at most, far inside the bound
        // Base^-(p - 1) = Base^-(q - 2).
        halvings = ExpHalvings;
        const WideFloat s = divideSmall(r, 1u << halvings, q);
        const WideFloat series = fixedSeries(
            one(), s.magnitude(), s.negative, [](std::uint32_t j) { return j; }, q, 0);
        toFixed(series, f, fraction);
    }
    for (int i = 0; i < halvings; ++i) fixedSquare(f, fraction);
    WideFloat result = fromFixed(f, fraction).timesPowerOfTen(static_cast<int>(n));
    result.keep(p);
    result.inexact = true;
    return result;
}

WideFloat ln(const WideFloat& x, int p) {
    const int q = p + 1;
    if (equalsInt(x, 1)) return WideFloat{};
    const double a = x.approximate();
    WideFloat y = x;
    long long e = 0;
    int j = 0;
    if (a < 0.5 || a > 2.0) {
        e = static_cast<long long>(std::floor(std::log10(a)));
        y = x.timesPowerOfTen(static_cast<int>(-e));
        j = static_cast<int>(std::lround(std::log2(y.approximate())));
    } else {
        j = static_cast<int>(std::lround(std::log2(a)));
    }
    if (j > 0) y = divideSmall(y, 1u << j, q);
    if (j < 0) y = multiplySmall(y, 1u << -j, q);
    // Up to 15 limbs (every first try up to All Decimals) y is taken to its
    // nearest 64th k / 64, |t| <= 1/180, from a table of ln(k / 64); past
    // that to its nearest eighth, |t| <= 1/22, from the kept constants.
    const bool sixtyFourths = q <= 15;
    const int steps = sixtyFourths ? 64 : 8;
    const int lowest = sixtyFourths ? LnLowestSixtyFourth : 6;
    const int highest = sixtyFourths ? LnHighestSixtyFourth : 11;
    int k = static_cast<int>(std::lround(steps * y.approximate()));
    if (k < lowest) k = lowest;
    if (k > highest) k = highest;
    const WideFloat w = multiplySmall(y, static_cast<std::uint32_t>(steps), q);
    const WideFloat t =
        divide(subtract(w, WideFloat::fromInt(k), q), add(w, WideFloat::fromInt(k), q), q);
    const WideFloat t2 = multiply(t, t, q);
    WideFloat power = t, sum = t;
    if (t.top() >= 0) {
        // |t| of Base^-1 or more: the series in fixed point.
        sum = atanhSeries(t, t2, q);
    } else {
        for (std::uint32_t i = 3; !power.isZero(); i += 2) {
            const int tq = termPrecision(power, sum, q);
            power = multiply(power, t2, tq);
            const WideFloat term = divideSmall(power, i, tq);
            if (negligible(term, sum, q)) break;
            sum = add(sum, term, q);
        }
    }
    WideFloat result = multiplySmall(sum, 2, q);
    // ln(k / 8) with all the limbs the constants hold, worked out once.
    static const WideFloat eighths[] = {lnEighths(6, Full),  lnEighths(7, Full),
                                        lnEighths(8, Full),  lnEighths(9, Full),
                                        lnEighths(10, Full), lnEighths(11, Full)};
    if (sixtyFourths)
        result = add(result, leading(lnSixtyFourths().v[k - LnLowestSixtyFourth], q + 1), q);
    else
        result = add(result, leading(eighths[k - 6], q + 1), q);
    if (j)
        result =
            add(result, multiply(leading(constant(Ln2Index), q + 1), WideFloat::fromInt(j), q), q);
    if (e) result = add(result, multiply(leading(ln10(), q + 1), WideFloat::fromInt(e), q), q);
    result.keep(p);
    result.inexact = true;
    return result;
}

}  // namespace quillet::wide
