// The long integer square root, split at a power of ten: for m of D digits
// and B = 10^k, k = floor((D - 1) / 4), m = T * B^2 + a1 * B + a0 with the
// top T of at most 68 digits on the short root's four words, its root h
// and rest t from there, then one exact Newton step in Zimmermann's form:
// the quotient q = floor((t * B + a1) / 2h) a part of a1's digits at a
// time (each quotient digit from a double's estimate, set right by the sign
// of its remainder), the root h * B + q, one unit down where the rest
// u * B + a0 - q^2 is negative. As B is a power of ten, a1 and a0 come
// straight from the digits and q's parts are the root's last digits: only
// T, a0 and h cross between binary and decimal.
#include "long_root.h"

#include <cmath>
#include <cstring>

#include "word_digits.h"

namespace quillet::detail {

namespace {

constexpr std::uint64_t Eight = 100000000ull;
constexpr std::uint64_t Sixteen = 10000000000000000ull;
constexpr std::uint64_t Nineteen = 10000000000000000000ull;

// The most digits of one part of q: its quotient digit's estimate is then
// within a tenth of a unit of the remainder's quotient.
constexpr int PartDigits = 14;

// The digits of m, the highest first, with zeros before and after them, so
// that a read of eight digits near either end reads zeros.
struct Digits {
    std::uint8_t cell[8 + 144 + 8] = {};
    std::uint8_t* const digit = cell + 8;
};

// The `count` (1 to 8) digits at d as one number: the eight digits that end
// with them, those before them masked off.
std::uint64_t fewDigits(const std::uint8_t* d, int count) {
    std::uint64_t w;
    std::memcpy(&w, d + count - 8, sizeof w);
    return eightCellsOf(count == 8 ? w : w & (~std::uint64_t{0} << (8 * (8 - count))));
}

// The `count` (1 to 16) digits at d as one number.
std::uint64_t digitsAt(const std::uint8_t* d, int count) {
    if (count <= 8) return fewDigits(d, count);
    return fewDigits(d, count - 8) * Eight + eightCells(d + count - 8);
}

double toDouble(WordWide v) {
    return approximate(static_cast<std::uint64_t>(v >> 64)) * TwoTo64 +
           approximate(static_cast<std::uint64_t>(v));
}

// a * b on four words.
RootWords product(WordWide a, WordWide b) {
    const std::uint64_t al = static_cast<std::uint64_t>(a),
                        ah = static_cast<std::uint64_t>(a >> 64),
                        bl = static_cast<std::uint64_t>(b),
                        bh = static_cast<std::uint64_t>(b >> 64);
    const WordWide ll = static_cast<WordWide>(al) * bl, lh = static_cast<WordWide>(al) * bh,
                   hl = static_cast<WordWide>(ah) * bl, hh = static_cast<WordWide>(ah) * bh;
    const WordWide mid =
        (ll >> 64) + static_cast<std::uint64_t>(lh) + static_cast<std::uint64_t>(hl);
    const WordWide high = (mid >> 64) + (lh >> 64) + (hl >> 64) + hh;
    RootWords r;
    r.w[0] = static_cast<std::uint64_t>(ll);
    r.w[1] = static_cast<std::uint64_t>(mid);
    r.w[2] = static_cast<std::uint64_t>(high);
    r.w[3] = static_cast<std::uint64_t>(high >> 64);
    return r;
}

// a + b on four words, b on two.
RootWords plus(const RootWords& a, WordWide b) {
    RootWords r;
    WordWide t = static_cast<WordWide>(a.w[0]) + static_cast<std::uint64_t>(b);
    r.w[0] = static_cast<std::uint64_t>(t);
    t = (t >> 64) + a.w[1] + static_cast<std::uint64_t>(b >> 64);
    r.w[1] = static_cast<std::uint64_t>(t);
    t = (t >> 64) + a.w[2];
    r.w[2] = static_cast<std::uint64_t>(t);
    r.w[3] = a.w[3] + static_cast<std::uint64_t>(t >> 64);
    return r;
}

// a - b on four words, wrapping; borrow says whether b > a.
RootWords minus(const RootWords& a, const RootWords& b, bool& borrow) {
    RootWords r;
    std::uint64_t c = 0;
    for (int i = 0; i < 4; ++i) {
        const std::uint64_t x = a.w[i], y = b.w[i];
        r.w[i] = x - y - c;
        c = (x < y) | ((x == y) & c);
    }
    borrow = c;
    return r;
}

bool equal(const RootWords& a, const RootWords& b) {
    return ((a.w[0] ^ b.w[0]) | (a.w[1] ^ b.w[1]) | (a.w[2] ^ b.w[2]) | (a.w[3] ^ b.w[3])) == 0;
}

WordWide powerOfTen(int k) {
    return k < 20 ? PowerOfTen[k] : static_cast<WordWide>(PowerOfTen[k - 19]) * Nineteen;
}

// The digits of v below 10^38 (0 for zero): from its bits' length, which
// leaves at most the one power of ten between to compare.
int digitsOf(WordWide v) {
    const std::uint64_t high = static_cast<std::uint64_t>(v >> 64);
    const int bits = high ? 128 - __builtin_clzll(high)
                          : (v ? 64 - __builtin_clzll(static_cast<std::uint64_t>(v)) : 0);
    const int guess = bits * 1233 >> 12;  // floor(bits * log10(2)) or one less
    return guess + (v >= powerOfTen(guess) ? 1 : 0);
}

// The `count` digits at d (up to 38) on a word of 128 bits.
WordWide wideOf(const std::uint8_t* d, int count) {
    int head = count % 16;
    if (head == 0) head = count < 16 ? count : 16;
    WordWide v = head ? digitsAt(d, head) : 0;
    for (int i = head; i < count; i += 16) v = v * Sixteen + digitsAt(d + i, 16);
    return v;
}

// e as a double.
double signedToDouble(__int128 e) {
    return e < 0 ? -toDouble(static_cast<WordWide>(-e)) : toDouble(static_cast<WordWide>(e));
}

// q = floor((t * 10^k + a1) / 2h) and u its remainder, a1 the k digits at
// d, for h >= 10^k (t <= 2h): a part of a1 at a time, each quotient digit
// (below 10^14) from the estimate of u / 2h as a double, within a tenth of
// the true quotient of u * 10^c over 2h, while a1's digits add less than
// one; set right by the sign of the remainder, which is small (a few times
// 2h, below 2^116), so that the 128 bits hold it exactly whatever the wrap
// of its terms. The parts are kept in r where it is given.
WordWide quotientByTwice(const std::uint8_t* a1, int k, WordWide h, WordWide t, WordWide& u,
                         LongRoot* r) {
    const WordWide v = h << 1;
    const double inverse = 1.0 / toDouble(v);
    const WordWide first = t >= v ? 1 : 0;
    WordWide q = first;
    u = t - (first ? v : 0);
    const int parts = (k + PartDigits - 1) / PartDigits;
    for (int j = 0; j < parts; ++j) {
        const int c = k / parts + (j < k % parts ? 1 : 0);
        const std::uint64_t scale = PowerOfTen[c];
        const double estimate = toDouble(u) * inverse * static_cast<double>(scale);
        std::uint64_t digit = static_cast<std::uint64_t>(static_cast<std::int64_t>(estimate));
        __int128 rest =
            static_cast<__int128>(u * scale + digitsAt(a1, c) - static_cast<WordWide>(digit) * v);
        while (rest < 0) {
            --digit;
            rest += static_cast<__int128>(v);
        }
        while (rest >= static_cast<__int128>(v)) {
            ++digit;
            rest -= static_cast<__int128>(v);
        }
        a1 += c;
        if (r) {
            r->part[j] = digit;
            r->size[j] = c;
        }
        q = q * scale + digit;
        u = static_cast<WordWide>(rest);
    }
    if (r) r->parts = parts;
    return q;
}

// The same where 2h and q fit a word (h below 2^63, k below 20): one
// division of t * 10^k + a1 (below 2^128 as t <= 2h) by 2h, a single
// instruction where there is one.
WordWide shortQuotient(const std::uint8_t* a1, int k, WordWide h, WordWide t, WordWide& u) {
    const std::uint64_t v = static_cast<std::uint64_t>(h) << 1;
    const WordWide dividend = t * PowerOfTen[k] + wideOf(a1, k);
#if defined(__x86_64__)
    // The quotient is at most 10^k + 1, below 2^64: divq cannot overflow.
    std::uint64_t q, r;
    asm("divq %4"
        : "=a"(q), "=d"(r)
        : "a"(static_cast<std::uint64_t>(dividend)),
          "d"(static_cast<std::uint64_t>(dividend >> 64)), "rm"(v)
        : "cc");
    u = r;
    return q;
#else
    const WordWide q = dividend / v;
    u = dividend - q * v;
    return q;
#endif
}

// The root and rest of the `count` digits at d, up to 75 (the root below
// 2^125). Up to 36 digits (below 2^120) a double's root, within a few
// hundred units, its residual over twice the root within one, and the
// squares settle it. Beyond, the step below (see rootOfDigits) on the root
// of the top digits, with every term wrapping on 128 bits: the rest, at most
// twice the root in size, is exact there.
void wideRootOf(const std::uint8_t* d, int count, WordWide& root, WordWide& rest) {
    if (count <= 36) {
        const WordWide v = wideOf(d, count);
        std::uint64_t s =
            static_cast<std::uint64_t>(static_cast<std::int64_t>(std::sqrt(toDouble(v))));
        // Below 10^30 (2^100) the double's root is within a unit already.
        if (count > 30 && s > 0) {
            const double e = signedToDouble(static_cast<__int128>(v - WordWide{s} * s));
            s = static_cast<std::uint64_t>(
                static_cast<std::int64_t>(s) +
                static_cast<std::int64_t>(e / (2.0 * static_cast<double>(s))));
        }
        while (WordWide{s} * s > v) --s;
        while (WordWide{s + 1} * (s + 1) <= v) ++s;
        root = s;
        rest = v - WordWide{s} * s;
        return;
    }
    const int k = (count - 1) / 4;
    const int top = count - 2 * k;
    WordWide h, t, u;
    wideRootOf(d, top, h, t);
    const WordWide b = powerOfTen(k);
    const WordWide q = (h >> 63) == 0 && k < 20 ? shortQuotient(d + top, k, h, t, u)
                                                : quotientByTwice(d + top, k, h, t, u, nullptr);
    WordWide s = h * b + q;
    __int128 e = static_cast<__int128>(u * b + wideOf(d + top + k, k) - q * q);
    if (e < 0) {
        e += static_cast<__int128>(2 * s - 1);
        --s;
    }
    root = s;
    rest = static_cast<WordWide>(e);
}

// The root of the `count` digits at d (d[0] not zero, zeros after them).
void rootOfDigits(const std::uint8_t* d, int count, LongRoot& r) {
    r = LongRoot{};
    WordWide h, t;
    if (count <= WordRootDigits) {
        wideRootOf(d, count, h, t);
        r.high = h;
        r.twice = t == 2 * h;
        return;
    }
    // T >= 10^(D - 2k - 1) >= B^2 for k <= (D - 1) / 4: its root h is then
    // at least B, x = h * B lies below sqrt(m) by less than B, and the
    // step's excess (sqrt(m) - x)^2 / 2x is below 1, so that the step x +
    // floor((m - x^2) / 2x) = h * B + q is the root or one above it. T has
    // at most 68 digits, h at most 34, t <= 2h, q at most B. A smaller k
    // is as sound: up to 88 digits k is kept to one part of q, as the top
    // of at most 60 digits still takes two steps of its own.
    const int k = count <= 88 && count > 4 * PartDigits ? PartDigits : (count - 1) / 4;
    const int top = count - 2 * k;
    wideRootOf(d, top, h, t);
    WordWide u;
    const WordWide q = quotientByTwice(d + top, k, h, t, u, &r);
    const WordWide first = q >= powerOfTen(k) ? 1 : 0;
    // The rest u * B + a0 - q^2; where it is negative, the root one down
    // (q is then at least 1, so that the unit comes off q's parts alone) and
    // the rest 2 root - 1 more: twice the new root where it was -1. A rest
    // twice the root, m = (root + 1)^2 - 1, comes only that way: the step
    // from x <= root lands on root + 1 there, as (root + 1 - x)^2 >= 1.
    const WordWide b = powerOfTen(k);
    const RootWords held = plus(product(u, b), wideOf(d + top + k, k));
    const RootWords square = product(q, q);
    bool negative;
    minus(held, square, negative);
    r.high = h + first;
    if (negative) {
        const RootWords one = {{1, 0, 0, 0}};
        bool below;
        r.twice = equal(minus(square, held, below), one);
        int j = r.parts - 1;
        for (; j >= 0 && r.part[j] == 0; --j) r.part[j] = PowerOfTen[r.size[j]] - 1;
        if (j >= 0) {
            --r.part[j];
        } else {
            --r.high;
        }
    }
}

// v = q * 10^19 + r for v = high * 2^64 + low, high below 10^19: q from
// the reciprocal of 10^19 (whose top bit is set), set right by at most two
// corrections (Moller and Granlund's division by an invariant word).
constexpr std::uint64_t NineteenReciprocal =
    static_cast<std::uint64_t>(~WordWide{0} / Nineteen - (WordWide{1} << 64));

std::uint64_t divideStep(std::uint64_t high, std::uint64_t low, std::uint64_t& r) {
    const WordWide p = static_cast<WordWide>(NineteenReciprocal) * high +
                       ((static_cast<WordWide>(high) << 64) | low);
    std::uint64_t q = static_cast<std::uint64_t>(p >> 64) + 1;
    r = low - q * Nineteen;
    if (r > static_cast<std::uint64_t>(p)) {
        --q;
        r += Nineteen;
    }
    if (r >= Nineteen) {
        ++q;
        r -= Nineteen;
    }
    return q;
}

// The digits of v < 10^16 that end before `end`, on two writes of eight
// whose leading zeros land before them (the writes go from the lowest up).
void writeSixteen(std::uint64_t v, std::uint8_t* end) {
    writeEight(static_cast<std::uint32_t>(v % Eight), end - 8);
    writeEight(static_cast<std::uint32_t>(v / Eight), end - 16);
}

// The `count` digits (up to 19) of v that end before `end`, on as few
// writes of eight as they take.
void writeDigits(std::uint64_t v, int count, std::uint8_t* end) {
    if (count <= 8) {
        writeEight(static_cast<std::uint32_t>(v), end - 8);
    } else if (count <= 16) {
        writeSixteen(v, end);
    } else {
        writeSixteen(v % Sixteen, end);
        writeEight(static_cast<std::uint32_t>(v / Sixteen), end - 24);
    }
}

}  // namespace

bool longRoot(const DecimalNumber& n, int first, int scale, LongRoot& r) {
    const int digits = CellCount - first;
    if (digits + scale > LongRootDigits) return false;
    const int kept = digits + (scale < 0 ? scale : 0);
    if (kept <= 0) {
        // m = 0: root and rest 0, the rest twice the root.
        r = LongRoot{};
        r.twice = true;
        return true;
    }
    Digits m;
    std::memcpy(m.digit, n.digits + first, static_cast<std::size_t>(kept));
    rootOfDigits(m.digit, kept + (scale > 0 ? scale : 0), r);
    return true;
}

bool longRoot(const Limbs& m, LongRoot& r) {
    if (m.digitCount() > LongRootDigits) return false;
    if (m.isZero()) {
        r = LongRoot{};
        r.twice = true;
        return true;
    }
    // Nine digits a limb from the top, the top limb's leading zeros then
    // passed over (the reads before the first digit mask what they see).
    Digits d;
    std::uint8_t* at = d.digit;
    for (int i = m.size - 1; i >= 0; --i, at += LimbDigits) {
        at[0] = static_cast<std::uint8_t>(m.limb[i] / Eight);
        writeEight(m.limb[i] % Eight, at + 1);
    }
    int lead = 0;
    while (d.digit[lead] == 0) ++lead;
    rootOfDigits(d.digit + lead, m.size * LimbDigits - lead, r);
    return true;
}

bool longRootToCells(const LongRoot& r, bool rounded, int decimals, DecimalNumber& out) {
    LongRoot v = r;
    if (rounded) {
        // + 5 at the last digit, carried up through the parts.
        std::uint64_t carry = 5;
        for (int j = v.parts - 1; j >= 0 && carry; --j) {
            v.part[j] += carry;
            carry = v.part[j] >= PowerOfTen[v.size[j]];
            if (carry) v.part[j] -= PowerOfTen[v.size[j]];
        }
        v.high += carry;
    }
    // The root's digits end at digit[End]; written from the lowest up, each
    // write's leading zeros landing on the digits still to come.
    constexpr int End = 140;
    std::uint8_t digit[End + 8] = {};
    std::uint8_t* end = digit + End + 1;
    for (int j = v.parts - 1; j >= 0; --j) {
        writeDigits(v.part[j], v.size[j], end);
        end -= v.size[j];
    }
    // high, of up to 38 digits: on its own up to 19, else split as a *
    // 10^19 + b, each below 10^19 as high is below 2^127.
    const int highDigits = digitsOf(v.high);
    if (highDigits <= 19) {
        writeDigits(static_cast<std::uint64_t>(v.high), highDigits, end);
    } else {
        std::uint64_t b;
        const std::uint64_t a = divideStep(static_cast<std::uint64_t>(v.high >> 64),
                                           static_cast<std::uint64_t>(v.high), b);
        writeDigits(b, 19, end);
        writeDigits(a, highDigits - 19, end - 19);
    }
    // The digits: those of high, then the parts'.
    int count = highDigits;
    for (int j = 0; j < v.parts; ++j) count += v.size[j];
    if (rounded && count > 0) --count;
    const int last = rounded ? End - 1 : End;
    if (count > CellCount) return false;
    if (count == 0) {
        out = DecimalNumber{};
        out.digitCount = 0;
        return true;
    }
    int zeros = 0;
    while (zeros < decimals && digit[last - zeros] == 0) ++zeros;
    // Every field set on its own (every cell from the digits, the zeros
    // before them included): a whole new value built first and copied would
    // wait on its own narrow writes.
    out.sign = '+';
    std::memcpy(out.digits, digit + last - zeros - LastCell, CellCount);
    out.decimals = decimals - zeros;
    out.digitCount = (count > decimals ? count : decimals) - zeros;
    return true;
}

}  // namespace quillet::detail
