// x^n on 64-bit words with a bound on its error, and the held and shown
// x^n decided from it.
//
// The cells' digits m and their decimals d give x = m * 10^-d, so that
// |x|^n * 10^k = m^n * 10^(k - d n): the power of the whole number m on W
// words (each product cut toward zero, off by less than 2^-(64 W - 1) of
// itself), then one product by a power of ten from a table, into a fraction
// below 1 whose decimal digits come out exactly, 18 at a time, by products
// with 10^18. A long base whose 10^(d n) lies beyond the table is taken as
// m * 10^-d first.
#include "binary_power.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "limbs.h"
#include "whole_power.h"
#include "wide_float.h"

namespace quillet::binary {

namespace {

using Wide = unsigned __int128;

constexpr int MaxWords = 5;
constexpr int TenReach = 400;
constexpr std::uint64_t Ten18 = 1000000000000000000u;
constexpr std::uint64_t Ten19 = 10000000000000000000u;

// The 64 bits of the whole number a (len words, lowest first) from bit p
// up, p < 0 reading zeros below it.
constexpr std::uint64_t bitsAt(const std::uint64_t* a, int len, std::int64_t p) {
    const std::int64_t q = p >= 0 ? p / 64 : -((-p + 63) / 64);
    const int s = static_cast<int>(p - 64 * q);
    const auto word = [&](std::int64_t i) { return i >= 0 && i < len ? a[i] : 0; };
    const std::uint64_t low = word(q) >> s;
    const std::uint64_t high = s != 0 ? word(q + 1) << (64 - s) : 0;
    return low | high;
}

// 10^i as w * 2^e, the top bit of w set, cut toward zero: off by less than
// 2^-(64 MaxWords - 1) (plus 2^-500 for the negative i) of itself, and its
// top W words by less than 2^-(64 W - 1).
struct Ten {
    std::uint64_t w[MaxWords];
    std::int32_t e;
};
struct TenTable {
    Ten at[2 * TenReach + 1];
};

constexpr TenTable makeTens() {
    TenTable table{};
    // Upward, from 10^i as an exact whole number.
    constexpr int Big = 24;
    std::uint64_t big[Big] = {1};
    int used = 1;
    for (int i = 0; i <= TenReach; ++i) {
        const int length = 64 * used - std::countl_zero(big[used - 1]);
        Ten& t = table.at[TenReach + i];
        t.e = length - 64 * MaxWords;
        for (int j = 0; j < MaxWords; ++j) t.w[j] = bitsAt(big, used, t.e + 64 * j);
        std::uint64_t carry = 0;
        for (int j = 0; j < used; ++j) {
            const Wide v = static_cast<Wide>(big[j]) * 10 + carry;
            big[j] = static_cast<std::uint64_t>(v);
            carry = static_cast<std::uint64_t>(v >> 64);
        }
        if (carry != 0) big[used++] = carry;
    }
    // Downward, each step divided by 10 on eight words, cut, then moved up
    // to its top bit: off by less than 2^-511 of itself a step.
    constexpr int Long = 8;
    std::uint64_t v[Long] = {0, 0, 0, 0, 0, 0, 0, 1ull << 63};
    int e = -(64 * Long - 1);
    for (int i = 1; i <= TenReach; ++i) {
        std::uint64_t rest = 0;
        for (int j = Long - 1; j >= 0; --j) {
            const Wide cur = (static_cast<Wide>(rest) << 64) | v[j];
            v[j] = static_cast<std::uint64_t>(cur / 10);
            rest = static_cast<std::uint64_t>(cur % 10);
        }
        const int s = std::countl_zero(v[Long - 1]);
        if (s != 0) {
            for (int j = Long - 1; j > 0; --j) v[j] = (v[j] << s) | (v[j - 1] >> (64 - s));
            v[0] <<= s;
        }
        e -= s;
        Ten& t = table.at[TenReach - i];
        for (int j = 0; j < MaxWords; ++j) t.w[j] = v[Long - MaxWords + j];
        t.e = e + 64 * (Long - MaxWords);
    }
    return table;
}

constexpr TenTable Tens = makeTens();

// A value w * 2^e on W words, the top bit of w set.
template <int W>
struct Float {
    std::uint64_t w[W];
    std::int64_t e;
};

// The top W words of the product p (2W words) of two values whose top bits
// are set, moved up to its own top bit.
template <int W>
void topOf(const std::uint64_t* p, std::int64_t e, Float<W>& r) {
    if (p[2 * W - 1] >> 63) {
        for (int i = 0; i < W; ++i) r.w[i] = p[W + i];
        r.e = e;
    } else {
        for (int i = 0; i < W; ++i) r.w[i] = (p[W + i] << 1) | (p[W + i - 1] >> 63);
        r.e = e - 1;
    }
}

// r = a * (b * 2^be), b of W words; r may be a.
template <int W>
void multiply(const Float<W>& a, const std::uint64_t* b, std::int64_t be, Float<W>& r) {
    std::uint64_t p[2 * W] = {};
#pragma GCC unroll 5
    for (int i = 0; i < W; ++i) {
        std::uint64_t carry = 0;
#pragma GCC unroll 5
        for (int j = 0; j < W; ++j) {
            const Wide t = static_cast<Wide>(a.w[i]) * b[j] + p[i + j] + carry;
            p[i + j] = static_cast<std::uint64_t>(t);
            carry = static_cast<std::uint64_t>(t >> 64);
        }
        p[i + W] = carry;
    }
    topOf(p, a.e + be + 64 * W, r);
}

// r = a * a: each product of two different words once, doubled, then the
// squares of the words; r may be a.
template <int W>
void square(const Float<W>& a, Float<W>& r) {
    std::uint64_t p[2 * W] = {};
#pragma GCC unroll 5
    for (int i = 0; i < W; ++i) {
        std::uint64_t carry = 0;
#pragma GCC unroll 5
        for (int j = i + 1; j < W; ++j) {
            const Wide t = static_cast<Wide>(a.w[i]) * a.w[j] + p[i + j] + carry;
            p[i + j] = static_cast<std::uint64_t>(t);
            carry = static_cast<std::uint64_t>(t >> 64);
        }
        p[i + W] = carry;
    }
    // The products of different words sum to less than half the square.
#pragma GCC unroll 10
    for (int k = 2 * W - 1; k > 0; --k) p[k] = (p[k] << 1) | (p[k - 1] >> 63);
    p[0] <<= 1;
    std::uint64_t carry = 0;
#pragma GCC unroll 5
    for (int i = 0; i < W; ++i) {
        const Wide s = static_cast<Wide>(a.w[i]) * a.w[i];
        Wide t = static_cast<Wide>(p[2 * i]) + static_cast<std::uint64_t>(s) + carry;
        p[2 * i] = static_cast<std::uint64_t>(t);
        t = static_cast<Wide>(p[2 * i + 1]) + static_cast<std::uint64_t>(s >> 64) +
            static_cast<std::uint64_t>(t >> 64);
        p[2 * i + 1] = static_cast<std::uint64_t>(t);
        carry = static_cast<std::uint64_t>(t >> 64);
    }
    topOf(p, 2 * a.e + 64 * W, r);
}

// x^n (n >= 1) by squaring from the top bit of n.
template <int W>
void power(const Float<W>& x, std::uint64_t n, Float<W>& p) {
    p = x;
    for (int i = wide::bitsOf(n) - 2; i >= 0; --i) {
        square(p, p);
        if ((n >> i) & 1) multiply(p, x.w, x.e, p);
    }
}

// The whole number m (used words) on W words: false where bits were cut.
template <int W>
bool fromWhole(const std::uint64_t* m, int used, Float<W>& x) {
    const int length = 64 * used - std::countl_zero(m[used - 1]);
    x.e = length - 64 * W;
    for (int j = 0; j < W; ++j) x.w[j] = bitsAt(m, used, x.e + 64 * j);
    return length <= 64 * W;
}

// 1 / m for a one-word m >= 2: 2^(64 (W + 1)) / m by words, moved up to
// its top bit; off by less than 2^-(64 W - 1) (1 + 2^-63) of itself.
template <int W>
void reciprocalOf(std::uint64_t m, Float<W>& r) {
    std::uint64_t q[W + 1];
    std::uint64_t rest = 1;
    for (int j = W; j >= 0; --j) {
        const Wide cur = static_cast<Wide>(rest) << 64;
        q[j] = static_cast<std::uint64_t>(cur / m);
        rest = static_cast<std::uint64_t>(cur - static_cast<Wide>(q[j]) * m);
    }
    const int length = 64 * (W + 1) - std::countl_zero(q[W]);
    const std::int64_t from = length - 64 * W;
    for (int j = 0; j < W; ++j) r.w[j] = bitsAt(q, W + 1, from + 64 * j);
    r.e = from - 64 * (W + 1);
}

// 1 / m for a whole number m of 2 to 4 words (used): 2^(64 (W + used)) / m
// by long division on words, normalised divisor, each quotient word from
// the top two words of the rest and corrected at most twice, then moved up
// to its top bit; off by less than 2^-(64 W - 1) (1 + 2^-63) of itself.
template <int W>
void reciprocalOfLong(const std::uint64_t* m, int used, Float<W>& r) {
    constexpr int Most = W + 5;
    const int top = W + used;  // the numerator's one bit is in word top
    const int s = std::countl_zero(m[used - 1]);
    std::uint64_t v[4];
    for (int i = used - 1; i > 0; --i) v[i] = (m[i] << s) | (s != 0 ? m[i - 1] >> (64 - s) : 0);
    v[0] = m[0] << s;
    // The rest, shifted with the divisor: words 0 .. top + 1.
    std::uint64_t rest[Most + 1] = {};
    if (s == 0)
        rest[top] = 1;
    else
        rest[top] = 1ull << s;
    std::uint64_t q[Most] = {};
    const std::uint64_t high = v[used - 1], next = v[used - 2];
    for (int j = top + 1 - used; j >= 0; --j) {
        const Wide num = (static_cast<Wide>(rest[j + used]) << 64) | rest[j + used - 1];
        Wide guess = num / high;
        Wide left = num - guess * high;
        while ((guess >> 64) != 0 || guess * next > ((left << 64) | rest[j + used - 2])) {
            --guess;
            left += high;
            if ((left >> 64) != 0) break;
        }
        // rest -= guess * v at word j.
        std::uint64_t carry = 0, borrow = 0;
        for (int i = 0; i < used; ++i) {
            const Wide p = guess * v[i] + carry;
            carry = static_cast<std::uint64_t>(p >> 64);
            const Wide t = static_cast<Wide>(rest[i + j]) - static_cast<std::uint64_t>(p) - borrow;
            rest[i + j] = static_cast<std::uint64_t>(t);
            borrow = static_cast<std::uint64_t>(t >> 64) != 0 ? 1 : 0;
        }
        const Wide t = static_cast<Wide>(rest[j + used]) - carry - borrow;
        rest[j + used] = static_cast<std::uint64_t>(t);
        q[j] = static_cast<std::uint64_t>(guess);
        if ((t >> 64) != 0) {
            // One too many: add v back.
            --q[j];
            std::uint64_t c = 0;
            for (int i = 0; i < used; ++i) {
                const Wide a = static_cast<Wide>(rest[i + j]) + v[i] + c;
                rest[i + j] = static_cast<std::uint64_t>(a);
                c = static_cast<std::uint64_t>(a >> 64);
            }
            rest[j + used] += c;
        }
    }
    // The quotient lies in (2^(64 W), 2^(64 (W + 1))], the top one for m a
    // power of two.
    const int length = q[W + 1] != 0 ? 64 * (W + 2) - std::countl_zero(q[W + 1])
                                     : 64 * (W + 1) - std::countl_zero(q[W]);
    const std::int64_t from = length - 64 * W;
    for (int j = 0; j < W; ++j) r.w[j] = bitsAt(q, W + 2, from + 64 * j);
    r.e = from - 64 * top;
}

// The whole number m on W words, or its inverse, and the bound on its
// error (of itself).
template <int W>
double wholeOrInverse(const std::uint64_t* m, int used, bool invert, double u, Float<W>& x) {
    if (!invert || (used == 1 && m[0] == 1)) return fromWhole(m, used, x) ? 0 : u;
    if (used == 1)
        reciprocalOf(m[0], x);
    else
        reciprocalOfLong(m, used, x);
    return 2 * u;
}

// a * 10^t, a fraction below 1 (and above 2^-129 for the digits at hand),
// its whole part after `chunks` products by 10^18 and the rest.
template <int W>
bool cutScaled(const Float<W>& a0, std::int64_t t, int chunks, ScaledPower& out) {
    if (t < -TenReach || t > TenReach) return false;
    const Ten& ten = Tens.at[t + TenReach];
    Float<W> a;
    multiply(a0, ten.w + (MaxWords - W), ten.e + 64 * (MaxWords - W), a);
    const std::int64_t shift = -(a.e + 64 * W);
    if (shift < 0) return false;
    if (shift > 128) {
        // Below 2^-128 10^18 < 10^-20 with one chunk: zero, and the rest
        // below that.
        if (chunks != 1) return false;
        out.chunk[0] = 0;
        out.chunks = 1;
        out.fraction = 0;
        out.value = 0;
        return true;
    }
    // a as a fraction of W + 2 words, exactly.
    std::uint64_t f[W + 2];
    for (int j = 0; j < W + 2; ++j) f[j] = bitsAt(a.w, W, 64 * j - (128 - shift));
    double value = 0;
    for (int c = 0; c < chunks; ++c) {
        std::uint64_t carry = 0;
#pragma GCC unroll 7
        for (int j = 0; j < W + 2; ++j) {
            const Wide v = static_cast<Wide>(f[j]) * Ten18 + carry;
            f[j] = static_cast<std::uint64_t>(v);
            carry = static_cast<std::uint64_t>(v >> 64);
        }
        out.chunk[c] = carry;
        value = value * 1e18 + static_cast<double>(carry);
    }
    out.chunks = chunks;
    out.fraction = (static_cast<double>(f[W + 1]) + static_cast<double>(f[W]) * 0x1p-64) * 0x1p-64;
    out.value = value + out.fraction;
    return true;
}

// A bound on the relative error of x^n by power() for n of `bits` bits,
// x off by less than s of itself, each product's cut less than u (both
// below 2^-60), while it stays below 1e-3 (above that it bounds nothing).
// With E the error so far, a square is off by less than
// (1 + E)^2 (1 + u) - 1 <= 2.001 E + 1.003 u, a product by x after it by
// less than (1 + 1e-6) E + s + 1.01 u more: each of the bits - 1 steps
// takes E to at most a E + c (a = 2.0011, c = s + 2.02 u) from E = s, so
// that E <= a^(bits - 1) (s + c / (a - 1)) <= 2^(bits - 1) 1.04 (2 s + 2.02 u),
// as a^63 < 1.04 2^63.
double errorOfPower(int bits, double s, double u) {
    return 1.04 * (2 * s + 2.1 * u) * static_cast<double>(1ull << (bits - 1));
}

// 2^-(64 W - 1): a W-word cut is off by less than this of the value.
constexpr double unitOfWords(int w) {
    double u = 2;
    for (int i = 0; i < 64 * w; ++i) u *= 0.5;
    return u;
}

template <int W>
bool scaledOn(const std::uint64_t* m, int used, int d, std::uint64_t n, bool invert, int k,
              int chunks, ScaledPower& out) {
    constexpr double u = unitOfWords(W);
    const std::int64_t L = 18 * chunks;
    const double dn = static_cast<double>(d) * static_cast<double>(n);
    const double direct = static_cast<double>(k - L) + (invert ? dn : -dn);
    Float<W> x;
    double start = 0;
    std::int64_t t = 0;
    if (direct >= -TenReach && direct <= TenReach) {
        start = wholeOrInverse(m, used, invert, u, x);
        t = static_cast<std::int64_t>(direct);
    } else {
        // x itself first, as m * 10^-d, or 1 / x as 10^d / m.
        if (d > TenReach) return false;
        Float<W> whole;
        start = wholeOrInverse(m, used, invert, u, whole) + 2 * u * (1 + 1e-6);
        const Ten& ten = Tens.at[TenReach + (invert ? d : -d)];
        multiply(whole, ten.w + (MaxWords - W), ten.e + 64 * (MaxWords - W), x);
        t = k - L;
    }
    Float<W> p;
    power(x, n, p);
    const double e = errorOfPower(wide::bitsOf(n), start, u);
    if (!(e < 1e-3)) return false;
    if (!cutScaled(p, t, chunks, out)) return false;
    // The product by the power of ten: its own cut and the table's.
    out.error = (e + 2 * u * (1 + 1e-6) + 3 * e * u) * (1 + 1e-9);
    return true;
}

// The digits of the cells as a whole number on up to four words.
// Eight cells (digits, the first the highest) as a number: the pairs, the
// quarters, then the halves, each lane at once (no lane carries: 99,
// 9999 and 99999999 fit theirs).
std::uint64_t eightCells(const std::uint8_t* cells) {
    std::uint64_t v;
    std::memcpy(&v, cells, sizeof v);
    v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFull;
    v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFull;
    return (v * 10000 + (v >> 32)) & 0xFFFFFFFFull;
}

// m = m * scale + add on m's used words.
void timesAndPlus(std::uint64_t* m, int& used, std::uint64_t scale, std::uint64_t add) {
    std::uint64_t carry = add;
    for (int j = 0; j < used; ++j) {
        const Wide v = static_cast<Wide>(m[j]) * scale + carry;
        m[j] = static_cast<std::uint64_t>(v);
        carry = static_cast<std::uint64_t>(v >> 64);
    }
    if (carry != 0) m[used++] = carry;
}

int wholeOfCells(const DecimalNumber& x, std::uint64_t* m) {
    int first = CellCount - x.digitCount;
    if (first < 0) first = 0;
    while (first < CellCount && x.digits[first] == 0) ++first;
    int used = 0;
    // The first digits one by one, then sixteen and eight at a time.
    int i = first;
    std::uint64_t head = 0;
    for (const int end = first + (CellCount - first) % 8; i < end; ++i)
        head = head * 10 + x.digits[i];
    if (head != 0) m[used++] = head;
    for (; i + 16 <= CellCount; i += 16)
        timesAndPlus(m, used, 10000000000000000u,
                     eightCells(x.digits + i) * 100000000u + eightCells(x.digits + i + 8));
    if (i < CellCount) timesAndPlus(m, used, 100000000u, eightCells(x.digits + i));
    return used;
}

}  // namespace

double log10OfCells(const DecimalNumber& x) {
    int first = CellCount - x.digitCount;
    if (first < 0) first = 0;
    while (first < CellCount && x.digits[first] == 0) ++first;
    const int length = CellCount - first;
    // The first 16 digits (or all), cut: within 1e-15 of the whole.
    double top;
    if (length >= 16) {
        top = static_cast<double>(eightCells(x.digits + first) * 100000000u +
                                  eightCells(x.digits + first + 8));
    } else {
        std::uint64_t v = 0;
        for (int i = first; i < CellCount; ++i) v = v * 10 + x.digits[i];
        top = static_cast<double>(v);
    }
    const int rest = length > 16 ? length - 16 : 0;
    return std::log10(top) + (rest - x.decimals);
}

bool scaledPower(const DecimalNumber& x, std::uint64_t n, bool invert, int k, int digits,
                 ScaledPower& out) {
    if (n == 0 || x.isFailure() || x.decimals < 0 || x.decimals > CellCount) return false;
    std::uint64_t m[4];
    const int used = wholeOfCells(x, m);
    if (used == 0) return false;
    if (digits < 1) digits = 1;
    // Room above the digits for an estimate of the size off by one.
    const int chunks = (digits + 1 + 17) / 18;
    if (chunks > 6) return false;
    // Bits for the digits and 4 more, and for the error's growth.
    const double need = (digits + 4) * 3.3219280948873623 + wide::bitsOf(n) + 6;
    const int words = static_cast<int>(need / 64) + 1;
    switch (words) {
        case 1:
            return scaledOn<1>(m, used, x.decimals, n, invert, k, chunks, out);
        case 2:
            return scaledOn<2>(m, used, x.decimals, n, invert, k, chunks, out);
        case 3:
            return scaledOn<3>(m, used, x.decimals, n, invert, k, chunks, out);
        case 4:
            return scaledOn<4>(m, used, x.decimals, n, invert, k, chunks, out);
        case 5:
            return scaledOn<5>(m, used, x.decimals, n, invert, k, chunks, out);
        default:
            return false;
    }
}

// invertedPowerError works out e over the bits of n from e = 0, each step
// e <- (2 + e) e (1 + U)^2 + cut (2 + U), cut = U (1 + 1e-7), U = 10^-9 (held
// - 1) at most 1e-9; an inverse then takes e / (1 - e) (1 + U) + cut, and
// the whole a margin of 1e-9. While e stays below 1e-4 a step takes e to at
// most a e + c, a = 2.00011, c = 2.00001 U: after b bits e is below
// c a^b / (a - 1) <= 2.0073 2^b U (a^64 < 1.0036 2^64), the inverse adds at
// most 1.0001 of that and U more.
double heldPowerError(int bits, int held) {
    return wide::unitOfLimbs(held) * (2.02 * static_cast<double>(1ull << (bits - 1)) * 2 + 1.02);
}

int wholeDigits(const ScaledPower& p) {
    // 10^i, for the digits of a chunk from its bits.
    static constexpr std::uint64_t Powers[] = {1u,
                                               10u,
                                               100u,
                                               1000u,
                                               10000u,
                                               100000u,
                                               1000000u,
                                               10000000u,
                                               100000000u,
                                               1000000000u,
                                               10000000000u,
                                               100000000000u,
                                               1000000000000u,
                                               10000000000000u,
                                               100000000000000u,
                                               1000000000000000u,
                                               10000000000000000u,
                                               100000000000000000u,
                                               1000000000000000000u,
                                               Ten19};
    for (int c = 0; c < p.chunks; ++c) {
        const std::uint64_t v = p.chunk[c];
        if (v == 0) continue;
        // floor(log10 v) is floor((bits - 1) log10 2) or one more.
        const int guess = ((std::bit_width(v) - 1) * 1233) >> 12;
        return 18 * (p.chunks - 1 - c) + guess + (v >= Powers[guess + 1] ? 2 : 1);
    }
    return 0;
}

namespace {

// The whole part as limbs, with a sign; zero without one.
WideFloat wholeOf(const ScaledPower& p, bool negative) {
    WideFloat w;
    int s = 0;
    for (int c = p.chunks - 1; c >= 0; --c) {
        const std::uint64_t v = p.chunk[c];
        const std::uint64_t high = v / WideFloat::Base;
        w.limb[s++] = static_cast<std::uint32_t>(v - high * WideFloat::Base);
        w.limb[s++] = static_cast<std::uint32_t>(high);
    }
    while (s > 0 && w.limb[s - 1] == 0) --s;
    w.size = s;
    w.exponent = 0;
    w.negative = negative && s != 0;
    w.inexact = false;
    return w;
}

// The decimals of x without its trailing zeros.
int decimalsOf(const DecimalNumber& x) {
    int d = x.decimals;
    while (d > 0 && x.digits[CellCount - 1 - (x.decimals - d)] == 0) --d;
    return d;
}

// Whether x^n (x^-n with `invert`) ends within k decimals: x = m 10^-d
// with m of at most 19 digits of the form 2^a 5^b for an inverse.
bool endsWithin(const DecimalNumber& x, std::uint64_t n, bool invert, int k) {
    const double times = static_cast<double>(n);
    if (!invert) return decimalsOf(x) * times <= k;
    int first = CellCount - x.digitCount;
    if (first < 0) first = 0;
    while (first < CellCount && x.digits[first] == 0) ++first;
    if (CellCount - first > 19) return false;
    std::uint64_t m = 0;
    for (int i = first; i < CellCount; ++i) m = m * 10 + x.digits[i];
    if (m == 0) return false;
    int twos = 0, fives = 0;
    for (; m % 2 == 0; m /= 2) ++twos;
    for (; m % 5 == 0; m /= 5) ++fives;
    if (m != 1) return false;
    // 1 / x^n = 2^((d - a) n) 5^((d - b) n): j decimals for 2^-j or 5^-j.
    const int most = (twos > fives ? twos : fives) - x.decimals;
    return most <= 0 || most * times <= k;
}

// The whole part one up, on its chunks; false where it outgrows them.
bool roundUp(ScaledPower& p) {
    int c = p.chunks - 1;
    while (c >= 0 && ++p.chunk[c] == Ten18) p.chunk[c--] = 0;
    return c >= 0;
}

// The whole part (not zero, at most 65 digits) with k decimals as cells,
// its trailing zero decimals dropped: toDecimal, then trimTrailingZeros,
// straight from the chunks.
DecimalNumber cellsOf(const ScaledPower& p, int count, int k, bool negative) {
    // The nine-digit halves of the chunks that hold digits, lowest first,
    // written from the end of the buffer down.
    std::uint8_t digits[18 * 6];
    const int halves = (count + 8) / 9;
    const int length = 9 * halves;
    for (int h = 0; h < halves; ++h) {
        const std::uint64_t v = p.chunk[p.chunks - 1 - h / 2];
        const std::uint64_t high = v / WideFloat::Base;
        const auto l = static_cast<std::uint32_t>(h % 2 == 0 ? v - high * WideFloat::Base : high);
        const std::uint32_t first = l / 100000000u;
        const std::uint64_t rest = detail::eightDigitCells(l - first * 100000000u);
        std::uint8_t* at = digits + length - 9 * (h + 1);
        at[0] = static_cast<std::uint8_t>(first);
        std::memcpy(at + 1, &rest, sizeof rest);
    }
    int zeros = 0;
    while (zeros < k && digits[length - 1 - zeros] == 0) ++zeros;
    DecimalNumber r;
    r.sign = negative ? '-' : '+';
    const int kept = count - zeros;
    std::memcpy(r.digits + CellCount - kept, digits + length - zeros - kept,
                static_cast<std::size_t>(kept));
    r.decimals = k - zeros;
    r.digitCount = (count > k ? count : k) - zeros;
    return r;
}

int integerGuess(double size) {
    return size >= 0 ? static_cast<int>(std::floor(size)) + 1 : 0;
}

}  // namespace

bool heldPower(const DecimalNumber& x, std::uint64_t n, bool invert, int keep, double size,
               int limbs, DecimalNumber& out) {
    const int bits = wide::bitsOf(n);
    const int held = limbs + 3 + (bits + 29) / 30;
    if (held > 30 || limbs > 30 || !(std::fabs(size) < 200)) return false;
    const int guess = integerGuess(size);
    if (guess > CellCount) return false;
    const int k = keep < CellCount - guess ? keep : CellCount - guess;
    ScaledPower p;
    if (!scaledPower(x, n, invert, k, static_cast<int>(std::ceil(size + k)), p)) return false;
    const int whole = wholeDigits(p);
    const int ints = whole > k ? whole - k : 0;
    if (ints > CellCount || (keep < CellCount - ints ? keep : CellCount - ints) != k) return false;
    // Both the held computation and this one within their bounds of the
    // true value: where no cut lies within their sum, both cut alike.
    const double uKept = wide::unitOfLimbs(limbs);
    const double heldError = heldPowerError(bits, held) * (1 + uKept) + uKept;
    if (!(heldError < 1e-4)) return false;
    const double error = (heldError + p.error) / (1 - p.error) * (1 + 1e-9);
    const double reach = p.value * (1 + 1e-12) * error;
    const double f = p.fraction;
    bool rounded = false;
    if (endsWithin(x, n, invert, k)) {
        // x^n ends within the k decimals: the held computation keeps it
        // exactly (its limbs take every digit to the cut and more), and it
        // is the whole number nearest this one.
        if (!(reach < 0.25 && (f < 0.25 || f > 0.75))) return false;
        rounded = f > 0.5;
        if (rounded && !roundUp(p)) return false;
    } else if (!(f - 1e-15 > reach && 1 - f - 1e-15 > reach)) {
        return false;
    }
    const int count = rounded ? wholeDigits(p) : whole;
    if (count == 0) {
        out = DecimalNumber::fromInt(0);
        return true;
    }
    out = cellsOf(p, count, k, x.isNegative() && (n & 1) != 0);
    return true;
}

bool shownPower(const DecimalNumber& x, std::uint64_t n, bool invert, int decimals, double size,
                DecimalNumber& out) {
    if (decimals < 0 || decimals > CellCount || !(std::fabs(size) < 200)) return false;
    const int guess = integerGuess(size);
    if (guess > CellCount) return false;
    const int k = decimals < CellCount - guess ? decimals : CellCount - guess;
    ScaledPower p;
    if (!scaledPower(x, n, invert, k, static_cast<int>(std::ceil(size + k)), p)) return false;
    const int whole = wholeDigits(p);
    const int ints = whole > k ? whole - k : 0;
    if (ints > CellCount || (decimals < CellCount - ints ? decimals : CellCount - ints) != k)
        return false;
    const double error = p.error;
    if (ints + decimals >= CellCount) {
        // The decimals the cells leave follow the integer digits: those of
        // every value within the bound, clear of the powers of ten on both
        // sides.
        const double v = p.value / std::pow(10.0, k);
        const double below = ints > 0 ? std::pow(10.0, ints - 1) : 0;
        if (!(v * (1 + error) * (1 + 1e-12) < std::pow(10.0, ints) &&
              v * (1 - error) * (1 - 1e-12) > below))
            return false;
    }
    // The part after the rounding place against the error's reach: clear of
    // the half on one side.
    const double f = p.fraction;
    const double reach = p.value * (1 + 1e-12) * error + 1e-12;
    if (!(f + 1e-15 + reach < 0.5 || f - 1e-15 - reach > 0.5)) return false;
    if (f > 0.5 && !roundUp(p)) return false;
    // Rounded up to one digit more than the cells hold: the tries show it
    // with a decimal fewer.
    const int count = f > 0.5 ? wholeDigits(p) : whole;
    if (count > CellCount) return false;
    const bool negative = x.isNegative() && (n & 1) != 0;
    if (count == 0)
        out = toDecimal(wholeOf(p, negative), k).trimTrailingZeros(k);
    else
        out = cellsOf(p, count, k, negative);
    return true;
}

}  // namespace quillet::binary
