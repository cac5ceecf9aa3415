// The integer square root: a double's root of a number below 10^36, exact
// through 128-bit integers, then at each doubling of the root's limbs one
// Newton step on whole numbers from the root h and rest t of m's top limbs
// (Zimmermann's form: the step's quotient from the rest, the new rest from
// that quotient's square). A Newton step never lands below floor(sqrt(m)),
// and from a start within one unit of the top limbs' place it lands at most
// one above it: the sign of the new rest decides that last unit. Up to a
// root of 36 digits every step fits 128 bits.
#include "integer_root.h"

#include <cmath>

namespace quillet::detail {

namespace {

using Wide = unsigned __int128;

int compare(const Limbs& a, const Limbs& b) {
    if (a.size != b.size) return a.size < b.size ? -1 : 1;
    for (int i = a.size - 1; i >= 0; --i)
        if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i] ? -1 : 1;
    return 0;
}

// r = a - b for a >= b; r may be a.
void subtract(const Limbs& a, const Limbs& b, Limbs& r) {
    std::uint32_t borrow = 0;
    for (int i = 0; i < a.size; ++i) {
        const std::uint32_t take = (i < b.size ? b.limb[i] : 0) + borrow;
        borrow = a.limb[i] < take;
        r.limb[i] = borrow ? a.limb[i] + LimbBase - take : a.limb[i] - take;
    }
    r.size = a.size;
    r.trim();
}

// r = a + b; r may be a or b.
void add(const Limbs& a, const Limbs& b, Limbs& r) {
    const int n = a.size > b.size ? a.size : b.size;
    std::uint32_t carry = 0;
    for (int i = 0; i < n; ++i) {
        std::uint32_t s = (i < a.size ? a.limb[i] : 0) + (i < b.size ? b.limb[i] : 0) + carry;
        carry = s >= LimbBase;
        r.limb[i] = carry ? s - LimbBase : s;
    }
    r.size = n;
    if (carry) r.limb[r.size++] = 1;
}

// p = a * b, p neither: the column product while a column's sum fits 64
// bits, row by row beyond.
void multiply(const Limbs& a, const Limbs& b, Limbs& p) {
    if (a.size <= 8 && b.size <= 8) {
        exactProduct(a, b, p);
        return;
    }
    const int n = a.size + b.size;
    for (int i = 0; i < n; ++i) p.limb[i] = 0;
    for (int i = 0; i < a.size; ++i) {
        std::uint64_t carry = 0;
        const std::uint64_t ai = a.limb[i];
        for (int j = 0; j < b.size; ++j) {
            const std::uint64_t t = p.limb[i + j] + ai * b.limb[j] + carry;
            carry = t / LimbBase;
            p.limb[i + j] = static_cast<std::uint32_t>(t - carry * LimbBase);
        }
        p.limb[i + b.size] = static_cast<std::uint32_t>(carry);
    }
    p.size = n;
    p.trim();
}

// floor(v / Base^k).
void dropLimbs(const Limbs& v, int k, Limbs& r) {
    r.size = v.size > k ? v.size - k : 0;
    for (int i = 0; i < r.size; ++i) r.limb[i] = v.limb[i + k];
}

// v as limbs: through 18-digit parts, so that a 128-bit division is needed
// only above 2^64, and a second one only above 2^64 * 10^18.
void setLimbs(Wide v, Limbs& r) {
    constexpr std::uint64_t Eighteen = 1000000000000000000ull;
    std::uint64_t part[3] = {};
    if (v >> 64 == 0) {
        const std::uint64_t w = static_cast<std::uint64_t>(v);
        part[0] = w % Eighteen;
        part[1] = w / Eighteen;
    } else {
        const Wide high = v / Eighteen;
        part[0] = static_cast<std::uint64_t>(v - high * Eighteen);
        if (high >> 64 == 0) {
            part[1] = static_cast<std::uint64_t>(high) % Eighteen;
            part[2] = static_cast<std::uint64_t>(high) / Eighteen;
        } else {
            part[1] = static_cast<std::uint64_t>(high % Eighteen);
            part[2] = static_cast<std::uint64_t>(high / Eighteen);
        }
    }
    for (int i = 0; i < 3; ++i) {
        r.limb[2 * i] = static_cast<std::uint32_t>(part[i] % LimbBase);
        r.limb[2 * i + 1] = static_cast<std::uint32_t>(part[i] / LimbBase);
    }
    r.size = 6;
    r.trim();
}

// floor(sqrt(v)) for v below 10^36: the double's root is within a few
// hundred units, its residual over twice the root within one, and the
// squares settle it.
std::uint64_t rootOf(Wide v) {
    std::uint64_t s = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(v)));
    if (s > 0) {
        const __int128 e = static_cast<__int128>(v) - static_cast<__int128>(Wide{s} * s);
        const double step = static_cast<double>(e) / (2.0 * static_cast<double>(s));
        s = static_cast<std::uint64_t>(static_cast<long long>(s) + static_cast<long long>(step));
    }
    while (Wide{s} * s > v) --s;
    while (Wide{s + 1} * (s + 1) <= v) ++s;
    return s;
}

// The limbs from `from` up as one number below 10^36.
Wide joined(const Limbs& m, int from) {
    Wide v = 0;
    for (int i = m.size - 1; i >= from; --i) v = v * LimbBase + m.limb[i];
    return v;
}

