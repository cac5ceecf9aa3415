// The series of exp and ln on whole numbers at F = D + 1 decimals. A value
// v is held as the integer v * 10^F (its magnitude on limbs, its sign
// apart): a product cut after F decimals is floor(a * b / 10^F), a quotient
// by a whole i is floor(a / i), and a sum is exact. What the cells would
// also carry, the count of decimals of the sum, follows from the terms: the
// sum keeps the most decimals any of them had, each term its F decimals
// less its trailing zeros.
#include "exp_log_series.h"

#include "limb_kernels.h"
#include "limbs.h"
#include "settings.h"
#include "wide_float.h"
#include "working_number.h"

namespace quillet {

namespace {

using detail::LimbBase;
using detail::LimbDigits;
using detail::Limbs;

// The largest count of decimals at which a sum below 10 stays on limbs and
// within the cells.
constexpr int MaxFixedDecimals = 64;

Limbs scaledMagnitude(const DecimalNumber& v, int F) {
    Limbs r = detail::cellsToLimbs(v);
    r.shiftUp(F - v.decimals);
    return r;
}

int compare(const Limbs& a, const Limbs& b) {
    if (a.size != b.size) return a.size < b.size ? -1 : 1;
    for (int i = a.size - 1; i >= 0; --i)
        if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i] ? -1 : 1;
    return 0;
}

void addInto(Limbs& a, const Limbs& b) {
    for (; a.size < b.size; ++a.size) a.limb[a.size] = 0;
    std::uint32_t carry = 0;
    int i = 0;
    for (; i < b.size; ++i) {
        const std::uint32_t s = a.limb[i] + b.limb[i] + carry;
        carry = s >= LimbBase;
        a.limb[i] = carry ? s - LimbBase : s;
    }
    for (; carry && i < a.size; ++i) {
        carry = a.limb[i] == LimbBase - 1;
        a.limb[i] = carry ? 0 : a.limb[i] + 1;
    }
    if (carry) a.limb[a.size++] = 1;
}

// a = a - b - borrowIn for a >= b + borrowIn.
void subtractFrom(Limbs& a, const Limbs& b, std::uint32_t borrowIn = 0) {
    std::uint32_t borrow = borrowIn;
    int i = 0;
    for (; i < b.size; ++i) {
        const std::uint32_t take = b.limb[i] + borrow;
        borrow = a.limb[i] < take;
        a.limb[i] = a.limb[i] - take + (borrow ? LimbBase : 0);
    }
    for (; borrow && i < a.size; ++i) {
        borrow = a.limb[i] == 0;
        a.limb[i] = borrow ? LimbBase - 1 : a.limb[i] - 1;
    }
    a.trim();
}

// a = b - a for b >= a.
void subtractFromOther(Limbs& a, const Limbs& b) {
    Limbs r = b;
    subtractFrom(r, a);
    a = r;
}

// a = a - 1 for a > 0.
void subtractOne(Limbs& a) {
    int i = 0;
    while (a.limb[i] == 0) a.limb[i++] = LimbBase - 1;
    --a.limb[i];
    a.trim();
}

// out = floor(a / d) over n limbs (out may be a) for 0 < d < 2^32; the
// remainder. Two limbs a step where d allows it and a has 4 limbs or more
// (the series' next term waits on this quotient; on fewer limbs the
// one-limb steps measured as fast). divideBySmall: the same in place.
std::uint32_t divideLimbs(const std::uint32_t* a, int n, std::uint32_t d, std::uint32_t* out) {
    if (n >= 4 && d <= limbkernels::MaxPairDivisor)
        return static_cast<std::uint32_t>(limbkernels::divideInPairs(a, n, d, out));
    return static_cast<std::uint32_t>(limbkernels::divideThroughReciprocal(a, n, d, 0, out));
}

std::uint32_t divideBySmall(Limbs& a, std::uint32_t d) {
    const std::uint32_t rest = divideLimbs(a.limb, a.size, d, a.limb);
    a.trim();
    return rest;
}

// (i - 1) 10^F mod i for the ratio (i - 1)/i, kept for every F met (a row
// worked out at its first use) for the i a series reaches.
std::uint32_t ratioRemainder(std::uint32_t i, int F) {
    constexpr std::uint32_t Kept = 128;
    auto work = [F](std::uint32_t divisor) {
        std::uint64_t power = 1 % divisor, base = 10 % divisor;
        for (int e = F; e > 0; e >>= 1) {
            if (e & 1) power = power * base % divisor;
            base = base * base % divisor;
        }
        return static_cast<std::uint32_t>((divisor - 1) * power % divisor);
    };
    if (i >= Kept) return work(i);
    static bool filled[MaxFixedDecimals + 1];
    static std::uint32_t kept[MaxFixedDecimals + 1][Kept];
    if (!filled[F]) {
        for (std::uint32_t k = 1; k < Kept; ++k) kept[F][k] = work(k);
        filled[F] = true;
    }
    return kept[F][i];
}

// v / Base^z with z its low limbs that are 0: a short argument, scaled to
// many decimals, then takes the short product.
int dropZeroLimbs(Limbs& v) {
    int z = 0;
    while (z < v.size && v.limb[z] == 0) ++z;
    if (z == 0) return 0;
    for (int j = z; j < v.size; ++j) v.limb[j - z] = v.limb[j];
    v.size -= z;
    return z;
}

// floor(a * b / Base^k). From column k - 2 up only: the columns below add
// L < (k - 1) Base^(k - 1) to the product, so with S the columns from k - 2
// (exact, their carries included) and s its limb k - 1, S + L stays below
// the next multiple of Base^k while s + k <= Base, and the floor is S's.
// Otherwise (about one product in 10^8) every column is worked out.
Limbs productWithoutLowLimbs(const Limbs& a, const Limbs& b, int k) {
    Limbs r;
    const int n = a.size + b.size;
    if (k >= 3 && a.size > 0 && b.size > 0 && n - 1 > k) {
        std::uint64_t carry = 0;
        std::uint32_t below = 0;  // the limb k - 1
        for (int col = k - 2; col < n - 1; ++col) {
            std::uint64_t column = carry;
            const int first = col < b.size ? 0 : col - b.size + 1;
            const int last = col < a.size ? col : a.size - 1;
            for (int i = first; i <= last; ++i)
                column += static_cast<std::uint64_t>(a.limb[i]) * b.limb[col - i];
            carry = column / LimbBase;
            const std::uint32_t limb = static_cast<std::uint32_t>(column - carry * LimbBase);
            if (col == k - 1) below = limb;
            if (col >= k) r.limb[col - k] = limb;
        }
        r.limb[n - 1 - k] = static_cast<std::uint32_t>(carry);
        r.size = n - k;
        r.trim();
        if (below + static_cast<std::uint32_t>(k) <= LimbBase) return r;
    }
    Limbs p;
    detail::exactProduct(a, b, p);
    r.size = p.size > k ? p.size - k : 0;
    for (int j = 0; j < r.size; ++j) r.limb[j] = p.limb[j + k];
    return r;
}

// The decimals of a value v * 10^F once its trailing zeros are dropped (0
// for zero).
int decimalsOf(const Limbs& v, int F) {
    if (v.isZero()) return 0;
    int zeros = 0, l = 0;
    while (v.limb[l] == 0) {
        zeros += LimbDigits;
        ++l;
    }
    for (std::uint32_t d = v.limb[l]; d % 10 == 0; d /= 10) ++zeros;
    return zeros < F ? F - zeros : 0;
}

// The cells of the sum v * 10^F with d decimals (v a multiple of
// 10^(F - d)), as the limb sum leaves them: the units cell and every
// decimal in use.
DecimalNumber sumCells(Limbs v, bool negative, int d, int F) {
    v.shiftDown(F - d);
    detail::LimbValue r;
    r.mag = v;
    r.decimals = d;
    const int digits = v.digitCount();
    r.digitCount = digits > d + 1 ? digits : d + 1;
    r.sign = negative && !v.isZero() ? '-' : '+';
    return detail::toCells(r);
}

// Whether a rem > r0 10^F for a < 10^F, rem < i and 0 < r0 < i, exactly:
// the limbs of a rem from 10^(9w) up (w = F / 9) hold below 2^32 10^9 and
// fit in 64 bits.
bool productExceeds(const Limbs& a, std::uint32_t rem, std::uint32_t r0, int F) {
    Limbs m = a;
    m.multiplyAdd(rem, 0);
    const int w = F / LimbDigits;
    const std::uint64_t high = (w + 1 < m.size ? std::uint64_t{m.limb[w + 1]} * LimbBase : 0) +
                               (w < m.size ? m.limb[w] : 0);
    const std::uint64_t scale = detail::PowersOfTen[F % LimbDigits];
    const std::uint64_t top = high / scale;
    bool below = high % scale != 0;
    for (int j = 0; j < w && j < m.size && !below; ++j) below = m.limb[j] != 0;
    return top > r0 || (top == r0 && below);
}

// 10^-k as a double for 0 <= k <= 80, the nearest one.
double tenToMinus(int k) {
    static const auto table = [] {
        struct Table {
            double v[81];
        } t{};
        long double x = 1;
        for (int j = 0; j <= 80; ++j, x /= 10) t.v[j] = static_cast<double>(x);
        return t;
    }();
    return table.v[k];
}

// floor(a * R / 10^F) with R = floor((i - 1) 10^F / i), the ratio the
// quotient (i - 1) / i gives, for a < 10^F, without the long product:
// with a (i - 1) = i q + r0 and (i - 1) 10^F = i R + rem it is q, less one
// where a rem exceeds r0 10^F. q comes from a = i c + r: a (i - 1) is
// i (a - c) - r. The comparison is first made on the leading limbs in
// floating point, its error far below the margin taken; only a value
// within the margin is compared on all the limbs.
Limbs timesRatio(const Limbs& a, std::uint32_t i, int F) {
    std::uint32_t c[Limbs::Capacity];
    const std::uint32_t r = divideLimbs(a.limb, a.size, i, c);
    // q = a - c - (r != 0), never below zero: c < a for i >= 2.
    Limbs q;
    std::uint32_t borrow = r != 0;
    for (int j = 0; j < a.size; ++j) {
        const std::uint32_t take = c[j] + borrow;
        borrow = a.limb[j] < take;
        q.limb[j] = a.limb[j] - take + (borrow ? LimbBase : 0);
    }
    q.size = a.size;
    q.trim();
    const std::uint32_t r0 = r ? i - r : 0;
    const std::uint32_t rem = ratioRemainder(i, F);
    if (rem == 0 || a.isZero()) return q;
    bool exceeds = r0 == 0;  // a rem > 0
    if (!exceeds) {
        // a / 10^F from its three leading limbs (relative error below
        // 10^-15 with the roundings), times rem < i: within i 10^-15 of
        // a rem / 10^F, inside the margin while i < 10^9.
        const int top = a.size - 1;
        double lead = a.limb[top];
        int low = top;
        for (int k = 0; k < 2 && low > 0; ++k) lead = lead * LimbBase + a.limb[--low];
        const double ratio = lead * tenToMinus(F - LimbDigits * low) * rem;
        const double margin = 1e-6;
        if (ratio > r0 + margin)
            exceeds = true;
        else if (ratio >= r0 - margin)
            exceeds = productExceeds(a, rem, r0, F);
    }
    if (exceeds) subtractOne(q);
    return q;
}

}  // namespace

