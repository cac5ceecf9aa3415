// Values across the boundary to the literal arithmetic, for code built with
// the calculator's own namespace.
#pragma once

#include <cstring>

#include "decimal_number.h"
#include "literal.h"

namespace literal {

inline Value toLiteral(const quillet::DecimalNumber& n) {
    Value v{n.sign, n.decimals, n.digitCount, {}};
    std::memcpy(v.digits, n.digits, sizeof v.digits);
    return v;
}

inline quillet::DecimalNumber fromLiteral(const Value& v) {
    quillet::DecimalNumber n;
    n.sign = v.sign;
    n.decimals = v.decimals;
    n.digitCount = v.digitCount;
    std::memcpy(n.digits, v.digits, sizeof n.digits);
    return n;
}

// The same representation: sign, decimals, digitCount and every cell.
inline bool same(const quillet::DecimalNumber& n, const Value& v) {
    return n == fromLiteral(v);
}

}  // namespace literal
