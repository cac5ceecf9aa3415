// The literal arithmetic and functions: the calculator's operations computed
// digit by digit as first written, kept as the oracle against which the fast
// arithmetic is checked and measured. Values cross this boundary as plain
// records with the layout of DecimalNumber.
#pragma once

#include <cstdint>

namespace literal {

struct Value {
    char sign;
    std::int32_t decimals;
    std::int32_t digitCount;
    std::uint8_t digits[65];
};

// The precision the literal operations run at, as the program-wide settings.
void setPrecision(int displayDecimals, int accuracy);

Value add(const Value& a, const Value& b);
Value subtract(const Value& a, const Value& b);
Value multiply(const Value& a, const Value& b);
Value divide(const Value& a, const Value& b);
Value remainder(const Value& a, const Value& b);
bool greater(const Value& a, const Value& b);
bool less(const Value& a, const Value& b);
Value roundToDecimals(const Value& a, int n);
Value trimTrailingZeros(const Value& a, int n);

// The mathematical functions over the literal arithmetic.
enum class Function {
    Sqrt,
    IntPower,
    Factorial,
    Exp,
    Ln,
    Log,
    Power,
    Sin,
    Cos,
    Tan,
    Atan,
    Asin,
    Acos
};
Value apply(Function f, const Value& x, const Value& y);

}  // namespace literal
