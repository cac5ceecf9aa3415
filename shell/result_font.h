// The result box's font: its text always shown whole on its one line.
#pragma once

#include <windows.h>

namespace quillet::shell {

// Gives the box the controls' font when its text fits the box's width with
// it, else the same face (Tahoma in the controls' weight) at the largest
// height with which the text fits: a 65-digit result with its sign, point
// and grouping stays whole and readable, at every DPI. Shows the text from
// its first character.
void fitResultFont(HWND box);

}  // namespace quillet::shell
