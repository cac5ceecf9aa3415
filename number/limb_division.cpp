// Long division of base 10^9 integers (Knuth's algorithm D): one quotient
// limb per step, estimated from the top limbs and corrected at most twice.
#include "limbs.h"

namespace quillet::detail {

namespace {

Limbs divideBySmall(const Limbs& u, std::uint32_t v) {
    QUILLET_EXPECTS(v != 0);
    Limbs q;
    q.size = u.size;
    std::uint64_t remainder = 0;
    for (int i = u.size - 1; i >= 0; --i) {
        std::uint64_t cur = remainder * LimbBase + u.limb[i];
        q.limb[i] = static_cast<std::uint32_t>(cur / v);
        remainder = cur % v;
    }
    q.trim();
    return q;
}

}  // namespace

Limbs divide(const Limbs& u, const Limbs& v) {
    QUILLET_EXPECTS(u.wellFormed() && v.wellFormed() && !v.isZero() && u.size < Limbs::Capacity);
    if (v.size == 1) return divideBySmall(u, v.limb[0]);
    if (u.size < v.size) return Limbs();
    const int n = v.size, m = u.size - n;
    // Scale both so that the divisor's top limb is at least half the base.
    const std::uint32_t scale = static_cast<std::uint32_t>(LimbBase / (v.limb[n - 1] + 1ull));
    Limbs un = u, vn = v;
    un.multiplyAdd(scale, 0);
    vn.multiplyAdd(scale, 0);
    std::uint32_t w[Limbs::Capacity + 1] = {};
    for (int i = 0; i < un.size; ++i) w[i] = un.limb[i];
    Limbs q;
    q.size = m + 1;
    const std::uint64_t top = vn.limb[n - 1], next = vn.limb[n - 2];
    for (int j = m; j >= 0; --j) {
        std::uint64_t numerator = static_cast<std::uint64_t>(w[j + n]) * LimbBase + w[j + n - 1];
        std::uint64_t qhat = numerator / top, rhat = numerator % top;
        while (qhat >= LimbBase || qhat * next > rhat * LimbBase + w[j + n - 2]) {
            --qhat;
            rhat += top;
            if (rhat >= LimbBase) break;
        }
        // w[j .. j+n] -= qhat * vn; add back once when that went below zero.
        // Each product splits on its own, so only the borrow runs from limb
        // to limb: the high part of product i is taken from limb i + 1.
        std::int64_t borrow = 0;
        std::uint64_t high = 0;
        for (int i = 0; i < n; ++i) {
            const std::uint64_t p = qhat * vn.limb[i];
            const std::uint64_t h = p / LimbBase;
            const std::uint64_t low = p - h * LimbBase;
            std::int64_t t = static_cast<std::int64_t>(w[i + j]) - static_cast<std::int64_t>(low) -
                             static_cast<std::int64_t>(high) - borrow;
            borrow = 0;
            while (t < 0) {
                t += LimbBase;
                ++borrow;
            }
            w[i + j] = static_cast<std::uint32_t>(t);
            high = h;
        }
        std::int64_t t =
            static_cast<std::int64_t>(w[j + n]) - static_cast<std::int64_t>(high) - borrow;
        if (t < 0) {
            w[j + n] = static_cast<std::uint32_t>(t + LimbBase);
            --qhat;
            std::uint32_t c = 0;
            for (int i = 0; i < n; ++i) {
                std::uint32_t s = w[i + j] + vn.limb[i] + c;
                c = s >= LimbBase;
                w[i + j] = c ? s - LimbBase : s;
            }
            w[j + n] = (w[j + n] + c) % LimbBase;
        } else {
            w[j + n] = static_cast<std::uint32_t>(t);
        }
        q.limb[j] = static_cast<std::uint32_t>(qhat);
    }
    q.trim();
    return q;
}

}  // namespace quillet::detail