namespace seriessteps {

Limbs productWithoutLowLimbs(const Limbs& a, const Limbs& b, int k) {
    return quillet::productWithoutLowLimbs(a, b, k);
}

Limbs timesRatio(const Limbs& a, std::uint32_t i, int F) {
    return quillet::timesRatio(a, i, F);
}

}  // namespace seriessteps

DecimalNumber mercatorOnWorkingNumbers(const DecimalNumber& yCells, int terms) {
    const WorkingNumber y(yCells);
    WorkingNumber s = y;
    WorkingNumber p = y;
    for (int i = 2; i < terms; ++i) {
        WorkingNumber t = (p * y) * (WorkingNumber::fromInt(i - 1) / WorkingNumber::fromInt(i));
        t.negate();
        s = s + t;
        p = t;
        if (t.isZero() && !s.isZero()) break;
    }
    return s.toDecimal();
}

bool mercatorOnFixedDecimals(const DecimalNumber& yCells, int terms, DecimalNumber& sum) {
    const int F = settings.displayDecimals + 1;
    if (F > MaxFixedDecimals || yCells.decimals > F || yCells.isFailure() || terms < 3)
        return false;
    const Limbs y = scaledMagnitude(yCells, F);
    if (y.isZero()) return false;  // the cells' sign of a zero: left to them
    // floor(p y / 10^F) with y = y' Base^z is floor(p y' / 10^(F - 9z)),
    // and with y' 10^c for the c that makes F - 9z + c whole limbs it is
    // the product with its low limbs dropped: no digit shift a term.
    Limbs shortY = y;
    const int yShift = F - LimbDigits * dropZeroLimbs(shortY);
    const int pad = (LimbDigits - yShift % LimbDigits) % LimbDigits;
    shortY.multiplyAdd(static_cast<std::uint32_t>(detail::PowersOfTen[pad]), 0);
    const int droppedLimbs = (yShift + pad) / LimbDigits;
    if (shortY.size > 8) return false;  // beyond the product's limbs: left to the cells
    const bool yNegative = yCells.isNegative();
    Limbs s = y, p = y;
    bool sNegative = yNegative, pNegative = yNegative;
    int d = yCells.decimals;
    for (int i = 2; i < terms; ++i) {
        const Limbs t = timesRatio(productWithoutLowLimbs(p, shortY, droppedLimbs),
                                   static_cast<std::uint32_t>(i), F);
        if (t.isZero()) break;  // adding it changes nothing, nor do the rest
        const bool tNegative = pNegative == yNegative;  // -(p y r)
        if (sNegative == tNegative) {
            addInto(s, t);
        } else if (compare(s, t) >= 0) {
            subtractFrom(s, t);
        } else {
            subtractFromOther(s, t);
            sNegative = tNegative;
        }
        if (s.isZero()) return false;  // the cells' sign of a zero sum: left to them
        // (Once a term has all F decimals, no later one has more.)
        if (d < F) {
            const int td = decimalsOf(t, F);
            if (td > d) d = td;
        }
        p = t;
        pNegative = tNegative;
    }
    sum = sumCells(s, sNegative, d, F);
    return true;
}

