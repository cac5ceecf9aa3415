// The settings the Display, Grouping and Trig menus can choose, picked by
// one byte of a fuzz input.
#pragma once

#include <cstdint>
#include <iterator>

#include "settings.h"

namespace quillet::fuzz {

// Decimals and accuracy as the Display menu pairs them; "No Decimals" keeps
// the accuracy chosen before, so it comes with the lowest and the highest:
// eight pairs in all.
inline constexpr int DisplayPrecisionCount = static_cast<int>(std::size(DisplayPrecisions));
inline void setDisplayChoice(Settings& s, int index) {
    const int lowest = DisplayPrecisions[1].accuracy;
    const int highest = DisplayPrecisions[DisplayPrecisionCount - 1].accuracy;
    const DisplayPrecision& choice = DisplayPrecisions[index < 2 ? 0 : index - 1];
    s.displayDecimals = choice.decimals;
    s.accuracy = choice.keepsAccuracy() ? (index == 0 ? lowest : highest) : choice.accuracy;
}
inline constexpr GroupingMode GroupingChoices[] = {GroupNone, GroupCommas, GroupFive};

inline Settings settingsFromByte(std::uint8_t byte) {
    Settings s;
    setDisplayChoice(s, byte % (DisplayPrecisionCount + 1));
    s.groupingSetting = GroupingChoices[(byte / 8) % 3];
    s.angleSetting = (byte / 24) % 2 ? Radians : Degrees;
    return s;
}

inline bool sameSettings(const Settings& a, const Settings& b) {
    return a.displayDecimals == b.displayDecimals && a.accuracy == b.accuracy &&
           a.groupingSetting == b.groupingSetting && a.angleSetting == b.angleSetting;
}

}  // namespace quillet::fuzz
