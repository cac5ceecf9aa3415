// The integer square root by hand: the root's digits from the highest down,
// each the largest whose square with the digits above it stays within the
// number. It shares nothing with the Newton steps of number/'s root.
#include "integer_root.h"

namespace quillet::detail {

namespace {

// The digits of v, the lowest first, into d; their count.
int digitsOf(const Limbs& v, int* d) {
    int n = 0;
    for (int i = 0; i < v.size; ++i) {
        std::uint32_t l = v.limb[i];
        for (int k = 0; k < LimbDigits; ++k) {
            d[n++] = static_cast<int>(l % 10);
            l /= 10;
        }
    }
    while (n > 0 && d[n - 1] == 0) --n;
    return n;
}

// -1, 0, 1 as a is below, equal to or above b, digits lowest first.
int compare(const int* a, int na, const int* b, int nb) {
    while (na > 0 && a[na - 1] == 0) --na;
    while (nb > 0 && b[nb - 1] == 0) --nb;
    if (na != nb) return na < nb ? -1 : 1;
    for (int i = na - 1; i >= 0; --i)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

// p = r * r digit by digit, lowest first; its length.
int squareOf(const int* r, int n, int* p) {
    for (int i = 0; i < 2 * n + 1; ++i) p[i] = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) p[i + j] += r[i] * r[j];
    int carry = 0;
    for (int i = 0; i < 2 * n + 1; ++i) {
        const int v = p[i] + carry;
        p[i] = v % 10;
        carry = v / 10;
    }
    return 2 * n + 1;
}

Limbs fromDigits(const int* d, int n) {
    Limbs v;
    v.size = 0;
    for (int i = n - 1; i >= 0; --i) {
        if (v.size == 0 && d[i] == 0) continue;
        if (v.size == 0) {
            v.limb[0] = static_cast<std::uint32_t>(d[i]);
            v.size = 1;
        } else {
            v.multiplyAdd(10, static_cast<std::uint32_t>(d[i]));
        }
    }
    return v;
}

}  // namespace

void floorRoot(const Limbs& m, Limbs& root, Limbs& rest) {
    constexpr int Most = RootInputLimbs * LimbDigits + 2;
    int md[Most] = {}, r[Most] = {}, sq[2 * Most + 1];
    const int mn = digitsOf(m, md);
    const int n = (mn + 1) / 2;
    for (int i = n - 1; i >= 0; --i) {
        for (int d = 9; d >= 0; --d) {
            r[i] = d;
            const int sn = squareOf(r, n, sq);
            if (compare(sq, sn, md, mn) <= 0) break;
        }
    }
    const int sn = squareOf(r, n, sq);
    // rest = m - r^2, digit by digit.
    int diff[2 * Most + 1] = {};
    int borrow = 0;
    for (int i = 0; i < (mn > sn ? mn : sn); ++i) {
        int v = (i < mn ? md[i] : 0) - (i < sn ? sq[i] : 0) - borrow;
        borrow = v < 0;
        diff[i] = borrow ? v + 10 : v;
    }
    root = fromDigits(r, n);
    rest = fromDigits(diff, mn > sn ? mn : sn);
}

}  // namespace quillet::detail
