// The arithmetic of WideFloat: schoolbook products, long division in base
// 10^9 (Knuth's algorithm D), Newton's square root, and the exact rounding
// half up at a decimal place.
#include "wide_float.h"

#include <cmath>
#include <cstring>

#include "limbs.h"

namespace quillet {

namespace {

constexpr std::uint32_t B = WideFloat::Base;
constexpr std::uint32_t Pow10[10] = {1u,      10u,      100u,      1000u,      10000u,
                                     100000u, 1000000u, 10000000u, 100000000u, 1000000000u};

int clampPrecision(int p) {
    if (p < 2) return 2;
    return p > WideFloat::MaxPrecision ? WideFloat::MaxPrecision : p;
}

// Drops leading zero limbs and low zero limbs, then keeps p limbs.
void normalize(WideFloat& v, int p) {
    while (v.size > 0 && v.limb[v.size - 1] == 0) --v.size;
    int low = 0;
    while (low < v.size && v.limb[low] == 0) ++low;
    if (low) {
        std::memmove(v.limb, v.limb + low,
                     sizeof(std::uint32_t) * static_cast<unsigned>(v.size - low));
        v.size -= low;
        v.exponent += low;
    }
    if (v.size == 0) {
        v.negative = false;
        v.exponent = 0;
    }
    v.keep(p);
}

// |a| + |b| or |a| - |b| (|a| >= |b|) over the limbs from `low` up.
WideFloat combine(const WideFloat& a, const WideFloat& b, bool subtracting, int p) {
    p = clampPrecision(p);
    const int hiTop = a.top() > b.top() ? a.top() : b.top();
    int low = a.exponent < b.exponent ? a.exponent : b.exponent;
    if (low < hiTop - p - 2) low = hiTop - p - 2;
    WideFloat r;
    r.inexact = a.inexact || b.inexact;
    for (int i = 0; i < a.size; ++i)
        if (a.exponent + i < low && a.limb[i]) r.inexact = true;
    for (int i = 0; i < b.size; ++i)
        if (b.exponent + i < low && b.limb[i]) r.inexact = true;
    const int n = hiTop - low + 1;
    r.exponent = low;
    r.size = n;
    std::int64_t carry = 0;
    for (int i = 0; i < n; ++i) {
        std::int64_t v = static_cast<std::int64_t>(a.limbAt(low + i)) + carry;
        v += subtracting ? -static_cast<std::int64_t>(b.limbAt(low + i))
                         : static_cast<std::int64_t>(b.limbAt(low + i));
        carry = 0;
        if (v >= B) {
            v -= B;
            carry = 1;
        } else if (v < 0) {
            v += B;
            carry = -1;
        }
        r.limb[i] = static_cast<std::uint32_t>(v);
    }
    r.negative = a.negative;
    normalize(r, p);
    return r;
}

// Knuth's algorithm D: q = floor(u / v), u of ul limbs, v of n limbs, v's top
// limb not zero; q gets ul - n + 1 limbs. Returns whether the remainder is 0.
// Every division by a divisor limb goes through its 64-bit reciprocal, and
// each product of the multiply-and-subtract splits on its own, so that only
// the borrow runs from limb to limb.
bool longDivide(const std::uint32_t* u, int ul, const std::uint32_t* v, int n, std::uint32_t* q) {
    if (n == 1) {
        const SmallDivisor divisor(v[0]);
        std::uint64_t rest = 0;
        for (int i = ul - 1; i >= 0; --i)
            q[i] = static_cast<std::uint32_t>(divisor.divide(rest * B + u[i], rest));
        return rest == 0;
    }
    std::uint32_t un[2 * WideFloat::Capacity + 4];
    std::uint32_t vn[WideFloat::Capacity + 2];
    // D1. Normalize: both scaled so that the divisor's top limb is at least
    // half the base.
    const std::uint64_t d = B / (static_cast<std::uint64_t>(v[n - 1]) + 1);
    std::uint64_t carry = 0;
    for (int i = 0; i < n; ++i) {
        const std::uint64_t t = v[i] * d + carry;
        carry = t / B;
        vn[i] = static_cast<std::uint32_t>(t - carry * B);
    }
    // The dividend's low zero limbs (a quotient's padding) stay zeros.
    int lowZeros = 0;
    while (lowZeros < ul && u[lowZeros] == 0) un[lowZeros++] = 0;
    carry = 0;
    for (int i = lowZeros; i < ul; ++i) {
        const std::uint64_t t = u[i] * d + carry;
        carry = t / B;
        un[i] = static_cast<std::uint32_t>(t - carry * B);
    }
    un[ul] = static_cast<std::uint32_t>(carry);
    const std::uint64_t top = vn[n - 1], next = vn[n - 2];
    const SmallDivisor byTop(top);
    // D2. From the top quotient limb down.
    for (int j = ul - n; j >= 0; --j) {
        // D3. qhat from the top two limbs against the divisor's top limb,
        // tested against the next limb of both.
        const std::uint64_t num = static_cast<std::uint64_t>(un[j + n]) * B + un[j + n - 1];
        std::uint64_t rhat = 0;
        std::uint64_t qhat = byTop.divide(num, rhat);
        while (qhat >= B || qhat * next > rhat * B + un[j + n - 2]) {
            --qhat;
            rhat += top;
            if (rhat >= B) break;
        }
        // D4. Multiply and subtract: un[j .. j+n] -= qhat * vn; the high part
        // of product i is taken from limb i + 1.
        std::int64_t borrow = 0;
        std::uint64_t high = 0;
        for (int i = 0; i < n; ++i) {
            const std::uint64_t prod = qhat * vn[i];
            const std::uint64_t h = prod / B;
            const std::uint64_t low = prod - h * B;
            std::int64_t t = static_cast<std::int64_t>(un[i + j]) - static_cast<std::int64_t>(low) -
                             static_cast<std::int64_t>(high) - borrow;
            // t lies in [-2 base, base): one or two bases borrowed, without
            // a branch the processor could guess wrong.
            borrow = (t < 0) + (t < -static_cast<std::int64_t>(B));
            t += borrow * B;
            un[i + j] = static_cast<std::uint32_t>(t);
            high = h;
        }
        std::int64_t t =
            static_cast<std::int64_t>(un[j + n]) - static_cast<std::int64_t>(high) - borrow;
        // D5. Below zero: qhat was one too large.
        if (t < 0) {
            // D6. Add back one divisor.
            --qhat;
            std::uint64_t c = 0;
            for (int i = 0; i < n; ++i) {
                const std::uint64_t sum = static_cast<std::uint64_t>(un[i + j]) + vn[i] + c;
                c = sum >= B ? 1 : 0;
                un[i + j] = static_cast<std::uint32_t>(sum - c * B);
            }
            t += static_cast<std::int64_t>(c);
        }
        un[j + n] = static_cast<std::uint32_t>(t);
        q[j] = static_cast<std::uint32_t>(qhat);
        // D7. Next j.
    }
    // D8. The remainder, still scaled, is zero or not whatever the scale.
    for (int i = 0; i < n; ++i)
        if (un[i]) return false;
    return true;
}

}  // namespace

void WideFloat::keep(int p) {
    if (size <= p) return;
    const int drop = size - p;
    for (int i = 0; i < drop; ++i)
        if (limb[i]) inexact = true;
    std::memmove(limb, limb + drop, sizeof(std::uint32_t) * static_cast<unsigned>(p));
    size = p;
    exponent += drop;
    while (size > 0 && limb[0] == 0) {
        std::memmove(limb, limb + 1, sizeof(std::uint32_t) * static_cast<unsigned>(size - 1));
        --size;
        ++exponent;
    }
}

WideFloat WideFloat::fromInt(long long v) {
    WideFloat r;
    unsigned long long m =
        v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    r.negative = v < 0;
    while (m) {
        r.limb[r.size++] = static_cast<std::uint32_t>(m % B);
        m /= B;
    }
    normalize(r, Capacity);
    return r;
}

WideFloat WideFloat::fromDecimal(const DecimalNumber& n) {
    WideFloat r;
    if (n.isFailure()) return r;
    // The cells from the first that is not zero, and zeros after them up to
    // a limb boundary of the point: read nine at a time from the right end,
    // each group a limb.
    const int first = detail::firstCellInUse(n);
    const int pad = (9 - n.decimals % 9) % 9;
    const int used = CellCount - first;
    std::uint8_t d[CellCount + 9 + 8];
    std::memcpy(d, n.digits + first, static_cast<unsigned>(used));
    std::memset(d + used, 0, 9);
    int end = used + pad;
    for (; end >= 9; end -= 9)
        r.limb[r.size++] = d[end - 9] * 100000000u + detail::eightCells(d + end - 8);
    if (end > 0) {
        std::uint32_t v = 0;
        for (int i = 0; i < end; ++i) v = v * 10 + d[i];
        r.limb[r.size++] = v;
    }
    r.exponent = -(n.decimals + pad) / 9;
    r.negative = n.sign == '-';
    normalize(r, Capacity);
    return r;
}

WideFloat WideFloat::fromText(const char* text, int p) {
    WideFloat r;
    bool negative = false;
    if (*text == '-') {
        negative = true;
        ++text;
    }
    int decimals = -1;
    // Digits accumulate into limbs from the top: value = digits * 10^-decimals.
    std::uint32_t digits[Capacity * 9 + 9];
    int count = 0;
    for (; *text && count < Capacity * 9; ++text) {
        if (*text == '.') {
            decimals = 0;
        } else if (*text >= '0' && *text <= '9') {
            digits[count++] = static_cast<std::uint32_t>(*text - '0');
            if (decimals >= 0) ++decimals;
        }
    }
    if (decimals < 0) decimals = 0;
    // Pad the decimals to a whole number of limbs.
    while (decimals % 9) {
        digits[count++] = 0;
        ++decimals;
    }
    const int lead = (9 - count % 9) % 9;
    const int total = count + lead;
    r.size = total / 9;
    for (int i = 0; i < r.size; ++i) {
        std::uint32_t v = 0;
        for (int k = 0; k < 9; ++k) {
            const int idx = i * 9 + k - lead;
            v = v * 10 + (idx >= 0 ? digits[idx] : 0);
        }
        r.limb[r.size - 1 - i] = v;
    }
    r.exponent = -decimals / 9;
    r.negative = negative;
    normalize(r, clampPrecision(p));
    return r;
}

namespace {

// std::pow(1e9, k) for the k a value within a double's range mostly takes,
// worked out once: the same doubles, without a pow on every call.
constexpr int PowerTableReach = 34;
struct PowersOfBase {
    double value[2 * PowerTableReach + 1];
    PowersOfBase() {
        for (int k = -PowerTableReach; k <= PowerTableReach; ++k)
            value[k + PowerTableReach] = std::pow(1e9, k);
    }
};

double powerOfBase(int k) {
    static const PowersOfBase powers;
    if (k < -PowerTableReach || k > PowerTableReach) return std::pow(1e9, k);
    return powers.value[k + PowerTableReach];
}

}  // namespace

double WideFloat::approximate() const {
    if (size == 0) return 0.0;
    double v = 0.0;
    for (int i = size - 1; i >= 0 && i >= size - 3; --i) v = v * B + limb[i];
    const int lowest = size >= 3 ? size - 3 : 0;
    v *= powerOfBase(exponent + lowest);
    return negative ? -v : v;
}

double roughLog10Magnitude(const WideFloat& v) {
    const double a = std::fabs(v.approximate());
    if (a > 0.0 && std::isfinite(a)) return std::log10(a);
    return log10Magnitude(v);
}

double log10Magnitude(const WideFloat& v) {
    const double a = std::fabs(v.approximate());
    if (a > 0.5 && a < 2.0) {
        // |v| - 1, for a negative v as -(v + 1): the same limbs.
        static const WideFloat one = WideFloat::fromInt(1);
        const double near =
            v.negative ? -add(v, one, 4).approximate() : subtract(v, one, 4).approximate();
        return std::log1p(near) / std::log(10.0);
    }
    if (a > 0.0 && std::isfinite(a)) return std::log10(a);
    // Beyond a double's range: the limbs' count.
    return 9.0 * (v.top() - 1) + std::log10(static_cast<double>(v.limb[v.size - 1]));
}

WideFloat WideFloat::timesPowerOfTen(int n) const {
    WideFloat r = *this;
    if (r.size == 0) return r;
    int whole = n >= 0 ? n / 9 : -((-n + 8) / 9);
    const int rest = n - whole * 9;  // 0..8
    r.exponent += whole;
    if (rest) {
        std::uint64_t carry = 0;
        for (int i = 0; i < r.size; ++i) {
            const std::uint64_t t = static_cast<std::uint64_t>(r.limb[i]) * Pow10[rest] + carry;
            r.limb[i] = static_cast<std::uint32_t>(t % B);
            carry = t / B;
        }
        if (carry) r.limb[r.size++] = static_cast<std::uint32_t>(carry);
    }
    return r;
}

int compareMagnitudes(const WideFloat& a, const WideFloat& b) {
    if (a.size == 0 || b.size == 0) return (a.size != 0) - (b.size != 0);
    if (a.top() != b.top()) return a.top() > b.top() ? 1 : -1;
    const int low = a.exponent < b.exponent ? a.exponent : b.exponent;
    for (int i = a.top() - 1; i >= low; --i) {
        const std::uint32_t x = a.limbAt(i), y = b.limbAt(i);
        if (x != y) return x > y ? 1 : -1;
    }
    return 0;
}

WideFloat add(const WideFloat& a, const WideFloat& b, int p) {
    if (b.size == 0) {
        WideFloat r = a;
        r.keep(clampPrecision(p));
        return r;
    }
    if (a.size == 0) {
        WideFloat r = b;
        r.keep(clampPrecision(p));
        return r;
    }
    if (a.negative == b.negative) return combine(a, b, false, p);
    const int c = compareMagnitudes(a, b);
    if (c == 0) {
        WideFloat zero;
        zero.inexact = a.inexact || b.inexact;
        return zero;
    }
    return c > 0 ? combine(a, b, true, p) : combine(b, a, true, p);
}

WideFloat subtract(const WideFloat& a, const WideFloat& b, int p) {
    return add(a, b.negated(), p);
}

namespace {

// Products of limbs below 10^9 that a column can take on top of a limb below
// the base and stay within 64 bits: 18 (10^9 - 1)^2 + 10^9 < 2^64.
constexpr int ProductsBetweenCarries = 18;

// Carries acc[from .. to) into limbs below the base, the last carry into
// acc[to]; the value the columns stand for does not change (the columns
// below `from` are zero). A column and the carry into it stay below 2^64.
void carryColumns(std::uint64_t* acc, int from, int to) {
    std::uint64_t carry = 0;
    for (int k = from; k < to; ++k) {
        const std::uint64_t t = acc[k] + carry;
        carry = t / B;
        acc[k] = t - carry * B;
    }
    acc[to] += carry;
}

// The columns of x * y from column `cut` up, into acc[0 .. nx + ny], each
// below the base (the columns below it zero); x the shorter. Each row of x adds one product to a
// column at most: rows are added without carries, which are taken once every ProductsBetweenCarries
// rows and at the end.
void productColumns(const std::uint32_t* x, int nx, const std::uint32_t* y, int ny, int cut,
                    std::uint64_t* acc) {
    for (int i = 0; i <= nx + ny; ++i) acc[i] = 0;
    const int low = cut > 0 ? cut : 0;
    for (int first = 0; first < nx; first += ProductsBetweenCarries) {
        const int last = first + ProductsBetweenCarries < nx ? first + ProductsBetweenCarries : nx;
        for (int i = first; i < last; ++i) {
            const std::uint64_t xi = x[i];
            if (!xi) continue;
            for (int j = cut - i > 0 ? cut - i : 0; j < ny; ++j) acc[i + j] += xi * y[j];
        }
        carryColumns(acc, low, nx + ny);
    }
}

// The same columns of x * x: each product of two different limbs once,
// doubled, then the squares on the diagonal. A column of n limbs' square
// takes at most n / 2 products of different limbs: up to 37 limbs, the rows
// need no carry between them.
void squareColumns(const std::uint32_t* x, int n, int cut, std::uint64_t* acc) {
    for (int i = 0; i <= 2 * n; ++i) acc[i] = 0;
    const int low = cut > 0 ? cut : 0;
    const int block = n / 2 <= ProductsBetweenCarries ? n : ProductsBetweenCarries;
    for (int first = 0; first < n; first += block) {
        const int last = first + block < n ? first + block : n;
        for (int i = first; i < last; ++i) {
            const std::uint64_t xi = x[i];
            if (!xi) continue;
            const int from = cut - i > i + 1 ? cut - i : i + 1;
            for (int j = from; j < n; ++j) acc[i + j] += xi * x[j];
        }
        if (last < n) carryColumns(acc, low, 2 * n);
    }
    // Doubled with its square, a column holds 2 (n / 2) + 1 products, or
    // twice a limb and one product once carried.
    if (2 * (n / 2) + 1 > ProductsBetweenCarries || block < n) carryColumns(acc, low, 2 * n);
    for (int k = 0; k <= 2 * n; ++k) acc[k] *= 2;
    for (int i = cut > 0 ? (cut + 1) / 2 : 0; i < n; ++i)
        acc[2 * i] += static_cast<std::uint64_t>(x[i]) * x[i];
    carryColumns(acc, low, 2 * n);
}

}  // namespace

// Both operands' limbs beyond p + 1 add nothing the cut keeps, nor do the
// columns below `cut`; what is left is the exact sum of the products kept.
// A value multiplied by itself takes the symmetric products once.
WideFloat multiply(const WideFloat& a, const WideFloat& b, int p) {
    WideFloat r;
    r.inexact = a.inexact || b.inexact;
    if (a.size == 0 || b.size == 0) return r;
    p = clampPrecision(p);
    const int skipA = a.size > p + 1 ? a.size - (p + 1) : 0;
    const int skipB = b.size > p + 1 ? b.size - (p + 1) : 0;
    for (int i = 0; i < skipA; ++i)
        if (a.limb[i]) r.inexact = true;
    for (int i = 0; i < skipB; ++i)
        if (b.limb[i]) r.inexact = true;
    const int na = a.size - skipA, nb = b.size - skipB;
    std::uint64_t acc[2 * WideFloat::Capacity + 2];
    // Columns below `cut` add less than a unit of the limbs kept: left out.
    const int cut = na + nb - p - 3;
    if (cut > 0) r.inexact = true;
    const bool same =
        &a == &b ||
        (a.size == b.size && a.exponent == b.exponent &&
         std::memcmp(a.limb, b.limb, sizeof(std::uint32_t) * static_cast<unsigned>(a.size)) == 0);
    // Below eight limbs the doubling's extra carries cost what the halved
    // products save.
    if (same && na >= 8)
        squareColumns(a.limb + skipA, na, cut, acc);
    else if (na <= nb)
        productColumns(a.limb + skipA, na, b.limb + skipB, nb, cut, acc);
    else
        productColumns(b.limb + skipB, nb, a.limb + skipA, na, cut, acc);
    // Keep the top limbs only.
    int n = na + nb;
    while (n > 0 && acc[n - 1] == 0) --n;
    int start = n > WideFloat::Capacity ? n - WideFloat::Capacity : 0;
    for (int i = 0; i < start; ++i)
        if (acc[i]) r.inexact = true;
    r.size = n - start;
    for (int i = 0; i < r.size; ++i) r.limb[i] = static_cast<std::uint32_t>(acc[start + i]);
    r.exponent = a.exponent + skipA + b.exponent + skipB + start;
    r.negative = a.negative != b.negative;
    normalize(r, p);
    return r;
}

WideFloat square(const WideFloat& a, int p) {
    return multiply(a, a, p);
}

namespace {

// A quotient's qs limbs (lowest first, exponent that of its lowest limb)
// into r: leading zero limbs dropped, at most Capacity kept from the top, a
// dropped limb that is not zero marking r inexact.
void takeQuotient(WideFloat& r, const std::uint32_t* q, int qs, int exponent) {
    while (qs > 0 && q[qs - 1] == 0) --qs;
    const int start = qs > WideFloat::Capacity ? qs - WideFloat::Capacity : 0;
    for (int i = 0; i < start; ++i)
        if (q[i]) r.inexact = true;
    r.size = qs - start;
    for (int i = 0; i < r.size; ++i) r.limb[i] = q[start + i];
    r.exponent = exponent + start;
}

}  // namespace

WideFloat divide(const WideFloat& a, const WideFloat& b, int p) {
    WideFloat r;
    r.inexact = a.inexact || b.inexact;
    if (a.size == 0 || b.size == 0) return r;
    p = clampPrecision(p);
    // The divisor to p + 1 limbs; the dividend shifted so that the quotient
    // has p + 1 limbs, its top one perhaps zero: the p kept are the floor's
    // whatever lies below them, and a remainder that is not zero tells a
    // cut as the lower limbs would.
    WideFloat v = b;
    v.keep(p + 1);
    WideFloat u = a;
    u.keep(p + 1);
    if (v.inexact && !b.inexact) r.inexact = true;
    if (u.inexact && !a.inexact) r.inexact = true;
    const int n = v.size;
    int shift = p + n - u.size;
    if (shift < 0) shift = 0;
    std::uint32_t num[2 * WideFloat::Capacity + 4];
    for (int i = 0; i < shift; ++i) num[i] = 0;
    for (int i = 0; i < u.size; ++i) num[shift + i] = u.limb[i];
    const int ul = shift + u.size;
    std::uint32_t q[2 * WideFloat::Capacity + 4];
    if (ul < n) return r;
    if (!longDivide(num, ul, v.limb, n, q)) r.inexact = true;
    takeQuotient(r, q, ul - n + 1, u.exponent - shift - v.exponent);
    r.negative = a.negative != b.negative;
    normalize(r, p);
    return r;
}

WideFloat reciprocal(const WideFloat& b, int p) {
    WideFloat r;
    r.inexact = b.inexact;
    if (b.size == 0) return r;
    p = clampPrecision(p);
    // divide(1, b, p) without its copies: the divisor's top p + 1 limbs
    // read in place (as keep leaves them, low zero limbs off), the
    // dividend 1 shifted so that the quotient has p + 1 limbs.
    int drop = b.size > p + 1 ? b.size - (p + 1) : 0;
    for (int i = 0; i < drop; ++i)
        if (b.limb[i]) r.inexact = true;
    if (drop)
        while (drop < b.size && b.limb[drop] == 0) ++drop;
    const std::uint32_t* v = b.limb + drop;
    const int n = b.size - drop;
    const int shift = p + n - 1;
    std::uint32_t num[2 * WideFloat::Capacity + 4];
    for (int i = 0; i < shift; ++i) num[i] = 0;
    num[shift] = 1;
    const int ul = shift + 1;
    std::uint32_t q[2 * WideFloat::Capacity + 4];
    if (!longDivide(num, ul, v, n, q)) r.inexact = true;
    takeQuotient(r, q, ul - n + 1, -shift - (b.exponent + drop));
    r.negative = b.negative;
    normalize(r, p);
    return r;
}

WideFloat wholeQuotient(const WideFloat& a, const WideFloat& b) {
    WideFloat r;
    if (a.size == 0 || b.size == 0) return r;
    // |a| / |b| as two whole numbers of limbs, the lower exponent's zeros
    // written onto the other; the quotient's limbs are its whole part.
    const int low = a.exponent < b.exponent ? a.exponent : b.exponent;
    const int ua = a.exponent - low, ub = b.exponent - low;
    const int ul = a.size + ua, n = b.size + ub;
    if (ul < n || ul > 2 * WideFloat::Capacity + 2 || n > WideFloat::Capacity + 1) return r;
    std::uint32_t num[2 * WideFloat::Capacity + 4];
    std::uint32_t den[WideFloat::Capacity + 2];
    for (int i = 0; i < ua; ++i) num[i] = 0;
    for (int i = 0; i < a.size; ++i) num[ua + i] = a.limb[i];
    for (int i = 0; i < ub; ++i) den[i] = 0;
    for (int i = 0; i < b.size; ++i) den[ub + i] = b.limb[i];
    std::uint32_t q[2 * WideFloat::Capacity + 4];
    longDivide(num, ul, den, n, q);
    takeQuotient(r, q, ul - n + 1, 0);
    r.negative = a.negative != b.negative;
    normalize(r, WideFloat::Capacity);
    return r;
}

WideFloat multiplySmall(const WideFloat& a, std::uint32_t m, int p) {
    if (m >= B) return multiply(a, WideFloat::fromInt(m), p);
    WideFloat r = a;
    if (r.size == 0 || m == 0) {
        WideFloat zero;
        zero.inexact = a.inexact;
        return zero;
    }
    std::uint64_t carry = 0;
    for (int i = 0; i < r.size; ++i) {
        const std::uint64_t t = static_cast<std::uint64_t>(r.limb[i]) * m + carry;
        r.limb[i] = static_cast<std::uint32_t>(t % B);
        carry = t / B;
    }
    if (carry) r.limb[r.size++] = static_cast<std::uint32_t>(carry);
    normalize(r, clampPrecision(p));
    return r;
}

WideFloat divideSmall(const WideFloat& a, std::uint32_t m, int p) {
    WideFloat r;
    r.inexact = a.inexact;
    if (a.size == 0) return r;
    p = clampPrecision(p);
    // Enough low limbs that the quotient keeps p + 1 of its own.
    int extra = p + 1 - a.size;
    if (extra < 1) extra = 1;
    std::uint32_t q[2 * WideFloat::Capacity + 4];
    std::uint64_t rest = 0;
    const int total = a.size + extra;
    const SmallDivisor divisor(m);
    for (int i = total - 1; i >= 0; --i) {
        const std::uint64_t cur = rest * B + (i >= extra ? a.limb[i - extra] : 0);
        q[i] = static_cast<std::uint32_t>(divisor.divide(cur, rest));
    }
    if (rest) r.inexact = true;
    takeQuotient(r, q, total, a.exponent - extra);
    r.negative = a.negative;
    normalize(r, p);
    return r;
}

namespace {

// sqrt(a) to 15 digits or so, from a double: the start of Newton's steps.
WideFloat roughRoot(const WideFloat& a, int q) {
    // a = m * Base^(2h), m in [1, Base^2).
    const int t = a.top() - 1;
    const int h = t >= 0 ? t / 2 : -((-t + 1) / 2);
    double m = 0.0;
    for (int i = a.size - 1; i >= 0 && i >= a.size - 4; --i) {
        m += a.limb[i] * std::pow(1e9, a.exponent + i - 2 * h);
    }
    double s = std::sqrt(m);
    WideFloat y;
    const double whole = std::floor(s);
    y.limb[1] = static_cast<std::uint32_t>(whole);
    y.limb[0] = static_cast<std::uint32_t>((s - whole) * 1e9);
    if (y.limb[0] >= B) y.limb[0] = B - 1;
    y.size = 2;
    y.exponent = h - 1;
    normalize(y, q);
    return y;
}

}  // namespace

WideFloat floorSquareRoot(const WideFloat& whole) {
    if (whole.size == 0 || whole.negative) return WideFloat{};
    // The root's limbs and two more: Newton's value is then within a unit of
    // the root, and the squares below settle the last one.
    const int q = clampPrecision((whole.top() + 1) / 2 + 2);
    WideFloat y = roughRoot(whole, q);
    for (int limbs = 3; limbs < q; limbs = 2 * limbs - 1)
        y = divideSmall(add(y, divide(whole, y, limbs), limbs), 2, limbs);
    y = divideSmall(add(y, divide(whole, y, q), q), 2, q);
    WideFloat r = wholePart(y);
    const WideFloat one = WideFloat::fromInt(1);
    WideFloat square = multiply(r, r, WideFloat::Capacity);
    while (compareMagnitudes(square, whole) > 0) {
        r = subtract(r, one, WideFloat::Capacity);
        square = multiply(r, r, WideFloat::Capacity);
    }
    // (r + 1)^2 = r^2 + 2r + 1.
    for (;;) {
        const WideFloat next =
            add(add(square, multiplySmall(r, 2, WideFloat::Capacity), WideFloat::Capacity), one,
                WideFloat::Capacity);
        if (compareMagnitudes(next, whole) > 0) break;
        r = add(r, one, WideFloat::Capacity);
        square = next;
    }
    r.inexact = false;
    return r;
}

WideFloat squareRoot(const WideFloat& a, int p) {
    WideFloat r;
    if (a.size == 0 || a.negative) return r;
    p = clampPrecision(p);
    const int q = p + 1;
    WideFloat y = roughRoot(a, q);
    // Newton steps from 15 digits, each doubling them at the limbs it needs,
    // then one more at all of them.
    for (int limbs = 3; limbs < q; limbs = 2 * limbs - 1)
        y = divideSmall(add(y, divide(a, y, limbs), limbs), 2, limbs);
    y = divideSmall(add(y, divide(a, y, q), q), 2, q);
    y = divideSmall(add(y, divide(a, y, q), q), 2, q);
    y.inexact = true;
    // An exact root is told by its square.
    WideFloat root = y;
    root.keep(p);
    root.inexact = false;
    WideFloat unit;
    unit.limb[0] = 1;
    unit.size = 1;
    unit.exponent = root.exponent;
    const WideFloat candidates[3] = {root, subtract(root, unit, WideFloat::Capacity),
                                     add(root, unit, WideFloat::Capacity)};
    for (const WideFloat& c : candidates) {
        const WideFloat square = multiply(c, c, WideFloat::Capacity);
        if (!a.inexact && !c.inexact && !square.inexact && compareMagnitudes(square, a) == 0) {
            WideFloat exact = c;
            exact.inexact = false;
            return exact;
        }
    }
    y.keep(p);
    y.inexact = true;
    return y;
}

WideFloat wholePart(const WideFloat& a) {
    WideFloat r = a;
    r.inexact = false;
    if (r.exponent >= 0 || r.size == 0) return r;
    const int drop = -r.exponent;
    if (drop >= r.size) return WideFloat{};
    std::memmove(r.limb, r.limb + drop,
                 sizeof(std::uint32_t) * static_cast<unsigned>(r.size - drop));
    r.size -= drop;
    r.exponent = 0;
    normalize(r, WideFloat::Capacity);
    return r;
}

WideFloat roundHalfUp(const WideFloat& v, int k) {
    WideFloat s = v.timesPowerOfTen(k);
    s.inexact = false;
    bool up = false;
    if (s.exponent < 0) {
        const std::uint32_t first = s.limbAt(-1);
        up = first >= 500000000u;
    }
    WideFloat w = wholePart(s);
    w.negative = v.negative;
    if (up) {
        WideFloat one = WideFloat::fromInt(v.negative ? -1 : 1);
        w = add(w, one, WideFloat::Capacity);
    }
    if (w.size == 0) w.negative = false;
    return w;
}

int integerDigits(const WideFloat& v) {
    // The whole part's top limb is v's own (not zero) when v reaches 1.
    if (v.size == 0 || v.top() <= 0) return 0;
    return (v.top() - 1) * 9 + detail::Limbs::digitsOf(v.limb[v.size - 1]);
}

DecimalNumber cutToCells(const WideFloat& v, int keep) {
    const int ints = integerDigits(v);
    if (ints > CellCount) return DecimalNumber::overflow(v.negative ? '-' : '+');
    const int k = keep < CellCount - ints ? keep : CellCount - ints;
    WideFloat whole = wholePart(v.magnitude().timesPowerOfTen(k));
    whole.negative = v.negative;
    if (whole.isZero()) return DecimalNumber::fromInt(0);
    return toDecimal(whole, k).trimTrailingZeros(k);
}

DecimalNumber toDecimal(const WideFloat& whole, int k) {
    DecimalNumber r;
    r.sign = whole.negative ? '-' : '+';
    // Digits from the lowest place up into the cells, two at a time while a
    // whole limb fits.
    int count = 0;
    for (int i = 0; i < whole.top() && count < CellCount; ++i) {
        std::uint32_t limbValue = whole.limbAt(i);
        int d = 0;
        if (count + 9 <= CellCount) {
            for (; d < 8; d += 2) {
                const std::uint32_t rest = limbValue / 100;
                const std::uint8_t* pair = detail::DigitPairs.pair[limbValue - rest * 100];
                limbValue = rest;
                r.digits[LastCell - count++] = pair[1];
                r.digits[LastCell - count++] = pair[0];
            }
        }
        for (; d < 9 && count < CellCount; ++d) {
            r.digits[LastCell - count] = static_cast<std::uint8_t>(limbValue % 10);
            limbValue /= 10;
            ++count;
        }
    }
    int digits = integerDigits(whole);
    r.decimals = k;
    r.digitCount = digits > k ? digits : k;
    if (r.digitCount == 0) r.digitCount = 1;
    if (whole.size == 0) r.sign = '+';
    return r;
}

}  // namespace quillet
