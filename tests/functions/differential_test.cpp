// Every function against an independent reference: mpmath at 220 digits
// (tests/functions/data/reference.py), which shares no code and no algorithm
// with the calculator. The script draws the seeded cases, across the whole
// range of each function and at every Display setting, in degrees and
// radians; each one is typed as an expression and recalculated as the result
// box would show it; the script then judges every shown value: it must be the
// true value rounded half up at its last place, 10^-k with k = min(decimals,
// 65 - integer digits), every one of the 65 digits included; "OVERFLOW" and
// "Infinity" only where they belong.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "recalculate.h"
#include "settings.h"

namespace quillet {
namespace {

class SilentDisplay : public ArgumentErrorReporter {
  public:
    void showArgumentError(const char*, const char*) override {}
};

// The python3 that has mpmath: the one on the path, else the system's, else
// either with Debian's package folder (python3-mpmath) added.
std::string pythonWithMpmath() {
    const char* candidates[] = {
        "python3",
        "/usr/bin/python3",
        "PYTHONPATH=/usr/lib/python3/dist-packages python3",
    };
    for (const char* p : candidates) {
        const std::string probe = std::string(p) + " -c 'import mpmath' >/dev/null 2>&1";
        if (std::system(probe.c_str()) == 0) return p;
    }
    return "";
}

std::vector<std::string> linesOf(const std::string& command) {
    std::vector<std::string> lines;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[1024];
        std::string line;
        while (std::fgets(buffer, sizeof buffer, pipe)) {
            line += buffer;
            if (line.back() == '\n') {
                line.pop_back();
                lines.push_back(line);
                line.clear();
            }
        }
        pclose(pipe);
    }
    return lines;
}

// The expression a user would type for the case.
std::string expressionOf(const std::string& name, const std::string& a, const std::string& b) {
    if (name == "power") return "(" + a + ")^(" + b + ")";
    const char* operators[][2] = {{"quot", "/"}, {"rem", "%"}, {"sum", "+"}, {"prod", "*"}};
    for (const auto& [word, op] : operators)
        if (name == word) return "(" + a + ")" + op + "(" + b + ")";
    if (name == "factorial") return "(" + a + ")!";
    if (name == "atwo" || name == "hyp") return name + "(" + a + ",(" + b + "))";
    return name + "(" + a + ")";
}

// The Display menu's settings: decimals and the functions' accuracy.
void applySetting(const std::string& setting) {
    if (setting == "all") {
        settings.displayDecimals = 50;
        settings.accuracy = 54;
        return;
    }
    settings.displayDecimals = std::atoi(setting.c_str());
    settings.accuracy = settings.displayDecimals <= 10 ? 15 : settings.displayDecimals + 1;
}

std::string shownResult(const std::string& caseLine) {
    std::istringstream in(caseLine);
    std::string setting, angle, name, a, b;
    in >> setting >> angle >> name >> a >> b;
    applySetting(setting);
    settings.angleSetting = angle == "rad" ? Radians : Degrees;
    CalculationTexts texts;
    texts.fullExpression = expressionOf(name, a, b);
    SilentDisplay display;
    std::string shown = calculate(texts, display).resultText;  // one field: error texts have spaces
    for (char& c : shown)
        if (c == ' ') c = '_';
    return shown;
}

TEST(Differential, EveryShownDigitAgreesWithMpmath) {
    const Settings saved = settings;
    const std::string python = pythonWithMpmath();
    if (python.empty()) GTEST_SKIP() << "no python3 with mpmath (tools/install-deps.sh)";
    const std::string script = std::string(QUILLET_TEST_DATA) + "/reference.py";
    // QUILLET_DIFFERENTIAL_SEED draws another set of cases.
    const char* seed = std::getenv("QUILLET_DIFFERENTIAL_SEED");
    const std::vector<std::string> cases =
        linesOf(python + " " + script + " cases " + (seed ? seed : "20261222"));
    ASSERT_GT(cases.size(), 20000u) << "the reference drew no cases";

    // One file per run: other builds on the machine run this test too.
    const std::string results = ::testing::TempDir() + "quillet_function_results_" +
                                std::to_string(static_cast<long>(getpid())) + ".txt";
    {
        std::ofstream out(results);
        for (const std::string& c : cases) out << c << " " << shownResult(c) << "\n";
        // The judge must be able to fail: one value a unit off.
        settings = saved;
        out << "10 deg sqrt 2 1.4142135625\n";
    }
    settings = saved;
    const std::vector<std::string> verdicts = linesOf(python + " " + script + " judge " + results);
    if (!std::getenv("QUILLET_KEEP_RESULTS")) std::remove(results.c_str());
    ASSERT_EQ(verdicts.size(), cases.size() + 1) << "the reference did not judge every case";
    EXPECT_NE(verdicts.back().rfind("ok", 0), 0u) << "a wrong value passed: " << verdicts.back();

    // Per function: results that are not the correctly rounded value, and of
    // them those more than one unit off.
    std::map<std::string, int> notRounded, beyondUnit;
    int bad = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::istringstream in(cases[i]);
        std::string setting, angle, name;
        in >> setting >> angle >> name;
        const std::string& v = verdicts[i];
        // Only the true value rounded half up passes: within one unit is wrong.
        if (v.rfind("ok", 0) == 0) continue;
        if (++notRounded[name] <= 3) ADD_FAILURE() << v;
        if (v.rfind("BAD", 0) == 0) ++beyondUnit[name];
        ++bad;
    }
    EXPECT_EQ(bad, 0) << "of " << cases.size() << " cases";
    std::string summary;
    for (const auto& [name, count] : notRounded)
        summary += name + " " + std::to_string(count) + " (" + std::to_string(beyondUnit[name]) +
                   " beyond one unit); ";
    RecordProperty("not_correctly_rounded", summary);
    std::printf("%zu cases; not correctly rounded: %s\n", cases.size(),
                summary.empty() ? "none" : summary.c_str());
}

}  // namespace
}  // namespace quillet
