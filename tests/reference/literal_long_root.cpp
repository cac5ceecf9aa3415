// The long root by hand: the cells one at a time into limbs, the root by
// the literal copy's digit-by-digit integer root, and the root's digits by
// repeated division by ten. It shares nothing with number/'s long root.
#include "integer_root.h"
#include "long_root.h"

namespace quillet::detail {

namespace {

// v on the four words, from its limbs.
RootWords wordsOf(const Limbs& v) {
    RootWords w;
    for (int i = v.size - 1; i >= 0; --i) {
        unsigned __int128 carry = v.limb[i];
        for (int j = 0; j < 4; ++j) {
            const unsigned __int128 t = static_cast<unsigned __int128>(w.w[j]) * LimbBase + carry;
            w.w[j] = static_cast<std::uint64_t>(t);
            carry = t >> 64;
        }
    }
    return w;
}

// v / 10 on the four words, the remainder returned.
unsigned tenth(RootWords& v) {
    unsigned __int128 r = 0;
    for (int j = 3; j >= 0; --j) {
        const unsigned __int128 t = (r << 64) | v.w[j];
        v.w[j] = static_cast<std::uint64_t>(t / 10);
        r = t % 10;
    }
    return static_cast<unsigned>(r);
}

bool isZero(const RootWords& v) {
    return !(v.w[0] | v.w[1] | v.w[2] | v.w[3]);
}

}  // namespace

bool longRoot(const Limbs& m, RootWords& root, RootWords& rest) {
    if (m.digitCount() > LongRootDigits) return false;
    Limbs r, t;
    floorRoot(m, r, t);
    root = wordsOf(r);
    rest = wordsOf(t);
    return true;
}

bool longRoot(const DecimalNumber& n, int first, int scale, RootWords& root, RootWords& rest) {
    if (CellCount - first + scale > LongRootDigits) return false;
    Limbs m;
    m.size = 0;
    const int kept = CellCount - first + (scale < 0 ? scale : 0);
    for (int i = first; i < first + kept; ++i) {
        if (m.size == 0 && n.digits[i] != 0) {
            m.limb[0] = n.digits[i];
            m.size = 1;
        } else {
            m.multiplyAdd(10, n.digits[i]);
        }
    }
    for (int s = 0; s < scale; ++s) m.multiplyAdd(10, 0);
    return longRoot(m, root, rest);
}

bool isTwiceOf(const RootWords& rest, const RootWords& root) {
    RootWords twice = root;
    unsigned carry = 0;
    for (int j = 0; j < 4; ++j) {
        const std::uint64_t w = root.w[j];
        twice.w[j] = (w << 1) | carry;
        carry = static_cast<unsigned>(w >> 63);
    }
    for (int j = 0; j < 4; ++j)
        if (twice.w[j] != rest.w[j]) return false;
    return true;
}

bool longToCells(const RootWords& v, std::uint64_t add, bool dropLast, int decimals,
                 DecimalNumber& out) {
    RootWords u = v;
    for (std::uint64_t a = 0; a < add; ++a)
        for (int j = 0; j < 4 && ++u.w[j] == 0; ++j) {
        }
    if (dropLast) tenth(u);
    int zeros = 0;
    RootWords probe = u;
    while (!isZero(probe) && zeros < decimals) {
        RootWords next = probe;
        if (tenth(next) != 0) break;
        probe = next;
        ++zeros;
    }
    std::uint8_t digit[80] = {};
    int count = 0;
    for (RootWords w = probe; !isZero(w); ++count)
        digit[count] = static_cast<std::uint8_t>(tenth(w));
    if (count + zeros > CellCount) return false;
    out = DecimalNumber{};
    if (count == 0) {
        out.digitCount = 0;
        return true;
    }
    for (int i = 0; i < count; ++i) out.digits[LastCell - i] = digit[i];
    out.decimals = decimals - zeros;
    out.digitCount = (count + zeros > decimals ? count + zeros : decimals) - zeros;
    return true;
}

}  // namespace quillet::detail
