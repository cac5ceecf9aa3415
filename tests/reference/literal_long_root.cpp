// The long root by hand: the cells one at a time into limbs, the root by
// the literal copy's digit-by-digit integer root, its digits by repeated
// division by ten, and the rounding on those digits one at a time. It
// shares nothing with number/'s long root.
#include <string>

#include "integer_root.h"
#include "long_root.h"

namespace quillet::detail {

namespace {

// The digits of v, the highest first ("" for zero).
std::string digitsOf(Limbs v) {
    std::string s;
    while (!v.isZero()) {
        std::uint64_t r = 0;
        for (int i = v.size - 1; i >= 0; --i) {
            const std::uint64_t t = r * LimbBase + v.limb[i];
            v.limb[i] = static_cast<std::uint32_t>(t / 10);
            r = t % 10;
        }
        v.trim();
        s.insert(s.begin(), static_cast<char>('0' + r));
    }
    return s;
}

}  // namespace

bool longRoot(const Limbs& m, LongRoot& r) {
    if (m.digitCount() > LongRootDigits) return false;
    Limbs root, rest;
    floorRoot(m, root, rest);
    r = LongRoot{};
    Limbs twice = root;
    twice.multiplyAdd(2, 0);
    r.twice = twice.size == rest.size;
    for (int i = 0; r.twice && i < rest.size; ++i) r.twice = twice.limb[i] == rest.limb[i];
    // The lowest digits in parts of fourteen, as many as leave at most 38
    // above them.
    const std::string s = digitsOf(root);
    const int length = static_cast<int>(s.size());
    r.parts = length > 38 ? (length - 38 + 13) / 14 : 0;
    const int high = length - 14 * r.parts;
    for (int i = 0; i < high; ++i) r.high = r.high * 10 + static_cast<unsigned>(s[i] - '0');
    for (int j = 0; j < r.parts; ++j) {
        r.size[j] = 14;
        for (int i = 0; i < 14; ++i)
            r.part[j] = r.part[j] * 10 + static_cast<unsigned>(s[high + 14 * j + i] - '0');
    }
    return true;
}

bool longRoot(const DecimalNumber& n, int first, int scale, LongRoot& r) {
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
    for (int s = 0; s < scale && m.size; ++s) m.multiplyAdd(10, 0);
    return longRoot(m, r);
}

bool longRootToCells(const LongRoot& r, bool rounded, int decimals, DecimalNumber& out) {
    std::string s;
    for (WordWide v = r.high; v != 0; v /= 10) s.insert(s.begin(), static_cast<char>('0' + v % 10));
    for (int j = 0; j < r.parts; ++j) {
        std::string p;
        std::uint64_t v = r.part[j];
        for (int i = 0; i < r.size[j]; ++i, v /= 10)
            p.insert(p.begin(), static_cast<char>('0' + v % 10));
        s += p;
    }
    if (rounded) {
        // + 5 at the last digit, then that digit dropped.
        int carry = 5;
        for (int i = static_cast<int>(s.size()) - 1; i >= 0 && carry; --i) {
            const int d = s[i] - '0' + carry;
            s[i] = static_cast<char>('0' + d % 10);
            carry = d / 10;
        }
        if (carry) s.insert(s.begin(), '1');
        if (!s.empty()) s.pop_back();
    }
    while (!s.empty() && s[0] == '0') s.erase(s.begin());
    const int count = static_cast<int>(s.size());
    if (count > CellCount) return false;
    out = DecimalNumber{};
    if (count == 0) {
        out.digitCount = 0;
        return true;
    }
    int zeros = 0;
    while (zeros < decimals && s[count - 1 - zeros] == '0') ++zeros;
    for (int i = 0; i < count - zeros; ++i)
        out.digits[LastCell - i] = static_cast<std::uint8_t>(s[count - zeros - 1 - i] - '0');
    out.decimals = decimals - zeros;
    out.digitCount = (count > decimals ? count : decimals) - zeros;
    return true;
}

}  // namespace quillet::detail
