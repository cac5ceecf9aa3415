// Test helpers: a whole number written as its digits, read into limbs.
#pragma once

#include <cstdint>
#include <string>

#include "limbs.h"

namespace quillet::test {

// The limbs of a whole number given by its decimal digits.
inline detail::Limbs limbsOf(const std::string& digits) {
    detail::Limbs v;
    v.size = 0;
    for (char c : digits) {
        if (v.size == 0) {
            if (c != '0') {
                v.limb[0] = static_cast<std::uint32_t>(c - '0');
                v.size = 1;
            }
        } else {
            v.multiplyAdd(10, static_cast<std::uint32_t>(c - '0'));
        }
    }
    return v;
}

}  // namespace quillet::test
