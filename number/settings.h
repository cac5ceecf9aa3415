// The program-wide settings, in one place. The Display and Trig commands set
// them for good; the mathematical functions raise the precision for the length
// of a computation through PrecisionScope, which puts it back on every path.
#pragma once

#include <cstdint>

#include "decimal_number.h"

namespace quillet {

// Unit of the trigonometric operators: 1 degrees, 0 radians.
enum AngleMode : std::uint8_t { Radians = 0, Degrees = 1 };

struct Settings {
    int displayDecimals = 10;  // decimals shown, and kept (+1) by products and quotients
    int accuracy = 15;         // iterations and series terms of the functions
    GroupingMode groupingSetting = GroupNone;
    AngleMode angleSetting = Degrees;
};

extern Settings settings;

// Raises (or sets) displayDecimals, and optionally accuracy, for one scope.
class PrecisionScope {
  public:
    explicit PrecisionScope(int displayDecimals)
        : savedDecimals_(settings.displayDecimals), savedAccuracy_(settings.accuracy) {
        settings.displayDecimals = displayDecimals;
    }
    PrecisionScope(int displayDecimals, int accuracy) : PrecisionScope(displayDecimals) {
        settings.accuracy = accuracy;
    }
    ~PrecisionScope() {
        settings.displayDecimals = savedDecimals_;
        settings.accuracy = savedAccuracy_;
    }
    PrecisionScope(const PrecisionScope&) = delete;
    PrecisionScope& operator=(const PrecisionScope&) = delete;

  private:
    int savedDecimals_;
    int savedAccuracy_;
};

}  // namespace quillet
