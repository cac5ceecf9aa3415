// The series sums on whole numbers scaled by 10^keep, in base 10^9 limbs of
// a fixed width. A product cut after keep decimals is floor(a b / 10^keep):
// one factor is first lifted by 10^(9 - keep mod 9), so that the cut drops
// whole limbs. A quotient by a small whole number is one short division,
// each limb by a multiplication with the divisor's reciprocal.
// The form the loops leave follows their sums: the most decimals of any
// value summed (a cut value has no trailing zero decimals), and the units
// cell in use.
#include "trig_series.h"

#include <cstdint>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "functions.h"
#include "limbs.h"
#include "wide_float.h"

namespace quillet {

namespace {

using detail::LimbBase;
using detail::LimbDigits;
using detail::Limbs;

// Limbs of a magnitude, the widest with a limb to spare for a lifted factor
// or a sum that reaches 1.
constexpr int MaxWidth = 7;

struct Fixed {
    std::uint32_t limb[MaxWidth + 1] = {};
};

// The scale's constants: n limbs hold a value below 1 (a constant, so that
// the loops over the limbs unroll); a product's lifted factor has n + 1, and
// `drop` whole limbs of the product go.
template <int N>
struct Scale {
    static constexpr int n = N;
    int keep = 0;
    int drop = 0;
    std::uint32_t lift = 1;

    explicit Scale(int k) : keep(k) {
        const int rest = k % LimbDigits;
        drop = k / LimbDigits + (rest ? 1 : 0);
        lift = rest ? detail::PowersOfTen[LimbDigits - rest] : 1;
    }
};

// The divisors of the series' terms, i (i - 1) and i, with their
// reciprocals made once: building one takes a hardware division, which per
// term would cost about as much as the term's short division itself.
constexpr int KeptDivisors = 128;

struct Divisors {
    SmallDivisor ofPair[KeptDivisors];
    SmallDivisor ofOne[KeptDivisors];
    Divisors() : Divisors(std::make_integer_sequence<int, KeptDivisors>{}) {}

