// Every function computed over the fast arithmetic and over the literal one
// must give the same value in every field and cell, at 10, 20, 50 and All
// Decimals.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <random>
#include <string>

#include "commands.h"
#include "functions.h"
#include "literal_values.h"
#include "settings.h"

namespace quillet {
namespace {

using literal::same;
using literal::toLiteral;

std::string text(const DecimalNumber& n) {
    char buffer[TextCapacity];
    n.toText(buffer, GroupNone);
    return buffer;
}

using literal::Function;

struct Subject {
    const char* name;
    Function function;
    DecimalNumber (*fast)(const DecimalNumber&, const DecimalNumber&);
    // A seeded argument of the function's domain, as a text.
    std::string (*argument)(std::mt19937&);
    std::string (*second)(std::mt19937&);
};

std::string digits(std::mt19937& rng, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += static_cast<char>('0' + rng() % 10);
    return s;
}
// Texts built by appending, one piece at a time.
std::string joined(std::initializer_list<std::string> pieces) {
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
    return joined({sign(rng), ".", digits(rng, 1 + rng() % 15)});
}
std::string angle(std::mt19937& rng) {
    return joined({sign(rng), positive(rng)});
}
std::string smallWhole(std::mt19937& rng) {
    return std::to_string(rng() % 50);
}
std::string exponent(std::mt19937& rng) {
    return joined({".", digits(rng, 1 + rng() % 6)});
}
std::string none(std::mt19937&) {
    return "0";
}
std::string expArgument(std::mt19937& rng) {
    return joined({sign(rng), std::to_string(rng() % 40), ".", digits(rng, 8)});
}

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
    const Command settingsToTry[] = {Command10Decimals, Command20Decimals, Command50Decimals,
                                     CommandAllDecimals};
    std::mt19937 rng(4242);
    for (const Subject& s : subjects) {
        for (Command command : settingsToTry) {
            const DisplayChoice& setting = *displayChoiceOf(command);
            PrecisionScope scope(setting.decimals, setting.accuracy);
            literal::setPrecision(setting.decimals, setting.accuracy);
            const int count = setting.decimals >= 50 ? 3 : 6;
            for (int i = 0; i < count; ++i) {
                DecimalNumber x = DecimalNumber::fromText(s.argument(rng).c_str());
                DecimalNumber y = DecimalNumber::fromText(s.second(rng).c_str());
                DecimalNumber fast = s.fast(x, y);
                literal::Value slow = literal::apply(s.function, toLiteral(x), toLiteral(y));
                EXPECT_TRUE(same(fast, slow))
                    << s.name << "(" << text(x) << ", " << text(y) << ") at " << setting.label
                    << " decimals: fast " << text(fast);
            }
        }
    }
}

}  // namespace
}  // namespace quillet
