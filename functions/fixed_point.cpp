// Fixed-point values on base 10^9 limbs for the series of the functions
// on WideFloat.
#include "fixed_point.h"

#include "limb_kernels.h"

namespace quillet::wide::detail {

// Limb j of w weighs Base^(exponent + j) and slot i weighs Base^(i - n), hence the index: with n =
// 3, a limb at exponent -2 lands in slot 1.
void toFixed(const WideFloat& w, FixedLimbs& out, int n) {
    for (int i = 0; i <= n; ++i) out[i] = 0;
    for (int j = 0; j < w.size; ++j) {
        const int index = w.exponent + j + n;
        if (index >= 0 && index <= n) out[index] = w.limb[j];
    }
}

void addTerm(FixedLimbs& sum, const FixedLimbs& term, int n, int top, bool subtract) {
    constexpr std::uint64_t B = WideFloat::Base;
    if (subtract) {
        std::int64_t borrow = 0;
        // Past top the loop runs on only while a borrow is pending, and it still reads term there,
        // so those limbs must really hold zero.
        for (int i = 0; i <= n && (i <= top || borrow); ++i) {
            // The lowest case is 0 - (Base - 1) - 1 = -Base, so adding Base once always gives a
            // valid limb.
            std::int64_t v = static_cast<std::int64_t>(sum[i]) - term[i] - borrow;
            borrow = v < 0;
            sum[i] = static_cast<std::uint32_t>(v < 0 ? v + static_cast<std::int64_t>(B) : v);
        }
    } else {
        std::uint64_t carry = 0;
        for (int i = 0; i <= n && (i <= top || carry); ++i) {
            const std::uint64_t v = static_cast<std::uint64_t>(sum[i]) + term[i] + carry;
            carry = v >= B;
            sum[i] = static_cast<std::uint32_t>(v - carry * B);
        }
    }
}

WideFloat wideOfFixed(const FixedLimbs& sum, int n, int q) {
    WideFloat r;
    int last = n;
    while (last >= 0 && sum[last] == 0) --last;
    // Low zero limbs stay, so limb 0 still weighs Base^-n; an all-zero sum gives size 0.
    for (int i = 0; i <= last; ++i) r.limb[i] = sum[i];
    r.size = last + 1;
    r.exponent = -n;
    r.keep(q);
    r.inexact = true;
    return r;
}

WideFloat fromFixed(const FixedLimbs& f, int n) {
    WideFloat r;
    int last = n;
    while (last >= 0 && f[last] == 0) --last;
    // Low zero limbs are skipped and the exponent rises by as many: limbs 0, 0, 7 with n = 2
    // become the single limb 7 at exponent 0.
    int first = 0;
    while (first <= last && f[first] == 0) ++first;
    for (int i = first; i <= last; ++i) r.limb[i - first] = f[i];
    r.size = last >= first ? last - first + 1 : 0;
    r.exponent = first - n;
    r.inexact = true;
    return r;
}

void fixedProduct(const FixedLimbs& a, const FixedLimbs& b, FixedLimbs& out, int n) {
    std::uint64_t acc[2 * (WideFloat::Capacity + 2) + 2];
    // The search starts below the whole limb, so a nonzero limb n would be ignored here;
    // fixedSquare does take it in.
    int topA = n - 1, topB = n - 1;
    while (topA >= 0 && a[topA] == 0) --topA;
    while (topB >= 0 && b[topB] == 0) --topB;
    // At most n products of limbs below 10^9 meet in a column: up to 16
    // they add up within 64 bits, and the carries wait for one pass.
    limbkernels::cutColumns(a, 0, topA, b, 0, topB, n - 1, 2 * n + 1,
                            n <= 16 ? limbkernels::Carries::Chained : limbkernels::Carries::EachRow,
                            acc);
    // Column n - 1 serves only for its carry into column n. Writing out after the whole product is
    // what lets it be a or b.
    for (int i = 0; i <= n; ++i) out[i] = static_cast<std::uint32_t>(acc[i + n]);
}

void fixedSquare(FixedLimbs& a, int n) {
    constexpr std::uint64_t B = WideFloat::Base;
    int top = n;
    while (top >= 0 && a[top] == 0) --top;
    if (top < 0) return;
    std::uint64_t acc[2 * (WideFloat::Capacity + 2) + 2];
    const int highest = 2 * top + 2;
    for (int c = n - 1; c <= highest; ++c) acc[c] = 0;
    const bool lateCarries = n <= 15;
    for (int i = 0; i <= top; ++i) {
        const std::uint64_t x = a[i];
        if (!x) continue;
        // The first partner whose column reaches n - 1. If it is not above i, the row starts with
        // its diagonal, the smaller partners having met i in their own rows. With n = 4, row 1
        // starts at j = 2 without its square (column 2), and row 2 takes its square (column 4),
        // then j = 3.
        int j = n - 1 - i;
        if (j <= i) {
            j = i + 1;
            acc[2 * i] += x * x;
            if (!lateCarries) {
                // The diagonal's carry, at once.
                for (int c = 2 * i; acc[c] >= B; ++c) {
                    acc[c + 1] += acc[c] / B;
                    acc[c] %= B;
                }
            }
        }
        const std::uint64_t twice = 2 * x;
        if (lateCarries) {
            for (; j <= top; ++j) acc[i + j] += twice * a[j];
            continue;
        }
        limbkernels::addRowCarried(acc, i, twice, a, j, top);
    }
    if (lateCarries) limbkernels::carryColumns(acc, n - 1, highest);
    // Columns above highest were never cleared, so they must not be read: with n = 4 and top = 1,
    // highest is 4 and only a[0] comes from acc.
    for (int i = 0; i <= n; ++i)
        a[i] = n + i <= highest ? static_cast<std::uint32_t>(acc[n + i]) : 0;
}

}  // namespace quillet::wide::detail
