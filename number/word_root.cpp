// The short integer square root: the cells read eight at a time into four
// 64-bit words, a double's root made exact by Newton steps whose residuals
// the words hold (one step up to a root of 95 bits, two beyond), and the
// root's digits written eight at a time, each division by a power of ten a
// multiplication.
#include "word_root.h"

#include <cmath>
#include <cstddef>
#include <cstring>

#include "word_digits.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "limbs.h"

namespace quillet::detail {

namespace {

// The most digits of a number that smallRoot takes: 10^51 < 2^170.
constexpr int SmallRootDigits = 51;

// m = m * f + a; the caller keeps the result below 2^256.
void multiplyAdd(RootWords& m, std::uint64_t f, std::uint64_t a) {
    std::uint64_t carry = a;
    for (int i = 0; i < 3; ++i) {
        const WordWide p = static_cast<WordWide>(m.w[i]) * f + carry;
        m.w[i] = static_cast<std::uint64_t>(p);
        carry = static_cast<std::uint64_t>(p >> 64);
    }
    m.w[3] = m.w[3] * f + carry;
}

// The four words as a double, within a few units of its last bit.
double toDouble(const RootWords& m) {
    return ((approximate(m.w[3]) * TwoTo64 + approximate(m.w[2])) * TwoTo64 + approximate(m.w[1])) *
               TwoTo64 +
           approximate(m.w[0]);
}

// The four words read as a signed number, as a double.
double signedToDouble(RootWords e) {
    if (!(e.w[3] >> 63)) return toDouble(e);
    // Two's complement of the four words.
    std::uint64_t carry = 1;
    for (int i = 0; i < 4; ++i) {
        e.w[i] = ~e.w[i] + carry;
        carry = carry && e.w[i] == 0;
    }
    return -toDouble(e);
}

// v >= 0 below 2^127 as an integer, cut: the double's bits shifted into
// place.
WordWide toWide(double v) {
    if (v < 1) return 0;
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    const int exponent = static_cast<int>(bits >> 52) - 1075;
    const std::uint64_t mantissa = (bits & 0xFFFFFFFFFFFFFull) | 0x10000000000000ull;
    return exponent >= 0 ? static_cast<WordWide>(mantissa) << exponent
                         : static_cast<WordWide>(mantissa >> -exponent);
}

// m - s^2 on the four words, wrapping, for s below 2^127.
RootWords residual(const RootWords& m, WordWide s) {
    const std::uint64_t sl = static_cast<std::uint64_t>(s),
                        sh = static_cast<std::uint64_t>(s >> 64);
    const WordWide ll = static_cast<WordWide>(sl) * sl, hl = static_cast<WordWide>(sh) * sl,
                   hh = static_cast<WordWide>(sh) * sh;
    const WordWide mid = (ll >> 64) + (hl << 1);
    const WordWide high = (mid >> 64) + hh;
    const std::uint64_t q[4] = {static_cast<std::uint64_t>(ll), static_cast<std::uint64_t>(mid),
                                static_cast<std::uint64_t>(high),
                                static_cast<std::uint64_t>(high >> 64)};
    RootWords e;
    std::uint64_t borrow = 0;
    for (int i = 0; i < 4; ++i) {
        const std::uint64_t a = m.w[i], b = q[i];
        e.w[i] = a - b - borrow;
        borrow = (a < b) | ((a == b) & borrow);
    }
    return e;
}

// v = q * 10^16 + r for v < 10^32: the quotient from a double, off by at
// most one, set right by the remainder's sign.
std::uint64_t splitSixteen(WordWide v, std::uint64_t& r) {
    constexpr std::uint64_t Sixteen = 10000000000000000ull;
    const double estimate =
        static_cast<double>(static_cast<std::int64_t>(v >> 44)) * (17592186044416.0 / 1e16);
    std::uint64_t q = static_cast<std::uint64_t>(static_cast<std::int64_t>(estimate));
    __int128 rest = static_cast<__int128>(v - static_cast<WordWide>(q) * Sixteen);
    // The cut bits and the rounding leave it a unit or two off, mostly
    // below.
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

// v = q * 10^32 + r for v < 2^127 (q below 10^7), the same way.
std::uint64_t splitThirtyTwo(WordWide v, WordWide& r) {
    const WordWide ThirtyTwo = static_cast<WordWide>(10000000000000000ull) * 10000000000000000ull;
    if (v < ThirtyTwo) {
        r = v;
        return 0;
    }
    const double estimate =
        static_cast<double>(static_cast<std::int64_t>(v >> 64)) * (TwoTo64 / 1e32);
    std::uint64_t q = static_cast<std::uint64_t>(static_cast<std::int64_t>(estimate));
    __int128 rest = static_cast<__int128>(v - static_cast<WordWide>(q) * ThirtyTwo);
    while (rest < 0) {
        --q;
        rest += static_cast<__int128>(ThirtyTwo);
    }
    while (rest >= static_cast<__int128>(ThirtyTwo)) {
        ++q;
        rest -= static_cast<__int128>(ThirtyTwo);
    }
    r = static_cast<WordWide>(rest);
    return q;
}

// A word as a double within 2 of it (its top 63 bits through the signed
// conversion, one instruction): for the lowest word of a number only,
// where 2 is nothing beside the number; a higher word takes approximate.
double nearDouble(std::uint64_t w) {
    return static_cast<double>(static_cast<std::int64_t>(w >> 1)) * 2.0;
}

// A signed number of at most 127 bits as a double, within 2^11 of it.
double signedNear(__int128 v) {
    return static_cast<double>(static_cast<std::int64_t>(v >> 64)) * TwoTo64 +
           nearDouble(static_cast<std::uint64_t>(v));
}

// The root of a number below 2^170, whose low 128 bits are `low` and whose
// value `approximate` holds within a few units in its last bit: the
// double's root r is within r 2^-52 of the true one. Below 2^40 that is
// within a unit of the floor; beyond, one Newton step s + e / 2s from its
// cut s (e = m - s^2, below 2^121 in size, exact in the low words) lands
// above sqrt(m) by at most s 2^-105 < 2^-20, and the double's step and its
// floor are off by less than 2^-12 more: the floor of the root or a unit
// beside it. The rest then fits the low words too.
void smallRoot(WordWide low, double approximate, WordWide& root, WordWide& rest) {
    const double r = std::sqrt(approximate);
    WordWide s = toWide(r);
    if (r >= 0x1p40) {
        const double half = 0.5 / r;
        const __int128 e = static_cast<__int128>(low - s * s);
        // Shifted up to be positive, so that the cut is the floor.
        const double step = signedNear(e) * half + 0x1p40;
        s += static_cast<WordWide>(static_cast<__int128>(static_cast<std::int64_t>(step)) -
                                   (static_cast<__int128>(1) << 40));
    }
    __int128 t = static_cast<__int128>(low - s * s);
    while (t < 0) {
        --s;
        t += static_cast<__int128>(2 * s + 1);
    }
    while (t > static_cast<__int128>(2 * s)) {
        t -= static_cast<__int128>(2 * s + 1);
        ++s;
    }
    root = s;
    rest = static_cast<WordWide>(t);
}

// 10^k modulo 2^128, and as a double, for the scales of the short read.
struct ScalePowers {
    WordWide wrapped[SmallRootDigits + 1];
    double near[SmallRootDigits + 1];
};

constexpr ScalePowers makeScalePowers() {
    ScalePowers p{};
    WordWide w = 1;
    double d = 1;
    for (int k = 0; k <= SmallRootDigits; ++k) {
        p.wrapped[k] = w;
        p.near[k] = d;
        w *= 10;
        d *= 10;
    }
    return p;
}

constexpr ScalePowers Scales = makeScalePowers();

// The sixteen cells from d on as one number.
std::uint64_t sixteenCells(const std::uint8_t* d) {
    return static_cast<std::uint64_t>(eightCells(d)) * 100000000u + eightCells(d + 8);
}

#if defined(__SSE2__)
// The number of sixteen digit cells as one 128-bit piece holds them (the
// first in its lowest byte): pairs, fours and eights of digits by
// multiply-adds of neighbouring lanes.
std::uint64_t sixteenDigitsOf(__m128i cells) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i tens = _mm_set1_epi32(0x0001000A), hundreds = _mm_set1_epi32(0x00010064),
                  tenThousands = _mm_set1_epi32(0x00012710);
    const __m128i pairs = _mm_packs_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(cells, zero), tens),
                                          _mm_madd_epi16(_mm_unpackhi_epi8(cells, zero), tens));
    const __m128i fours = _mm_madd_epi16(pairs, hundreds);
    const __m128i eights = _mm_madd_epi16(_mm_packs_epi32(fours, fours), tenThousands);
    const std::uint64_t both = static_cast<std::uint64_t>(_mm_cvtsi128_si64(eights));
    return (both & 0xFFFFFFFFu) * 100000000u + (both >> 32);
}

