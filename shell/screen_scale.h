// The screen's DPI, read once, and what follows from it for the windows:
// every size of the layout scaled from its 96-DPI value (workspace's
// scaledToDpi) and the font of the controls at the scaled height.
#pragma once

#include <windows.h>

#include "layout.h"

namespace quillet::shell {

// The screen's DPI (96 at 100 % scaling, 144 at 150 %). The manifest makes
// the program DPI aware, so Windows reports the true value and does not
// stretch the window.
int screenDpi();

// A size, rectangle or whole layout given at 96 DPI, at the screen's DPI.
int scaled(int size);
Rect scaled(const Rect& rect);
RECT scaled(const RECT& rect);

// Gives a control the font of the controls: the system font at 96 DPI,
// otherwise Tahoma in the system font's weight at the scaled height. Also the font the help tables
// are drawn with (nullptr when the system font serves).
void useControlFont(HWND control);
HFONT controlFont();
// The controls' font for a text with letters beyond the system code page,
// which the system font cannot draw: Tahoma, at every DPI.
HFONT anyScriptFont();

}  // namespace quillet::shell
