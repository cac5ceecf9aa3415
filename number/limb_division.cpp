// Long division of base 10^9 integers (Knuth's algorithm D): one quotient
// limb per step, estimated from the top limbs and corrected at most twice.
#include "limbs.h"

namespace quillet::detail {

namespace {

// One limb at a time against a 64-bit reciprocal of v: the estimate
// floor(cur * m / 2^64) is at most two below floor(cur / v), and the
// remainder puts it right.
void divideBySmall(const Limbs& u, std::uint32_t v, Limbs& q) {
    QUILLET_EXPECTS(v != 0);
    const std::uint64_t m = ~std::uint64_t{0} / v;
    q.size = u.size;
    std::uint64_t remainder = 0;
    for (int i = u.size - 1; i >= 0; --i) {
        const std::uint64_t cur = remainder * LimbBase + u.limb[i];
        std::uint64_t d =
            static_cast<std::uint64_t>((static_cast<unsigned __int128>(cur) * m) >> 64);
        std::uint64_t r = cur - d * v;
        while (r >= v) {
            ++d;
            r -= v;
        }
        q.limb[i] = static_cast<std::uint32_t>(d);
        remainder = r;
    }
    q.trim();
}

}  // namespace

void divide(const Limbs& u, const Limbs& v, Limbs& q) {
    QUILLET_EXPECTS(u.wellFormed() && v.wellFormed() && !v.isZero() && u.size < Limbs::Capacity);
    if (v.size == 1) return divideBySmall(u, v.limb[0], q);
    q.size = 0;
    if (u.size < v.size) return;
    const int n = v.size, m = u.size - n;
    // D1. Normalize: scale both so that the divisor's top limb is at least
    // half the base.
    const std::uint32_t scale = static_cast<std::uint32_t>(LimbBase / (v.limb[n - 1] + 1ull));
    Limbs un = u, vn = v;
    un.multiplyAdd(scale, 0);
    vn.multiplyAdd(scale, 0);
    std::uint32_t w[Limbs::Capacity + 1] = {};
    for (int i = 0; i < un.size; ++i) w[i] = un.limb[i];
    q.size = m + 1;
    const std::uint64_t top = vn.limb[n - 1], next = vn.limb[n - 2];
    // numerator / top as in divideBySmall: the estimate and its remainder.
    const std::uint64_t reciprocal = ~std::uint64_t{0} / top;
    // D2. Initialize j: from the top quotient limb down.
    for (int j = m; j >= 0; --j) {
        // D3. Calculate qhat from the top two limbs against the divisor's top
        // limb, then test it against the next limb of both.
        std::uint64_t numerator = static_cast<std::uint64_t>(w[j + n]) * LimbBase + w[j + n - 1];
        std::uint64_t qhat = static_cast<std::uint64_t>(
            (static_cast<unsigned __int128>(numerator) * reciprocal) >> 64);
        std::uint64_t rhat = numerator - qhat * top;
        while (rhat >= top) {
            ++qhat;
            rhat -= top;
        }
        while (qhat >= LimbBase || qhat * next > rhat * LimbBase + w[j + n - 2]) {
            --qhat;
            rhat += top;
            if (rhat >= LimbBase) break;
        }
        // D4. Multiply and subtract: w[j .. j+n] -= qhat * vn.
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
            // t lies in [-2 base, base): one or two bases borrowed, without
            // a branch the processor could guess wrong.
            borrow = (t < 0) + (t < -static_cast<std::int64_t>(LimbBase));
            t += borrow * LimbBase;
            w[i + j] = static_cast<std::uint32_t>(t);
            high = h;
        }
        std::int64_t t =
            static_cast<std::int64_t>(w[j + n]) - static_cast<std::int64_t>(high) - borrow;
        // D5. Test the remainder: below zero, qhat was one too large.
        if (t < 0) {
            // D6. Add back: one divisor into w[j .. j+n], qhat one less.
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
        // D7. Loop on j.
    }
    // D8. Unnormalize: only the quotient is wanted, so the remainder left in
    // w (scaled) is not divided back.
    q.trim();
}

}  // namespace quillet::detail