  private:
    template <int... I>
    explicit Divisors(std::integer_sequence<int, I...>)
        : ofPair{SmallDivisor(I > 1 ? static_cast<std::uint64_t>(I) * (I - 1) : 1)...},
          ofOne{SmallDivisor(I > 0 ? I : 1)...} {}
};

const Divisors& keptDivisors() {
    static const Divisors kept;
    return kept;
}

// i (i - 1) and i, from the table where it holds them.
SmallDivisor pairDivisor(int i) {
    return i < KeptDivisors ? keptDivisors().ofPair[i]
                            : SmallDivisor(static_cast<std::uint32_t>(i * (i - 1)));
}

SmallDivisor oneDivisor(int i) {
    return i < KeptDivisors ? keptDivisors().ofOne[i] : SmallDivisor(static_cast<std::uint32_t>(i));
}

bool isZero(const Fixed& a, int width) {
    for (int i = 0; i < width; ++i)
        if (a.limb[i]) return false;
    return true;
}

// a * lift into n + 1 limbs. With lift a power of ten, each limb's low part
// is a multiple of lift below the base and the high part of the limb below
// is below lift: their sum needs no carry, so the limbs are independent.
template <class S>
Fixed lifted(const Fixed& a, const S& s) {
    Fixed r;
    std::uint32_t high = 0;
    for (int i = 0; i < s.n; ++i) {
        const std::uint64_t v = static_cast<std::uint64_t>(a.limb[i]) * s.lift;
        const std::uint64_t h = v / LimbBase;
        r.limb[i] = static_cast<std::uint32_t>(v - h * LimbBase) + high;
        high = static_cast<std::uint32_t>(h);
    }
    r.limb[s.n] = high;
    return r;
}

// Limbs in use of a value of at most `width` limbs.
int sizeOf(const Fixed& a, int width) {
    while (width > 0 && a.limb[width - 1] == 0) --width;
    return width;
}

// floor(a * b / 10^keep) for a below 1 (n limbs) and b the lifted factor
// (n + 1 limbs): the column sums row by row over a's limbs in use (each
// column at most 7 (Base - 1)^2), then the carries from column drop - 2 on.
// The columns below it add less than 8 units of limb drop - 1: left out,
// they change the limbs kept only where limb drop - 1 is within 8 of the
// base, and then the carries run from the first column.
template <class S>
Fixed cutProduct(const Fixed& a, const Fixed& b, const S& s) {
    constexpr int Wide = S::n + 1;
    Fixed r;
    const int na = sizeOf(a, s.n);
    if (na == 0) return r;
    alignas(16) std::uint64_t column[2 * MaxWidth + 4] = {};
#if defined(__SSE2__)
    // Two columns a register: b's limbs in 64-bit lanes as the pairs
    // (b[2m], b[2m + 1]) for the even rows and (b[2m - 1], b[2m]) for the odd
    // ones, so that row i adds into the aligned pairs of columns from i or
    // i - 1 on, two products an instruction.
    constexpr int Pairs = Wide / 2 + 1;
    __m128i even[Pairs], odd[Pairs];
    for (int m = 0; m < Pairs; ++m) {
        const auto limbOf = [&](int j) -> long long { return j >= 0 && j < Wide ? b.limb[j] : 0; };
        even[m] = _mm_set_epi64x(limbOf(2 * m + 1), limbOf(2 * m));
        odd[m] = _mm_set_epi64x(limbOf(2 * m), limbOf(2 * m - 1));
    }
    __m128i* pairs = reinterpret_cast<__m128i*>(column);
    for (int i = 0; i < na; ++i) {
        const __m128i x = _mm_set1_epi64x(a.limb[i]);
        const __m128i* factor = i % 2 ? odd : even;
        __m128i* into = pairs + i / 2;
        for (int m = 0; m < Pairs; ++m)
            into[m] = _mm_add_epi64(into[m], _mm_mul_epu32(x, factor[m]));
    }
#else
    for (int i = 0; i < na; ++i) {
        const std::uint64_t x = a.limb[i];
        for (int j = 0; j < Wide; ++j) column[i + j] += x * b.limb[j];
    }
#endif
    const int columns = na + Wide;
    std::uint32_t p[2 * MaxWidth + 2];
    const auto carry = [&](int from) {
        std::uint64_t c = 0;
        for (int k = from; k < columns; ++k) {
            const std::uint64_t v = column[k] + c;
            c = v / LimbBase;
            p[k] = static_cast<std::uint32_t>(v - c * LimbBase);
        }
    };
    const int from = s.drop >= 2 ? s.drop - 2 : 0;
    carry(from);
    if (from > 0 && p[s.drop - 1] > LimbBase - 9) carry(0);
    for (int i = 0; i < s.n; ++i) r.limb[i] = i + s.drop < columns ? p[i + s.drop] : 0;
    return r;
}

// floor(a / d) for 0 < d < 2^32.
template <class S>
Fixed quotient(const Fixed& a, const SmallDivisor& d, const S& s) {
    Fixed r;
    std::uint64_t rest = 0;
    for (int i = sizeOf(a, s.n) - 1; i >= 0; --i)
        r.limb[i] = static_cast<std::uint32_t>(d.divide(rest * LimbBase + a.limb[i], rest));
    return r;
}

// floor(a / d) and floor(a / e) in one pass: the two chains of remainders
// are independent, so each hides the other's latency.
template <class S>
void quotients(const Fixed& a, const SmallDivisor& d, const SmallDivisor& e, const S& s, Fixed& x,
               Fixed& y) {
    std::uint64_t restD = 0, restE = 0;
    for (int i = sizeOf(a, s.n) - 1; i >= 0; --i) {
        x.limb[i] = static_cast<std::uint32_t>(d.divide(restD * LimbBase + a.limb[i], restD));
        y.limb[i] = static_cast<std::uint32_t>(e.divide(restE * LimbBase + a.limb[i], restE));
    }
}

// a * m, false where it reaches 1.
template <class S>
bool timesSmall(Fixed& a, std::uint32_t m, const S& s) {
    std::uint64_t carry = 0;
    for (int i = 0; i < s.n; ++i) {
        const std::uint64_t v = static_cast<std::uint64_t>(a.limb[i]) * m + carry;
        carry = v / LimbBase;
        a.limb[i] = static_cast<std::uint32_t>(v - carry * LimbBase);
    }
    if (carry) return false;
    const int topDigits = s.keep - (s.n - 1) * LimbDigits;
    return a.limb[s.n - 1] < detail::PowersOfTen[topDigits];
}

// Decimals of a cut value: keep less its trailing zero decimals; 0 for zero.
template <class S>
int decimalsOf(const Fixed& a, const S& s) {
    int zeros = 0, i = 0;
    while (i < s.n && a.limb[i] == 0) {
        zeros += LimbDigits;
        ++i;
    }
    if (i == s.n) return 0;
    for (std::uint32_t v = a.limb[i]; v % 10 == 0; v /= 10) ++zeros;
    return s.keep - zeros;
}

int compare(const Fixed& a, const Fixed& b, int width) {
    for (int i = width - 1; i >= 0; --i)
        if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i] ? -1 : 1;
    return 0;
}

// A signed sum of n + 1 limbs, as WorkingNumber's sum takes its sign: that
// of the larger magnitude, plus for zero.
struct Sum {
    Fixed mag;
    bool negative = false;
    int decimals = 0;

