// Every function computed over the fast arithmetic and over the literal one
// must give the same value in every field and cell, at 10, 20, 50 and All
// Decimals.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <random>
#include <string>

#include "functions.h"
#include "literal_values.h"
#include "settings.h"

namespace quillet {
namespace {

using literal::same;
using literal::toLiteral;

// Plain text of a value for the failure messages; returning a std::string copies it out of the
// local buffer.
std::string text(const DecimalNumber& n) {
    char buffer[TextCapacity];
    n.toText(buffer, GroupNone);
    return buffer;
}

using literal::Function;

// One row per function: `function` picks the literal computation inside literal::apply, `fast` is
// called directly, and both get the same two operands.
struct Subject {
    const char* name;
    Function function;
    // Every function is called with two operands so that one table and one loop serve them all;
    // the lambdas of one-argument functions ignore the second.
    DecimalNumber (*fast)(const DecimalNumber&, const DecimalNumber&);
    // A seeded argument of the function's domain, as a text.
    std::string (*argument)(std::mt19937&);
    std::string (*second)(std::mt19937&);
};

// Leading and trailing zeros can come up, and a count of 0 gives an empty text.
std::string digits(std::mt19937& rng, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += static_cast<char>('0' + rng() % 10);
    return s;
}
// Texts built by appending, one piece at a time.
std::string joined(std::initializer_list<std::string> pieces) {
    // Callers pass a braced list, whose elements are evaluated left to right, so the draws inside
    // it keep a fixed order and a seed repeats the same arguments.
    std::string s;
    for (const auto& p : pieces) s.append(p);
    return s;
}
std::string sign(std::mt19937& rng) {
    return rng() % 2 ? "-" : "";
}
// 0 to 999 with up to 20 decimals.
std::string positive(std::mt19937& rng) {
    return joined({std::to_string(rng() % 1000), ".", digits(rng, 1 + rng() % 20)});
}
std::string unitRange(std::mt19937& rng) {
    // Strictly between -1 and 1, so asin and acos stay in their domain; the ends themselves don't
    // come up.
    return joined({sign(rng), ".", digits(rng, 1 + rng() % 15)});
}
std::string angle(std::mt19937& rng) {
    // Degrees up to almost 1000 either way, more than two full turns, so the reduction of large
    // angles is compared too.
    return joined({sign(rng), positive(rng)});
}
std::string smallWhole(std::mt19937& rng) {
    return std::to_string(rng() % 50);
}
std::string exponent(std::mt19937& rng) {
    return joined({".", digits(rng, 1 + rng() % 6)});
}
std::string none(std::mt19937&) {
    // Draws nothing, so a one-argument function takes no numbers from the sequence for its unused
    // operand.
    return "0";
}
std::string expArgument(std::mt19937& rng) {
    return joined({sign(rng), std::to_string(rng() % 40), ".", digits(rng, 8)});
}

// Both tests run one generator through the whole table, so adding or moving a row changes the
// arguments of the rows after it.
const Subject subjects[] = {
    {"sqrt", Function::Sqrt, [](const DecimalNumber& x, const DecimalNumber&) { return sqrt(x); },
     positive, none},
    {"intPower", Function::IntPower,
     [](const DecimalNumber& x, const DecimalNumber& y) { return intPower(x, y); }, unitRange,
     smallWhole},
    {"factorial", Function::Factorial,
     [](const DecimalNumber& x, const DecimalNumber&) { return factorial(x); }, smallWhole, none},
    {"exp", Function::Exp, [](const DecimalNumber& x, const DecimalNumber&) { return exp(x); },
     expArgument, none},
    {"ln", Function::Ln, [](const DecimalNumber& x, const DecimalNumber&) { return ln(x); },
     positive, none},
    {"log", Function::Log, [](const DecimalNumber& x, const DecimalNumber&) { return log(x); },
     positive, none},
    {"power", Function::Power,
     [](const DecimalNumber& x, const DecimalNumber& y) { return power(x, y); }, positive,
     exponent},
    {"sin", Function::Sin, [](const DecimalNumber& x, const DecimalNumber&) { return sin(x); },
     angle, none},
    {"cos", Function::Cos, [](const DecimalNumber& x, const DecimalNumber&) { return cos(x); },
     angle, none},
    {"tan", Function::Tan, [](const DecimalNumber& x, const DecimalNumber&) { return tan(x); },
     angle, none},
    {"atan", Function::Atan, [](const DecimalNumber& x, const DecimalNumber&) { return atan(x); },
     angle, none},
    {"asin", Function::Asin, [](const DecimalNumber& x, const DecimalNumber&) { return asin(x); },
     unitRange, none},
    {"acos", Function::Acos, [](const DecimalNumber& x, const DecimalNumber&) { return acos(x); },
     unitRange, none},
};

TEST(FastFunctions, GiveTheLiteralValuesAtEveryDisplaySetting) {
    const char* settingsToTry[] = {"10", "20", "50", "all"};
    std::mt19937 rng(4242);
    for (const Subject& s : subjects) {
        for (const char* name : settingsToTry) {
            const DisplayPrecision& setting = *displayPrecisionNamed(name);
            // The two sides hold their precision separately: the scope sets it for the fast
            // functions, the next line for the literal ones, and both must be in force before
            // either computes.
            PrecisionScope scope(setting);
            literal::setPrecision(setting.decimals, setting.accuracy);
            const int count = setting.decimals >= 50 ? 3 : 6;
            for (int i = 0; i < count; ++i) {
                // x and y are drawn in separate statements to fix their order, and the literal
                // side converts these parsed numbers instead of reading the texts again.
                DecimalNumber x = DecimalNumber::fromText(s.argument(rng).c_str());
                DecimalNumber y = DecimalNumber::fromText(s.second(rng).c_str());
                DecimalNumber fast = s.fast(x, y);
                literal::Value slow = literal::apply(s.function, toLiteral(x), toLiteral(y));
                EXPECT_TRUE(same(fast, slow))
                    << s.name << "(" << text(x) << ", " << text(y) << ") at " << setting.name
                    << " decimals: fast " << text(fast);
            }
        }
    }
}

// The series run on limbs in the fast functions and on the cells in the
// literal ones: many seeded arguments at seeded decimals settings, with long
// arguments (all the digits a series meets) beside the short ones.
TEST(FastFunctions, GiveTheLiteralValuesOfTheirSeriesAtAnyDecimals) {
    std::mt19937 rng(1616);
    auto longDigits = [&rng](int whole) {
        // `whole` is exclusive: 40 gives 0 to 39. With 1000, the longest text has 3 + 60 = 63
        // digits, within the 65 the cells hold.
        return joined({std::to_string(rng() % whole), ".", digits(rng, 1 + rng() % 60)});
    };
    for (const Subject& s : subjects) {
        if (s.function == Function::IntPower) continue;
        for (int i = 0; i < 40; ++i) {
            const int decimals = static_cast<int>(rng() % 51);
            // The accuracy is one to four above the decimals: 10 decimals run with 11 to 14.
            PrecisionScope scope(decimals, decimals + 1 + static_cast<int>(rng() % 4));
            // Read back from the settings in force, so this must come after the scope.
            literal::setPrecision(settings.displayDecimals, settings.accuracy);
            // Drawn even when a branch below replaces it; skipping it would shift all later draws.
            std::string argument = s.argument(rng);
            if (rng() % 2) {
                // asin and acos get no whole part, which would leave their domain; exp stays below
                // 40.
                const bool unit = s.function == Function::Asin || s.function == Function::Acos;
                argument = unit ? joined({sign(rng), ".", digits(rng, 1 + rng() % 60)})
                                : longDigits(s.function == Function::Exp ? 40 : 1000);
            }
            // Factorials of values with decimals, powers of values near 1,
            // and tangents within a degree of a pole, have runs of their own.
            if (s.function == Function::Factorial)
                argument = joined(
                    {std::to_string(rng() % 45), rng() % 4 ? "." : "", digits(rng, rng() % 6)});
            // The function is tested first, so other functions use up no draw here. Digits "37"
            // give 1.37 or .937.
            if (s.function == Function::Power && rng() % 2)
                argument = joined({rng() % 2 ? "1." : ".9", digits(rng, 1 + rng() % 30)});
            // 89.x lies just below the pole at 90 and 270.x just above the one at 270; all-zero
            // digits land on 270 itself.
            if (s.function == Function::Tan && rng() % 2)
                argument =
                    joined({sign(rng), rng() % 2 ? "89." : "270.", digits(rng, 1 + rng() % 30)});
            const DecimalNumber x = DecimalNumber::fromText(argument.c_str());
            const DecimalNumber y = DecimalNumber::fromText(s.second(rng).c_str());
            const DecimalNumber fast = s.fast(x, y);
            const literal::Value slow = literal::apply(s.function, toLiteral(x), toLiteral(y));
            EXPECT_TRUE(same(fast, slow)) << s.name << "(" << text(x) << ", " << text(y) << ") at "
                                          << decimals << " decimals: fast " << text(fast);
        }
    }
}

}  // namespace
}  // namespace quillet
