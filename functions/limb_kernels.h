// internal: the inner loops the fixed-point series share, on base 10^9
// limbs in 32-bit words: a product of which the low columns are left out,
// and a short division through a reciprocal, one limb or two a step.
// Inlined into each caller, so that one of a width known when compiled gets
// its loops unrolled.
#pragma once

#include <cstdint>

namespace quillet::limbkernels {

constexpr std::uint64_t Base = 1000000000u;

// How a cut product's columns are carried into limbs. The limbs are the
// same either way; what differs is how many products a column may hold and
// how long the chain from column to column is.
enum class Carries {
    // Each row's carries at once: any count of products to a column.
    EachRow,
    // One pass once every product is in, each column's carry a division
    // that waits on the column before: up to 18 products to a column.
    Chained,
    // One pass as well, each column's carry (below 1.6 * 10^10) split into
    // the limb it adds to the next column and the little it adds to the one
    // after: those splits do not wait on one another, and what passes from
    // column to column (0, 1 or 2) is found by comparing. Up to 16 products
    // to a column.
    Split,
};

// col[i + j] += x * b[j] for j = from .. to, each column's carry taken at
// once and passed up the columns above until it runs out.
[[gnu::always_inline]] inline void addRowCarried(std::uint64_t* col, int i, std::uint64_t x,
                                                 const std::uint32_t* b, int from, int to) {
    std::uint64_t carry = 0;
    for (int j = from; j <= to; ++j) {
        const std::uint64_t t = col[i + j] + x * b[j] + carry;
        carry = t / Base;
        col[i + j] = t - carry * Base;
    }
    for (int c = i + to + 1; carry; ++c) {
        const std::uint64_t t = col[c] + carry;
        carry = t / Base;
        col[c] = t - carry * Base;
    }
}

// The columns first .. highest carried into limbs in one pass, each carry a
// division that waits on the column before (the carry out of the top is
// dropped).
[[gnu::always_inline]] inline void carryColumns(std::uint64_t* col, int first, int highest) {
    std::uint64_t carry = 0;
    for (int c = first; c <= highest; ++c) {
        const std::uint64_t v = col[c] + carry;
        carry = v / Base;
        col[c] = v - carry * Base;
    }
}

// col[c] for first <= c <= highest: the limbs of the columns from `first`
// up of a[aLow..aHigh] * b[bLow..bHigh], the products of a column below
// `first` left out (so the columns from `first` are exact but for the
// carries those would bring), carried. `highest` must reach the product's
// top column (its carry out is dropped). col needs highest + 1 entries; the
// entries below `first` are not touched. Rows of a that are zero are passed
// over.
[[gnu::always_inline]] inline void cutColumns(const std::uint32_t* a, int aLow, int aHigh,
                                              const std::uint32_t* b, int bLow, int bHigh,
                                              int first, int highest, Carries carries,
                                              std::uint64_t* col) {
    for (int c = first; c <= highest; ++c) col[c] = 0;
    for (int i = aLow; i <= aHigh; ++i) {
        const std::uint64_t x = a[i];
        if (!x) continue;
        int j = first - i;
        if (j < bLow) j = bLow;
        if (carries != Carries::EachRow) {
            for (; j <= bHigh; ++j) col[i + j] += x * b[j];
            continue;
        }
        addRowCarried(col, i, x, b, j, bHigh);
    }
    if (carries == Carries::Chained) {
        carryColumns(col, first, highest);
    } else if (carries == Carries::Split) {
        std::uint64_t carry = 0, nextLow = 0, nextHigh = 0, afterNext = 0;
        for (int c = first; c <= highest; ++c) {
            const std::uint64_t whole = col[c] / Base;
            const std::uint64_t highPart = whole / Base;
            const std::uint64_t v = (col[c] - whole * Base) + nextLow + afterNext + carry;
            carry = (v >= Base) + (v >= 2 * Base);
            col[c] = v - carry * Base;
            afterNext = nextHigh;
            nextHigh = highPart;
            nextLow = whole - highPart * Base;
        }
    }
}

// out[i] = the limb i of floor((rest Base^count + a) / d) for a of `count`
// limbs, from the top limb down (out may be a); the remainder. rest < d and
// d Base < 2^64. Each step divides rest Base + limb through the reciprocal
// floor((2^64 - 1) / d): the estimate falls short of the quotient by at most
// one, and that one step is taken without a branch, as it goes either way at
// random.
[[gnu::always_inline]] inline std::uint64_t divideThroughReciprocal(const std::uint32_t* a,
                                                                    int count, std::uint64_t d,
                                                                    std::uint64_t rest,
                                                                    std::uint32_t* out) {
    const std::uint64_t reciprocal = ~std::uint64_t{0} / d;
    for (int i = count - 1; i >= 0; --i) {
        const std::uint64_t v = rest * Base + a[i];
        std::uint64_t q =
            static_cast<std::uint64_t>((static_cast<unsigned __int128>(v) * reciprocal) >> 64);
        std::uint64_t r = v - q * d;
        const bool over = r >= d;
        q += over;
        r = over ? r - d : r;
        out[i] = static_cast<std::uint32_t>(q);
        rest = r;
    }
    return rest;
}

// The largest divisor divideInPairs takes: with d at most this, a rest
// (below d) times Base^2 mod d plus two limbs stays below 2^64.
constexpr std::uint64_t MaxPairDivisor = 4000000000u;

// out = floor(a / d) over `count` limbs (out may be a), the remainder: the
// same limbs as divideThroughReciprocal with no rest carried in, for
// 0 < d <= MaxPairDivisor, two limbs a step. With Base^2 = d Q + m, a rest r
// and the pair p give r Base^2 + p = d (r Q) + (r m + p), so the step's one
// division is of r m + p < 2^64 through the reciprocal, and what waits on
// the step before is one product shorter for two limbs than for one.
[[gnu::always_inline]] inline std::uint64_t divideInPairs(const std::uint32_t* a, int count,
                                                          std::uint64_t d, std::uint32_t* out) {
    constexpr std::uint64_t Base2 = Base * Base;
    const std::uint64_t reciprocal = ~std::uint64_t{0} / d;
    auto divide = [d, reciprocal](std::uint64_t v, std::uint64_t& q) {
        q = static_cast<std::uint64_t>((static_cast<unsigned __int128>(v) * reciprocal) >> 64);
        const std::uint64_t r = v - q * d;
        const bool over = r >= d;
        q += over;
        return over ? r - d : r;
    };
    std::uint64_t pairQuotient = 0;
    const std::uint64_t pairRest = divide(Base2, pairQuotient);
    std::uint64_t rest = 0;
    int i = count - 1;
    if (count & 1) {
        std::uint64_t q = 0;
        rest = divide(a[i], q);
        out[i] = static_cast<std::uint32_t>(q);
        --i;
    }
    for (; i > 0; i -= 2) {
        const std::uint64_t pair = a[i] * Base + a[i - 1];
        std::uint64_t q = 0;
        const std::uint64_t r = divide(rest * pairRest + pair, q);
        const std::uint64_t whole = rest * pairQuotient + q;  // below Base^2
        const std::uint64_t high = whole / Base;
        out[i] = static_cast<std::uint32_t>(high);
        out[i - 1] = static_cast<std::uint32_t>(whole - high * Base);
        rest = r;
    }
    return rest;
}

}  // namespace quillet::limbkernels
