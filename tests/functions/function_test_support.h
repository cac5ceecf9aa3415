// Shared by the function tests: settings per case, and a value as the
// result box would show it.
#pragma once

#include <random>
#include <stdexcept>
#include <string>

#include "decimal_number.h"
#include "settings.h"

namespace quillet::testing {

// The Display menu's precision of that name ("10", "all"), as chosen in a
// window that has just started.
inline const DisplayPrecision& displayPrecision(const std::string& name) {
    const DisplayPrecision* precision = displayPrecisionNamed(name);
    if (!precision) throw std::invalid_argument("no Display choice " + name);
    return *precision;
}

// One of those precisions for one test, by its name or its decimals; the
// settings are put back after.
class TestSettings {
  public:
    explicit TestSettings(const char* name) : scope_(displayPrecision(name)) {}
    explicit TestSettings(int decimals) : scope_(displayPrecision(std::to_string(decimals))) {}

  private:
    PrecisionScope scope_;
};

// Rounded and trimmed to the shown decimals, as the recalculation does.
inline std::string shown(DecimalNumber v, int decimals) {
    if (v.decimals >= 0) v = v.roundToDecimals(decimals).trimTrailingZeros(decimals);
    char text[TextCapacity];
    v.toText(text, GroupNone);
    return text;
}

inline DecimalNumber num(const char* text) {
    return DecimalNumber::fromText(text);
}

// A seeded base of `length` significant digits (up to the cells' 65):
// below 1 with zeros after the point, near 1 from either side, or the point
// anywhere among its digits; either sign.
inline std::string longBase(std::mt19937_64& rng, int length) {
    std::string d;
    for (int i = 0; i < length; ++i)
        d += static_cast<char>(i == 0 ? '1' + rng() % 9 : '0' + rng() % 10);
    std::string t = rng() % 3 == 0 ? "-" : "";
    switch (rng() % 4) {
        case 0:  // below 1, with zeros after the point
            t.append("0.").append(rng() % 4, '0').append(d);
            break;
        case 1:  // just above or below 1
            if (rng() % 2)
                t.append("1.").append(rng() % 12, '0').append(d);
            else
                t.append("0.").append(1 + rng() % 12, '9').append(d);
            break;
        default: {
            const std::size_t point = 1 + rng() % d.size();
            t.append(d, 0, point);
            if (point < d.size()) t.append(".").append(d, point, std::string::npos);
        }
    }
    // At most 65 digits in the cells.
    std::size_t count = 0, cut = t.size();
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i] >= '0' && t[i] <= '9' && ++count > 65) {
            cut = i;
            break;
        }
    t.resize(cut);
    if (t.back() == '.') t.pop_back();
    return t;
}

}  // namespace quillet::testing
