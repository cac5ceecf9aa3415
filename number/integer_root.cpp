// The integer square root: a double's root of a number below 10^36, exact
// through 128-bit integers, then at each doubling of the root's limbs one
// Newton step on whole numbers, x' = floor((x + floor(m / x)) / 2), from the
// root of m's top limbs. A Newton step never lands below floor(sqrt(m)), and
// from a start within one unit of the top limbs' place it lands at most one
// above it: the square decides that last unit.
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

// p = a * a, p not a: the column product while a column's sum fits 64 bits,
// row by row beyond.
void square(const Limbs& a, Limbs& p) {
    if (a.size <= 8) {
        exactProduct(a, a, p);
        return;
    }
    const int n = 2 * a.size;
    for (int i = 0; i < n; ++i) p.limb[i] = 0;
    for (int i = 0; i < a.size; ++i) {
        std::uint64_t carry = 0;
        const std::uint64_t ai = a.limb[i];
        for (int j = 0; j < a.size; ++j) {
            const std::uint64_t t = p.limb[i + j] + ai * a.limb[j] + carry;
            carry = t / LimbBase;
            p.limb[i + j] = static_cast<std::uint32_t>(t - carry * LimbBase);
        }
        p.limb[i + a.size] = static_cast<std::uint32_t>(carry);
    }
    p.size = n;
    p.trim();
}

// floor(v / Base^k) and v * Base^k.
void dropLimbs(const Limbs& v, int k, Limbs& r) {
    r.size = v.size > k ? v.size - k : 0;
    for (int i = 0; i < r.size; ++i) r.limb[i] = v.limb[i + k];
}

void setLimbs(Wide v, Limbs& r) {
    r.size = 0;
    while (v) {
        const Wide rest = v / LimbBase;
        r.limb[r.size++] = static_cast<std::uint32_t>(v - rest * LimbBase);
        v = rest;
    }
}

// The root of m below 10^36 (at most four limbs) in 128-bit integers: the
// double's root is within a few hundred units, its residual over twice the
// root within one, and the squares settle it.
void smallRoot(const Limbs& m, Limbs& root, Limbs& rest) {
    Wide v = 0;
    for (int i = m.size - 1; i >= 0; --i) v = v * LimbBase + m.limb[i];
    std::uint64_t s = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(v)));
    if (s > 0) {
        const __int128 e = static_cast<__int128>(v) - static_cast<__int128>(Wide{s} * s);
        const double step = static_cast<double>(e) / (2.0 * static_cast<double>(s));
        s = static_cast<std::uint64_t>(static_cast<long long>(s) + static_cast<long long>(step));
    }
    while (Wide{s} * s > v) --s;
    while (Wide{s + 1} * (s + 1) <= v) ++s;
    setLimbs(s, root);
    setLimbs(v - Wide{s} * s, rest);
}

}  // namespace

void floorRoot(const Limbs& m, Limbs& root, Limbs& rest) {
    QUILLET_EXPECTS(m.wellFormed() && m.size <= RootInputLimbs);
    if (m.size <= 4) return smallRoot(m, root, rest);
    // The root's limbs; the lower k of them come from the step, the upper
    // ones, at least k + 1, from the root of m's top limbs: x = h * Base^k
    // is then below sqrt(m) by at most Base^k, and the step's excess
    // (sqrt(m) - x)^2 / 2x is below 1.
    const int rootLimbs = (m.size + 1) / 2;
    const int k = (rootLimbs - 1) / 2;
    Limbs top, h, unused;
    dropLimbs(m, 2 * k, top);
    floorRoot(top, h, unused);
    // floor(m / x) = floor(floor(m / Base^k) / h).
    Limbs high, q;
    dropLimbs(m, k, high);
    divide(high, h, q);
    // root = floor((h * Base^k + q) / 2), from the top limb down.
    const int n = (h.size + k > q.size ? h.size + k : q.size) + 1;
    std::uint32_t carry = 0;
    for (int i = 0; i < n; ++i) {
        const std::uint32_t x = i >= k && i - k < h.size ? h.limb[i - k] : 0;
        std::uint32_t s = x + (i < q.size ? q.limb[i] : 0) + carry;
        carry = s >= LimbBase;
        if (carry) s -= LimbBase;
        root.limb[i] = s;
    }
    root.size = n;
    std::uint32_t half = 0;
    for (int i = n - 1; i >= 0; --i) {
        const std::uint64_t cur = static_cast<std::uint64_t>(half) * LimbBase + root.limb[i];
        root.limb[i] = static_cast<std::uint32_t>(cur / 2);
        half = static_cast<std::uint32_t>(cur % 2);
    }
    root.trim();
    Limbs sq;
    square(root, sq);
    while (compare(sq, m) > 0) {
        // (root - 1)^2 = root^2 - 2 root + 1.
        Limbs twice = root;
        twice.multiplyAdd(2, 0);
        subtract(sq, twice, sq);
        sq.multiplyAdd(1, 1);
        Limbs one;
        one.limb[0] = 1;
        one.size = 1;
        subtract(root, one, root);
    }
    subtract(m, sq, rest);
}

}  // namespace quillet::detail