// X * 10^scale for X the cells from `first` to the last, of at most
// SmallRootDigits digits in all, read as the value's own five 16-byte
// pieces: a value copied just before is read from the copy's stores at
// once, where reads across them would wait for the stores to land. The
// groups of sixteen cells end at the last: 49 to 64, 33 to 48, 17 to 32
// and 1 to 16 (cells 0 to 16 are zeros below SmallRootDigits digits but
// the group is read whole).
void alignedScaledCells(const DecimalNumber& n, int first, int scale, WordWide& low,
                        double& approximate) {
    const std::uint8_t* bytes = reinterpret_cast<const std::uint8_t*>(&n);
    const __m128i p1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16)),
                  p2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 32)),
                  p3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 48)),
                  p4 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 64));
    const int groups = (CellCount - first + 15) / 16;
    WordWide x = sixteenDigitsOf(_mm_or_si128(_mm_srli_si128(p3, 13), _mm_slli_si128(p4, 3)));
    double d = static_cast<double>(static_cast<std::int64_t>(x));
    if (groups > 1) {
        const std::uint64_t g =
            sixteenDigitsOf(_mm_or_si128(_mm_srli_si128(p2, 13), _mm_slli_si128(p3, 3)));
        x += static_cast<WordWide>(g) * 10000000000000000ull;
        d += static_cast<double>(static_cast<std::int64_t>(g)) * 1e16;
    }
    if (groups > 2) {
        const std::uint64_t g =
            sixteenDigitsOf(_mm_or_si128(_mm_srli_si128(p1, 13), _mm_slli_si128(p2, 3)));
        x += static_cast<WordWide>(g) * Scales.wrapped[32];
        d += static_cast<double>(static_cast<std::int64_t>(g)) * 1e32;
    }
    if (groups > 3) {
        const __m128i p0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
        const std::uint64_t g =
            sixteenDigitsOf(_mm_or_si128(_mm_srli_si128(p0, 13), _mm_slli_si128(p1, 3)));
        x += static_cast<WordWide>(g) * Scales.wrapped[48];
        d += static_cast<double>(static_cast<std::int64_t>(g)) * 1e48;
    }
    low = x * Scales.wrapped[scale];
    approximate = d * Scales.near[scale];
}
#endif

