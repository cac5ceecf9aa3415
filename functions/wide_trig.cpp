// sin, cos and tan on WideFloat: in radians by quarter turns of pi/2 and
// the Taylor series; in degrees exactly by quarter turns of 90, then the
// fixed-point tries of degree_series, a table of the whole degrees or the
// series.
#include "degree_series.h"
#include "fixed_point.h"
#include "wide_functions.h"
#include "wide_parts.h"

namespace quillet::wide {

using namespace detail;

namespace {

// sin r (or cos r) for |r| <= pi/4 by its Taylor series: in fixed point
// where the result is about 1 or at least Base^-1, otherwise each term with
// the limbs it adds to the sum. The fixed point needs no guard limb of its
// own here: every caller works at one limb more than it keeps, and the
// series' few units of Base^-q are far below that limb's margin.
WideFloat sinOrCosSeries(const WideFloat& r, const WideFloat& r2, bool cosine, int q) {
    if (r.isZero()) return cosine ? one() : WideFloat{};
    if (cosine)
        return fixedSeries(
            one(), r2, true, [](std::uint32_t j) { return (2 * j - 1) * (2 * j); }, q, 0);
    if (r.top() == 0) {
        const WideFloat s = fixedSeries(
            r.magnitude(), r2, true, [](std::uint32_t j) { return (2 * j) * (2 * j + 1); }, q, 0);
        return r.negative ? s.negated() : s;
    }
    WideFloat term = cosine ? one() : r;
    WideFloat sum = term;
    for (std::uint32_t k = cosine ? 1 : 2; !negligible(term, sum, q); k += 2) {
        const int tq = termPrecision(term, sum, q);
        term = divideSmall(multiply(term, r2, tq), k * (k + 1), tq).negated();
        sum = add(sum, term, q);
    }
    if (!r.isZero()) sum.inexact = true;
    return sum;
}

// The sine and cosine the quadrant picks for `which` (only the one needed,
// both for the tangent).
void sinCosSeries(const WideFloat& r, int q, Trig which, int quadrant, WideFloat& s, WideFloat& c) {
    const WideFloat r2 = multiply(r, r, q);
    const bool odd = quadrant % 2 != 0;
    const bool needSine = which == Trig::Tangent || (which == Trig::Sine) != odd;
    const bool needCosine = which == Trig::Tangent || (which == Trig::Cosine) != odd;
    if (needSine) s = sinOrCosSeries(r, r2, false, q);
    if (needCosine) c = sinOrCosSeries(r, r2, true, q);
}

// The sine, cosine or tangent from the reduced angle's sine and cosine and
// the quarter turns taken off (mod 4).
bool fromQuadrant(Trig which, const WideFloat& s, const WideFloat& c, int quadrant, int q,
                  WideFloat& out) {
    WideFloat sine = s, cosine = c;
    switch (quadrant) {
        case 1:
            sine = c;
            cosine = s.negated();
            break;
        case 2:
            sine = s.negated();
            cosine = c.negated();
            break;
        case 3:
            sine = c.negated();
            cosine = s;
            break;
        default:
            break;
    }
    if (which == Trig::Sine) {
        out = sine;
    } else if (which == Trig::Cosine) {
        out = cosine;
    } else {
        if (cosine.isZero()) return false;
        out = divide(sine, cosine, q);
    }
    return true;
}

int quadrantOf(const WideFloat& n) {
    const int low = static_cast<int>(n.limbAt(0) % 4);
    return n.negative ? (4 - low) % 4 : low;
}

// sin and cos of the whole degrees 0 .. 45 to DegreeTableLimbs limbs: 1
// degree by its series, the others by the angle-sum rule, two limbs beyond
// what is kept so that the few units of the last limb that each step adds
// stay below what is kept.
constexpr int DegreeTableLimbs = 40;

struct DegreeTable {
    WideFloat sine[46], cosine[46];
};

const DegreeTable& degreeTable() {
    static const DegreeTable table = [] {
        constexpr int q = DegreeTableLimbs + 2;
        DegreeTable t;
        const WideFloat r = divideSmall(constant(PiIndex), 180, q);
        const WideFloat r2 = multiply(r, r, q);
        t.cosine[0] = one();
        t.sine[1] = sinOrCosSeries(r, r2, false, q);
        t.cosine[1] = sinOrCosSeries(r, r2, true, q);
        for (int n = 2; n <= 45; ++n) {
            t.sine[n] = add(multiply(t.sine[n - 1], t.cosine[1], q),
                            multiply(t.cosine[n - 1], t.sine[1], q), q);
            t.cosine[n] = subtract(multiply(t.cosine[n - 1], t.cosine[1], q),
                                   multiply(t.sine[n - 1], t.sine[1], q), q);
        }
        for (int n = 1; n <= 45; ++n) {
            t.sine[n].keep(DegreeTableLimbs);
            t.cosine[n].keep(DegreeTableLimbs);
            t.sine[n].inexact = t.cosine[n].inexact = true;
        }
        return t;
    }();
    return table;
}

// sin d and cos d for 1/2 <= |d| <= 45 degrees from the nearest whole degree
// m of the table and the rest f = d - m, |f| <= 1/2, whose series are short:
// sin d = sin m cos f + cos m sin f, cos d = cos m cos f - sin m sin f. The
// sine is at least sin(1/2 degree) and the cosine above 0.7, so the sums
// lose at most a few units of the q-th limb.
void sinCosFromTable(const WideFloat& d, int width, int q, WideFloat& s, WideFloat& c) {
    const WideFloat m = roundHalfUp(d, 0);
    const WideFloat f = subtract(d, m, width + 1);
    const int whole = static_cast<int>(m.limbAt(0));
    const DegreeTable& t = degreeTable();
    const WideFloat sm = m.negative ? t.sine[whole].negated() : t.sine[whole];
    const WideFloat& cm = t.cosine[whole];
    if (f.isZero()) {
        s = sm;
        c = cm;
        return;
    }
    const WideFloat r = divideSmall(multiply(f, constant(PiIndex), q), 180, q);
    const WideFloat r2 = multiply(r, r, q);
    const WideFloat sf = sinOrCosSeries(r, r2, false, q);
    const WideFloat cf = sinOrCosSeries(r, r2, true, q);
    s = add(multiply(sm, cf, q), multiply(cm, sf, q), q);
    c = subtract(multiply(cm, cf, q), multiply(sm, sf, q), q);
    s.inexact = c.inexact = true;
}

}  // namespace

bool trigOfRadians(Trig which, const WideFloat& x, int p, WideFloat& out) {
    if (x.isZero()) {
        out = which == Trig::Cosine ? one() : WideFloat{};
        return true;
    }
    static const WideFloat twoOverPi = divide(WideFloat::fromInt(2), constant(PiIndex), Full);
    // x = n pi/2 + f pi/2 with |f| <= 1/2: f's leading zero limbs cost its
    // digits, so they come back as extra limbs of the product.
    const int integerLimbs = x.top() > 0 ? x.top() : 0;
    int extra = 0;
    WideFloat n, f;
    for (;;) {
        int q = p + 4 + extra + integerLimbs;
        if (q > Full) q = Full;
        const WideFloat product = multiply(x, twoOverPi, q);
        n = roundHalfUp(product, 0);
        f = subtract(product, n, q);
        const int lost = f.isZero() ? q : (f.top() < 0 ? -f.top() : 0);
        if (lost + 1 <= extra || q == Full) break;
        extra = lost + 1;
    }
    const int q = p + 1;
    const WideFloat r = multiply(f, halfPi(q), q);
    WideFloat s, c;
    sinCosSeries(r, q, which, quadrantOf(n), s, c);
    s.inexact = c.inexact = true;
    if (!fromQuadrant(which, s, c, quadrantOf(n), q, out)) return false;
    out.keep(p);
    out.inexact = true;
    return true;
}

bool trigOfDegrees(Trig which, const WideFloat& x, int p, WideFloat& out) {
    const int q = p + 1;
    // x = 90 n + d exactly, |d| <= 45.
    // Every limb from the highest to the last decimal, and guards.
    const int width = (x.top() > 0 ? x.top() : 0) - (x.exponent < 0 ? x.exponent : 0) + 3;
    const WideFloat n = roundHalfUp(divideSmall(x, 90, width), 0);
    const WideFloat d = subtract(x, multiplySmall(n, 90, width), width + 1);
    const int quadrant = quadrantOf(n);
    WideFloat s, c;
    const bool exactSine = d.isZero() || equalsInt(d, 30) || equalsInt(d, -30);
    if (which == Trig::Tangent && (equalsInt(d, 45) || equalsInt(d, -45))) {
        const bool positive = (quadrant % 2 == 0) == !d.negative;
        out = WideFloat::fromInt(positive ? 1 : -1);
        return true;
    }
    if (d.isZero()) {
        s = WideFloat{};
        c = one();
    } else {
        const bool odd = quadrant % 2 != 0;
        const bool sine = which == Trig::Tangent || (which == Trig::Sine) != odd;
        const bool cosine = which == Trig::Tangent || (which == Trig::Cosine) != odd;
        // On fixed-point limbs for the tries of few limbs, else on WideFloat.
        if (!sinCosOfDegrees(d, p, sine, cosine, s, c)) {
            if (q + 2 <= DegreeTableLimbs && compareMagnitudes(d, half(false)) >= 0) {
                sinCosFromTable(d, width, q, s, c);
            } else {
                const WideFloat r = divideSmall(multiply(d, constant(PiIndex), q), 180, q);
                sinCosSeries(r, q, which, quadrant, s, c);
            }
        }
        if (exactSine) s = half(d.negative);
    }
    if (!fromQuadrant(which, s, c, quadrant, q, out)) return false;
    out.keep(p);
    return true;
}

}  // namespace quillet::wide
