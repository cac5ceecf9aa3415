// Internal to the arithmetic: unsigned integers in base 10^9 limbs, the
// working form of the fast product and quotient. Decimal digit positions stay
// easy to reach (cuts at a digit, digit counts), and a limb product fits in
// 64 bits. Fixed capacity, no heap.
#pragma once

#include <cstdint>
#include <cstring>

#include "decimal_number.h"
#include "preconditions.h"

namespace quillet::detail {

inline constexpr std::uint32_t LimbBase = 1000000000u;
inline constexpr int LimbDigits = 9;

inline constexpr std::uint32_t PowersOfTen[LimbDigits + 1] = {
    1u, 10u, 100u, 1000u, 10000u, 100000u, 1000000u, 10000000u, 100000000u, 1000000000u};

struct Limbs {
    static constexpr int Capacity = 32;  // 288 digits
    std::uint32_t limb[Capacity];        // limb[0] least significant
    int size = 0;                        // limbs in use; no leading zero limb

    bool isZero() const { return size == 0; }

    // Every limb in use below the base, and no leading zero limb.
    bool wellFormed() const {
        if (size < 0 || size > Capacity || (size > 0 && limb[size - 1] == 0)) return false;
        for (int i = 0; i < size; ++i)
            if (limb[i] >= LimbBase) return false;
        return true;
    }

    void trim() {
        while (size > 0 && limb[size - 1] == 0) --size;
    }

    // Number of decimal digits (0 for zero).
    int digitCount() const {
        return size == 0 ? 0 : (size - 1) * LimbDigits + digitsOf(limb[size - 1]);
    }

    // Digits of one limb that is not 0.
    static int digitsOf(std::uint32_t v) {
        QUILLET_EXPECTS(v != 0 && v < LimbBase);
        if (v >= 100000u) {
            if (v >= 10000000u) return v >= 100000000u ? 9 : 8;
            return v >= 1000000u ? 7 : 6;
        }
        if (v >= 100u) return v >= 10000u ? 5 : (v >= 1000u ? 4 : 3);
        return v >= 10u ? 2 : 1;
    }

    // this = this * m + add, m and add below 10^9. Each limb's product
    // splits on its own, so that only a carry of 0 or 1 runs from limb to
    // limb: the high part of product i is added into limb i + 1.
    void multiplyAdd(std::uint32_t m, std::uint32_t add) {
        QUILLET_EXPECTS(m < LimbBase && add < LimbBase);
        std::uint32_t high = add, carry = 0;
        for (int i = 0; i < size; ++i) {
            const std::uint64_t v = static_cast<std::uint64_t>(limb[i]) * m;
            const std::uint32_t h = static_cast<std::uint32_t>(v / LimbBase);
            const std::uint32_t sum = static_cast<std::uint32_t>(v - std::uint64_t{h} * LimbBase) +
                                      high + carry;  // below 2 * 10^9 + 1
            carry = sum >= LimbBase;
            limb[i] = carry ? sum - LimbBase : sum;
            high = h;
        }
        const std::uint32_t top = high + carry;        // below 10^9
        QUILLET_EXPECTS(top == 0 || size < Capacity);  // the result fits
        if (top && size < Capacity) limb[size++] = top;
        trim();
    }

    // this = this * 10^k.
    void shiftUp(int k) {
        if (size == 0 || k <= 0) return;
        int whole = k / LimbDigits;
        QUILLET_EXPECTS(size + whole <= Capacity);  // the result fits
        if (int rest = k % LimbDigits) multiplyAdd(PowersOfTen[rest], 0);
        if (whole) {
            int newSize = size + whole;
            if (newSize > Capacity) newSize = Capacity;
            for (int i = newSize - 1; i >= whole; --i) limb[i] = limb[i - whole];
            for (int i = 0; i < whole; ++i) limb[i] = 0;
            size = newSize;
        }
    }

    // this = floor(this / 10^k).
    void shiftDown(int k) {
        if (k <= 0) return;
        int whole = k / LimbDigits;
        if (whole >= size) {
            size = 0;
            return;
        }
        for (int i = 0; i + whole < size; ++i) limb[i] = limb[i + whole];
        size -= whole;
        switch (k % LimbDigits) {
            case 1:
                return dropDigits<1>();
            case 2:
                return dropDigits<2>();
            case 3:
                return dropDigits<3>();
            case 4:
                return dropDigits<4>();
            case 5:
                return dropDigits<5>();
            case 6:
                return dropDigits<6>();
            case 7:
                return dropDigits<7>();
            case 8:
                return dropDigits<8>();
            default:
                return;
        }
    }