// floor(X * 10^scale) for X the cells from `first` on, of at most
// SmallRootDigits digits in all: its low 128 bits and a double within a
// few units in its last bit, read sixteen cells at a time from the kept
// cells' end.
void smallScaledCells(const DecimalNumber& n, int first, int scale, WordWide& low,
                      double& approximate) {
#if defined(__SSE2__)
    if (scale >= 0 && first < CellCount) {
        alignedScaledCells(n, first, scale, low, approximate);
        return;
    }
#endif
    const int kept = CellCount - first + (scale < 0 ? scale : 0);
    low = 0;
    approximate = 0;
    if (kept <= 0) return;
    const int end = first + kept;
    int start = end - (kept + 15) / 16 * 16;
    std::uint64_t head = 0;
    if (start < 0) {
        for (int i = first; i < start + 16; ++i) head = head * 10 + n.digits[i];
    } else {
        head = sixteenCells(n.digits + start);
    }
    WordWide x = head;
    double d = static_cast<double>(static_cast<std::int64_t>(head));
    for (start += 16; start < end; start += 16) {
        const std::uint64_t c = sixteenCells(n.digits + start);
        x = x * 10000000000000000ull + c;
        d = d * 1e16 + static_cast<double>(static_cast<std::int64_t>(c));
    }
    if (scale > 0) {
        x *= Scales.wrapped[scale];
        d *= Scales.near[scale];
    }
    low = x;
    approximate = d;
}

}  // namespace

