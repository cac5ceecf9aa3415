// The long integer square root: the number read sixteen cells at a time
// into seven 64-bit words, then one exact Newton step in Zimmermann's form
// on top of the short root: m = T * B^2 + a1 * B + a0 with B = 2^b, the
// short root h and rest t of T, the step's quotient q from t * B + a1 over
// 2h (a few bits at a time, each from a double's estimate set right by the
// sign of the remainder), the root h * B + q and its rest from that
// quotient's square, one unit down where the rest is negative. The root's
// digits are written nineteen at a time, each division by 10^19 a
// multiplication by its reciprocal.
#include "long_root.h"

#include <cstring>

namespace quillet::detail {

namespace {

constexpr std::uint64_t Eight = 100000000ull;
constexpr std::uint64_t Sixteen = 10000000000000000ull;
constexpr std::uint64_t Eighteen = 1000000000000000000ull;
constexpr std::uint64_t Nineteen = 10000000000000000000ull;

constexpr std::uint64_t PowerOfTen[20] = {1ull,
                                          10ull,
                                          100ull,
                                          1000ull,
                                          10000ull,
                                          100000ull,
                                          1000000ull,
                                          10000000ull,
                                          100000000ull,
                                          1000000000ull,
                                          10000000000ull,
                                          100000000000ull,
                                          1000000000000ull,
                                          10000000000000ull,
                                          100000000000000ull,
                                          1000000000000000ull,
                                          10000000000000000ull,
                                          100000000000000000ull,
                                          1000000000000000000ull,
                                          10000000000000000000ull};

constexpr double TwoTo64 = 18446744073709551616.0;

// The number on its seven words, w[0] the least significant, and zero
// words above them, so that a field read near the top reads zeros.
struct LongNumber {
    std::uint64_t w[10] = {};
};

// The words that hold any number of `digits` digits (10^digits is below
// 2^(3.322 digits)).
constexpr int wordsFor(int digits) {
    return digits * 3322 / 64000 + 1;
}

// m = m * f + a on the lower `words` words, which hold the result (those
// above are zeros).
void multiplyAdd(LongNumber& m, int words, std::uint64_t f, std::uint64_t a) {
    std::uint64_t carry = a;
    for (int i = 0; i < words; ++i) {
        const WordWide p = static_cast<WordWide>(m.w[i]) * f + carry;
        m.w[i] = static_cast<std::uint64_t>(p);
        carry = static_cast<std::uint64_t>(p >> 64);
    }
}

// The `count` bits (1 to 64) of m from bit `from` up.
std::uint64_t field(const LongNumber& m, int from, int count) {
    const int word = from >> 6, shift = from & 63;
    std::uint64_t v = m.w[word] >> shift;
    if (shift) v |= m.w[word + 1] << (64 - shift);
    return count == 64 ? v : v & ((std::uint64_t{1} << count) - 1);
}

// A word as a double, rounded: a signed conversion is one instruction (an
// unsigned one a branch), and 2^64 more for a word read as negative. (The
// same as the short root's.)
double approximate(std::uint64_t w) {
    const std::int64_t v = static_cast<std::int64_t>(w);
    return static_cast<double>(v) + (v < 0 ? TwoTo64 : 0.0);
}

double toDouble(WordWide v) {
    return approximate(static_cast<std::uint64_t>(v >> 64)) * TwoTo64 +
           approximate(static_cast<std::uint64_t>(v));
}

// v * 2^shift on four words, for v below 2^(256 - shift) and shift 0 to 127.
RootWords shifted(WordWide v, int shift) {
    const std::uint64_t in[2] = {static_cast<std::uint64_t>(v),
                                 static_cast<std::uint64_t>(v >> 64)};
    const int words = shift >> 6, bits = shift & 63;
    RootWords r;
    for (int i = 0; i < 2; ++i) {
        r.w[i + words] |= in[i] << bits;
        if (bits) r.w[i + words + 1] |= in[i] >> (64 - bits);
    }
    return r;
}

// v^2 on four words, v below 2^127.
RootWords squared(WordWide v) {
    const std::uint64_t l = static_cast<std::uint64_t>(v), h = static_cast<std::uint64_t>(v >> 64);
    const WordWide ll = static_cast<WordWide>(l) * l, hl = static_cast<WordWide>(h) * l,
                   hh = static_cast<WordWide>(h) * h;
    const WordWide mid = (ll >> 64) + (hl << 1);
    const WordWide high = (mid >> 64) + hh;
    RootWords r;
    r.w[0] = static_cast<std::uint64_t>(ll);
    r.w[1] = static_cast<std::uint64_t>(mid);
    r.w[2] = static_cast<std::uint64_t>(high);
    r.w[3] = static_cast<std::uint64_t>(high >> 64);
    return r;
}

// a + b + carry and a - b - borrow on four words, wrapping.
RootWords plus(const RootWords& a, const RootWords& b, std::uint64_t carry) {
    RootWords r;
    for (int i = 0; i < 4; ++i) {
        const WordWide t = static_cast<WordWide>(a.w[i]) + b.w[i] + carry;
        r.w[i] = static_cast<std::uint64_t>(t);
        carry = static_cast<std::uint64_t>(t >> 64);
    }
    return r;
}

RootWords minus(const RootWords& a, const RootWords& b, std::uint64_t borrow) {
    RootWords r;
    for (int i = 0; i < 4; ++i) {
        const std::uint64_t x = a.w[i], y = b.w[i];
        r.w[i] = x - y - borrow;
        borrow = (x < y) | ((x == y) & borrow);
    }
    return r;
}

// The root and rest of m. Below 2^249 (under 10^75) the short root's
// alone. Beyond, for m of `length` bits, b = floor((length + 1) / 4), so
// that T = floor(m / B^2) is at least B^2 / 4 and below 2^224: its root h
// is then at least B / 2, x = h * B lies below sqrt(m) by less than B, and
// the step's excess (sqrt(m) - x)^2 / 2x is below 1. The step is x +
// floor((m - x^2) / 2x) = h * B + q with q = floor((t * B + a1) / 2h) (at
// most B + 1), and the rest m - (h * B + q)^2 = u * B + a0 - q^2 with u the
// division's remainder.
void rootOf(const LongNumber& m, RootWords& root, RootWords& rest) {
    int top = 6;
    while (top > 0 && m.w[top] == 0) --top;
    const int length = 64 * top + (m.w[top] ? 64 - __builtin_clzll(m.w[top]) : 0);
    WordWide h, t;
    if (length <= 249) {
        RootWords s;
        for (int i = 0; i < 4; ++i) s.w[i] = m.w[i];
        wordRoot(s, h, t);
        root = shifted(h, 0);
        rest = shifted(t, 0);
        return;
    }
    const int b = (length + 1) / 4;
    RootWords high;
    for (int i = 0; i < 4; ++i) high.w[i] = field(m, 2 * b + 64 * i, 64);
    wordRoot(high, h, t);
    // q and u a few bits of a1 at a time from its top, each quotient digit
    // (below 2^37) estimated from rest / 2h as a double, within a unit or
    // two of the true digit, and set right by the sign of its remainder:
    // that is small (a few times 2h, below 2^116), so that the 128 bits hold
    // it exactly whatever the wrap of its terms. As 2h >= B, a1's bits add
    // less than one to a digit.
    const WordWide v = h << 1;
    const double inverse = 1.0 / toDouble(v);
    const WordWide first = t >= v ? 1 : 0;
    WordWide u = t - (first ? v : 0), q = first;
    for (int left = b; left > 0;) {
        const int c = left < 37 ? left : 37;
        left -= c;
        const std::uint64_t bits = field(m, b + left, c);
        const double estimate = toDouble(u) * inverse * static_cast<double>(std::uint64_t{1} << c);
        std::uint64_t digit = static_cast<std::uint64_t>(static_cast<std::int64_t>(estimate));
        __int128 r = static_cast<__int128>((u << c) + bits - static_cast<WordWide>(digit) * v);
        while (r < 0) {
            --digit;
            r += static_cast<__int128>(v);
        }
        while (r >= static_cast<__int128>(v)) {
            ++digit;
            r -= static_cast<__int128>(v);
        }
        q = (q << c) + digit;
        u = static_cast<WordWide>(r);
    }
    // rest = u * B + a0 - q^2, and root = h * B + q.
    RootWords held = shifted(u, b);
    held.w[0] |= field(m, 0, b < 64 ? b : 64);
    if (b > 64) held.w[1] |= field(m, 64, b - 64);
    RootWords e = minus(held, squared(q), 0);
    RootWords s = plus(shifted(h, b), shifted(q, 0), 0);
    if (e.w[3] >> 63) {
        // (s - 1)^2 = s^2 - 2s + 1: the rest gains 2s - 1.
        e = minus(plus(e, plus(s, s, 0), 0), RootWords{{1, 0, 0, 0}}, 0);
        s = minus(s, RootWords{{1, 0, 0, 0}}, 0);
    }
    root = s;
    rest = e;
}

// floor(X * 10^scale), X the cells from `first` on, on the words: eight
// cells at a time in groups that end where the kept cells end (the first
// may start before `first`, on cells that are zeros, while it starts
// within the cells), two groups a step.
bool readCells(const DecimalNumber& n, int first, int scale, LongNumber& m) {
    const int digits = CellCount - first;
    if (digits + scale > LongRootDigits) return false;
    m = LongNumber{};
    const int kept = digits + (scale < 0 ? scale : 0);
    if (kept <= 0) return true;
    const int end = first + kept;
    const int groups = (kept + 7) / 8;
    int start = end - groups * 8;
    std::uint64_t head = 0;
    if (start < 0) {
        for (int i = first; i < start + 8; ++i) head = head * 10 + n.digits[i];
    } else {
        head = eightCells(n.digits + start);
    }
    start += 8;
    if (groups % 2 == 0) {
        head = head * Eight + eightCells(n.digits + start);
        start += 8;
    }
    m.w[0] = head;
    for (; start < end; start += 16) {
        const std::uint64_t chunk =
            static_cast<std::uint64_t>(eightCells(n.digits + start)) * Eight +
            eightCells(n.digits + start + 8);
        multiplyAdd(m, wordsFor(start + 16 - first), Sixteen, chunk);
    }
    for (int s = scale, total = kept; s > 0; s -= 19) {
        const int step = s < 19 ? s : 19;
        total += step;
        multiplyAdd(m, wordsFor(total), PowerOfTen[step], 0);
    }
    return true;
}

// v = q * 10^19 + r for v = high * 2^64 + low, high below 10^19: q from
// the reciprocal of 10^19 (whose top bit is set) and set right by at most
// two corrections (Moller and Granlund's division by an invariant word).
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

// v = v / 10^19 on its lower `words` words (those above are zeros), the
// remainder returned.
std::uint64_t divideByNineteen(RootWords& v, int words) {
    std::uint64_t r = 0;
    for (int i = words - 1; i >= 0; --i) v.w[i] = divideStep(r, v.w[i], r);
    return r;
}

// The eight digits of v < 10^8, the highest first: the halves, their
// hundreds and their tens, each lane of the word at once, the divisions
// multiplications by a reciprocal exact over the lane's range. (The same
// as the short root's.)
void writeEight(std::uint32_t v, std::uint8_t* out) {
    const std::uint64_t high = v / 10000, low = v - high * 10000;
    const std::uint64_t x = high | (low << 32);
    const std::uint64_t hundreds = ((x * 5243) >> 19) & 0x0000007F0000007Full;
    const std::uint64_t y = hundreds | ((x - hundreds * 100) << 16);
    const std::uint64_t tens = ((y * 103) >> 10) & 0x000F000F000F000Full;
    const std::uint64_t digits = tens | ((y - tens * 10) << 8);
    std::memcpy(out, &digits, sizeof digits);
}

// The nineteen digits of v < 10^19 at out: the last sixteen, then the first
// three on a write of eight whose five leading zeros land before out.
void writeNineteen(std::uint64_t v, std::uint8_t* out) {
    const std::uint64_t high = v / Sixteen, low = v - high * Sixteen;
    writeEight(static_cast<std::uint32_t>(low % Eight), out + 11);
    writeEight(static_cast<std::uint32_t>(low / Eight), out + 3);
    writeEight(static_cast<std::uint32_t>(high), out - 5);
}

}  // namespace

bool longRoot(const DecimalNumber& n, int first, int scale, RootWords& root, RootWords& rest) {
    LongNumber m;
    if (!readCells(n, first, scale, m)) return false;
    rootOf(m, root, rest);
    return true;
}

bool longRoot(const Limbs& m, RootWords& root, RootWords& rest) {
    if (m.digitCount() > LongRootDigits) return false;
    // Two limbs a step, from the top.
    LongNumber w;
    int i = m.size - 1, digits = 0;
    if (m.size % 2) {
        w.w[0] = m.limb[i--];
        digits = LimbDigits;
    }
    for (; i > 0; i -= 2) {
        digits += 2 * LimbDigits;
        multiplyAdd(w, wordsFor(digits), Eighteen,
                    static_cast<std::uint64_t>(m.limb[i]) * LimbBase + m.limb[i - 1]);
    }
    rootOf(w, root, rest);
    return true;
}

bool isTwiceOf(const RootWords& rest, const RootWords& root) {
    const RootWords twice = plus(root, root, 0);
    for (int i = 0; i < 4; ++i)
        if (twice.w[i] != rest.w[i]) return false;
    return true;
}

bool longToCells(const RootWords& v, std::uint64_t add, bool dropLast, int decimals,
                 DecimalNumber& out) {
    // u = ((q * 10^19 + r2) * 10^19 + r1) * 10^19 + r0 for u below 2^225: q
    // is below 2^36, its sixteen digits and the three nineteens make 73,
    // written from the lowest up into digit[8] on.
    RootWords u = plus(v, RootWords{{add, 0, 0, 0}}, 0);
    const std::uint64_t r0 = divideByNineteen(u, 4);
    const std::uint64_t r1 = divideByNineteen(u, 3);
    const std::uint64_t r2 = divideByNineteen(u, 2);
    std::uint8_t digit[88];
    std::uint8_t* const at = digit + 8;
    writeNineteen(r0, at + 54);
    writeNineteen(r1, at + 35);
    writeNineteen(r2, at + 16);
    writeEight(static_cast<std::uint32_t>(u.w[0] % Eight), at + 8);
    writeEight(static_cast<std::uint32_t>(u.w[0] / Eight), at);
    const int length = dropLast ? 72 : 73;
    int lead = 0;
    for (std::uint64_t w; lead + 8 <= length; lead += 8) {
        std::memcpy(&w, at + lead, sizeof w);
        if (w) break;
    }
    while (lead < length && at[lead] == 0) ++lead;
    const int count = length - lead;
    if (count > CellCount) return false;
    out = DecimalNumber{};
    if (count == 0) {
        out.digitCount = 0;
        return true;
    }
    int zeros = 0;
    while (zeros < decimals && at[length - 1 - zeros] == 0) ++zeros;
    std::memcpy(out.digits + CellCount - (count - zeros), at + lead, count - zeros);
    out.decimals = decimals - zeros;
    out.digitCount = (count > decimals ? count : decimals) - zeros;
    return true;
}

}  // namespace quillet::detail