    // A cut term, whose decimals count only while the sum has fewer than
    // keep (they are at most keep).
    template <class S>
    void addTerm(const Fixed& t, bool tNegative, const S& s) {
        add(t, tNegative, decimals < s.keep ? decimalsOf(t, s) : 0, s);
    }

    template <class S>
    void add(const Fixed& t, bool tNegative, int tDecimals, const S& s) {
        const int w = s.n + 1;
        if (tDecimals > decimals) decimals = tDecimals;
        if (tNegative == negative) {
            std::uint32_t carry = 0;
            for (int i = 0; i < w; ++i) {
                const std::uint32_t v = mag.limb[i] + t.limb[i] + carry;
                carry = v >= LimbBase;
                mag.limb[i] = carry ? v - LimbBase : v;
            }
            return;
        }
        const bool larger = compare(mag, t, w) >= 0;
        const Fixed& x = larger ? mag : t;
        const Fixed& y = larger ? t : mag;
        Fixed r;
        std::uint32_t borrow = 0;
        for (int i = 0; i < w; ++i) {
            const std::uint32_t take = y.limb[i] + borrow;
            borrow = x.limb[i] < take;
            r.limb[i] = borrow ? x.limb[i] + LimbBase - take : x.limb[i] - take;
        }
        negative = larger ? negative : tNegative;
        mag = r;
        if (isZero(mag, w)) negative = false;
    }
};

// x as a whole number at the scale: below 1, at most keep decimals.
template <class S>
bool toFixed(const DecimalNumber& x, const S& s, Fixed& out, int& decimals) {
    if (x.isFailure() || x.decimals < 0 || x.decimals > s.keep) return false;
    Limbs m = detail::cellsToLimbs(x);
    if (m.digitCount() > x.decimals) return false;  // 1 or more
    m.shiftUp(s.keep - x.decimals);
    if (m.size > s.n) return false;
    for (int i = 0; i < m.size; ++i) out.limb[i] = m.limb[i];
    decimals = x.decimals;
    return true;
}

// |degrees| * pi exact, the first step of an angle's radians, which the
// series of one angle at different keeps share; `fits` false where an
// operand is a failure or too long.
struct DegreesTimesPi {
    Limbs m;
    int decimals = 0;
    bool fits = false;
};

DegreesTimesPi degreesTimesPi(const DecimalNumber& degrees, const DecimalNumber& pi) {
    DegreesTimesPi r;
    if (degrees.isFailure() || pi.isFailure()) return r;
    // The program's pi is read off its cells once.
    static const Limbs programPi = detail::cellsToLimbs(piConstant());
    const Limbs d = detail::cellsToLimbs(degrees);
    const Limbs p = &pi == &piConstant() ? programPi : detail::cellsToLimbs(pi);
    if (d.size > 8 || p.size > 8) return r;
    detail::exactProduct(d, p, r.m);
    r.decimals = degrees.decimals + pi.decimals;
    r.fits = true;
    return r;
}

// The series' argument: a value in radians, or an angle in degrees and pi,
// whose radians are (degrees * pi) / 180 as the cells' product and quotient
// cut them (with that product worked out beforehand, or not).
struct Argument {
    const DecimalNumber* radians = nullptr;
    const DecimalNumber* degrees = nullptr;
    const DecimalNumber* pi = nullptr;
    const DegreesTimesPi* product = nullptr;
};

// floor(|degrees| * pi / 10^(its decimals - keep)) / 180, floored: the
// product keeps keep decimals while it has at most 65 - keep integer
// digits, and the quotient of a dividend below 10^3 by 180 keeps keep too.
template <class S>
bool radiansToFixed(const DegreesTimesPi& product, const S& s, Fixed& out, int& decimals) {
    if (!product.fits) return false;
    Limbs m = product.m;
    const int productDecimals = product.decimals;
    const int integerDigits = m.digitCount() - productDecimals;
    if (integerDigits > 3 || (integerDigits > 0 && CellCount - integerDigits < s.keep))
        return false;
    if (productDecimals > s.keep)
        m.shiftDown(productDecimals - s.keep);
    else
        m.shiftUp(s.keep - productDecimals);
    const SmallDivisor halfTurn(180);
    std::uint64_t rest = 0;
    for (int i = m.size - 1; i >= 0; --i)
        m.limb[i] = static_cast<std::uint32_t>(halfTurn.divide(rest * LimbBase + m.limb[i], rest));
    m.trim();
    if (m.isZero() || m.size > s.n || m.digitCount() > s.keep) return false;
    for (int i = 0; i < m.size; ++i) out.limb[i] = m.limb[i];
    decimals = decimalsOf(out, s);
    return true;
}

template <class S>
bool load(const Argument& a, const S& s, Fixed& out, int& decimals, bool& negative) {
    if (a.radians) {
        negative = a.radians->isNegative();
        return toFixed(*a.radians, s, out, decimals) && !isZero(out, s.n);
    }
    negative = a.degrees->isNegative();
    if (a.product) return radiansToFixed(*a.product, s, out, decimals);
    return radiansToFixed(degreesTimesPi(*a.degrees, *a.pi), s, out, decimals);
}

// The sum as the loops leave it on the cells.
template <class S>
bool finish(const Sum& sum, const S& s, DecimalNumber& out) {
    const int w = s.n + 1;
    if (isZero(sum.mag, w)) return false;
    Limbs m;
    m.size = w;
    for (int i = 0; i < w; ++i) m.limb[i] = sum.mag.limb[i];
    m.trim();
    m.shiftDown(s.keep - sum.decimals);
    detail::LimbValue v;
    v.mag = m;
    v.decimals = sum.decimals;
    const int digits = m.digitCount();
    v.digitCount = digits > sum.decimals + 1 ? digits : sum.decimals + 1;
    v.sign = sum.negative ? '-' : '+';
    if (v.digitCount > CellCount) return false;
    out = detail::toCells(v);
    return true;
}

// The sine's sum term by term: start() loads the argument (false where it
// leaves the ground), each step() adds the next term while `running`.
template <int N>
struct SineTerms {
    Scale<N> s;
    Fixed q, p, v, next;
    Sum sum;
    bool negative = false;
    bool running = false;
    int i = 3;
    int end = 0;

