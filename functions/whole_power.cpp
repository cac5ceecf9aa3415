// x^n by squaring on few limbs, and the bound on its error.
#include "whole_power.h"

#include <array>
#include <bit>
#include <cmath>
#include <utility>

#include "binary_power.h"
#include "limbs.h"
#include "wide_functions.h"

namespace quillet::wide {

namespace {

// Base^-(q - 1), for q from 1 to 30 limbs (1 for none).
constexpr double Units[] = {1e0,    1e0,    1e-9,   1e-18,  1e-27,  1e-36,  1e-45,  1e-54,
                            1e-63,  1e-72,  1e-81,  1e-90,  1e-99,  1e-108, 1e-117, 1e-126,
                            1e-135, 1e-144, 1e-153, 1e-162, 1e-171, 1e-180, 1e-189, 1e-198,
                            1e-207, 1e-216, 1e-225, 1e-234, 1e-243, 1e-252, 1e-261};

// Each product and quotient is cut toward zero, so off by less than u of
// itself, a product by less than 2e-8 u more for the columns it leaves out:
// a square doubles the error it is given. Worked on doubles of the errors
// themselves (never 1 + error), with a margin for their own rounding and
// that of the units. An error of a half or more bounds nothing: Useless
// stands for it (and keeps an inverse's e / (1 - e) from turning over).
constexpr double Useless = 1e100;
constexpr double errorOf(int bits, double start, bool invert, double u) {
    const double cut = u * (1 + 1e-7);
    double e = start;
    for (int i = 0; i < bits && e < 0.5; ++i) {
        e = (2 + e) * e * (1 + u) + cut;  // the square
        e = e * (1 + u) + cut;            // the product by x, where the bit is set
    }
    if (e >= 0.5) return Useless;
    if (invert) e = e / (1 - e) * (1 + u) + cut;
    return e * (1 + 1e-9);
}

}  // namespace

double powerError(int bits, double start, bool invert, double u) {
    return errorOf(bits, start, invert, u);
}

double narrowPowerError(int bits, bool invert, int q) {
    return errorOf(bits, invert ? Units[q] : 0, false, Units[q]);
}

double invertedPowerError(int bits, bool invert, int q) {
    return errorOf(bits, 0, invert, Units[q]);
}

// The margin in errorOf covers the rounding of these literals.
double unitOfLimbs(int q) {
    return Units[q];
}

int bitsOf(std::uint64_t n) {
    return static_cast<int>(std::bit_width(n));
}

int significantDigits(const WideFloat& v) {
    int trailing = 0;
    for (std::uint32_t low = v.limb[0]; low % 10 == 0; low /= 10) ++trailing;
    return 9 * (v.size - 1) + detail::Limbs::digitsOf(v.limb[v.size - 1]) - trailing;
}

namespace {

// The running value of a power on few limbs: lowest limb first, value =
// sum limb[i] * Base^(exponent + i), top limb not zero. Room for the columns
// of a product of two values of Widest limbs.
constexpr int Widest = 17;
struct Run {
    std::uint32_t limb[2 * Widest + 2];
    int size;
    int exponent;
    bool inexact;
};

constexpr std::uint64_t LimbBase = WideFloat::Base;

// Every column of the square of N limbs into acc[0 .. 2N]: each product of
// two different limbs once, doubled, then the squares on the diagonal. N
// fixed, so that the loops unroll.
template <int N>
void squareColumns(const std::uint32_t* x, std::uint64_t* acc) {
    for (int k = 0; k <= 2 * N; ++k) acc[k] = 0;
#pragma GCC unroll 17
    for (int i = 0; i < N; ++i) {
#pragma GCC unroll 17
        for (int j = i + 1; j < N; ++j) acc[i + j] += static_cast<std::uint64_t>(x[i]) * x[j];
    }
#pragma GCC unroll 34
    for (int k = 0; k < 2 * N; ++k) acc[k] *= 2;
#pragma GCC unroll 17
    for (int i = 0; i < N; ++i) acc[2 * i] += static_cast<std::uint64_t>(x[i]) * x[i];
}

// Every column of x * y, y of M limbs, into acc[0 .. nx + M].
template <int M>
void productColumns(const std::uint32_t* x, int nx, const std::uint32_t* y, std::uint64_t* acc) {
    for (int k = 0; k <= nx + M; ++k) acc[k] = 0;
    for (int i = 0; i < nx; ++i) {
        const std::uint64_t xi = x[i];
#pragma GCC unroll 17
        for (int j = 0; j < M; ++j) acc[i + j] += xi * y[j];
    }
}

using SquareOf = void (*)(const std::uint32_t*, std::uint64_t*);
using ProductOf = void (*)(const std::uint32_t*, int, const std::uint32_t*, std::uint64_t*);

template <int... N>
constexpr std::array<SquareOf, sizeof...(N)> squaresOf(std::integer_sequence<int, N...>) {
    return {&squareColumns<N>...};
}
template <int... M>
constexpr std::array<ProductOf, sizeof...(M)> productsOf(std::integer_sequence<int, M...>) {
    return {&productColumns<M>...};
}

// By the count of limbs, 0 to Widest (0 unused).
constexpr auto Squares = squaresOf(std::make_integer_sequence<int, Widest + 1>{});
constexpr auto Products = productsOf(std::make_integer_sequence<int, Widest + 1>{});

// a * b kept to q limbs as multiply(a, b, q) keeps them: each operand to
// its top q + 1 limbs, the columns from na + nb - q - 3 up summed exactly
// (those below it worked out but left out of the carries), the top q
// limbs of that sum,
// cut toward zero, and inexact where anything was left out. With both
// operands of at most Widest limbs a column of products stays below 2^64
// without a carry between them (17 (10^9 - 1)^2 < 2^64).
void productOf(const Run& a, const Run& b, bool squaring, int q, Run& r) {
    bool inexact = a.inexact || b.inexact;
    const int skipA = a.size > q + 1 ? a.size - (q + 1) : 0;
    const int skipB = b.size > q + 1 ? b.size - (q + 1) : 0;
    for (int i = 0; i < skipA; ++i) inexact = inexact || a.limb[i] != 0;
    for (int i = 0; i < skipB; ++i) inexact = inexact || b.limb[i] != 0;
    const std::uint32_t* x = a.limb + skipA;
    const std::uint32_t* y = b.limb + skipB;
    const int nx = a.size - skipA, ny = b.size - skipB;
    const int cut = nx + ny - q - 3;
    if (cut > 0) inexact = true;
    const int low = cut > 0 ? cut : 0;
    std::uint64_t acc[2 * Widest + 2];
    if (squaring)
        Squares[nx](x, acc);
    else
        Products[ny](x, nx, y, acc);
    std::uint64_t carry = 0;
    for (int k = low; k < nx + ny; ++k) {
        const std::uint64_t t = acc[k] + carry;
        carry = t / LimbBase;
        acc[k] = t - carry * LimbBase;
    }
    // The columns' sum lies below Base^(nx + ny): no carry beyond them.
    int n = nx + ny;
    while (n > low && acc[n - 1] == 0) --n;
    int first = n > q ? n - q : 0;
    if (first < low) first = low;
    for (int k = low; k < first; ++k) inexact = inexact || acc[k] != 0;
    while (first < n && acc[first] == 0) ++first;
    r.size = n - first;
    for (int k = first; k < n; ++k) r.limb[k - first] = static_cast<std::uint32_t>(acc[k]);
    r.exponent = a.exponent + skipA + b.exponent + skipB + first;
    r.inexact = inexact;
}

}  // namespace

namespace {

WideFloat powerOfFactor(const WideFloat& factor, std::uint64_t n, int q);

}  // namespace

WideFloat powerOnLimbs(const WideFloat& x, std::uint64_t n, bool invert, int q) {
    if (!invert) return powerOfFactor(x, n, q);
    if (x.size == 1) {
        // One limb: a short division.
        static const WideFloat one = WideFloat::fromInt(1);
        WideFloat factor = divideSmall(one, x.limb[0], q);
        factor.exponent -= x.exponent;
        factor.negative = x.negative;
        return powerOfFactor(factor, n, q);
    }
    return powerOfFactor(reciprocal(x, q), n, q);
}

namespace {

WideFloat powerOfFactor(const WideFloat& factor, std::uint64_t n, int q) {
    if (q < 2) q = 2;
    if (factor.size > Widest || q + 1 > Widest) {
        // Wider than the columns above take without carries.
        WideFloat r = factor;
        for (int i = bitsOf(n) - 2; i >= 0; --i) {
            r = multiply(r, r, q);
            if ((n >> i) & 1) r = multiply(r, factor, q);
        }
        return r;
    }
    Run f, steps[2];
    f.size = factor.size;
    f.exponent = factor.exponent;
    f.inexact = factor.inexact;
    for (int i = 0; i < factor.size; ++i) f.limb[i] = factor.limb[i];
    // Each step writes into the one of two values it does not read: no
    // copies between them.
    const Run* r = &f;
    int which = 0;
    bool negative = factor.negative;
    for (int i = bitsOf(n) - 2; i >= 0; --i) {
        productOf(*r, *r, true, q, steps[which]);
        r = &steps[which];
        which ^= 1;
        negative = false;
        if ((n >> i) & 1) {
            productOf(*r, f, false, q, steps[which]);
            r = &steps[which];
            which ^= 1;
            negative = factor.negative;
        }
    }
    WideFloat out;
    out.negative = negative;
    out.exponent = r->exponent;
    out.size = r->size;
    out.inexact = r->inexact;
    for (int i = 0; i < r->size; ++i) out.limb[i] = r->limb[i];
    return out;
}

}  // namespace

bool boundedWholePower(const WideFloat& x, const WideFloat& n, bool invert, int p, WideFloat& out) {
    const WideFloat whole = wholePart(n);
    if (whole.isZero()) {
        out = WideFloat::fromInt(1);
        return true;
    }
    if (invert && x.isZero()) return false;
    if (whole.top() > 2 || p + 4 > 30) return wholePower(x, n, invert, p, out);
    const std::uint64_t e =
        static_cast<std::uint64_t>(whole.limbAt(1)) * WideFloat::Base + whole.limbAt(0);
    const int bits = bitsOf(e);
    // Kept to p limbs, the cut takes less than a billionth of the unit at
    // Base^(top - (p - 1)) the caller allows: the power may take the rest
    // but for a margin.
    int q = p + 1;
    while (q < 30 && narrowPowerError(bits, invert, q) > 0.5 * unitOfLimbs(p)) ++q;
    if (q >= 30) return wholePower(x, n, invert, p, out);
    out = powerOnLimbs(x, e, invert, q);
    out.keep(p);
    return true;
}

}  // namespace quillet::wide

