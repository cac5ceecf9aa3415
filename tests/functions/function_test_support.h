// Shared by the function tests: settings per case, and a value as the
// result box would show it.
#pragma once

#include <string>

#include "commands.h"
#include "decimal_number.h"
#include "settings.h"

namespace quillet::testing {

// The Display menu's pairs of decimals and accuracy: the first choice with
// these decimals; the starting accuracy where it keeps the one before or
// where no choice has them.
inline int accuracyFor(int decimals) {
    for (const DisplayChoice& choice : DisplayChoices)
        if (choice.decimals == decimals && !choice.keepsAccuracy()) return choice.accuracy;
    return Settings{}.accuracy;
}

// Sets displayDecimals and accuracy for one test and puts both back after.
class TestSettings {
  public:
    TestSettings(int decimals, int accuracy) : saved_(settings) {
        settings.displayDecimals = decimals;
        settings.accuracy = accuracy;
    }
    explicit TestSettings(int decimals) : TestSettings(decimals, accuracyFor(decimals)) {}
    ~TestSettings() { settings = saved_; }

  private:
    Settings saved_;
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