    explicit SineTerms(int keep) : s(keep) {}

    bool start(const Argument& r, int e) {
        end = e;
        Fixed x;
        int decimals;
        bool argumentNegative;
        if (end <= 3 || !load(r, s, x, decimals, argumentNegative)) return false;
        q = cutProduct(x, lifted(x, s), s);
        sum.mag = x;
        sum.negative = argumentNegative;
        sum.decimals = decimals;
        p = x;
        negative = argumentNegative;
        running = true;
        return true;
    }

    void step() {
        // The quotients q / (i (i - 1)) do not hang on the terms: two at a
        // time.
        if ((i - 3) % 4 == 0) {
            v = Fixed();
            next = Fixed();
            quotients(q, pairDivisor(i), pairDivisor(i + 2), s, v, next);
        } else {
            v = next;
        }
        p = cutProduct(p, lifted(v, s), s);
        negative = !negative;
        const bool zero = isZero(p, s.n);
        sum.addTerm(p, negative, s);
        i += 2;
        running = !zero && i < end;
    }
};

template <int N>
struct CosineTerms {
    Scale<N> s;
    Fixed q, liftedQ, p;
    Sum sum;
    bool negative = false;
    bool running = false;
    int i = 2;
    int end = 0;

    explicit CosineTerms(int keep) : s(keep) {}

