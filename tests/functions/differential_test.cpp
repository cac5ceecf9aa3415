// Every function against an independent reference: Python's decimal module at
// 110 digits. Seeded arguments at 10, 20 and 50 decimals; the shown digits
// must lie within two units of the last shown decimal, widened only where the
// functions' own steps hold fewer digits (see `allowance`). All cases go to
// one run of the reference.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "function_test_support.h"
#include "functions.h"

namespace quillet {
namespace {

using testing::num;
using testing::shown;
using testing::TestSettings;

struct Domain {
    const char* name;
    long long low, high;  // the argument's range, in units of 10^-scale
    int scale;
    int arguments[3];  // at 10, 20 and 50 decimals; fewer for the slow logarithms
};

// Ranges where the results fit the cells at 50 decimals with room to spare.
// tan keeps away from its poles and asin and acos from +-1, where the
// caller's decimals of their first steps (the cosine, 1 - x*x) limit what
// the shown digits can hold.
const Domain Domains[] = {
    {"sqrt", 1, 10000000000000LL, 6, {100, 60, 40}},
    {"exp", -2000000, 2000000, 5, {80, 40, 30}},
    {"ln", 1, 100000000000LL, 6, {80, 40, 15}},
    {"log", 1, 100000000000LL, 6, {40, 20, 8}},
    {"power", 1, 1000, 2, {40, 20, 8}},
    {"sin", -1000000000LL, 1000000000LL, 5, {100, 60, 40}},
    {"cos", -1000000000LL, 1000000000LL, 5, {100, 60, 40}},
    {"tan", -8800000, 8800000, 5, {100, 60, 40}},
    {"atan", -1000000000LL, 1000000000LL, 6, {100, 60, 40}},
    {"asin", -900000, 900000, 6, {100, 60, 40}},
    {"acos", -900000, 900000, 6, {100, 60, 40}},
};

std::string fixedText(long long units, int scale) {
    std::string digits = std::to_string(units < 0 ? -units : units);
    const int length = static_cast<int>(digits.size());
    if (length <= scale)
        digits = std::string(static_cast<std::size_t>(scale + 1 - length), '0') + digits;
    std::string text = units < 0 ? "-" : "";
    const std::size_t point = digits.size() - static_cast<std::size_t>(scale);
    text += digits.substr(0, point);
    if (scale > 0) {
        text += '.';
        text.append(digits, point, std::string::npos);
    }
    return text;
}

DecimalNumber call(const std::string& name, const DecimalNumber& a, const DecimalNumber& b) {
    if (name == "sqrt") return sqrt(a);
    if (name == "exp") return exp(a);
    if (name == "ln") return ln(a);
    if (name == "log") return log(a);
    if (name == "power") return power(a, b);
    if (name == "sin") return sin(a);
    if (name == "cos") return cos(a);
    if (name == "tan") return tan(a);
    if (name == "atan") return atan(a);
    if (name == "asin") return asin(a);
    return acos(a);
}

// The difference allowed, as "units relative": units of the last shown
// decimal, plus a fraction of the value.
// - sqrt: undoing the scaling by 100^n moves the point n places right, so its
//   result keeps n decimals fewer.
// - asin, acos: 1 - x*x, its root and the quotient keep the caller's decimals
//   (plus the guard), and the arc tangent's factor 180/pi enlarges their cut
//   to several units of the last shown decimal (up to about 6 seen).
// - power: y * ln x is cut after the guard decimal before the exponential,
//   a relative error of one unit there.
// - exp: at 50 decimals a large result has more digits than the cells hold.
std::string allowance(const std::string& name, const DecimalNumber& a, int decimals) {
    if (name == "sqrt") {
        int n = 0;
        for (DecimalNumber y = a; y > DecimalNumber::fromInt(100); y = y.shiftPointLeft(2)) ++n;
        return "2" + std::string(static_cast<std::size_t>(n), '0') + " 0";
    }
    if (name == "asin" || name == "acos") return "12 0";
    if (name == "power") return "2 2E-" + std::to_string(decimals + 1);
    if (name == "exp") return "2 1E-56";
    return "2 0";
}

std::vector<std::string> runReference(const std::vector<std::string>& lines) {
    const std::string input = ::testing::TempDir() + "quillet_reference_cases.txt";
    {
        std::ofstream out(input);
        for (const auto& line : lines) out << line << "\n";
    }
    const std::string command =
        "python3 " + std::string(QUILLET_TEST_DATA) + "/reference.py " + input;
    std::vector<std::string> verdicts;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        std::string line;
        while (std::fgets(buffer, sizeof buffer, pipe)) {
            line += buffer;
            if (!line.empty() && line.back() == '\n') {
                line.pop_back();
                verdicts.push_back(line);
                line.clear();
            }
        }
        pclose(pipe);
    }
    std::remove(input.c_str());
    return verdicts;
}

TEST(Differential, ShownDigitsAgreeWithReference) {
    if (std::system("python3 -c 'import decimal' >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3 not available";
    std::mt19937_64 random(20240611);
    std::vector<std::string> lines;
    const int settingsOfDecimals[] = {10, 20, 50};
    for (int setting = 0; setting < 3; ++setting) {
        const int decimals = settingsOfDecimals[setting];
        TestSettings s(decimals);
        for (const Domain& d : Domains) {
            for (int i = 0; i < d.arguments[setting]; ++i) {
                const unsigned long long span = static_cast<unsigned long long>(d.high - d.low);
                const long long units = d.low + static_cast<long long>(random() % (span + 1));
                // Some arguments with fewer decimals, so whole and short
                // values come up too.
                const int drop = static_cast<int>(random() % 3 == 0 ? random() % (d.scale + 1) : 0);
                long long cut = units;
                for (int k = 0; k < drop; ++k) cut /= 10;
                std::string a = fixedText(cut, d.scale - drop);
                if ((d.name == std::string("ln") || d.name == std::string("log") ||
                     d.name == std::string("sqrt")) &&
                    cut == 0)
                    a = "1";
                std::string b;
                if (d.name == std::string("power")) {
                    // A non-whole exponent from 0.01 to 4.99.
                    b = fixedText(1 + static_cast<long long>(random() % 499), 2);
                    if (b.back() == '0') b.back() = '5';
                    if (a == "0" || a.find_first_not_of("0.") == std::string::npos) a = "1.5";
                }
                const DecimalNumber result = call(d.name, num(a.c_str()), num(b.c_str()));
                ASSERT_EQ(settings.displayDecimals, decimals) << d.name << " " << a;
                lines.push_back(std::string(d.name) + " " + std::to_string(decimals) + " " +
                                allowance(d.name, num(a.c_str()), decimals) + " " + a +
                                (b.empty() ? "" : " " + b) + " " + shown(result, decimals));
            }
        }
    }
    // The runner must be able to fail: a wrong value is reported.
    lines.push_back("sqrt 10 2 0 4 2.0000000003");
    const std::vector<std::string> verdicts = runReference(lines);
    ASSERT_EQ(verdicts.size(), lines.size()) << "the reference did not answer every case";
    EXPECT_EQ(verdicts.back().rfind("BAD", 0), 0u) << "a wrong value passed: " << verdicts.back();
    int bad = 0;
    std::map<std::string, double> largest;  // in units of the last shown decimal
    for (std::size_t i = 0; i + 1 < verdicts.size(); ++i) {
        if (verdicts[i].rfind("ok ", 0) != 0) {
            ++bad;
            ADD_FAILURE() << "case " << i << ": " << verdicts[i];
            continue;
        }
        const std::string key = lines[i].substr(0, lines[i].find(' ', lines[i].find(' ') + 1));
        const double units = std::atof(verdicts[i].c_str() + 3);
        if (units > largest[key]) largest[key] = units;
    }
    EXPECT_EQ(bad, 0);
    std::string summary;
    for (const auto& [key, units] : largest)
        summary += key + ": " + std::to_string(units).substr(0, 5) + "  ";
    RecordProperty("largest_differences", summary);
    std::printf("largest differences in last-decimal units: %s\n", summary.c_str());
}

}  // namespace
}  // namespace quillet
