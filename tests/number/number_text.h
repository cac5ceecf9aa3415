// Test helpers: a value's representation as one readable line.
#pragma once

#include <string>

#include "decimal_number.h"

namespace quillet::test {

inline std::string text(const DecimalNumber& n, GroupingMode g = GroupNone) {
    char buffer[TextCapacity];
    n.toText(buffer, g);
    return buffer;
}

// "sign decimals digitCount text", e.g. "+ 2 3 0.50": enough to tell apart
// representations that equality separates.
inline std::string shape(const DecimalNumber& n) {
    return std::string(1, n.sign) + " " + std::to_string(n.decimals) + " " +
           std::to_string(n.digitCount) + " " + text(n);
}

inline DecimalNumber num(const char* s) {
    return DecimalNumber::fromText(s);
}

}  // namespace quillet::test
