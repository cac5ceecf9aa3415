// The logarithm's reduction on limb values. A quotient by e or e^0.2 lays its
// digits out as the cells' quotient does (the same integer positions and
// decimals kept), and takes the integer floor(A 10^s / C) as
// floor(A R / 10^c) with R = floor(10^P / C) kept: the product falls short
// of A 10^s / C by less than A 10^(s - P) = T C / 10^P (T the quotient),
// below 10^-20 for the quotients met, so its floor is the quotient's unless
// the 13 digits under the cut are all nines; then the long division decides.
// The products by the constants and every other quotient are the cells' own
// operations on limbs.
#include "ln_reduction.h"

#include <cmath>

#include "limbs.h"
#include "settings.h"

namespace quillet {

namespace {

using detail::Limbs;
using detail::LimbValue;

constexpr int ReciprocalDigits = 153;  // P

struct KeptDivisor {
    DecimalNumber cells;
    LimbValue value;
    Limbs reciprocal;  // floor(10^P / C), C the constant's cells in use
    bool ready = false;
};

const KeptDivisor& kept(KeptDivisor& slot, const DecimalNumber& c) {
    if (slot.ready && slot.cells == c) return slot;
    slot.cells = c;
    slot.value = detail::toLimbValue(c);
    Limbs power;
    power.limb[0] = 1;
    power.size = 1;
    power.shiftUp(ReciprocalDigits);
    detail::divide(power, slot.value.mag, slot.reciprocal);
    slot.ready = true;
    return slot;
}

// floor(A 10^s / C) for s >= 0, A and C not zero: through the reciprocal, or
// the long division where the product's digits under the cut leave it open.
// A quotient of fewer digits takes the reciprocal without its low limbs,
// floor(10^(P - 9j) / C) (a floor of a floor), as long as 10^(P - 9j) stays
// 10^85 above T: the bound stays below 10^-20.
void quotientThroughReciprocal(const Limbs& A, int s, int quotientDigits, const KeptDivisor& c,
                               Limbs& q) {
    constexpr int Check = 13;
    const int spare = ReciprocalDigits - (quotientDigits + 85);
    int dropped = spare > 0 ? spare / detail::LimbDigits : 0;
    if (dropped > c.reciprocal.size - 1) dropped = c.reciprocal.size - 1;
    const int cut = ReciprocalDigits - detail::LimbDigits * dropped - s;
    if (cut >= Check + 1 && A.size + c.reciprocal.size - dropped <= Limbs::Capacity) {
        Limbs r;
        r.size = c.reciprocal.size - dropped;
        for (int j = 0; j < r.size; ++j) r.limb[j] = c.reciprocal.limb[j + dropped];
        Limbs x;
        detail::exactProduct(A, r, x);
        x.shiftDown(cut - Check);
        // x mod 10^13 from its two low limbs.
        const std::uint64_t low =
            (x.size > 0 ? x.limb[0] : 0) +
            (x.size > 1 ? std::uint64_t{x.limb[1] % 10000u} * detail::LimbBase : 0);
        if (low != 9999999999999ull && x.digitCount() - Check <= quotientDigits) {
            x.shiftDown(Check);
            q = x;
            return;
        }
    }
    Limbs numerator = A;
    numerator.shiftUp(s);
    detail::divide(numerator, c.value.mag, q);
}

// a / c as the cells' quotient gives it, a > 0: the positions and the cut
// as the cells lay them out, the digits through the reciprocal.
bool quotientByKept(const LimbValue& a, const KeptDivisor& c, LimbValue& r) {
    const LimbValue& b = c.value;
    const int D = settings.displayDecimals;
    const int nX = b.mag.digitCount();
    if (a.sign != '+' || a.mag.isZero() || b.sign != '+') return detail::quotientValue(a, b, r);
    const int yCount = a.digitCount + (b.decimals > a.decimals ? b.decimals - a.decimals : 0);
    const int yDecimals = a.decimals > b.decimals ? a.decimals - b.decimals : 0;
    int dividendIntegers = yCount - yDecimals;
    if (dividendIntegers < 0) dividendIntegers = 0;
    const int leadingZeros = a.digitCount - a.mag.digitCount();
    dividendIntegers -= leadingZeros < dividendIntegers ? leadingZeros : dividendIntegers;
    const int quotientIntegers = dividendIntegers >= nX ? dividendIntegers - nX + 1 : 0;
    if (quotientIntegers > CellCount) return detail::quotientValue(a, b, r);
    int keep = D + 1;
    if (dividendIntegers >= nX && CellCount - quotientIntegers < keep)
        keep = CellCount - quotientIntegers;
    const int s = keep - a.decimals + b.decimals;
    if (s < 0) return detail::quotientValue(a, b, r);
    r.sign = '+';
    // The quotient's digits: its integer positions (one more for a first
    // digit the positions leave out) and the decimals kept.
    quotientThroughReciprocal(a.mag, s, quotientIntegers + 1 + keep, c, r.mag);
    detail::finishCut(r, keep, keep);
    return true;
}

// 10^k as a double for -100 <= k <= 100, the nearest one.
double tenTo(int k) {
    static const auto table = [] {
        struct Table {
            double v[201];
        } t{};
        for (int j = -100; j <= 100; ++j)
            t.v[j + 100] = static_cast<double>(std::pow(10.0L, static_cast<long double>(j)));
        return t;
    }();
    return table.v[k + 100];
}

// A positive value from its two leading limbs, within 10^-8 of itself
// relative (the limbs below dropped, a few roundings).
double approximately(const LimbValue& a) {
    const Limbs& m = a.mag;
    const int top = m.size - 1;
    double lead = m.limb[top];
    int low = top;
    if (low > 0) lead = lead * detail::LimbBase + m.limb[--low];
    return lead * tenTo(detail::LimbDigits * low - a.decimals);
}

// The value of a against that of b, both positive: -1, 0 or 1; b's value
// `bApprox`. Apart by more than 10^-6 relative, the leading limbs decide.
int compareValues(const LimbValue& a, const LimbValue& b, double bApprox) {
    if (!a.mag.isZero() && a.mag.size <= 8) {
        const double v = approximately(a);
        if (v > bApprox * (1 + 1e-6)) return 1;
        if (v < bApprox * (1 - 1e-6)) return -1;
    }
    Limbs x = a.mag, y = b.mag;
    if (a.decimals > b.decimals)
        y.shiftUp(a.decimals - b.decimals);
    else
        x.shiftUp(b.decimals - a.decimals);
    if (x.size != y.size) return x.size < y.size ? -1 : 1;
    for (int i = x.size - 1; i >= 0; --i)
        if (x.limb[i] != y.limb[i]) return x.limb[i] < y.limb[i] ? -1 : 1;
    return 0;
}

LimbValue constant(const char* text) {
    return detail::toLimbValue(DecimalNumber::fromText(text));
}

}  // namespace

LnReduction reduceForLn(const DecimalNumber& x, const DecimalNumber& e1, const DecimalNumber& e02) {
    static KeptDivisor keptE, keptFifth;
    static const LimbValue upperE = constant("1.5"), lowerE = constant(".5");
    static const LimbValue upperFifth = constant("1.1"), lowerFifth = constant(".9");
    const KeptDivisor& e = kept(keptE, e1);
    const KeptDivisor& fifth = kept(keptFifth, e02);
    LnReduction out;
    LimbValue v = detail::toLimbValue(x), next;
    // Each loop ends because the value is positive and every step moves it
    // toward 1; none of these quotients or products leaves the cells.
    while (compareValues(v, upperE, 1.5) > 0 && quotientByKept(v, e, next)) {
        v = next;
        ++out.N;
    }
    while (compareValues(v, lowerE, 0.5) < 0 && detail::productValue(v, e.value, next)) {
        v = next;
        --out.N;
    }
    while (compareValues(v, upperFifth, 1.1) > 0 && quotientByKept(v, fifth, next)) {
        v = next;
        ++out.n;
    }
    while (compareValues(v, lowerFifth, 0.9) < 0 && detail::productValue(v, fifth.value, next)) {
        v = next;
        --out.n;
    }
    out.reduced = detail::toCells(v);
    return out;
}

}  // namespace quillet
