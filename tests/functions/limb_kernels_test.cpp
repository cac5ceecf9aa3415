// The shared cut product and short division against the loops each caller
// had of its own before they shared them, kept here as they were: the same
// limbs at every width a caller takes, on seeded operands (uniform, with
// zero limbs, with leading and trailing zero limbs, all limbs 10^9 - 1).
#include "limb_kernels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "fixed_point.h"

namespace quillet {
namespace {

using limbkernels::Carries;
using limbkernels::cutColumns;
using limbkernels::divideThroughReciprocal;
// The references carry and divide in this base, which must be the kernels' own, or equal values
// would split into different limbs.
constexpr std::uint64_t B = limbkernels::Base;
// The widest n tested is Capacity + 1, whose highest column, 2n + 1, is 2 * Capacity + 3. That
// stays inside the 2 * Capacity + 6 entries here. Operand rows have this length too, so reading
// limb n is always in range.
constexpr int Columns = 2 * (WideFloat::Capacity + 2) + 2;
using Row = std::vector<std::uint32_t>;
using Acc = std::vector<std::uint64_t>;

// ---- The loops as the callers had them (the references). ----

// The fixed-point product (a and b below 1: their whole limb is not read).
Row oldFixedProduct(const Row& a, const Row& b, int n) {
    std::uint64_t acc[Columns];
    // Both scans start at n - 1, so the whole limb is skipped. A zero operand leaves its top at -1
    // and no product is added.
    int topA = n - 1, topB = n - 1;
    while (topA >= 0 && a[topA] == 0) --topA;
    while (topB >= 0 && b[topB] == 0) --topB;
    const int highest = 2 * n + 1;
    for (int c = n - 1; c <= highest; ++c) acc[c] = 0;
    // With n up to 16 a column gathers at most 16 products, each below 10^18. Their sum stays
    // below 1.6 * 10^19, under 2^64 (about 1.84 * 10^19), so the carries can wait for one pass at
    // the end.
    const bool lateCarries = n <= 16;
    for (int i = 0; i <= topA; ++i) {
        const std::uint64_t x = a[i];
        if (!x) continue;
        // Columns below n - 1 are never formed; they were not cleared either. Column n - 1 is kept
        // only for its carry into column n, the lowest one returned. With n = 4 and i = 1, j
        // starts at 2, which is column 3.
        int j = n - 1 - i;
        if (j < 0) j = 0;
        if (lateCarries) {
            for (; j <= topB; ++j) acc[i + j] += x * b[j];
            continue;
        }
        std::uint64_t carry = 0;
        for (; j <= topB; ++j) {
            // This cannot overflow: the column and the carry are at most B - 1 and the product at
            // most (B - 1)^2, so t is at most B^2 - 1 and the new carry is again below B.
            const std::uint64_t t = acc[i + j] + x * b[j] + carry;
            carry = t / B;
            acc[i + j] = t - carry * B;
        }
        // A row that starts past topB leaves carry at 0, so this loop does not run and cannot
        // touch a column that was never cleared.
        for (int c = i + topB + 1; carry; ++c) {
            const std::uint64_t t = acc[c] + carry;
            carry = t / B;
            acc[c] = t - carry * B;
        }
    }
    if (lateCarries) {
        std::uint64_t carry = 0;
        for (int c = n - 1; c <= highest; ++c) {
            const std::uint64_t v = acc[c] + carry;
            carry = v / B;
            acc[c] = v - carry * B;
        }
    }
    Row out(static_cast<std::size_t>(n + 1));
    // Each factor has n fraction limbs and the product has 2n, so taking columns n to 2n brings
    // the result back to n fraction limbs with its whole limb at index n.
    for (int i = 0; i <= n; ++i) out[i] = static_cast<std::uint32_t>(acc[i + n]);
    return out;
}

// The ratio series' product: the columns n - 1 .. top + n + 1 of term times
// factor[low..high].
Acc oldSeriesProduct(const Row& term, int top, const Row& factor, int low, int high, int n) {
    std::uint64_t acc[Columns];
    const int highest = top + n + 1;
    for (int c = n - 1; c <= highest; ++c) acc[c] = 0;
    // Here term may have a whole limb, so there can be n + 1 rows instead of n; the limit of 16
    // products in a column is therefore set on n + 1.
    const bool lateCarries = n + 1 <= 16;
    for (int i = 0; i <= top; ++i) {
        const std::uint64_t x = term[i];
        if (!x) continue;
        int l = n - 1 - i;
        // For i = n the start would be -1; raising it to low covers that as well as skipping the
        // factor's zero low limbs.
        if (l < low) l = low;
        if (lateCarries) {
            for (; l <= high; ++l) acc[i + l] += x * factor[l];
            continue;
        }
        std::uint64_t carry = 0;
        for (; l <= high; ++l) {
            const std::uint64_t t = acc[i + l] + x * factor[l] + carry;
            carry = t / B;
            acc[i + l] = t % B;
        }
        for (int c = i + high + 1; carry; ++c) {
            const std::uint64_t t = acc[c] + carry;
            carry = t / B;
            acc[c] = t % B;
        }
    }
    if (lateCarries) {
        // Each column is split into three base-B digits, for itself, the next column and the one
        // after. A column of 2000000003000000004 keeps 4, hands 3 to the next and 2 to the one
        // after that. The divisions then work on the raw columns and do not wait for the carry.
        std::uint64_t carry = 0, nextLow = 0, nextHigh = 0, afterNext = 0;
        for (int c = n - 1; c <= highest; ++c) {
            const std::uint64_t whole = acc[c] / B;
            const std::uint64_t highPart = whole / B;
            std::uint64_t v = (acc[c] - whole * B) + nextLow + afterNext + carry;
            // v adds two digits below B, a high part of at most 18 and a carry of at most 2, so it
            // is below 3B and two comparisons give the whole carry.
            carry = (v >= B) + (v >= 2 * B);
            acc[c] = v - carry * B;
            // The order matters: nextHigh must move to afterNext before it is replaced, so that a
            // high part arrives two columns after the one it came from.
            afterNext = nextHigh;
            nextHigh = highPart;
            nextLow = whole - highPart * B;
        }
    }
    // The column n - 1 is returned too, so the test compares the cut column's remaining limb and
    // not just the limbs a caller would keep.
    return Acc(acc + n - 1, acc + highest + 1);
}

// The shown logarithm's product: the columns n - 1 .. top + high + 1.
Acc oldAtanhProduct(const Row& power, int top, const Row& factor, int low, int high, int n) {
    std::uint64_t acc[Columns];
    // The range ends one column above the highest product, top + high, to take its carry. With
    // short operands it may end below n - 1.
    const int highest = top + high + 1;
    for (int c = n - 1; c <= highest; ++c) acc[c] = 0;
    const bool lateCarries = n + 1 <= 16;
    for (int i = 0; i <= top; ++i) {
        const std::uint64_t x = power[i];
        if (!x) continue;
        int l = n - 1 - i;
        if (l < low) l = low;
        if (lateCarries) {
            for (; l <= high; ++l) acc[i + l] += x * factor[l];
            continue;
        }
        std::uint64_t carry = 0;
        for (; l <= high; ++l) {
            const std::uint64_t v = acc[i + l] + x * factor[l] + carry;
            carry = v / B;
            acc[i + l] = v % B;
        }
        for (int c = i + high + 1; carry; ++c) {
            const std::uint64_t v = acc[c] + carry;
            carry = v / B;
            acc[c] = v % B;
        }
    }
    if (lateCarries) {
        std::uint64_t carry = 0;
        for (int c = n - 1; c <= highest; ++c) {
            const std::uint64_t v = acc[c] + carry;
            carry = v / B;
            acc[c] = v - carry * B;
        }
    }
    // If the highest column lies below n - 1 nothing was computed, and the two pointers could be
    // in reverse order, so an empty result is returned instead.
    return highest < n - 1 ? Acc() : Acc(acc + n - 1, acc + highest + 1);
}

// The shown exponential's block product (n <= 15).
Row oldBlockProduct(const Row& a, const Row& b, int n) {
    std::uint64_t acc[2 * 16 + 2];
    // For n = 0 there is no column below the kept one, and n - 1 would index before the array.
    const int low = n > 0 ? n - 1 : 0;
    for (int c = low; c <= 2 * n + 1; ++c) acc[c] = 0;
    for (int i = 0; i <= n; ++i) {
        if (!a[i]) continue;
        // At i = n the start would be -1, so it is held at 0. With n at most 15 a column has at
        // most 16 products, which fit 64 bits before any carrying.
        for (int j = n - 1 - i < 0 ? 0 : n - 1 - i; j <= n; ++j)
            acc[i + j] += static_cast<std::uint64_t>(a[i]) * b[j];
    }
    std::uint64_t carry = 0;
    for (int c = low; c <= 2 * n + 1; ++c) {
        const std::uint64_t v = acc[c] + carry;
        carry = v / B;
        acc[c] = v - carry * B;
    }
    Row r(static_cast<std::size_t>(n + 1));
    for (int i = 0; i <= n; ++i) r[i] = static_cast<std::uint32_t>(acc[n + i]);
    return r;
}

// The degrees' product (n <= 16).
Row oldDegreeProduct(const Row& a, const Row& b, int n) {
    Row out(static_cast<std::size_t>(n + 1));
    int aHigh = n, bHigh = n, aLow = 0, bLow = 0;
    while (aHigh >= 0 && a[aHigh] == 0) --aHigh;
    while (bHigh >= 0 && b[bHigh] == 0) --bHigh;
    // The scans for the lowest nonzero limb below have no bound of their own, so a zero operand
    // must leave here.
    if (aHigh < 0 || bHigh < 0) {
        for (int i = 0; i <= n; ++i) out[i] = 0;
        return out;
    }
    while (a[aLow] == 0) ++aLow;
    while (b[bLow] == 0) ++bLow;
    std::vector<std::uint64_t> column(static_cast<std::size_t>(2 * n + 2));
    for (int c = n - 1; c <= 2 * n + 1; ++c) column[c] = 0;
    for (int i = aLow; i <= aHigh; ++i) {
        const std::uint64_t x = a[i];
        int j = n - 1 - i;
        if (j < bLow) j = bLow;
        // At n = 16 column 16 can take 17 products, one more than in the other late-carry loops.
        // They sum to less than 1.7 * 10^19, which still fits 64 bits.
        for (; j <= bHigh; ++j) column[i + j] += x * b[j];
    }
    std::uint64_t carry = 0;
    for (int c = n - 1; c <= 2 * n + 1; ++c) {
        const std::uint64_t v = column[c] + carry;
        carry = v / B;
        column[c] = v - carry * B;
    }
    for (int i = 0; i <= n; ++i) out[i] = static_cast<std::uint32_t>(column[n + i]);
    return out;
}

// The series' short division (rest 0) and the exponential block's (a rest
// carried in), as they were.
std::uint32_t oldDivideLimbs(const std::uint32_t* a, int n, std::uint32_t d, std::uint32_t* out) {
    // Rounded down, so the quotient estimated from it is never too large. As v is below 2^64, the
    // estimate is at most one too small.
    const std::uint64_t reciprocal = ~std::uint64_t{0} / d;
    std::uint64_t rest = 0;
    for (int i = n - 1; i >= 0; --i) {
        // rest is below d, so v is below d * B. That fits 64 bits for every 32-bit d and keeps
        // each quotient limb below B.
        const std::uint64_t v = rest * B + a[i];
        std::uint64_t q =
            static_cast<std::uint64_t>((static_cast<unsigned __int128>(v) * reciprocal) >> 64);
        std::uint64_t r = v - q * d;
        // One correction is enough. For d = 1 and a limb of 7 the reciprocal is 2^64 - 1, the
        // estimate is 6 and r is 1; since r >= d, q becomes 7 and r becomes 0.
        const bool over = r >= d;
        q += over;
        r = over ? r - d : r;
        out[i] = static_cast<std::uint32_t>(q);
        rest = r;
    }
    return static_cast<std::uint32_t>(rest);
}

// Divides the n + 1 limbs of g in place from the top down. The incoming carry acts as the rest of
// a higher limb and must be below pb, or the first quotient limb could reach B. The final rest is
// dropped.
void oldBlockDivision(std::uint32_t* g, int n, std::uint64_t pb, std::uint64_t carry) {
    const std::uint64_t reciprocal = ~std::uint64_t{0} / pb;
    std::uint64_t rest = carry;
    for (int i = n; i >= 0; --i) {
        const std::uint64_t v = rest * B + g[i];
        std::uint64_t q =
            static_cast<std::uint64_t>((static_cast<unsigned __int128>(v) * reciprocal) >> 64);
        std::uint64_t r = v - q * pb;
        const bool over = r >= pb;
        q += over;
        r = over ? r - pb : r;
        g[i] = static_cast<std::uint32_t>(q);
        rest = r;
    }
}

// ---- Operands. ----

enum class Shape { Uniform, SomeZero, Nines, ShortTop, ShortBottom };
constexpr Shape Shapes[] = {Shape::Uniform, Shape::SomeZero, Shape::Nines, Shape::ShortTop,
                            Shape::ShortBottom};

// Limbs 0 .. n of a fixed-point value; the whole limb (n) is `whole`.
Row operand(std::mt19937& rng, int n, Shape shape, std::uint32_t whole) {
    // Limbs above n stay zero.
    Row v(static_cast<std::size_t>(Columns), 0);
    // The check on n avoids a remainder by zero. cut is at most n - 1: with n = 5 and cut = 2,
    // ShortTop keeps limbs 0 and 1, and ShortBottom keeps 2 to 4. A cut of 0 makes the whole
    // fraction zero under ShortTop.
    const int cut = n > 0 ? static_cast<int>(rng() % static_cast<unsigned>(n)) : 0;
    for (int i = 0; i < n; ++i) {
        std::uint32_t limb = static_cast<std::uint32_t>(rng() % B);
        if (shape == Shape::Nines) limb = B - 1;
        if (shape == Shape::SomeZero && rng() % 3 == 0) limb = 0;
        if (shape == Shape::ShortTop && i >= cut) limb = 0;
        if (shape == Shape::ShortBottom && i < cut) limb = 0;
        v[i] = limb;
    }
    // Set after the loop and whatever the shape, so even a zero fraction can come with a nonzero
    // whole limb.
    v[n] = whole;
    return v;
}

// Gives -1 when limbs 0 to from are all zero; callers test for that before using it as an index.
int highestNonZero(const Row& v, int from) {
    int top = from;
    while (top >= 0 && v[top] == 0) --top;
    return top;
}

// Labels a failure; the shape is printed as its position in the enum, so 2 means Nines.
std::string where(int n, Shape shape, int round) {
    return "n " + std::to_string(n) + " shape " + std::to_string(static_cast<int>(shape)) +
           " round " + std::to_string(round);
}

// Must stay above the number of edge divisors in the short division test, whose later rounds draw
// seeded ones.
constexpr int Rounds = 40;

// The limbs col[from .. to - 1] as 32-bit words.
Row limbsOf(const Acc& col, int from, int to) {
    Row r;
    // The narrowing loses nothing once the carries are done, since each column is then below B.
    for (int c = from; c < to; ++c) r.push_back(static_cast<std::uint32_t>(col[c]));
    return r;
}

TEST(LimbKernels, FixedProductIsTheOldLoop) {
    std::mt19937 rng(2201);
    for (int n = 1; n <= WideFloat::Capacity + 1; ++n)
        for (Shape shape : Shapes)
            for (int round = 0; round < Rounds; ++round) {
                const Row a = operand(rng, n, shape, 0), b = operand(rng, n, shape, 0);
                wide::detail::FixedLimbs fa{}, fb{}, out{};
                for (int i = 0; i <= n; ++i) {
                    fa[i] = a[i];
                    fb[i] = b[i];
                }
                // The kernel is reached through fixedProduct, so this also checks the bounds and
                // carry mode that the caller picks for each n.
                wide::detail::fixedProduct(fa, fb, out, n);
                const Row want = oldFixedProduct(a, b, n);
                ASSERT_EQ(Row(out, out + n + 1), want) << where(n, shape, round);
            }
}

// The ratio series (term times a ratio below 1, term up to its whole limb)
// and the shown logarithm (both below 1), at every width either takes.
TEST(LimbKernels, SeriesProductsAreTheOldLoops) {
    std::mt19937 rng(2202);
    for (int n = 1; n <= WideFloat::Capacity + 1; ++n)
        for (Shape shape : Shapes)
            for (int round = 0; round < Rounds; ++round) {
                // Odd rounds give the term a whole limb of 1, even rounds leave it below 1.
                const Row term = operand(rng, n, shape, round % 2),
                          factor = operand(rng, n, shape, 0);
                const int top = highestNonZero(term, n);
                int low = 0;
                while (low <= n && factor[low] == 0) ++low;
                // A zero factor leaves low at n + 1 and high at n. That is an empty range, for
                // which the reference gives columns of zeros.
                int high = n;
                while (high > low && factor[high] == 0) --high;
                if (top < 0) continue;
                Acc acc(static_cast<std::size_t>(Columns));
                const int seriesHighest = top + n + 1;
                cutColumns(term.data(), 0, top, factor.data(), low, high, n - 1, seriesHighest,
                           n + 1 <= 16 ? Carries::Split : Carries::EachRow, acc.data());
                ASSERT_EQ(Acc(acc.begin() + n - 1, acc.begin() + seriesHighest + 1),
                          oldSeriesProduct(term, top, factor, low, high, n))
                    << "series " << where(n, shape, round);
                // The logarithm's factors are both below 1, so rounds with a whole limb in the
                // term check the series only.
                if (term[n] != 0) continue;
                const int atanhHighest = top + high + 1;
                // No product reaches column n - 1 here, so there is nothing to compare. With n = 5
                // and both tops at 1, the highest column is 3, below 4.
                if (atanhHighest < n - 1) continue;
                // acc still holds the series' columns, so a kernel that added to old contents
                // instead of starting afresh would fail here.
                cutColumns(term.data(), 0, top, factor.data(), low, high, n - 1, atanhHighest,
                           n + 1 <= 16 ? Carries::Chained : Carries::EachRow, acc.data());
                ASSERT_EQ(Acc(acc.begin() + n - 1, acc.begin() + atanhHighest + 1),
                          oldAtanhProduct(term, top, factor, low, high, n))
                    << "atanh " << where(n, shape, round);
            }
}

// The exponential's blocks (n 0 .. 15, one factor may have a whole limb of
// a few) and the degrees' series (n 1 .. 16, whole limbs up to 1).
TEST(LimbKernels, ShortProductsAreTheOldLoops) {
    std::mt19937 rng(2203);
    for (int n = 0; n <= 16; ++n)
        for (Shape shape : Shapes)
            for (int round = 0; round < Rounds; ++round) {
                Acc acc(static_cast<std::size_t>(2 * 16 + 2 + 2));
                if (n <= 15) {
                    const Row a = operand(rng, n, shape, 0);
                    const Row b = operand(rng, n, shape, static_cast<std::uint32_t>(round % 3));
                    // The full range 0 to n is passed with its zero limbs untrimmed, as the block
                    // reference runs it; the degrees' call below passes trimmed bounds.
                    cutColumns(a.data(), 0, n, b.data(), 0, n, n > 0 ? n - 1 : 0, 2 * n + 1,
                               Carries::Chained, acc.data());
                    ASSERT_EQ(limbsOf(acc, n, 2 * n + 1), oldBlockProduct(a, b, n))
                        << "blocks " << where(n, shape, round);
                }
                // The degrees' product starts at column n - 1, which does not exist for n = 0.
                if (n == 0) continue;
                const Row a = operand(rng, n, shape, static_cast<std::uint32_t>(round % 2));
                // With round % 2 above, four successive rounds go through all pairings of whole
                // limbs 0 and 1.
                const Row b = operand(rng, n, shape, static_cast<std::uint32_t>(round / 2 % 2));
                const Row want = oldDegreeProduct(a, b, n);
                const int aHigh = highestNonZero(a, n), bHigh = highestNonZero(b, n);
                // A zero operand has no lowest nonzero limb, and the two scans below would run
                // past the row.
                if (aHigh < 0 || bHigh < 0) continue;
                int aLow = 0, bLow = 0;
                while (a[aLow] == 0) ++aLow;
                while (b[bLow] == 0) ++bLow;
                cutColumns(a.data(), aLow, aHigh, b.data(), bLow, bHigh, n - 1, 2 * n + 1,
                           Carries::Chained, acc.data());
                ASSERT_EQ(limbsOf(acc, n, 2 * n + 1), want) << "degrees " << where(n, shape, round);
            }
}

TEST(LimbKernels, ShortDivisionsAreTheOldLoops) {
    std::mt19937 rng(2204);
    const std::vector<std::uint32_t> edges = {
        1, 2, 3, 7, 999999999u, 1000000000u, 1000000001u, 4294967295u, 4294967291u, 2147483648u};
    for (int count = 1; count <= 32; ++count)
        for (Shape shape : Shapes)
            for (int round = 0; round < Rounds; ++round) {
                const Row a = operand(rng, count, shape, 0);
                // The first ten rounds take the edges. Later ones shift a 32-bit draw right by 0
                // to 30 bits, so that small divisors turn up as well as large; setting the last
                // bit keeps the divisor from being zero.
                const std::uint32_t d =
                    round < static_cast<int>(edges.size())
                        ? edges[static_cast<std::size_t>(round)]
                        : (static_cast<std::uint32_t>(rng()) >> (rng() % 31)) | 1u;
                Row want(a.begin(), a.begin() + count), got = want;
                const std::uint32_t wantRest = oldDivideLimbs(a.data(), count, d, want.data());
                const std::uint64_t gotRest =
                    divideThroughReciprocal(a.data(), count, d, 0, got.data());
                ASSERT_EQ(got, want) << "divide by " << d << ' ' << where(count, shape, round);
                ASSERT_EQ(gotRest, wantRest) << "divide by " << d;
            }
    // The blocks: P_b = (4b + 1) .. (4b + 4) for every block the series
    // can take, a rest below it carried in, n + 1 limbs for n 0 .. 15.
    for (std::uint64_t k = 0; k < 128; k += 4) {
        // Runs from 24 at k = 0 to 125 * 126 * 127 * 128 = 256032000 at k = 124, so a rest times B
        // stays far below 2^64.
        const std::uint64_t pb = (k + 1) * (k + 2) * (k + 3) * (k + 4);
        for (int n = 0; n <= 15; ++n)
            for (Shape shape : Shapes) {
                const Row g = operand(rng, n, shape, static_cast<std::uint32_t>(rng() % B));
                // The rest carried in must be below pb; Nines takes the largest one allowed.
                const std::uint64_t carry = shape == Shape::Nines ? pb - 1 : rng() % pb;
                Row want(g.begin(), g.begin() + n + 1), got = want;
                oldBlockDivision(want.data(), n, pb, carry);
                // Input and output are the same row here, while the test above keeps them apart.
                // The rest is not compared because the reference returns none.
                divideThroughReciprocal(got.data(), n + 1, pb, carry, got.data());
                ASSERT_EQ(got, want) << "block over " << pb << " n " << n;
            }
    }
}

// The two-limb steps against the series' old one-limb loop: every count
// of limbs, the divisors the Taylor series takes (10^j i), the edges of the
// range (the largest pair divisor, where a rest times Base^2 mod d plus a
// pair comes nearest 2^64) and seeded divisors across it.
TEST(LimbKernels, PairDivisionsAreTheOldLoop) {
    std::mt19937 rng(2705);
    std::vector<std::uint64_t> divisors = {
        1,           2,           3,           7,           999999999u,
        1000000000u, 1000000001u, 2147483648u, 3999999999u, limbkernels::MaxPairDivisor};
    // Products past MaxPairDivisor are left out, so the larger powers of ten take fewer
    // multipliers.
    for (std::uint64_t power = 1; power < B; power *= 10)
        for (std::uint64_t i = 1; i <= 64 && power * i <= limbkernels::MaxPairDivisor; ++i)
            divisors.push_back(power * i);
    // Adding 1 after the remainder gives 1 to MaxPairDivisor, never zero.
    for (int round = 0; round < 200; ++round)
        divisors.push_back(1 + rng() % limbkernels::MaxPairDivisor);
    for (int count = 1; count <= 32; ++count)
        for (Shape shape : Shapes)
            for (std::uint64_t d : divisors) {
                const Row a = operand(rng, count, shape, 0);
                Row want(a.begin(), a.begin() + count), got = want;
                // The reference takes a 32-bit divisor, so this cast relies on MaxPairDivisor
                // fitting in 32 bits.
                const std::uint32_t wantRest =
                    oldDivideLimbs(a.data(), count, static_cast<std::uint32_t>(d), want.data());
                // Runs in place over odd and even counts, so a limb left without a partner is
                // covered as well as full pairs.
                const std::uint64_t gotRest =
                    limbkernels::divideInPairs(got.data(), count, d, got.data());
                ASSERT_EQ(got, want) << "divide by " << d << " over " << count << " limbs";
                ASSERT_EQ(gotRest, wantRest) << "divide by " << d << " over " << count << " limbs";
            }
}

}  // namespace
}  // namespace quillet
