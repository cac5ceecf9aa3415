// WideFloat: a decimal floating value far wider than the 65 cells, for the
// work that needs more digits than they hold: exact sums, products and powers
// of long operands, the reduction of large radian angles, and the functions
// worked out to a chosen number of digits with a bound on their error. A
// plain fixed-size value on base 10^9 limbs: no heap, no exceptions.
//
// Every operation takes a precision p in limbs and keeps at most p limbs of
// its result, cut toward zero; it notes in `inexact` when the cut dropped a
// limb that was not zero, so that an exact result can be told from a near one.
#pragma once

#include <cstdint>

#include "decimal_number.h"

namespace quillet {

struct WideFloat {
    static constexpr int Capacity = 72;      // 648 digits
    static constexpr int MaxPrecision = 66;  // room for a carry and guard limbs
    static constexpr std::uint32_t Base = 1000000000u;

    bool negative = false;
    int exponent = 0;  // value = sum limb[i] * Base^(exponent + i)
    int size = 0;      // limbs in use; 0 is zero, else limb[size - 1] != 0
    bool inexact = false;
    std::uint32_t limb[Capacity];

    // Copies move only the limbs in use; a new value is zero.
    WideFloat() {}
    WideFloat(const WideFloat& o)
        : negative(o.negative), exponent(o.exponent), size(o.size), inexact(o.inexact) {
        copyLimbs(o);
    }
    WideFloat& operator=(const WideFloat& o) {
        negative = o.negative;
        exponent = o.exponent;
        size = o.size;
        inexact = o.inexact;
        copyLimbs(o);
        return *this;
    }

    bool isZero() const { return size == 0; }
    // Base^top() > |value| >= Base^(top() - 1) for a value that is not zero.
    int top() const { return exponent + size; }
    std::uint32_t limbAt(int position) const {
        const int i = position - exponent;
        return (i >= 0 && i < size) ? limb[i] : 0;
    }

    static WideFloat fromInt(long long v);
    // Exactly the value of the cells.
    static WideFloat fromDecimal(const DecimalNumber& n);
    // Digits, an optional point and an optional leading '-'; at most p limbs.
    static WideFloat fromText(const char* text, int p);

    // Keeps the p most significant limbs, cut toward zero.
    void keep(int p);
    WideFloat negated() const {
        WideFloat r = *this;
        if (r.size) r.negative = !r.negative;
        return r;
    }
    WideFloat magnitude() const {
        WideFloat r = *this;
        r.negative = false;
        return r;
    }
    // A rough value for choosing steps, never for a digit of a result.
    double approximate() const;
    // The value times 10^n, exact.
    WideFloat timesPowerOfTen(int n) const;

  private:
    void copyLimbs(const WideFloat& o) {
        for (int i = 0; i < o.size; ++i) limb[i] = o.limb[i];
    }
};

// Division of numbers below d * 10^9 by one d below 2^32, through a
// multiplication by its reciprocal (a hardware division per limb would
// cost most of a series' time).
struct SmallDivisor {
    explicit SmallDivisor(std::uint64_t divisor) : d(divisor), reciprocal(~0ull / divisor) {}
    // n / d, and n % d into rest.
    std::uint64_t divide(std::uint64_t n, std::uint64_t& rest) const {
        std::uint64_t q =
            static_cast<std::uint64_t>((static_cast<unsigned __int128>(n) * reciprocal) >> 64);
        std::uint64_t r = n - q * d;
        while (r >= d) {
            ++q;
            r -= d;
        }
        rest = r;
        return q;
    }
    std::uint64_t d, reciprocal;
};

WideFloat add(const WideFloat& a, const WideFloat& b, int p);
WideFloat subtract(const WideFloat& a, const WideFloat& b, int p);
WideFloat multiply(const WideFloat& a, const WideFloat& b, int p);
// a * a, as multiply(a, a, p) gives it (which takes the same way).
WideFloat square(const WideFloat& a, int p);
// a / b, b not zero.
WideFloat divide(const WideFloat& a, const WideFloat& b, int p);
// 1 / b, b not zero, as divide(1, b, p) gives it.
WideFloat reciprocal(const WideFloat& b, int p);
// The whole part of a / b, cut toward zero, exact (b not zero; a quotient
// of more than Capacity limbs gives zero).
WideFloat wholeQuotient(const WideFloat& a, const WideFloat& b);
WideFloat multiplySmall(const WideFloat& a, std::uint32_t m, int p);
WideFloat divideSmall(const WideFloat& a, std::uint32_t m, int p);
// The square root of a >= 0.
WideFloat squareRoot(const WideFloat& a, int p);
// floor(sqrt(whole)) of a whole number >= 0, exact.
WideFloat floorSquareRoot(const WideFloat& whole);
// -1, 0, 1 as |a| is below, equal to or above |b|.
int compareMagnitudes(const WideFloat& a, const WideFloat& b);
// The whole part, cut toward zero, and whether a is a whole number.
WideFloat wholePart(const WideFloat& a);

// log10 |v| of a value that is not zero, roughly (near 1 through |v| - 1,
// so that a power's size can be told before it is worked out).
double log10Magnitude(const WideFloat& v);
// The same from the value's top limbs alone, without |v| - 1: within about
// 1e-15 of it where a double holds |v| (it only differs near 1, where the
// logarithm itself is tiny), and log10Magnitude itself beyond that.
double roughLog10Magnitude(const WideFloat& v);

// round(|v| * 10^k) half up, as a whole number with the sign of v.
WideFloat roundHalfUp(const WideFloat& v, int k);
// Digits of a whole number (0 for zero).
int integerDigits(const WideFloat& whole);
// v cut toward zero after `keep` decimals, or fewer where its integer part
// leaves less room in the cells, trailing zero decimals dropped; OVERFLOW
// when the integer part needs more than 65 digits.
DecimalNumber cutToCells(const WideFloat& v, int keep);
// A whole number of at most 65 digits with k decimals as cells.
DecimalNumber toDecimal(const WideFloat& whole, int k);

}  // namespace quillet
