// The short integer square root: the cells read eight at a time into three
// 64-bit words, a double's root made exact by one Newton step whose residual
// the words hold, and the root's digits written eight at a time, each
// division by a power of ten a multiplication.
#include "word_root.h"

#include <cmath>
#include <cstring>

#include "limbs.h"

namespace quillet::detail {

namespace {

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

// m = m * f + a; the caller keeps the result below 2^192.
void multiplyAdd(ThreeWords& m, std::uint64_t f, std::uint64_t a) {
    WordWide p = static_cast<WordWide>(m.w[0]) * f + a;
    m.w[0] = static_cast<std::uint64_t>(p);
    p = static_cast<WordWide>(m.w[1]) * f + static_cast<std::uint64_t>(p >> 64);
    m.w[1] = static_cast<std::uint64_t>(p);
    m.w[2] = m.w[2] * f + static_cast<std::uint64_t>(p >> 64);
}

// A word as a double, rounded: a signed conversion is one instruction (an
// unsigned one a branch), and 2^64 more for a word read as negative.
double approximate(std::uint64_t w) {
    const std::int64_t v = static_cast<std::int64_t>(w);
    return static_cast<double>(v) + (v < 0 ? TwoTo64 : 0.0);
}

// Three words as a double, within a few units of its last bit.
double toDouble(std::uint64_t w2, std::uint64_t w1, std::uint64_t w0) {
    return (approximate(w2) * TwoTo64 + approximate(w1)) * TwoTo64 + approximate(w0);
}

// The eight digits of v < 10^8, the highest first: the halves, their
// hundreds and their tens, each lane of the word at once, the divisions
// multiplications by a reciprocal exact over the lane's range.
void writeEight(std::uint32_t v, std::uint8_t* out) {
    const std::uint64_t high = v / 10000, low = v - high * 10000;
    const std::uint64_t x = high | (low << 32);
    const std::uint64_t hundreds = ((x * 5243) >> 19) & 0x0000007F0000007Full;
    const std::uint64_t y = hundreds | ((x - hundreds * 100) << 16);
    const std::uint64_t tens = ((y * 103) >> 10) & 0x000F000F000F000Full;
    const std::uint64_t digits = tens | ((y - tens * 10) << 8);
    std::memcpy(out, &digits, sizeof digits);
}

// v = q * 10^16 + r for v < 10^32: the quotient from a double, off by at
// most one, set right by the remainder's sign.
std::uint64_t splitSixteen(WordWide v, std::uint64_t& r) {
    constexpr std::uint64_t Sixteen = 10000000000000000ull;
    const double estimate =
        static_cast<double>(static_cast<std::int64_t>(v >> 33)) * (8589934592.0 / 1e16);
    std::uint64_t q = static_cast<std::uint64_t>(static_cast<std::int64_t>(estimate));
    __int128 rest = static_cast<__int128>(v - static_cast<WordWide>(q) * Sixteen);
    // The cut bits and the rounding leave it a unit below, seldom more.
    const std::uint64_t up = rest >= static_cast<__int128>(Sixteen);
    q += up;
    rest -= static_cast<__int128>(Sixteen & (0 - up));
    while (rest < 0) {
        --q;
        rest += Sixteen;
    }
    while (rest >= static_cast<__int128>(Sixteen)) {
        ++q;
        rest -= Sixteen;
    }
    r = static_cast<std::uint64_t>(rest);
    return q;
}

}  // namespace

int firstCellInUse(const DecimalNumber& n) {
    int first = CellCount - n.digitCount;
    if (first < 0) first = 0;
    for (std::uint64_t w; first + 8 <= CellCount; first += 8) {
        std::memcpy(&w, n.digits + first, sizeof w);
        if (w) break;
    }
    while (first < CellCount && n.digits[first] == 0) ++first;
    return first;
}

bool scaledCells(const DecimalNumber& n, int first, int scale, ThreeWords& m) {
    const int digits = CellCount - first;
    if (digits + scale > WordRootDigits) return false;
    m = ThreeWords{};
    const int kept = digits + (scale < 0 ? scale : 0);
    if (kept <= 0) return true;
    // Eight cells at a time, in groups that end where the kept cells end:
    // the first group may start before `first`, on cells that are zeros,
    // while it starts within the cells; two groups make one word.
    const int end = first + kept;
    int start = end - (kept + 7) / 8 * 8;
    std::uint64_t head = 0;
    if (start < 0) {
        for (int i = first; i < start + 8; ++i) head = head * 10 + n.digits[i];
    } else {
        head = eightCells(n.digits + start);
    }
    start += 8;
    if (start < end) {
        head = head * 100000000u + eightCells(n.digits + start);
        start += 8;
    }
    m.w[0] = head;
    for (; start < end; start += 8) multiplyAdd(m, 100000000u, eightCells(n.digits + start));
    for (int s = scale; s > 0; s -= 19) multiplyAdd(m, PowerOfTen[s < 19 ? s : 19], 0);
    return true;
}

void wordRoot(const ThreeWords& m, WordWide& root, WordWide& rest) {
    const double r = std::sqrt(toDouble(m.w[2], m.w[1], m.w[0]));
    // Worked out beside the integer steps that follow.
    const double half = 0.5 / r;
    if (r < 1) {
        // m is 0 (a double of a nonzero m is at least 1).
        root = 0;
        rest = 0;
        return;
    }
    // s = the double's root, within a few units in its 53rd bit of
    // sqrt(m), below 2^95: two parts of at most 62 bits, each a signed
    // conversion.
    const std::int64_t top = static_cast<std::int64_t>(r * (1.0 / 4611686018427387904.0));
    const std::int64_t bottom =
        static_cast<std::int64_t>(r - static_cast<double>(top) * 4611686018427387904.0);
    const WordWide start = (static_cast<WordWide>(top) << 62) + static_cast<WordWide>(bottom);
    const std::uint64_t sh = static_cast<std::uint64_t>(start >> 64),
                        sl = static_cast<std::uint64_t>(start);
    // e = m - s^2 on the three words, wrapping: its true value is far
    // below 2^191 either way.
    const WordWide ll = static_cast<WordWide>(sl) * sl, hl = static_cast<WordWide>(sh) * sl;
    const WordWide mid = (ll >> 64) + (hl << 1);
    const std::uint64_t q0 = static_cast<std::uint64_t>(ll), q1 = static_cast<std::uint64_t>(mid),
                        q2 = static_cast<std::uint64_t>(mid >> 64) + sh * sh;
    std::uint64_t e0 = m.w[0] - q0;
    const std::uint64_t b0 = m.w[0] < q0;
    std::uint64_t e1 = m.w[1] - q1 - b0;
    const std::uint64_t b1 = m.w[1] < q1 || (m.w[1] == q1 && b0);
    std::uint64_t e2 = m.w[2] - q2 - b1;
    const bool negative = e2 >> 63;
    if (negative) {
        // Two's complement of the three words.
        e0 = ~e0 + 1;
        e1 = ~e1 + (e0 == 0);
        e2 = ~e2 + (e0 == 0 && e1 == 0);
    }
    // The Newton step s + e / 2s lands above sqrt(m) by far less than a
    // unit; the double's quotient, cut, leaves it within one of it.
    const double step = toDouble(e2, e1, e0) * half;
    const std::int64_t move = static_cast<std::int64_t>(negative ? -step : step);
    WordWide s = start + static_cast<WordWide>(move);
    // The rest, below 2^98 in size, exact in 128 bits whatever the wrap. The
    // step lands at most a unit above the root's floor, seldom below it:
    // one unit down without a branch, then whatever is left.
    const WordWide low = (static_cast<WordWide>(m.w[1]) << 64) | m.w[0];
    __int128 t = static_cast<__int128>(low - s * s);
    const __int128 below = t >> 127;
    s += static_cast<WordWide>(below);
    t += static_cast<__int128>(2 * s + 1) & below;
    while (t < 0) {
        t += static_cast<__int128>(2 * s - 1);
        --s;
    }
    while (t > static_cast<__int128>(2 * s)) {
        t -= static_cast<__int128>(2 * s + 1);
        ++s;
    }
    root = s;
    rest = static_cast<WordWide>(t);
}

bool shortRoot(const Limbs& m, WordWide& root, WordWide& rest) {
    if (m.digitCount() > WordRootDigits) return false;
    ThreeWords w;
    for (int i = m.size - 1; i >= 0; --i) multiplyAdd(w, LimbBase, m.limb[i]);
    wordRoot(w, root, rest);
    return true;
}

bool shortRoot(const DecimalNumber& n, int first, int scale, WordWide& root, WordWide& rest) {
    ThreeWords m;
    if (!scaledCells(n, first, scale, m)) return false;
    wordRoot(m, root, rest);
    return true;
}

void wordToCells(WordWide v, bool dropLast, int decimals, DecimalNumber& out) {
    out = DecimalNumber{};
    std::uint64_t low;
    const std::uint64_t high = splitSixteen(v, low);
    std::uint8_t* cells = out.digits;
    if (dropLast) {
        // high * 10^15 + floor(low / 10) in cells 34 to 64; the seven
        // digits' leading zero at cell 49 is written over by high's.
        const std::uint64_t rest = low / 10;
        writeEight(static_cast<std::uint32_t>(rest / 100000000u), cells + 49);
        writeEight(static_cast<std::uint32_t>(rest % 100000000u), cells + 57);
        writeEight(static_cast<std::uint32_t>(high % 100000000u), cells + 42);
        writeEight(static_cast<std::uint32_t>(high / 100000000u), cells + 34);
    } else {
        // high * 10^16 + low in cells 33 to 64.
        writeEight(static_cast<std::uint32_t>(high / 100000000u), cells + 33);
        writeEight(static_cast<std::uint32_t>(high % 100000000u), cells + 41);
        writeEight(static_cast<std::uint32_t>(low / 100000000u), cells + 49);
        writeEight(static_cast<std::uint32_t>(low % 100000000u), cells + 57);
    }
    int count = 0;
    for (int i = 33; i < CellCount; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, cells + i, sizeof w);
        if (w) {
            count = CellCount - i - __builtin_ctzll(w) / 8;
            break;
        }
    }
    if (count == 0) {
        out.digitCount = 0;
        return;
    }
    int zeros = 0;
    while (zeros < decimals && cells[LastCell - zeros] == 0) ++zeros;
    out.decimals = decimals - zeros;
    out.digitCount = (count > decimals ? count : decimals) - zeros;
    if (zeros) out.shiftDigitsRight(zeros);
}

}  // namespace quillet::detail
