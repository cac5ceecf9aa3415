// The short root by hand: the cells one at a time into limbs, the root by
// the literal copy's digit-by-digit integer root, and the root's digits by
// repeated division by ten. It shares nothing with number/'s word root.
#include "integer_root.h"
#include "word_root.h"

namespace quillet::detail {

// Returns false, with root and rest untouched, when m has more than WordRootDigits digits.
// Otherwise both limb results are folded into words from the top limb down: limbs 7 and 2, top
// first, give 7 * LimbBase + 2.
bool shortRoot(const Limbs& m, WordWide& root, WordWide& rest) {
    if (m.digitCount() > WordRootDigits) return false;
    Limbs r, t;
    floorRoot(m, r, t);
    root = 0;
    rest = 0;
    for (int i = r.size - 1; i >= 0; --i) root = root * LimbBase + r.limb[i];
    for (int i = t.size - 1; i >= 0; --i) rest = rest * LimbBase + t.limb[i];
    return true;
}

// Reads the cells from first on as one integer and appends scale zeros. A negative scale leaves
// out that many last cells instead: with first at CellCount - 5 and scale -2, three cells are
// read.
bool shortRoot(const DecimalNumber& n, int first, int scale, WordWide& root, WordWide& rest) {
    if (CellCount - first + scale > WordRootDigits) return false;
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
    Limbs r, t;
    floorRoot(m, r, t);
    root = 0;
    rest = 0;
    for (int i = r.size - 1; i >= 0; --i) root = root * LimbBase + r.limb[i];
    for (int i = t.size - 1; i >= 0; --i) rest = rest * LimbBase + t.limb[i];
    return true;
}

void wordToCells(WordWide v, bool dropLast, int decimals, DecimalNumber& out) {
    if (dropLast) v /= 10;
    out = DecimalNumber{};
    int zeros = 0;
    // Only zeros after the point go: 1500 with 3 decimals becomes 15 with 1, but with 1 decimal it
    // becomes 150 with none.
    while (v != 0 && zeros < decimals && v % 10 == 0) {
        v /= 10;
        ++zeros;
    }
    int count = 0;
    for (int i = LastCell; v != 0; --i, ++count) {
        out.digits[i] = static_cast<std::uint8_t>(v % 10);
        v /= 10;
    }
    if (count == 0) {
        out.digitCount = 0;
        return;
    }
    out.decimals = decimals - zeros;
    // Below one, the zero cells after the point count too: 5 with 3 decimals has digitCount 3, not
    // 1.
    out.digitCount = count > out.decimals ? count : out.decimals;
}

void rootToCells(WordWide v, int decimals, int pointRight, DecimalNumber& out) {
    wordToCells(v, false, decimals, out);
    if (pointRight > 0) out = out.shiftPointRight(pointRight);
    if (pointRight < 0) out = out.shiftPointLeft(-pointRight);
}

}  // namespace quillet::detail