namespace quillet {

namespace {

// |n| read from the cells where n is a whole number from 1 to 10^18 - 1
// (the exponents the narrow power takes); false for any other n.
bool wholeExponent(const DecimalNumber& n, std::uint64_t& out) {
    const int units = CellCount - 1 - n.decimals;
    for (int i = units + 1; i < CellCount; ++i)
        if (n.digits[i] != 0) return false;
    int first = CellCount - n.digitCount;
    if (first < 0) first = 0;
    std::uint64_t v = 0;
    for (int i = first; i <= units; ++i) {
        v = v * 10 + n.digits[i];
        if (v >= 1000000000000000000u) return false;
    }
    out = v;
    return v != 0;
}

}  // namespace

bool roundedWholePower(const DecimalNumber& a, const DecimalNumber& b, int decimals,
                       DecimalNumber& out) {
    if (decimals < 0 || decimals > CellCount || a.isFailure() || b.isFailure() || a.isZero())
        return false;
    std::uint64_t e = 0;
    if (!wholeExponent(b, e)) return false;
    const bool invert = b.isNegative();
    // Well inside the sizes the tries take as OVERFLOW or zero at once:
    // first on words, sized from the cells.
    const double guess = binary::log10OfCells(a) * static_cast<double>(e) * (invert ? -1 : 1);
    if (!(guess < CellCount + 2) || !(guess > -60)) return false;
    if (binary::shownPower(a, e, invert, decimals, guess, out)) return true;
    const WideFloat x = WideFloat::fromDecimal(a);
    const double digits = roughLog10Magnitude(x) * static_cast<double>(e);
    const double size = invert ? -digits : digits;
    if (!(size < CellCount + 2) || !(size > -60)) return false;
    const int bits = wide::bitsOf(e);
    // The digits from the value's first to the rounding place (at most the
    // cells' and one), and those the error's growth and a margin take.
    double wanted = size + decimals;
    if (wanted > CellCount + 1) wanted = CellCount + 1;
    if (wanted < 1) wanted = 1;
    wanted += 4 + 0.302 * bits;
    const int q = static_cast<int>(wanted / 9) + 2;
    if (q > 16) return false;
    const WideFloat r = wide::powerOnLimbs(x, e, invert, q);
    const int ints = integerDigits(r);
    if (ints > CellCount) return false;
    const double error = r.inexact ? wide::narrowPowerError(bits, invert, q) : 0;
    if (r.inexact && ints + decimals >= CellCount) {
        // The decimals the cells leave follow the integer digits: those of
        // every value within the bound, clear of the powers of ten on both
        // sides.
        const double m = std::fabs(r.approximate());
        const double below = ints > 0 ? std::pow(10.0, ints - 1) : 0;
        if (!(m * (1 + error) * (1 + 1e-12) < std::pow(10.0, ints) &&
              m * (1 - error) * (1 - 1e-12) > below))
            return false;
    }
    const int k = decimals < CellCount - ints ? decimals : CellCount - ints;
    WideFloat scaled = r.timesPowerOfTen(k);
    scaled.negative = false;
    if (r.inexact) {
        // The dropped part after the rounding place, in [0, 1) and below
        // the true one by less than 10^-26, against the error's reach in
        // those units: clear of the half on one side.
        const double B = WideFloat::Base;
        const double f = (scaled.limbAt(-1) + (scaled.limbAt(-2) + scaled.limbAt(-3) / B) / B) / B;
        const double reach = scaled.approximate() * (1 + 1e-12) * error + 1e-12;
        if (!(f + reach < 0.5 || f - reach > 0.5)) return false;
    }
    // Half up, as roundHalfUp gives it, from the scaled value at hand.
    const bool up = scaled.exponent < 0 && scaled.limbAt(-1) >= 500000000u;
    WideFloat rounded = wholePart(scaled);
    if (up) {
        static const WideFloat one = WideFloat::fromInt(1);
        rounded = add(rounded, one, WideFloat::Capacity);
    }
    // Rounded up to one digit more than the cells hold: the tries show it
    // with a decimal fewer.
    if (integerDigits(rounded) > CellCount) return false;
    rounded.negative = r.negative && !rounded.isZero();
    out = toDecimal(rounded, k).trimTrailingZeros(k);
    return true;
}

}  // namespace quillet
