// Every function against an independent reference: mpmath at 220 digits and
// exact fractions (tests/functions/data/reference.py), which share no code and
// no algorithm with the calculator. The script draws the seeded cases, across
// the whole range of each function and at every Display setting, in degrees
// and radians; each one is typed as an expression and recalculated as the
// result box would show it, and must be the true value rounded half up at its
// last place, 10^-k with k = min(decimals, 65 - integer digits), every one of
// the 65 digits included; "OVERFLOW" and "Infinity" only where they belong.
// The default seed's cases and the text each must show are kept as data
// (data/expected.txt.gz, remade by data/make-reference-data), so the test
// runs where mpmath is missing; QUILLET_DIFFERENTIAL_SEED draws other cases,
// which the script then judges.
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
    applyPrecision(StartingPrecision);
    applyPrecision(*displayPrecisionNamed(setting));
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

// A shown or expected number as one text per value: no sign on zero, no
// leading zeros before the point, no trailing zeros after it, no point
// without decimals. Any other text (OVERFLOW, Infinity, an error) stays as
// it is.
std::string canonical(const std::string& text) {
    std::size_t i = text.size() > 1 && text[0] == '-' ? 1 : 0;
    const std::size_t point = text.find('.');
    bool digit = false;
    for (std::size_t j = i; j < text.size(); ++j) {
        if (j == point) continue;
        if (text[j] < '0' || text[j] > '9') return text;
        digit = true;
    }
    if (!digit) return text;
    std::string whole = text.substr(i, point == std::string::npos ? std::string::npos : point - i);
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    whole.erase(0, whole.find_first_not_of('0'));
    fraction.erase(fraction.find_last_not_of('0') + 1);
    std::string out = whole.empty() ? "0" : whole;
    if (!fraction.empty()) out += "." + fraction;
    return (i == 1 && out != "0" ? "-" : "") + out;
}

// The checked-in cases of the default seed, each with the text it must show.
struct KeptCase {
    std::string line;      // "setting angle function arg [arg2]"
    std::string expected;  // the correctly rounded value, OVERFLOW or Infinity
};

std::vector<KeptCase> keptCases() {
    const std::string data = std::string(QUILLET_TEST_DATA) + "/expected.txt.gz";
    std::vector<KeptCase> cases;
    for (const std::string& line : linesOf("gzip -dc '" + data + "'")) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t space = line.rfind(' ');
        cases.push_back({line.substr(0, space), line.substr(space + 1)});
    }
    return cases;
}

// Per function: the cases whose shown value is not the correctly rounded one
// (the first three of each reported), printed as a summary.
class Tally {
  public:
    void fail(const std::string& name, const std::string& report, bool beyondUnit) {
        if (++notRounded_[name] <= 3) ADD_FAILURE() << report;
        if (beyondUnit) ++beyondUnit_[name];
        ++bad_;
    }
    void finish(std::size_t count) {
        EXPECT_EQ(bad_, 0) << "of " << count << " cases";
        std::string summary;
        for (const auto& [name, n] : notRounded_)
            summary += name + " " + std::to_string(n) + " (" + std::to_string(beyondUnit_[name]) +
                       " beyond one unit); ";
        ::testing::Test::RecordProperty("not_correctly_rounded", summary);
        std::printf("%zu cases; not correctly rounded: %s\n", count,
                    summary.empty() ? "none" : summary.c_str());
    }

  private:
    std::map<std::string, int> notRounded_, beyondUnit_;
    int bad_ = 0;
};

std::string nameOf(const std::string& caseLine) {
    std::istringstream in(caseLine);
    std::string setting, angle, name;
    in >> setting >> angle >> name;
    return name;
}

TEST(Differential, CanonicalTextsCompareValues) {
    EXPECT_EQ(canonical("1.4142135624"), canonical("01.41421356240"));
    EXPECT_EQ(canonical("-0.000"), canonical("0"));
    EXPECT_EQ(canonical(".5"), canonical("0.50"));
    EXPECT_EQ(canonical("-.5"), canonical("-0.5"));
    EXPECT_EQ(canonical("120"), canonical("120.00"));
    // The checks that catch a wrong value: one unit off, a lost sign, a
    // lost zero before the point, an error text.
    EXPECT_NE(canonical("1.4142135625"), canonical("1.4142135624"));
    EXPECT_NE(canonical("-.5"), canonical(".5"));
    EXPECT_NE(canonical("12"), canonical("120"));
    EXPECT_NE(canonical("Math_Error"), canonical("0"));
    EXPECT_EQ(canonical("OVERFLOW"), "OVERFLOW");
}

// The default seed's cases, judged by the texts kept in the data.
void checkKeptCases() {
    const Settings saved = settings;
    const std::vector<KeptCase> cases = keptCases();
    ASSERT_GT(cases.size(), 20000u) << "the data holds no cases (data/make-reference-data)";
    Tally tally;
    for (const KeptCase& c : cases) {
        const std::string shown = shownResult(c.line);
        if (canonical(shown) == canonical(c.expected)) continue;
        tally.fail(nameOf(c.line), c.line + " shown " + shown + " expected " + c.expected, false);
    }
    settings = saved;
    tally.finish(cases.size());
}

// The cases of another seed, drawn and judged by mpmath at test time.
void checkDrawnCases(const char* seed) {
    const Settings saved = settings;
    const std::string python = pythonWithMpmath();
    if (python.empty()) GTEST_SKIP() << "no python3 with mpmath (tools/install-deps.sh)";
    const std::string script = std::string(QUILLET_TEST_DATA) + "/reference.py";
    const std::vector<std::string> cases = linesOf(python + " " + script + " cases " + seed);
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

    // Only the true value rounded half up passes: within one unit is wrong.
    Tally tally;
    for (std::size_t i = 0; i < cases.size(); ++i)
        if (verdicts[i].rfind("ok", 0) != 0)
            tally.fail(nameOf(cases[i]), verdicts[i], verdicts[i].rfind("BAD", 0) == 0);
    tally.finish(cases.size());
}

// QUILLET_DIFFERENTIAL_SEED draws other cases than the kept ones (set but
// empty, as `VAR= command` leaves it, it is no seed).
TEST(Differential, EveryShownDigitAgreesWithMpmath) {
    const char* seed = std::getenv("QUILLET_DIFFERENTIAL_SEED");
    if (seed && *seed)
        checkDrawnCases(seed);
    else
        checkKeptCases();
}

}  // namespace
}  // namespace quillet