DecimalNumber taylorOnWorkingNumbers(const DecimalNumber& wCells, int terms) {
    const WorkingNumber w(wCells);
    WorkingNumber t = WorkingNumber::fromInt(1);
    WorkingNumber s = t;
    for (int i = 1; i < terms; ++i) {
        t = (t * w) / WorkingNumber::fromInt(i);
        if (t.isZero()) break;
        s = s + t;
    }
    return s.toDecimal();
}

bool taylorOnFixedDecimals(const DecimalNumber& wCells, int terms, DecimalNumber& sum) {
    const int F = settings.displayDecimals + 1;
    if (F > MaxFixedDecimals || wCells.isFailure() || wCells.isNegative()) return false;
    // w with more decimals than the terms keep is held at its own G: the
    // product t w, cut after F decimals, is then floor(t w / 10^G).
    const int G = wCells.decimals > F ? wCells.decimals : F;
    Limbs w = scaledMagnitude(wCells, G);
    // With w = w' Base^z, t w / 10^G is t w' / 10^(G - 9z): the zero limbs
    // of a short argument take no part in the products.
    const int zeroLimbs = dropZeroLimbs(w);
    Limbs t;
    t.limb[0] = 1;
    t.size = 1;
    t.shiftUp(F);
    Limbs s = t;
    int d = 0;
    // floor(floor(t w / 10^G) / i) = floor(t w / (10^G i)): the whole limbs
    // of 10^G dropped, then one short division by 10^(G mod 9) i while that
    // stays below 2^32 (past it, a digit shift and a division by i).
    const int wholeLimbs = G / LimbDigits - zeroLimbs;
    const std::uint64_t partLimb = detail::PowersOfTen[G % LimbDigits];
    for (int i = 1; i < terms; ++i) {
        const std::uint64_t divisor = partLimb * static_cast<std::uint64_t>(i);
        if (wholeLimbs >= 3) {
            t = productWithoutLowLimbs(t, w, wholeLimbs);
        } else {
            // Few limbs cut: the whole product, its low limbs dropped.
            Limbs p;
            detail::exactProduct(t, w, p);
            t.size = p.size > wholeLimbs ? p.size - wholeLimbs : 0;
            for (int j = 0; j < t.size; ++j) t.limb[j] = p.limb[j + wholeLimbs];
        }
        if (divisor < (std::uint64_t{1} << 32)) {
            divideBySmall(t, static_cast<std::uint32_t>(divisor));
        } else {
            t.shiftDown(G % LimbDigits);
            divideBySmall(t, static_cast<std::uint32_t>(i));
        }
        if (t.isZero()) break;
        addInto(s, t);
        if (d < F) {
            const int td = decimalsOf(t, F);
            if (td > d) d = td;
        }
    }
    sum = sumCells(s, false, d, F);
    return true;
}

}  // namespace quillet
