// The program-wide settings, in one place. The Display and Trig commands set
// them for good; the mathematical functions raise the precision for the length
// of a computation through PrecisionScope, which puts it back on every path.
#pragma once

#include <cstdint>
#include <string_view>

#include "decimal_number.h"

namespace quillet {

// Unit of the trigonometric operators: 1 degrees, 0 radians.
enum AngleMode : std::uint8_t { Radians = 0, Degrees = 1 };

// A precision the Display menu offers: the decimals shown, and the
// functions' accuracy that goes with them; by the name quillet's --decimals
// takes. "0" keeps the accuracy chosen before.
inline constexpr int KeepAccuracy = -1;
struct DisplayPrecision {
    const char* name;
    int decimals;
    int accuracy;  // KeepAccuracy: unchanged
    constexpr bool keepsAccuracy() const { return accuracy < 0; }
};

inline constexpr DisplayPrecision DisplayPrecisions[] = {
    {"0", 0, KeepAccuracy}, {"10", 10, 15}, {"20", 20, 21},  {"30", 30, 31},
    {"40", 40, 41},         {"50", 50, 51}, {"all", 50, 54},
};
// The precision the program starts with.
inline constexpr const DisplayPrecision& StartingPrecision = DisplayPrecisions[1];

// The offered precision of a name; null when there is none.
inline constexpr const DisplayPrecision* displayPrecisionNamed(std::string_view name) {
    for (const DisplayPrecision& precision : DisplayPrecisions)
        if (precision.name == name) return &precision;
    return nullptr;
}

struct Settings {
    // Decimals shown, and kept (+1) by products and quotients.
    int displayDecimals = StartingPrecision.decimals;
    // Iterations and series terms of the functions.
    int accuracy = StartingPrecision.accuracy;
    GroupingMode groupingSetting = GroupNone;
    AngleMode angleSetting = Degrees;
};

extern Settings settings;

// Sets the precision as its Display command does, for good.
inline void applyPrecision(const DisplayPrecision& precision) {
    settings.displayDecimals = precision.decimals;
    if (!precision.keepsAccuracy()) settings.accuracy = precision.accuracy;
}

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
    // One of the Display menu's precisions, as chosen in a window that has
    // just started: "0" with the starting accuracy.
    explicit PrecisionScope(const DisplayPrecision& precision)
        : PrecisionScope(precision.decimals, precision.keepsAccuracy() ? StartingPrecision.accuracy
                                                                       : precision.accuracy) {}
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
