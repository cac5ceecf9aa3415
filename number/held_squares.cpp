// The hypotenuse's squares and their sum without WorkingNumber's copies:
// the sides read once from their cells, the point moves only counted.
#include "held_squares.h"

#include <cstring>

#include "limbs.h"
#include "settings.h"

namespace quillet::detail {

namespace {

// The cells first .. 64 of a value as one integer, for at most 19 of them
// (first >= 46): three words of eight cells, those before first masked out.
std::uint64_t shortCells(const DecimalNumber& x, int first) {
    std::uint64_t v = 0;
    for (int base = CellCount - 24; base < CellCount; base += 8) {
        std::uint64_t w;
        std::memcpy(&w, x.digits + base, sizeof w);
        const int skip = first - base;
        if (skip >= 8) continue;
        if (skip > 0) w &= ~std::uint64_t{0} << (8 * skip);
        v = v * 100000000u + eightCellsOf(w);
    }
    return v;
}

using Wide = unsigned __int128;

int digitsOfWide(Wide v) {
    int n = 0;
    while (v >= 10000000000000000000ull) {
        v /= 10000000000000000000ull;
        n += 19;
    }
    for (std::uint64_t w = static_cast<std::uint64_t>(v); w; w /= 10) ++n;
    return n;
}

Wide wideTen(int k) {
    Wide t = 1;
    for (; k >= 19; k -= 19) t *= 10000000000000000000ull;
    static constexpr std::uint64_t small[19] = {1,
                                                10,
                                                100,
                                                1000,
                                                10000,
                                                100000,
                                                1000000,
                                                10000000,
                                                100000000,
                                                1000000000,
                                                10000000000,
                                                100000000000,
                                                1000000000000,
                                                10000000000000,
                                                100000000000000,
                                                1000000000000000,
                                                10000000000000000,
                                                100000000000000000,
                                                1000000000000000000};
    return t * small[k];
}

// x * x as the cells' product gives it at displayDecimals, for x of value
// X / 10^decimals (X < 10^19, decimals <= 18): cut toward zero after
// displayDecimals + 1 decimals (fewer where the integer digits leave less
// room), trailing zero decimals dropped. The square P / 10^places.
void cutSquare(std::uint64_t x, int decimals, Wide& p, int& places) {
    p = static_cast<Wide>(x) * x;
    places = 2 * decimals;
    if (p == 0) {
        places = 0;
        return;
    }
    const int integerDigits = digitsOfWide(p) - places;
    int keep = settings.displayDecimals + 1;
    if (integerDigits > 0 && CellCount - integerDigits < keep) keep = CellCount - integerDigits;
    if (places > keep) {
        p /= wideTen(places - keep);
        places = keep;
    }
    if (p == 0) {
        places = 0;
        return;
    }
    while (places > 0 && p % 10 == 0) {
        p /= 10;
        --places;
    }
}

// x / 10^m as X / 10^places with X < 10^19 and places <= 18, read from
// x's cells (the value the point move gives, which loses no digit then);
// false for a longer side.
bool shortSide(const DecimalNumber& x, int m, std::uint64_t& v, int& places) {
    const int first = firstCellInUse(x);
    const int cells = CellCount - first;
    if (cells == 0) {
        v = 0;
        places = 0;
        return true;
    }
    places = x.decimals + m;
    if (places > 18 || cells - (places < 0 ? places : 0) > 19) return false;
    v = shortCells(x, first);
    for (; places < 0; ++places) v *= 10;
    return true;
}

// (a / 10^m)^2 + (b / 10^m)^2 as WorkingNumber gives it (each square cut as
// the cells' product cuts it, the sum aligned to the larger count of
// decimals), b taken as zero where `dropB`, for sides of at most 19 digits
// and 18 decimals once scaled; false for others. The squares and their sum
// stay below 2 * 10^38, so one 128-bit word holds them.
bool shortSumOfSquares(const DecimalNumber& a, const DecimalNumber& b, int m, bool dropB,
                       DecimalNumber& y) {
    std::uint64_t x, z = 0;
    int ea, eb = 0;
    if (!shortSide(a, m, x, ea) || (!dropB && !shortSide(b, m, z, eb))) return false;
    Wide pa, pb;
    int da, db;
    cutSquare(x, ea, pa, da);
    cutSquare(z, eb, pb, db);
    const int d = da > db ? da : db;
    const Wide s = pa * wideTen(d - da) + pb * wideTen(d - db);
    const int digits = digitsOfWide(s);
    y = DecimalNumber();
    y.sign = '+';
    y.decimals = d;
    y.digitCount = digits > d + 1 ? digits : d + 1;
    // Right-aligned, eight cells at a time from the end.
    Wide rest = s;
    int end = CellCount;
    for (; rest >> 64 != 0; end -= 8) {
        const Wide q = rest / 100000000u;
        const std::uint64_t cells =
            eightDigitCells(static_cast<std::uint32_t>(rest - q * 100000000u));
        std::memcpy(y.digits + end - 8, &cells, sizeof cells);
        rest = q;
    }
    for (auto w = static_cast<std::uint64_t>(rest); w != 0; end -= 8) {
        const std::uint64_t q = w / 100000000u;
        const std::uint64_t cells = eightDigitCells(static_cast<std::uint32_t>(w - q * 100000000u));
        std::memcpy(y.digits + end - 8, &cells, sizeof cells);
        w = q;
    }
    return true;
}

// x / 10^m on limbs: the point move only changes the count of decimals (the
// cells stay), so the magnitude is x's own. False where the count would go
// below zero.
bool scaledSide(const DecimalNumber& x, int m, LimbValue& v) {
    v = toLimbValue(x);
    v.sign = '+';
    v.decimals += m;
    if (v.mag.isZero()) v.decimals = 0;
    return v.decimals >= 0;
}

// The sides' squares on limbs and their sum as WorkingNumber adds them: the
// one with fewer decimals scaled to the other's count, the units cell and
// every decimal cell in use. False where the cells would cut an operand
// or the sum outgrows them (the caller then takes WorkingNumber's way).
bool longSumOfSquares(const DecimalNumber& a, const DecimalNumber& b, int m, bool dropB,
                      DecimalNumber& y) {
    LimbValue side, pa, pb;
    if (!scaledSide(a, m, side) || !productValue(side, side, pa)) return false;
    if (dropB) {
        pb.mag.size = 0;
    } else if (!scaledSide(b, m, side) || !productValue(side, side, pb)) {
        return false;
    }
    int integerCells = pa.digitCount - pa.decimals;
    if (!pb.mag.isZero() && pb.digitCount - pb.decimals > integerCells)
        integerCells = pb.digitCount - pb.decimals;
    const int limit = integerCells < CellCount ? CellCount - integerCells : 0;
    if (pa.decimals > limit || pb.decimals > limit) return false;
    const int d = pa.decimals > pb.decimals ? pa.decimals : pb.decimals;
    pa.mag.shiftUp(d - pa.decimals);
    pb.mag.shiftUp(d - pb.decimals);
    LimbValue sum{};
    if (pa.mag.isZero()) return false;  // never for the larger side
    const Limbs& x = pa.mag.size >= pb.mag.size ? pa.mag : pb.mag;
    const Limbs& z = pa.mag.size >= pb.mag.size ? pb.mag : pa.mag;
    std::uint32_t carry = 0;
    for (int i = 0; i < x.size; ++i) {
        std::uint32_t t = x.limb[i] + (i < z.size ? z.limb[i] : 0) + carry;
        carry = t >= LimbBase;
        sum.mag.limb[i] = carry ? t - LimbBase : t;
    }
    sum.mag.size = x.size;
    if (carry) sum.mag.limb[sum.mag.size++] = 1;
    const int digits = sum.mag.digitCount();
    if (digits > CellCount) return false;
    sum.decimals = d;
    sum.digitCount = digits > d + 1 ? digits : d + 1;
    y = toCells(sum);
    return true;
}

}  // namespace

bool heldSumOfSquares(const DecimalNumber& a, const DecimalNumber& b, int m, bool dropB,
                      DecimalNumber& y) {
    return shortSumOfSquares(a, b, m, dropB, y) || longSumOfSquares(a, b, m, dropB, y);
}

}  // namespace quillet::detail
