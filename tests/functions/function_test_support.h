// Shared by the function tests: settings per case, and a value as the
// result box would show it.
#pragma once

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

}  // namespace quillet::testing
