/*
 * Builds the list of operations that the benchmarks time, each pairing a fast function with its
 * literal counterpart behind one two-operand signature. The operands wait as text in a constant
 * table; operations() walks it once per precision, parses the texts and copies the function
 * pointers. An entry carries only its number of decimals, and accuracyFor() supplies the accuracy
 * that goes with it. Nothing here puts a precision into force: the caller must do so for the
 * arithmetic it is about to call, fast or literal.
 */
#include "operations.h"

#include <cstring>

#include "functions.h"
#include "settings.h"

namespace quillet::bench {

namespace {

DecimalNumber number(const char* text) {
    return DecimalNumber::fromText(text);
}

// The function is a template argument so that each instance is a plain function whose address fits
// the slow pointer; a lambda capturing F would not convert to one. Both operands are passed on,
// also for functions of one argument, whose y in the table is "0".
template <literal::Function F>
literal::Value slowFunction(const literal::Value& x, const literal::Value& y) {
    return literal::apply(F, x, y);
}

// One row of the table, valid for every precision. The operands stay text until operations()
// parses them, so no DecimalNumber has to be built during static initialisation. The lambdas in
// the rows must capture nothing, or they would not convert to these pointers.
struct Arguments {
    const char* name;
    const char* x;
    const char* y;
    DecimalNumber (*fast)(const DecimalNumber&, const DecimalNumber&);
    literal::Value (*slow)(const literal::Value&, const literal::Value&);
};

// Two 60-digit operands for the arithmetic; for the functions the arguments a
// user types.
const Arguments table[] = {
    {"sum", "1234567890.12345678901234567890123456789012345678901234567890",
     "9876.54321098765432109876543210987654321098765432109876543210",
     [](const DecimalNumber& a, const DecimalNumber& b) { return a + b; }, literal::add},
    {"difference", "1234567890.12345678901234567890123456789012345678901234567890",
     "9876.54321098765432109876543210987654321098765432109876543210",
     [](const DecimalNumber& a, const DecimalNumber& b) { return a - b; }, literal::subtract},
    {"comparison", "1234567890.12345678901234567890123456789012345678901234567890",
     "9876.54321098765432109876543210987654321098765432109876543210",
     [](const DecimalNumber& a, const DecimalNumber& b) { return DecimalNumber::fromInt(a > b); },
     [](const literal::Value& a, const literal::Value& b) {
         // The pointer type demands a Value, while greater() gives a bool, so the outcome selects
         // an operand and the comparison cannot be dropped as unused. With the operands above a is
         // the larger and is returned, whereas the fast side returns the number 1: the two sides
         // can be timed against each other, but their results are not equal.
         return literal::greater(a, b) ? a : b;
     }},
    {"product", "1234567890.12345678901234567890123456789012345678901234567890",
     "9876.54321098765432109876543210987654321098765432109876543210",
     [](const DecimalNumber& a, const DecimalNumber& b) { return a * b; }, literal::multiply},
    {"quotient", "1234567890.12345678901234567890123456789012345678901234567890",
     "9876.54321098765432109876543210987654321098765432109876543210",
     [](const DecimalNumber& a, const DecimalNumber& b) { return a / b; }, literal::divide},
    {"remainder", "1234567890.12345678901234567890123456789012345678901234567890",
     "9876.54321098765432109876543210987654321098765432109876543210",
     [](const DecimalNumber& a, const DecimalNumber& b) { return a % b; }, literal::remainder},
    {"rounding", "1234567890.12345678901234567890123456789012345678901234567890", "0",
     [](const DecimalNumber& a, const DecimalNumber&) { return a.roundToDecimals(5); },
     [](const literal::Value& a, const literal::Value&) { return literal::roundToDecimals(a, 5); }},
    {"sqrt", "2", "0", [](const DecimalNumber& a, const DecimalNumber&) { return sqrt(a); },
     slowFunction<literal::Function::Sqrt>},
    {"intPower", "1.5", "40",
     [](const DecimalNumber& a, const DecimalNumber& b) { return intPower(a, b); },
     slowFunction<literal::Function::IntPower>},
    {"factorial", "49", "0",
     [](const DecimalNumber& a, const DecimalNumber&) { return factorial(a); },
     slowFunction<literal::Function::Factorial>},
    {"exp", "1", "0", [](const DecimalNumber& a, const DecimalNumber&) { return exp(a); },
     slowFunction<literal::Function::Exp>},
    {"ln", "2", "0", [](const DecimalNumber& a, const DecimalNumber&) { return ln(a); },
     slowFunction<literal::Function::Ln>},
    {"log", "2", "0", [](const DecimalNumber& a, const DecimalNumber&) { return log(a); },
     slowFunction<literal::Function::Log>},
    {"power", "2", "1.5",
     [](const DecimalNumber& a, const DecimalNumber& b) { return power(a, b); },
     slowFunction<literal::Function::Power>},
    {"sin", "1", "0", [](const DecimalNumber& a, const DecimalNumber&) { return sin(a); },
     slowFunction<literal::Function::Sin>},
    {"cos", "1", "0", [](const DecimalNumber& a, const DecimalNumber&) { return cos(a); },
     slowFunction<literal::Function::Cos>},
    {"tan", "1", "0", [](const DecimalNumber& a, const DecimalNumber&) { return tan(a); },
     slowFunction<literal::Function::Tan>},
    {"atan", "0.5", "0", [](const DecimalNumber& a, const DecimalNumber&) { return atan(a); },
     slowFunction<literal::Function::Atan>},
    {"asin", "0.5", "0", [](const DecimalNumber& a, const DecimalNumber&) { return asin(a); },
     slowFunction<literal::Function::Asin>},
    {"acos", "0.5", "0", [](const DecimalNumber& a, const DecimalNumber&) { return acos(a); },
     slowFunction<literal::Function::Acos>},
};

}  // namespace

// 10 Decimals, or All Decimals for 50.
int accuracyFor(int decimals) {
    // Every argument other than 10 selects All Decimals, so 50 gives 54, and 20 would give 54 as
    // well. The pointer is used at once, so both names must exist among the Display settings.
    return displayPrecisionNamed(decimals == 10 ? "10" : "all")->accuracy;
}

// Makes a new list at every call: the 20 rows at 10 decimals, then the same 20 at All Decimals, 40
// entries in all. The benchmark's main calls it again for its closing table and matches entries by
// name, so the order here decides only the order of the rows.
std::vector<Operation> operations() {
    std::vector<Operation> all;
    // These names are looked up among the Display settings and must exist there. The decimals come
    // from the setting found, not from the name, so "all" yields 50.
    for (const char* precision : {"10", "all"})
        for (const auto& a : table)
            all.push_back({a.name, displayPrecisionNamed(precision)->decimals, number(a.x),
                           number(a.y), a.fast, a.slow});
    return all;
}

}  // namespace quillet::bench
