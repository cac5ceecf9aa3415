// The settings the Display, Grouping and Trig menus can choose, picked by
// one byte of a fuzz input.
#pragma once

#include <cstdint>

#include "settings.h"

namespace quillet::fuzz {

// Decimals and accuracy as the Display menu pairs them; "No Decimals" keeps
// the accuracy chosen before, so it comes with the lowest and the highest.
inline constexpr int DisplayChoices[][2] = {{0, 15},  {0, 54},  {10, 15}, {20, 21},
                                            {30, 31}, {40, 41}, {50, 51}, {50, 54}};
inline constexpr GroupingMode GroupingChoices[] = {GroupNone, GroupCommas, GroupFive};

inline Settings settingsFromByte(std::uint8_t byte) {
    Settings s;
    s.displayDecimals = DisplayChoices[byte % 8][0];
    s.accuracy = DisplayChoices[byte % 8][1];
    s.groupingSetting = GroupingChoices[(byte / 8) % 3];
    s.angleSetting = (byte / 24) % 2 ? Radians : Degrees;
    return s;
}

inline bool sameSettings(const Settings& a, const Settings& b) {
    return a.displayDecimals == b.displayDecimals && a.accuracy == b.accuracy &&
           a.groupingSetting == b.groupingSetting && a.angleSetting == b.angleSetting;
}

}  // namespace quillet::fuzz
