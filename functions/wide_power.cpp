// Whole powers on WideFloat by squaring, cut at each step.
#include "wide_functions.h"
#include "wide_parts.h"

namespace quillet::wide {

using namespace detail;

bool wholePower(const WideFloat& x, const WideFloat& n, bool invert, int p, WideFloat& out) {
    // The exponent's bits, most significant first, from its limbs.
    std::uint32_t limbs[WideFloat::Capacity];
    const WideFloat whole = wholePart(n);
    int size = whole.size > 0 ? whole.top() : 0;
    for (int i = 0; i < size; ++i) limbs[i] = whole.limbAt(i);
    bool bits[WideFloat::Capacity * 32];
    int count = 0;
    while (size > 0) {
        std::uint64_t rest = 0;
        for (int i = size - 1; i >= 0; --i) {
            const std::uint64_t cur = rest * WideFloat::Base + limbs[i];
            limbs[i] = static_cast<std::uint32_t>(cur / 2);
            rest = cur % 2;
        }
        bits[count++] = rest != 0;
        while (size > 0 && limbs[size - 1] == 0) --size;
    }
    // The cut of each step grows with the exponent's digits.
    int q = p + 3 + (count + 29) / 30;
    if (q > Full) q = Full;
    WideFloat r = one();
    for (int i = count - 1; i >= 0; --i) {
        r = multiply(r, r, q);
        if (bits[i]) r = multiply(r, x, q);
    }
    if (invert) {
        if (r.isZero()) return false;
        const bool exact = !r.inexact;
        r = divide(one(), r, q);
        if (exact && !r.inexact) r.inexact = false;
    }
    out = r;
    out.keep(p);
    return true;
}

}  // namespace quillet::wide
