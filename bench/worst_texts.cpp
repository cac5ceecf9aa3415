// The slowest texts found for one recalculation at All Decimals: each kind of
// costly input filled to a box of 999 characters, and the whole window with
// every box full (the x, y and z texts are evaluated at every recalculation,
// and the nine entries and the input join into one expression of ten boxes).
//
// The cost of a text is the number of logarithms it makes per character:
// ln and a non-whole power run 53-term series of long products, so "2^l3+"
// (two logarithms and an exponential in five characters) is the densest.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "recalculate.h"
#include "settings.h"

namespace {

using namespace quillet;

constexpr std::size_t BoxLimit = 999;
constexpr int BoxesInExpression = 10;

// Repeats the unit, each copy ending in "+", up to the box limit; the last
// operator is dropped, as the full expression drops it.
std::string filled(const std::string& unit, std::size_t limit = BoxLimit) {
    std::string text;
    while (text.size() + unit.size() + 1 <= limit) text += unit + "+";
    if (!text.empty()) text.pop_back();
    return text;
}

std::string nested(const std::string& open, const std::string& core, const std::string& close) {
    std::string text = core;
    while (text.size() + open.size() + close.size() <= BoxLimit) text = open + text + close;
    return text;
}

struct Case {
    std::string name;
    std::string x, y, z, expression;
};

std::vector<Case> cases() {
    const std::string nines(60, '9');
    std::vector<Case> all = {
        {"logarithms l2+l3+...", "", "", "", filled("l2+l3")},
        {"base-10 logarithms", "", "", "", filled("log5")},
        {"power of a logarithm 2^l3", "", "", "", filled("2^l3")},
        {"power of a base-10 logarithm 2^log5", "", "", "", filled("2^log5")},
        {"logarithm of a logarithm", "", "", "", filled("log(log5)")},
        {"fractional powers 8^.3", "", "", "", filled("8^.3")},
        {"nested logarithms", "", "", "", nested("l(2+", "2", ")")},
        {"nested fractional powers", "", "", "", nested("(", "2", ")^.7")},
        {"logarithms in deep parentheses", "", "", "", nested("(", "l2", "+l3)")},
        {"factorials 49!", "", "", "", filled("49!")},
        {"huge angles", "", "", "", filled("s" + nines)},
        {"exponent of 60 digits", "", "", "", filled("1.0000001^" + nines)},
        {"inverse sines near 1", "", "", "", filled("as.99")},
        {"logarithms of 60 digits", "", "", "", filled("l" + nines)},
    };
    // The whole window: the densest texts in x, y, z and in ten boxes joined.
    for (const char* unit : {"2^l3", "log5"}) {
        const std::string box = filled(unit);
        std::string column;
        for (int i = 0; i < BoxesInExpression; ++i) column += (i ? "+" : "") + box;
        all.push_back(
            {std::string("whole window, every box full of ") + unit, box, box, box, column});
    }
    return all;
}

class SilentDisplay : public ArgumentErrorReporter {
  public:
    void showArgumentError(const char*, const char*) override {}
};

void runCase(benchmark::State& state, const Case& c) {
    PrecisionScope scope(50, 54);
    CalculationTexts texts;
    if (!c.x.empty()) texts.xText = c.x;
    if (!c.y.empty()) texts.yText = c.y;
    if (!c.z.empty()) texts.zText = c.z;
    texts.fullExpression = c.expression;
    SilentDisplay display;
    Calculation calculation;
    for (auto _ : state) calculation = calculate(texts, display);
    const std::size_t characters = c.expression.size() + (c.x.size() + c.y.size() + c.z.size());
    state.counters["chars"] = static_cast<double>(characters);
    state.SetLabel(calculation.resultText.substr(0, 24));
}

}  // namespace

int main(int argc, char** argv) {
    static const std::vector<Case> all = cases();
    for (const Case& c : all)
        benchmark::RegisterBenchmark(c.name.c_str(), runCase, c)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