bool scaledCells(const DecimalNumber& n, int first, int scale, RootWords& m) {
    const int digits = CellCount - first;
    if (digits + scale > WordRootDigits) return false;
    m = RootWords{};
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

void wordRoot(const RootWords& m, WordWide& root, WordWide& rest) {
    if (m.w[3] == 0 && m.w[2] < (std::uint64_t{1} << 42)) {
        // The words as a double within a few units of its last bit.
        const double near = (static_cast<double>(static_cast<std::int64_t>(m.w[2])) * TwoTo64 +
                             approximate(m.w[1])) *
                                TwoTo64 +
                            nearDouble(m.w[0]);
        smallRoot((static_cast<WordWide>(m.w[1]) << 64) | m.w[0], near, root, rest);
        return;
    }
    const double r = std::sqrt(toDouble(m));
    // Worked out beside the integer steps that follow.
    const double half = 0.5 / r;
    if (r < 1) {
        // m is 0 (a double of a nonzero m is at least 1).
        root = 0;
        rest = 0;
        return;
    }
    // From the double's root, within a few units in its 53rd bit of
    // sqrt(m), each Newton step s + e / 2s (e = m - s^2, exact on the words
    // whatever their wrap) lands above sqrt(m) by about the square of the
    // last error over 2s, plus the double's rounding of the step: within a
    // unit after one step from a root of 95 bits, after two from one of
    // 125. A step below 1.5 is left to the units below; e is then at most
    // 3s in size (below 2^127), exact in the lower two words.
    WordWide s = toWide(r);
    RootWords e = residual(m, s);
    for (double step = signedToDouble(e) * half; !(step < 1.5 && step > -1.5);
         step = signedToDouble(e) * half) {
        s = step >= 0 ? s + toWide(step) : s - toWide(-step);
        e = residual(m, s);
    }
    __int128 t = static_cast<__int128>((static_cast<WordWide>(e.w[1]) << 64) | e.w[0]);
    // Within a few units of the root's floor: set right by the rest's sign
    // and size, the usual unit down without a branch.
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
    RootWords w;
    for (int i = m.size - 1; i >= 0; --i) multiplyAdd(w, LimbBase, m.limb[i]);
    wordRoot(w, root, rest);
    return true;
}

bool shortRoot(const DecimalNumber& n, int first, int scale, WordWide& root, WordWide& rest) {
    if (CellCount - first + scale <= SmallRootDigits) {
        WordWide low;
        double approximate;
        smallScaledCells(n, first, scale, low, approximate);
        smallRoot(low, approximate, root, rest);
        return true;
    }
    RootWords m;
    if (!scaledCells(n, first, scale, m)) return false;
    wordRoot(m, root, rest);
    return true;
}

namespace {

static_assert(offsetof(DecimalNumber, digits) == 12 && sizeof(DecimalNumber) == 80,
              "smallToCells writes the fields and cells as five 16-byte pieces");

// Sixteen bytes at p, in one store where the processor has one: the
// copies that read a value back soon after take it straight from the
// store then.
void storeSixteen(std::uint8_t* p, std::uint64_t low, std::uint64_t high) {
#if defined(__SSE2__)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p),
                     _mm_set_epi64x(static_cast<long long>(high), static_cast<long long>(low)));
#else
    std::memcpy(p, &low, sizeof low);
    std::memcpy(p + 8, &high, sizeof high);
#endif
}

// The eight digits of v < 10^8 as writeEight leaves them, in a word.
std::uint64_t eightDigits(std::uint32_t v) {
    std::uint64_t w;
    writeEight(v, reinterpret_cast<std::uint8_t*>(&w));
    return w;
}

// v below 2^85 (26 digits at most) into the cells as wordToCells leaves
// it: v = high * 10^16 + low from a quotient by a reciprocal set right by
// the sign of the rest, the digits of both eight at a time in four words (the
// cells 33 to 64), moved in the words by the trailing zero decimals, and
// the value written whole, its fields and cells in five 16-byte stores.
void smallToCells(WordWide v, bool dropLast, int decimals, int pointRight, DecimalNumber& out) {
    constexpr std::uint64_t Sixteen = 10000000000000000ull;
    // v * ceil(2^117 / 10^16) / 2^117 exceeds v / 10^16 by less than 2^-32
    // and the cut low product takes less than 2^-53 off it: the quotient or
    // a unit beside it.
    constexpr std::uint64_t Reciprocal = 16615349947311448412ull;
    const WordWide product =
        static_cast<WordWide>(static_cast<std::uint64_t>(v >> 64)) * Reciprocal +
        ((static_cast<WordWide>(static_cast<std::uint64_t>(v)) * Reciprocal) >> 64);
    std::uint64_t high = static_cast<std::uint64_t>(product >> 53);
    // The rest in (-10^16, 2 10^16): exact in the low word.
    std::int64_t rest = static_cast<std::int64_t>(static_cast<std::uint64_t>(v) - high * Sixteen);
    if (rest < 0) {
        --high;
        rest += static_cast<std::int64_t>(Sixteen);
    }
    if (rest >= static_cast<std::int64_t>(Sixteen)) {
        ++high;
        rest -= static_cast<std::int64_t>(Sixteen);
    }
    std::uint64_t low = static_cast<std::uint64_t>(rest);
    if (dropLast) {
        // floor(v / 10) = floor(high / 10) * 10^16 + (high % 10) 10^15 +
        // floor(low / 10).
        const std::uint64_t h = high / 10;
        low = (high - 10 * h) * (Sixteen / 10) + low / 10;
        high = h;
    }
    // The cells 33 to 64, the first in the lowest byte of w[0].
    const std::uint64_t w[4] = {eightDigits(static_cast<std::uint32_t>(high / 100000000u)),
                                eightDigits(static_cast<std::uint32_t>(high % 100000000u)),
                                eightDigits(static_cast<std::uint32_t>(low / 100000000u)),
                                eightDigits(static_cast<std::uint32_t>(low % 100000000u))};
    int count = 0, zeros = 0;
    for (int i = 0; i < 4; ++i)
        if (w[i]) {
            count = 32 - 8 * i - __builtin_ctzll(w[i]) / 8;
            break;
        }
    for (int i = 3; i >= 0; --i) {
        if (w[i]) {
            zeros += __builtin_clzll(w[i]) / 8;
            break;
        }
        zeros += 8;
    }
    if (count == 0) zeros = 0;
    if (zeros > decimals) zeros = decimals;
    int places = count ? decimals - zeros : 0,
        inUse = count ? (count > decimals ? count : decimals) - zeros : 0;
    // The point moved as shiftPointRight and shiftPointLeft move it: the
    // cells move back toward the first by the places beyond the decimals
    // (fewer than the zeros, as the move is at most `decimals`).
    int move = zeros;
    if (pointRight > 0) {
        if (pointRight <= places) {
            places -= pointRight;
        } else {
            move -= pointRight - places;
            inUse += pointRight - places;
            places = 0;
        }
    } else if (pointRight < 0) {
        if (-pointRight > inUse - places) inUse = places - pointRight;
        places -= pointRight;
    }
    // The cells as one 256-bit number (cell 33 its lowest byte), moved
    // toward the last cell by the zeros dropped.
    WordWide lo = (static_cast<WordWide>(w[1]) << 64) | w[0],
             hi = (static_cast<WordWide>(w[3]) << 64) | w[2];
    if (move >= 16) {
        hi = lo << (8 * (move - 16));
        lo = 0;
    } else if (move > 0) {
        hi = (hi << (8 * move)) | (lo >> (128 - 8 * move));
        lo <<= 8 * move;
    }
    const std::uint64_t fields = static_cast<std::uint64_t>(static_cast<std::uint32_t>(places))
                                     << 32 |
                                 static_cast<std::uint8_t>('+');
    const std::uint64_t digitCount = static_cast<std::uint32_t>(inUse);
    // Cell 33 is byte 45 of the value: the pieces at bytes 32, 48 and 64.
    const WordWide c2 = lo << 104, c3 = (lo >> 24) | (hi << 104), c4 = hi >> 24;
    std::uint8_t* bytes = reinterpret_cast<std::uint8_t*>(&out);
    storeSixteen(bytes, fields, digitCount);
    storeSixteen(bytes + 16, 0, 0);
    storeSixteen(bytes + 32, static_cast<std::uint64_t>(c2), static_cast<std::uint64_t>(c2 >> 64));
    storeSixteen(bytes + 48, static_cast<std::uint64_t>(c3), static_cast<std::uint64_t>(c3 >> 64));
    storeSixteen(bytes + 64, static_cast<std::uint64_t>(c4), static_cast<std::uint64_t>(c4 >> 64));
}

}  // namespace

