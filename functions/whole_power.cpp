// x^n by squaring on few limbs, and the bound on its error.
#include "whole_power.h"

#include "limbs.h"
#include "wide_functions.h"

namespace quillet::wide {

// Each product and quotient is cut toward zero, so off by less than u of
// itself: a square doubles the error it is given. Worked on doubles of the
// errors themselves (never 1 + error), with a margin for their own
// rounding.
double powerError(int bits, double start, bool invert, double u) {
    double e = start;
    for (int i = 0; i < bits; ++i) {
        e = (2 + e) * e * (1 + u) + u;  // the square
        e = e * (1 + u) + u;            // the product by x, where the bit is set
    }
    if (invert) e = e / (1 - e) * (1 + u) + u;
    return e * (1 + 1e-9);
}

// The margin in powerError covers the rounding of these literals.
double unitOfLimbs(int q) {
    static constexpr double Units[] = {
        1e0,    1e0,    1e-9,   1e-18,  1e-27,  1e-36,  1e-45,  1e-54,  1e-63,  1e-72,  1e-81,
        1e-90,  1e-99,  1e-108, 1e-117, 1e-126, 1e-135, 1e-144, 1e-153, 1e-162, 1e-171, 1e-180,
        1e-189, 1e-198, 1e-207, 1e-216, 1e-225, 1e-234, 1e-243, 1e-252, 1e-261};
    return Units[q];
}

int bitsOf(std::uint64_t n) {
    int bits = 0;
    while (bits < 64 && (n >> bits) != 0) ++bits;
    return bits;
}

int significantDigits(const WideFloat& v) {
    int trailing = 0;
    for (std::uint32_t low = v.limb[0]; low % 10 == 0; low /= 10) ++trailing;
    return 9 * (v.size - 1) + detail::Limbs::digitsOf(v.limb[v.size - 1]) - trailing;
}

WideFloat powerOnLimbs(const WideFloat& x, std::uint64_t n, bool invert, int q) {
    WideFloat factor = x;
    if (invert && x.size == 1) {
        // One limb: a short division.
        factor = divideSmall(WideFloat::fromInt(1), x.limb[0], q);
        factor.exponent -= x.exponent;
        factor.negative = x.negative;
    } else if (invert) {
        factor = divide(WideFloat::fromInt(1), x, q);
    }
    WideFloat r = factor;
    for (int i = bitsOf(n) - 2; i >= 0; --i) {
        r = multiply(r, r, q);
        if ((n >> i) & 1) r = multiply(r, factor, q);
    }
    return r;
}

bool boundedWholePower(const WideFloat& x, const WideFloat& n, bool invert, int p, WideFloat& out) {
    const WideFloat whole = wholePart(n);
    if (whole.isZero()) {
        out = WideFloat::fromInt(1);
        return true;
    }
    if (invert && x.isZero()) return false;
    if (whole.top() > 2 || p + 4 > 30) return wholePower(x, n, invert, p, out);
    const std::uint64_t e =
        static_cast<std::uint64_t>(whole.limbAt(1)) * WideFloat::Base + whole.limbAt(0);
    const int bits = bitsOf(e);
    // Kept to p limbs, the cut takes less than a billionth of the unit at
    // Base^(top - (p - 1)) the caller allows: the power may take the rest
    // but for a margin.
    int q = p + 1;
    while (q < 30 && powerError(bits, invert ? unitOfLimbs(q) : 0, false, unitOfLimbs(q)) >
                         0.5 * unitOfLimbs(p))
        ++q;
    if (q >= 30) return wholePower(x, n, invert, p, out);
    out = powerOnLimbs(x, e, invert, q);
    out.keep(p);
    return true;
}

}  // namespace quillet::wide
