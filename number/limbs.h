// Internal to the arithmetic: unsigned integers in base 10^9 limbs, the
// working form of the fast product and quotient. Decimal digit positions stay
// easy to reach (cuts at a digit, digit counts), and a limb product fits in
// 64 bits. Fixed capacity, no heap.
#pragma once

#include <cstdint>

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

    // this = this * m + add, m and add below 10^9.
    void multiplyAdd(std::uint32_t m, std::uint32_t add) {
        QUILLET_EXPECTS(m < LimbBase && add < LimbBase);
        std::uint64_t carry = add;
        for (int i = 0; i < size; ++i) {
            std::uint64_t v = static_cast<std::uint64_t>(limb[i]) * m + carry;
            carry = v / LimbBase;
            limb[i] = static_cast<std::uint32_t>(v - carry * LimbBase);
        }
        QUILLET_EXPECTS(carry == 0 || size < Capacity);  // the result fits
        if (carry && size < Capacity) limb[size++] = static_cast<std::uint32_t>(carry);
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
        if (int rest = k % LimbDigits) {
            std::uint32_t d = PowersOfTen[rest];
            std::uint64_t remainder = 0;
            for (int i = size - 1; i >= 0; --i) {
                std::uint64_t v = remainder * LimbBase + limb[i];
                limb[i] = static_cast<std::uint32_t>(v / d);
                remainder = v % d;
            }
            trim();
        }
    }
};

// The cells in use of a value (cells 65 - digitCount .. 64, as one integer).
inline Limbs cellsToLimbs(const DecimalNumber& n) {
    QUILLET_EXPECTS(n.digitCount >= 0 && n.decimals >= 0);  // not an error or overflow
    Limbs r;
    int first = 65 - n.digitCount;
    if (first < 0) first = 0;
    while (first < CellCount && n.digits[first] == 0) ++first;
    // Nine cells at a time from the right end.
    int end = CellCount;
    for (; end - LimbDigits >= first; end -= LimbDigits) {
        const std::uint8_t* d = n.digits + end - LimbDigits;
        std::uint32_t high = d[0] * 1000u + d[1] * 100u + d[2] * 10u + d[3];
        std::uint32_t low = d[4] * 10000u + d[5] * 1000u + d[6] * 100u + d[7] * 10u + d[8];
        r.limb[r.size++] = high * 100000u + low;
    }
    if (end > first) {
        std::uint32_t v = 0;
        for (int i = first; i < end; ++i) v = v * 10 + n.digits[i];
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

// Writes the value (at most 65 digits) right-aligned into the cells.
inline void limbsToCells(const Limbs& v, DecimalNumber& n) {
    QUILLET_EXPECTS(v.wellFormed() && v.digitCount() <= CellCount);
    int cell = CellCount - 1;
    for (int i = 0; i < v.size && cell >= 0; ++i) {
        std::uint32_t l = v.limb[i];
        if (cell >= LimbDigits - 1) {
            // Two digits at a time.
            for (int k = 0; k < 4; ++k) {
                std::uint32_t rest = l / 100;
                const std::uint8_t* pair = DigitPairs.pair[l - rest * 100];
                l = rest;
                n.digits[cell--] = pair[1];
                n.digits[cell--] = pair[0];
            }
            n.digits[cell--] = static_cast<std::uint8_t>(l);
        } else {
            for (int k = 0; k < LimbDigits && cell >= 0; ++k) {
                n.digits[cell--] = static_cast<std::uint8_t>(l % 10);
                l /= 10;
            }
        }
    }
    while (cell >= 0) n.digits[cell--] = 0;
}

// a * b for factors of at most eight limbs each (65 digits), column by
// column: a column's limb products (at most eight, each below 10^18) and the
// carry into it stay below 2^64, so each column needs one division only.
inline Limbs exactProduct(const Limbs& a, const Limbs& b) {
    QUILLET_EXPECTS(a.wellFormed() && b.wellFormed() && a.size <= 8 && b.size <= 8);
    Limbs p;
    if (a.isZero() || b.isZero()) return p;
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

// The value scaled/10^decimals as it leaves a product or quotient: cut after
// keep decimals, then trailing zero decimals and leading zero cells dropped.
// A zero has no cell in use.
inline DecimalNumber canonicalCut(Limbs scaled, int decimals, int keep, char sign) {
    cutDecimals(scaled, decimals, keep);
    DecimalNumber r;
    r.sign = sign;
    r.decimals = decimals;
    if (scaled.isZero()) {
        r.digitCount = 0;
        return r;
    }
    int digits = scaled.digitCount();
    r.digitCount = digits > decimals ? digits : decimals;
    limbsToCells(scaled, r);
    return r;
}

// floor(u / v) for v not zero; u at most Capacity - 1 limbs, as the
// divisor's scaling may lengthen it by one.
Limbs divide(const Limbs& u, const Limbs& v);

}  // namespace quillet::detail
