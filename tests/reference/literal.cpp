// Compiled with the calculator's namespace renamed, so that the literal
// arithmetic and the functions built on it live beside the fast ones.
#include "literal.h"

#include <cstring>

#include "decimal_number.h"
#include "functions.h"
#include "settings.h"

namespace literal {

namespace {

using Number = quillet::DecimalNumber;

// Copies field by field, so only the digit array depends on matching sizes: the byte count is that
// of n.digits, and v.digits must hold at least as many. Nothing is checked or normalized, so a
// failure state held in these fields passes through unchanged.
Number in(const Value& v) {
    Number n;
    n.sign = v.sign;
    n.decimals = v.decimals;
    n.digitCount = v.digitCount;
    std::memcpy(n.digits, v.digits, sizeof n.digits);
    return n;
}

Value out(const Number& n) {
    Value v{n.sign, n.decimals, n.digitCount, {}};
    std::memcpy(v.digits, n.digits, sizeof v.digits);
    return v;
}

}  // namespace

// The settings stay in force until the next call, and operations read them as they run, so set
// them before computing. With displayDecimals 10, a product keeps at most 11 decimals.
void setPrecision(int displayDecimals, int accuracy) {
    quillet::settings.displayDecimals = displayDecimals;
    quillet::settings.accuracy = accuracy;
}

Value add(const Value& a, const Value& b) {
    return out(in(a) + in(b));
}
Value subtract(const Value& a, const Value& b) {
    return out(in(a)-in(b));
}
Value multiply(const Value& a, const Value& b) {
    return out(in(a)*in(b));
}
// A zero divisor yields a zero, negative when the operands' signs differ, unless an operand is
// already a failure, which is passed on first.
Value divide(const Value& a, const Value& b) {
    return out(in(a) / in(b));
}
Value remainder(const Value& a, const Value& b) {
    return out(in(a) % in(b));
}
bool greater(const Value& a, const Value& b) {
    return in(a) > in(b);
}
bool less(const Value& a, const Value& b) {
    return in(a) < in(b);
}
// The call works on the temporary made by in(), so the caller's record stays untouched even if the
// number is changed in place.
Value roundToDecimals(const Value& a, int n) {
    return out(in(a).roundToDecimals(n));
}
Value trimTrailingZeros(const Value& a, int n) {
    return out(in(a).trimTrailingZeros(n));
}

// Both records are converted before the switch, so yv must be initialized even though only
// IntPower and Power use it.
Value apply(Function f, const Value& xv, const Value& yv) {
    Number x = in(xv), y = in(yv);
    switch (f) {
        case Function::Sqrt:
            return out(quillet::sqrt(x));
        case Function::IntPower:
            return out(quillet::intPower(x, y));
        case Function::Factorial:
            return out(quillet::factorial(x));
        case Function::Exp:
            return out(quillet::exp(x));
        case Function::Ln:
            return out(quillet::ln(x));
        case Function::Log:
            return out(quillet::log(x));
        case Function::Power:
            return out(quillet::power(x, y));
        case Function::Sin:
            return out(quillet::sin(x));
        case Function::Cos:
            return out(quillet::cos(x));
        case Function::Tan:
            return out(quillet::tan(x));
        case Function::Atan:
            return out(quillet::atan(x));
        case Function::Asin:
            return out(quillet::asin(x));
        case Function::Acos:
            return out(quillet::acos(x));
    }
    // Reached only when f holds no listed enumerator; x then comes back unchanged.
    return xv;
}

}  // namespace literal
