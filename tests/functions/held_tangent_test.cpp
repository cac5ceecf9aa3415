// The held tangent of an angle within 45 degrees, whose sine and cosine
// series now run side by side from one product, gives in every field and
// cell the quotient of the two calls it replaces, kept here as it was
// written: seeded angles as typed, long, tiny, on and about 45 degrees and
// whole turns away, at every decimals setting the calls can take with the
// accuracies the settings use; angles near a pole keep their own path and are left out.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "functions.h"
#include "settings.h"

namespace quillet {
namespace {

// tan as the quotient of the cosine at shown + 4 and the sine at shown.
DecimalNumber quotientOfCalls(const DecimalNumber& degrees) {
    const int shown = settings.displayDecimals;
    PrecisionScope raised(shown + 4);
    const DecimalNumber c = cos(degrees);
    if (c.isZero()) return DecimalNumber(degrees).makeError(Infinity);
    settings.displayDecimals = shown;
    const DecimalNumber s = sin(degrees);
    return s / c;
}

std::string fields(const DecimalNumber& v) {
    std::string s = std::string(1, v.sign) + " " + std::to_string(v.decimals) + " " +
                    std::to_string(v.digitCount) + " ";
    for (int i = 0; i < CellCount; ++i) s += static_cast<char>('0' + v.digits[i]);
    return s;
}

std::string digits(std::mt19937& rng, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += static_cast<char>('0' + rng() % 10);
    return s;
}

std::string angle(std::mt19937& rng) {
    const std::string sign = rng() % 2 ? "-" : "";
    const std::string turns = rng() % 4 ? "" : std::to_string(360 * (1 + rng() % 1000));
    switch (rng() % 7) {
        case 0:  // as typed
            return sign + std::to_string(rng() % 46) + "." + digits(rng, 1 + rng() % 5);
        case 1:  // long
            return sign + std::to_string(rng() % 45) + "." + digits(rng, 40 + rng() % 22);
        case 2:  // tiny
            return sign + "." + std::string(rng() % 30, '0') + digits(rng, 1 + rng() % 30);
        case 3:  // about 45
            return sign + (rng() % 2 ? "44.9" + std::string(rng() % 50, '9') + digits(rng, 2)
                                     : "45." + std::string(rng() % 50, '0') + digits(rng, 2));
        case 4:
            return sign + "45";
        case 5:  // whole turns away from an angle within 45 degrees
            return std::to_string(360 * (1 + rng() % 100000) + rng() % 46) + "." + digits(rng, 8);
        default:  // anywhere, turns and all
            return sign + turns + std::to_string(rng() % 360) + "." + digits(rng, rng() % 30);
    }
}

// Within a degree and a half of an odd multiple of 90 (a double is enough
// for the margin).
bool nearPole(const std::string& a) {
    const double d = std::fmod(std::fabs(std::stod(a)), 180.0);
    return std::fabs(d - 90.0) < 1.5;
}

TEST(HeldTangent, GivesTheQuotientOfTheCallsInEveryCell) {
    std::mt19937 rng(20261226);
    // From 55 decimals on the calls' nested scopes (up to shown + 10 for a
    // cosine that turns to a sine and back) take the radians' quotient past
    // what the cells hold, which the checked builds refuse.
    for (int decimals = 0; decimals <= 54; ++decimals) {
        for (int accuracy : {15, decimals + 1, decimals + 4}) {
            PrecisionScope scope(decimals, accuracy);
            for (int k = 0; k < 60; ++k) {
                const std::string a = angle(rng);
                if (nearPole(a)) continue;
                const DecimalNumber x = DecimalNumber::fromText(a.c_str());
                ASSERT_EQ(fields(tan(x)), fields(quotientOfCalls(x)))
                    << "tan " << a << " at " << decimals << " decimals, accuracy " << accuracy;
            }
        }
    }
}

}  // namespace
}  // namespace quillet