// The root of m of at most eight limbs and its rest, within 128 bits (the
// root is below 10^36): four limbs or fewer from rootOf, more by
// floorRoot's step (below) with k = 1 from the root of all but the two
// lowest limbs, at least 10^9.
void wideRoot(const Limbs& m, Wide& root, Wide& rest) {
    if (m.size <= 4) {
        const Wide v = joined(m, 0);
        const std::uint64_t s = rootOf(v);
        root = s;
        rest = v - Wide{s} * s;
        return;
    }
    Limbs top;
    dropLimbs(m, 2, top);
    Wide h, t;
    wideRoot(top, h, t);
    const Wide dividend = t * LimbBase + m.limb[1];
    const Wide twice = h * 2;
    const Wide q = dividend / twice;
    const Wide held = (dividend - q * twice) * LimbBase + m.limb[0];
    root = h * LimbBase + q;
    const Wide qq = q * q;
    if (held >= qq) {
        rest = held - qq;
    } else {
        // (root - 1)^2 = root^2 - 2 root + 1.
        rest = held + 2 * root - 1 - qq;
        --root;
    }
}

// q = floor((t * Base^k + a1) / 2h) and its remainder u, a1 the limbs k
// to 2k - 1 of m, for h and t = top - h^2 within 128 bits (so t <= 2h):
// one limb of q at a time, each estimated from a double's quotient (within
// one of the true limb) and set right by the sign of the remainder, which
// the 128 bits hold exactly whatever the wrap of its terms.
void quotientByTwice(const Limbs& m, int k, Wide h, Wide t, Limbs& q, Limbs& u) {
    const Wide v = h * 2;
    const double divisor = static_cast<double>(v);
    const Wide first = t >= v ? 1 : 0;
    Wide rest = t - first * v;
    for (int i = k - 1; i >= 0; --i) {
        const double estimate = static_cast<double>(rest) / divisor * LimbBase;
        Wide digit = static_cast<Wide>(static_cast<std::uint64_t>(estimate));
        __int128 r = static_cast<__int128>(rest * LimbBase + m.limb[k + i] - digit * v);
        while (r < 0) {
            --digit;
            r += static_cast<__int128>(v);
        }
        while (r >= static_cast<__int128>(v)) {
            ++digit;
            r -= static_cast<__int128>(v);
        }
        q.limb[i] = static_cast<std::uint32_t>(digit);
        rest = static_cast<Wide>(r);
    }
    q.limb[k] = static_cast<std::uint32_t>(first);
    q.size = k + 1;
    q.trim();
    setLimbs(rest, u);
}

}  // namespace

void floorRoot(const Limbs& m, Limbs& root, Limbs& rest) {
    QUILLET_EXPECTS(m.wellFormed() && m.size <= RootInputLimbs);
    if (m.size <= 8) {
        Wide r, t;
        wideRoot(m, r, t);
        setLimbs(r, root);
        setLimbs(t, rest);
        return;
    }
    // m = top * b^2 + a1 * b + a0 with b = Base^k, a1 and a0 below b. The
    // root's lower k limbs come from the step, the upper ones, at least
    // k + 1, from the root h of top with its rest t = top - h^2: x = h * b
    // is then below sqrt(m) by at most b, and the step's excess
    // (sqrt(m) - x)^2 / 2x is below 1. The step x + floor((m - x^2) / 2x)
    // is h * b + q with q = floor((t * b + a1) / 2h), the rest
    // m - (h * b + q)^2 = (t * b + a1 - 2h * q) * b + a0 - q^2.
    const int rootLimbs = (m.size + 1) / 2;
    const int k = (rootLimbs - 1) / 2;
    Limbs top, h, q, u;
    dropLimbs(m, 2 * k, top);
    if (top.size <= 8) {
        Wide hw, tw;
        wideRoot(top, hw, tw);
        quotientByTwice(m, k, hw, tw, q, u);
        setLimbs(hw, h);
    } else {
        Limbs t;
        floorRoot(top, h, t);
        Limbs dividend;
        dividend.size = t.size ? t.size + k : k;
        for (int i = 0; i < k; ++i) dividend.limb[i] = m.limb[k + i];
        for (int i = 0; i < t.size; ++i) dividend.limb[k + i] = t.limb[i];
        dividend.trim();
        Limbs twice = h, product;
        twice.multiplyAdd(2, 0);
        divide(dividend, twice, q);
        multiply(q, twice, product);
        subtract(dividend, product, u);
    }
    // root = h * b + q.
    root.size = 0;
    for (int i = 0; i < k; ++i) root.limb[i] = 0;
    for (int i = 0; i < h.size; ++i) root.limb[k + i] = h.limb[i];
    root.size = k + h.size;
    add(root, q, root);
    // rest = u * b + a0 - q^2, one unit down when it is negative.
    Limbs held;
    held.size = u.size ? u.size + k : k;
    for (int i = 0; i < k; ++i) held.limb[i] = m.limb[i];
    for (int i = 0; i < u.size; ++i) held.limb[k + i] = u.limb[i];
    held.trim();
    Limbs qq;
    multiply(q, q, qq);
    if (compare(held, qq) >= 0) {
        subtract(held, qq, rest);
        return;
    }
    // (root - 1)^2 = root^2 - 2 root + 1: rest + 2 root - 1.
    Limbs twiceRoot = root;
    twiceRoot.multiplyAdd(2, 0);
    add(held, twiceRoot, held);
    Limbs one;
    one.limb[0] = 1;
    one.size = 1;
    add(qq, one, qq);
    subtract(held, qq, rest);
    subtract(root, one, root);
}

bool sumOfSquares(const Limbs& a, const Limbs& b, Limbs& s) {
    if (a.size > 8 || b.size > 8) return false;
    Limbs bb;
    exactProduct(a, a, s);
    exactProduct(b, b, bb);
    add(s, bb, s);
    return true;
}

}  // namespace quillet::detail
