// The factorial of a whole number from one exact product on limbs gives, in
// every field and cell, the value of the loop of decimal products it
// replaces, kept here as it was written: every whole number from below zero
// to past the last factorial that fits, as typed and with trailing zero
// decimals, at every decimals setting.
#include <gtest/gtest.h>

#include <string>

#include "functions.h"
#include "settings.h"
#include "working_number.h"

namespace quillet {
namespace {

// The factors counted in an int, each product a whole number cut to
// nothing; a product too large for the cells ends the run.
DecimalNumber loopFactorial(const DecimalNumber& x) {
    WorkingNumber p = WorkingNumber::fromInt(1);
    for (int k = x.toInt(); k > 1; --k) {
        p = p * WorkingNumber::fromInt(k);
        if (p.isFailure()) break;
    }
    return p.toDecimal();
}

std::string fields(const DecimalNumber& v) {
    std::string s = std::string(1, v.sign) + " " + std::to_string(v.decimals) + " " +
                    std::to_string(v.digitCount) + " ";
    for (int i = 0; i < CellCount; ++i) s += static_cast<char>('0' + v.digits[i]);
    return s;
}

TEST(WholeFactorial, GivesTheLoopsValueInEveryCell) {
    for (int decimals = 0; decimals <= 64; ++decimals) {
        PrecisionScope scope(decimals, decimals + 4);
        for (int n = -3; n <= 75; ++n) {
            for (const std::string& typed : {std::to_string(n), std::to_string(n) + ".000"}) {
                const DecimalNumber x = DecimalNumber::fromText(typed.c_str());
                if (x.isZero()) continue;  // 0! is 1 before any product
                ASSERT_EQ(fields(factorial(x)), fields(loopFactorial(x)))
                    << typed << "! at " << decimals << " decimals";
            }
        }
    }
}

}  // namespace
}  // namespace quillet