    bool start(const Argument& r, int e) {
        end = e;
        Fixed x;
        int decimals;
        bool argumentNegative;
        if (end <= 2 || !load(r, s, x, decimals, argumentNegative)) return false;
        q = cutProduct(x, lifted(x, s), s);
        liftedQ = lifted(q, s);
        // 1 at the scale, with no decimals.
        sum.mag.limb[s.keep / LimbDigits] = detail::PowersOfTen[s.keep % LimbDigits];
        running = true;
        return true;
    }

    void step() {
        const Fixed m = i == 2 ? q : cutProduct(p, liftedQ, s);
        p = quotient(m, pairDivisor(i), s);
        negative = !negative;
        const bool zero = isZero(p, s.n);
        sum.addTerm(p, negative, s);
        i += 2;
        running = !zero && i < end;
    }
};

template <template <int> class T, int N>
bool seriesSumAt(const Argument& r, int keep, int end, DecimalNumber& out) {
    T<N> t(keep);
    if (!t.start(r, end)) return false;
    while (t.running) t.step();
    return finish(t.sum, t.s, out);
}

template <int N>
bool sineSeriesSumAt(const Argument& r, int keep, int end, DecimalNumber& out) {
    return seriesSumAt<SineTerms, N>(r, keep, end, out);
}

template <int N>
bool cosineSeriesSumAt(const Argument& r, int keep, int end, DecimalNumber& out) {
    return seriesSumAt<CosineTerms, N>(r, keep, end, out);
}

// The sine at NS limbs and the cosine at NC of one argument, their terms
// taken in turn: the two chains of products and quotients are independent,
// so the processor works on both at once.
template <int NS, int NC>
void sineAndCosineAt(const Argument& r, const SeriesSetting& sine, const SeriesSetting& cosine,
                     DecimalNumber& sineOut, bool& sineDone, DecimalNumber& cosineOut,
                     bool& cosineDone) {
    SineTerms<NS> a(sine.keep);
    CosineTerms<NC> b(cosine.keep);
    sineDone = a.start(r, sine.end);
    cosineDone = b.start(r, cosine.end);
    while (a.running && b.running) {
        a.step();
        b.step();
    }
    while (a.running) a.step();
    while (b.running) b.step();
    if (sineDone) sineDone = finish(a.sum, a.s, sineOut);
    if (cosineDone) cosineDone = finish(b.sum, b.s, cosineOut);
}

template <int N>
bool arcTangentSeriesSumAt(const Argument& x, int keep, int end, DecimalNumber& out) {
    const Scale<N> s(keep);
    Fixed a;
    int decimals;
    bool argumentNegative;
    if (end <= 3 || !load(x, s, a, decimals, argumentNegative)) return false;
    const Fixed liftedQ = lifted(cutProduct(a, lifted(a, s), s), s);
    Sum sum;
    sum.mag = a;
    sum.negative = argumentNegative;
    sum.decimals = decimals;
    Fixed p = a;
    bool negative = sum.negative;
    for (int i = 3; i < end; i += 2) {
        Fixed m = cutProduct(p, liftedQ, s);
        if (!timesSmall(m, static_cast<std::uint32_t>(i - 2), s)) return false;
        p = quotient(m, oneDivisor(i), s);
        negative = !negative;
        const bool zero = isZero(p, s.n);
        sum.addTerm(p, negative, s);
        if (zero) break;
    }
    return finish(sum, s, out);
}

// a - b for a >= b, or a + b, on limbs.
void addTo(detail::Limbs& a, const detail::Limbs& b, bool subtract) {
    std::uint32_t carry = 0;
    const int width = a.size > b.size ? a.size : b.size;
    for (int i = 0; i < width; ++i) {
        const std::uint32_t x = i < a.size ? a.limb[i] : 0, y = i < b.size ? b.limb[i] : 0;
        if (subtract) {
            const std::uint32_t take = y + carry;
            carry = x < take;
            a.limb[i] = carry ? x + LimbBase - take : x - take;
        } else {
            const std::uint32_t v = x + y + carry;
            carry = v >= LimbBase;
            a.limb[i] = carry ? v - LimbBase : v;
        }
    }
    a.size = width;
    if (carry && !subtract) a.limb[a.size++] = carry;
    a.trim();
}

// Gregory's series of an x below 1 with more decimals than keep: the square
// x*x and the first term's product p*q take x whole (each cut after keep
// decimals as the cells cut it), every later term is on the scale, and the
// sum, x plus the terms, is exact on x's decimals: the alternating terms
// add up to less than x, so it neither reaches zero nor 1.
template <int N>
bool arcTangentOfLongAt(const DecimalNumber& x, int keep, int end, DecimalNumber& out) {
    const Scale<N> s(keep);
    const int d = x.decimals;
    if (end <= 3 || x.isFailure() || d <= keep || d >= CellCount) return false;
    const Limbs a = detail::cellsToLimbs(x);  // |x| 10^d
    if (a.isZero() || a.digitCount() > d) return false;
    Limbs square = detail::exactProduct(a, a);
    square.shiftDown(2 * d - keep);
    Limbs first = detail::exactProduct(a, square);
    first.shiftDown(d);
    if (square.size > s.n || first.size > s.n) return false;
    Fixed q, p;
    for (int i = 0; i < square.size; ++i) q.limb[i] = square.limb[i];
    for (int i = 0; i < first.size; ++i) p.limb[i] = first.limb[i];
    const Fixed liftedQ = lifted(q, s);
    Sum terms;
    bool negative = x.isNegative();
    for (int i = 3; i < end; i += 2) {
        Fixed m = i == 3 ? p : cutProduct(p, liftedQ, s);
        if (!timesSmall(m, static_cast<std::uint32_t>(i - 2), s)) return false;
        p = quotient(m, oneDivisor(i), s);
        negative = !negative;
        const bool zero = isZero(p, s.n);
        terms.addTerm(p, negative, s);
        if (zero) break;
    }
    Limbs t;
    t.size = s.n + 1;
    for (int i = 0; i < t.size; ++i) t.limb[i] = terms.mag.limb[i];
    t.trim();
    t.shiftUp(d - keep);
    Limbs sum = a;
    const bool against = !t.isZero() && terms.negative != x.isNegative();
    if (against &&
        (t.size > sum.size || (t.size == sum.size && t.digitCount() >= sum.digitCount())))
        return false;
    addTo(sum, t, against);
    detail::LimbValue v;
    v.mag = sum;
    v.decimals = d;
    const int digits = sum.digitCount();
    v.digitCount = digits > d + 1 ? digits : d + 1;
    v.sign = x.isNegative() ? '-' : '+';
    if (sum.isZero() || digits > d || v.digitCount > CellCount) return false;
    out = detail::toCells(v);
    return true;
}

// The series at the width that keep decimals take.
template <template <int> class F>
bool atWidth(const Argument& x, int keep, int end, DecimalNumber& out) {
    if (keep <= 0) return false;
    switch ((keep + LimbDigits - 1) / LimbDigits) {
        case 1:
            return F<1>::run(x, keep, end, out);
        case 2:
            return F<2>::run(x, keep, end, out);
        case 3:
            return F<3>::run(x, keep, end, out);
        case 4:
            return F<4>::run(x, keep, end, out);
        case 5:
            return F<5>::run(x, keep, end, out);
        case 6:
            return F<6>::run(x, keep, end, out);
        case 7:
            return F<7>::run(x, keep, end, out);
        default:
            return false;
    }
}

template <int N>
struct ArcTangentOfLong {
    static bool run(const Argument& x, int k, int e, DecimalNumber& o) {
        return arcTangentOfLongAt<N>(*x.radians, k, e, o);
    }
};
template <int N>
struct Sine {
    static bool run(const Argument& x, int k, int e, DecimalNumber& o) {
        return sineSeriesSumAt<N>(x, k, e, o);
    }
};
template <int N>
struct Cosine {
    static bool run(const Argument& x, int k, int e, DecimalNumber& o) {
        return cosineSeriesSumAt<N>(x, k, e, o);
    }
};
template <int N>
struct ArcTangent {
    static bool run(const Argument& x, int k, int e, DecimalNumber& o) {
        return arcTangentSeriesSumAt<N>(x, k, e, o);
    }
};

}  // namespace