void wordToCells(WordWide v, bool dropLast, int decimals, DecimalNumber& out) {
    if ((v >> 85) == 0) {
        smallToCells(v, dropLast, decimals, 0, out);
        return;
    }
    out = DecimalNumber{};
    WordWide below;
    const std::uint64_t top = splitThirtyTwo(v, below);
    std::uint64_t low;
    const std::uint64_t high = splitSixteen(below, low);
    std::uint8_t* cells = out.digits;
    if (dropLast) {
        // top * 10^31 + high * 10^15 + floor(low / 10) in cells 26 to 64;
        // the seven digits' leading zero at cell 49 is written over by
        // high's.
        const std::uint64_t rest = low / 10;
        writeEight(static_cast<std::uint32_t>(rest / 100000000u), cells + 49);
        writeEight(static_cast<std::uint32_t>(rest % 100000000u), cells + 57);
        writeEight(static_cast<std::uint32_t>(high % 100000000u), cells + 42);
        writeEight(static_cast<std::uint32_t>(high / 100000000u), cells + 34);
        writeEight(static_cast<std::uint32_t>(top), cells + 26);
    } else {
        // top * 10^32 + high * 10^16 + low in cells 25 to 64.
        writeEight(static_cast<std::uint32_t>(top), cells + 25);
        writeEight(static_cast<std::uint32_t>(high / 100000000u), cells + 33);
        writeEight(static_cast<std::uint32_t>(high % 100000000u), cells + 41);
        writeEight(static_cast<std::uint32_t>(low / 100000000u), cells + 49);
        writeEight(static_cast<std::uint32_t>(low % 100000000u), cells + 57);
    }
    int count = 0;
    for (int i = 25; i < CellCount; i += 8) {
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

void rootToCells(WordWide v, int decimals, int pointRight, DecimalNumber& out) {
    if ((v >> 85) == 0 && v != 0 && pointRight <= decimals) {
        smallToCells(v, false, decimals, pointRight, out);
        return;
    }
    wordToCells(v, false, decimals, out);
    if (pointRight > 0) out = out.shiftPointRight(pointRight);
    if (pointRight < 0) out = out.shiftPointLeft(-pointRight);
}

}  // namespace quillet::detail