  private:
    // this = floor(this / 10^R) for 0 < R < 9: each limb keeps its high
    // digits and takes the low ones of the limb above; constant divisors.
    template <int R>
    void dropDigits() {
        constexpr std::uint32_t low = PowersOfTen[R], high = PowersOfTen[LimbDigits - R];
        for (int i = 0; i + 1 < size; ++i) limb[i] = limb[i] / low + (limb[i + 1] % low) * high;
        limb[size - 1] /= low;
        trim();
    }
};

// Eight cells as one number, the first in the low byte: pairs, then fours,
// then the eight, each step one multiplication of the whole word.
inline std::uint32_t eightCellsOf(std::uint64_t w) {
    w = (w * 10 + (w >> 8)) & 0x00FF00FF00FF00FFull;
    w = (w * 100 + (w >> 16)) & 0x0000FFFF0000FFFFull;
    return static_cast<std::uint32_t>((w * 10000 + (w >> 32)) & 0xFFFFFFFFull);
}

// The eight cells from d on as one number.
inline std::uint32_t eightCells(const std::uint8_t* d) {
    std::uint64_t w;
    std::memcpy(&w, d, sizeof w);  // d[0] in the low byte
    return eightCellsOf(w);
}

// The first cell in use of n that is not zero (65 for a zero): leading zero
// cells eight at a time (the first cell not zero is the lowest byte not zero
// of its word), then one at a time.
inline int firstCellInUse(const DecimalNumber& n) {
    int first = CellCount - n.digitCount;
    if (first < 0) first = 0;
    for (std::uint64_t w; first + 8 <= CellCount; first += 8) {
        std::memcpy(&w, n.digits + first, sizeof w);
        if (w) return first + __builtin_ctzll(w) / 8;
    }
    while (first < CellCount && n.digits[first] == 0) ++first;
    return first;
}

// The cells in use of a value (cells 65 - digitCount .. 64, as one integer).
inline Limbs cellsToLimbs(const DecimalNumber& n) {
    QUILLET_EXPECTS(n.digitCount >= 0 && n.decimals >= 0);  // not an error or overflow
    Limbs r;
    const int first = firstCellInUse(n);
    // Nine cells at a time from the right end.
    int end = CellCount;
    for (; end - LimbDigits >= first; end -= LimbDigits) {
        const std::uint8_t* d = n.digits + end - LimbDigits;
        r.limb[r.size++] = d[0] * 100000000u + eightCells(d + 1);
    }
    if (end > first) {
        // The fewer than nine cells left: the eight up to the end as one
        // word, those before the first (cells not in use) masked out.
        const int count = end - first;
        std::uint32_t v = 0;
        if (end >= 8) {
            std::uint64_t w;
            std::memcpy(&w, n.digits + end - 8, sizeof w);
            v = eightCellsOf(count == 8 ? w : w & (~std::uint64_t{0} << (8 * (8 - count))));
        } else {
            for (int i = first; i < end; ++i) v = v * 10 + n.digits[i];
        }
        r.limb[r.size++] = v;
    }
    r.trim();
    return r;
}

// The two digits of 0 to 99.
struct DigitPairTable {
    std::uint8_t pair[100][2];
    constexpr DigitPairTable() : pair() {
        for (int v = 0; v < 100; ++v) {
            pair[v][0] = static_cast<std::uint8_t>(v / 10);
            pair[v][1] = static_cast<std::uint8_t>(v % 10);
        }
    }
};
inline constexpr DigitPairTable DigitPairs;

// The eight digits of v < 10^8 as eight cells, the first in the low byte
// (the order of the cells in memory): the halves, the quarters, then the
// digits, each split in every lane at once by a multiplication with a
// reciprocal (exact for the lanes' ranges: x / 100 = x * 5243 >> 19 below
// 43699, x / 10 = x * 103 >> 10 below 179).
inline std::uint64_t eightDigitCells(std::uint32_t v) {
    const std::uint32_t high = v / 10000;
    std::uint64_t w = high | (static_cast<std::uint64_t>(v - high * 10000) << 32);
    const std::uint64_t hundreds = ((w * 5243) >> 19) & 0x0000007F0000007Full;
    w = hundreds | ((w - hundreds * 100) << 16);
    const std::uint64_t tens = ((w * 103) >> 10) & 0x000F000F000F000Full;
    return tens | ((w - tens * 10) << 8);
}

// Writes the value (at most 65 digits) right-aligned into the cells, nine
// cells a limb: the first digit by one division, the other eight at once.
inline void limbsToCells(const Limbs& v, DecimalNumber& n) {
    QUILLET_EXPECTS(v.wellFormed() && v.digitCount() <= CellCount);
    int end = CellCount;  // the cells from end on are written
    int i = 0;
    for (; i < v.size && end >= LimbDigits; ++i, end -= LimbDigits) {
        const std::uint32_t l = v.limb[i];
        const std::uint32_t first = l / 100000000u;
        const std::uint64_t rest = eightDigitCells(l - first * 100000000u);
        n.digits[end - LimbDigits] = static_cast<std::uint8_t>(first);
        std::memcpy(n.digits + end - 8, &rest, sizeof rest);
    }
    // A limb across the first cell: its low digits.
    if (i < v.size)
        for (std::uint32_t l = v.limb[i]; end > 0; l /= 10)
            n.digits[--end] = static_cast<std::uint8_t>(l % 10);
    std::memset(n.digits, 0, static_cast<std::size_t>(end));
}

// a * b for factors whose limbs together fit a Limbs, column by column: a
// column's limb products (at most min(a.size, b.size) <= 16 of them, each
// below 10^18) and the carry into it stay below 2^64 (which 18 such products
// would reach), so each column needs one division only. p must be neither a
// nor b.
inline void exactProduct(const Limbs& a, const Limbs& b, Limbs& p) {
    QUILLET_EXPECTS(a.wellFormed() && b.wellFormed() && a.size + b.size <= Limbs::Capacity);
    p.size = 0;
    if (a.isZero() || b.isZero()) return;
    if (a.size == 1 || b.size == 1) {
        // A factor below 10^9 (a series' small integers, a factorial's
        // factors): one pass over the other.
        // Each limb's product splits on its own: only a carry of 0 or 1
        // runs from limb to limb.
        const Limbs& longer = a.size == 1 ? b : a;
        const std::uint64_t m = a.size == 1 ? a.limb[0] : b.limb[0];
        std::uint32_t high = 0, carry = 0;
        for (int i = 0; i < longer.size; ++i) {
            const std::uint64_t v = longer.limb[i] * m;
            const std::uint32_t h = static_cast<std::uint32_t>(v / LimbBase);
            const std::uint32_t sum =
                static_cast<std::uint32_t>(v - std::uint64_t{h} * LimbBase) + high + carry;
            carry = sum >= LimbBase;
            p.limb[i] = carry ? sum - LimbBase : sum;
            high = h;
        }
        p.size = longer.size;
        if (const std::uint32_t top = high + carry) p.limb[p.size++] = top;
        return;
    }
    const int n = a.size + b.size;
    std::uint64_t carry = 0;
    for (int k = 0; k < n - 1; ++k) {
        std::uint64_t column = carry;
        const int first = k < b.size ? 0 : k - b.size + 1;
        const int last = k < a.size ? k : a.size - 1;
        for (int i = first; i <= last; ++i)
            column += static_cast<std::uint64_t>(a.limb[i]) * b.limb[k - i];
        carry = column / LimbBase;
        p.limb[k] = static_cast<std::uint32_t>(column - carry * LimbBase);
    }
    p.limb[n - 1] = static_cast<std::uint32_t>(carry);
    p.size = n;
    p.trim();
}

inline Limbs exactProduct(const Limbs& a, const Limbs& b) {
    Limbs p;
    exactProduct(a, b, p);
    return p;
}

// The value v / 10^decimals cut toward zero after `keep` decimals, then
// without its trailing zero decimals: v and decimals change to match. A zero
// ends with no decimals.
inline void cutDecimals(Limbs& v, int& decimals, int keep) {
    QUILLET_EXPECTS(v.wellFormed() && keep >= 0);
    if (decimals < 0) {
        v.shiftUp(-decimals);
        decimals = 0;
    }
    if (decimals > keep) {
        v.shiftDown(decimals - keep);
        decimals = keep;
    }
    if (v.isZero()) {
        decimals = 0;
        return;
    }
    // Trailing zero decimals: whole zero limbs first, then the digits of one.
    int zeros = 0, l = 0;
    while (zeros + LimbDigits <= decimals && v.limb[l] == 0) {
        zeros += LimbDigits;
        ++l;
    }
    for (std::uint32_t d = v.limb[l]; zeros < decimals && d % 10 == 0; d /= 10) ++zeros;
    if (zeros) v.shiftDown(zeros);
    decimals -= zeros;
}

// A value on limbs with the fields its cells carry: the magnitude is the
// cells in use as one integer, `decimals` and `digitCount` are those of the
// cells (leading zero cells included), so that the cells come back exactly.
struct LimbValue {
    Limbs mag;
    int decimals = 0;
    int digitCount = 0;
    char sign = '+';
};

inline LimbValue toLimbValue(const DecimalNumber& n) {
    LimbValue v;
    v.mag = cellsToLimbs(n);
    v.decimals = n.decimals;
    v.digitCount = n.digitCount;
    v.sign = n.sign;
    return v;
}

inline DecimalNumber toCells(const LimbValue& v) {
    DecimalNumber r;
    r.sign = v.sign;
    r.decimals = v.decimals;
    r.digitCount = v.digitCount;
    limbsToCells(v.mag, r);
    return r;
}

// r.mag, scaled by 10^decimals, as it leaves a product or quotient: cut
// after keep decimals, trailing zero decimals dropped, the digit count set.
// A zero has no cell in use.
inline void finishCut(LimbValue& r, int decimals, int keep) {
    cutDecimals(r.mag, decimals, keep);
    r.decimals = decimals;
    const int digits = r.mag.digitCount();
    r.digitCount = r.mag.isZero() ? 0 : (digits > decimals ? digits : decimals);
}

// The product and the quotient on limb values, as operator* and operator/
// compute them; false when the result is the overflow state.
bool productValue(const LimbValue& a, const LimbValue& b, LimbValue& r);
bool quotientValue(const LimbValue& a, const LimbValue& b, LimbValue& r);

// q = floor(u / v) for v not zero; q must be neither u nor v; u at most
// Capacity - 1 limbs, as the divisor's scaling may lengthen it by one.
void divide(const Limbs& u, const Limbs& v, Limbs& q);

}  // namespace quillet::detail