bool sineSeriesSum(const DecimalNumber& r, int keep, int end, DecimalNumber& out) {
    return atWidth<Sine>(Argument{&r}, keep, end, out);
}

bool cosineSeriesSum(const DecimalNumber& r, int keep, int end, DecimalNumber& out) {
    return atWidth<Cosine>(Argument{&r}, keep, end, out);
}

bool sineSeriesOfDegrees(const DecimalNumber& degrees, const DecimalNumber& pi, int keep, int end,
                         DecimalNumber& out) {
    return atWidth<Sine>(Argument{nullptr, &degrees, &pi}, keep, end, out);
}

bool cosineSeriesOfDegrees(const DecimalNumber& degrees, const DecimalNumber& pi, int keep, int end,
                           DecimalNumber& out) {
    return atWidth<Cosine>(Argument{nullptr, &degrees, &pi}, keep, end, out);
}

void sineAndCosineSeriesOfDegrees(const DecimalNumber& degrees, const DecimalNumber& pi,
                                  const SeriesSetting& sine, const SeriesSetting& cosine,
                                  DecimalNumber& sineOut, bool& sineDone, DecimalNumber& cosineOut,
                                  bool& cosineDone) {
    const DegreesTimesPi product = degreesTimesPi(degrees, pi);
    const Argument a{nullptr, &degrees, &pi, &product};
    const int ns = (sine.keep + LimbDigits - 1) / LimbDigits;
    const int nc = (cosine.keep + LimbDigits - 1) / LimbDigits;
    if (sine.keep > 0 && ns == nc && ns <= MaxWidth) {
        switch (ns) {
            case 1:
                return sineAndCosineAt<1, 1>(a, sine, cosine, sineOut, sineDone, cosineOut,
                                             cosineDone);
            case 2:
                return sineAndCosineAt<2, 2>(a, sine, cosine, sineOut, sineDone, cosineOut,
                                             cosineDone);
            case 3:
                return sineAndCosineAt<3, 3>(a, sine, cosine, sineOut, sineDone, cosineOut,
                                             cosineDone);
            case 4:
                return sineAndCosineAt<4, 4>(a, sine, cosine, sineOut, sineDone, cosineOut,
                                             cosineDone);
            case 5:
                return sineAndCosineAt<5, 5>(a, sine, cosine, sineOut, sineDone, cosineOut,
                                             cosineDone);
            case 6:
                return sineAndCosineAt<6, 6>(a, sine, cosine, sineOut, sineDone, cosineOut,
                                             cosineDone);
            default:
                return sineAndCosineAt<7, 7>(a, sine, cosine, sineOut, sineDone, cosineOut,
                                             cosineDone);
        }
    }
    if (sine.keep > 0 && ns + 1 == nc && nc <= MaxWidth) {
        switch (ns) {
            case 1:
                return sineAndCosineAt<1, 2>(a, sine, cosine, sineOut, sineDone, cosineOut,
                                             cosineDone);
            case 2:
                return sineAndCosineAt<2, 3>(a, sine, cosine, sineOut, sineDone, cosineOut,
                                             cosineDone);
            case 3:
                return sineAndCosineAt<3, 4>(a, sine, cosine, sineOut, sineDone, cosineOut,
                                             cosineDone);
            case 4:
                return sineAndCosineAt<4, 5>(a, sine, cosine, sineOut, sineDone, cosineOut,
                                             cosineDone);
            case 5:
                return sineAndCosineAt<5, 6>(a, sine, cosine, sineOut, sineDone, cosineOut,
                                             cosineDone);
            default:
                return sineAndCosineAt<6, 7>(a, sine, cosine, sineOut, sineDone, cosineOut,
                                             cosineDone);
        }
    }
    sineDone = atWidth<Sine>(a, sine.keep, sine.end, sineOut);
    cosineDone = atWidth<Cosine>(a, cosine.keep, cosine.end, cosineOut);
}

bool arcTangentSeriesSum(const DecimalNumber& x, int keep, int end, DecimalNumber& out) {
    return atWidth<ArcTangent>(Argument{&x}, keep, end, out);
}

bool arcTangentSeriesSumOfLong(const DecimalNumber& x, int keep, int end, DecimalNumber& out) {
    return atWidth<ArcTangentOfLong>(Argument{&x}, keep, end, out);
}

}  // namespace quillet
