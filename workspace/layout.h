// The layout model of the column of boxes: where the controls that move
// stand, for a number of popup boxes and with or without the variable rows.
#pragma once

#include <vector>

namespace quillet {

// A control's rectangle in the main window's client area, in pixels.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Layout {
    std::vector<Rect> popupBoxes;  // popup box k at index k - 1; box 1 is the lowest
    Rect inputBox;
    Rect resultBox;
    Rect clearSaveButton;
    Rect clearButton;
    int clientHeight = 0;  // of the main window, which stays 600 wide
};

// The rows of the x, y and z boxes push the column down by this much.
inline constexpr int VariableRowsHeight = 70;

// The rectangles of the column for popupCount boxes (0 to 9). Up to five
// boxes fill the room above the input box; each further one makes the
// window 20 pixels taller and moves everything below it down.
Layout layoutFor(bool variablesShown, int popupCount);

// Every size of the window is given for a screen of 96 DPI. On a screen of
// another DPI each one, place and size alike, is multiplied by dpi / 96 and
// rounded to the nearest pixel, halves away from zero (as MulDiv rounds):
// 144 DPI makes each one and a half times as large. A DPI that is not
// positive counts as 96.
inline constexpr int DesignDpi = 96;
int scaledToDpi(int size, int dpi);
Rect scaledToDpi(const Rect& rect, int dpi);
Layout scaledToDpi(const Layout& layout, int dpi);

// The character height of the controls' font: the system font's 16 pixels
// at 96 DPI, scaled as every other size.
inline constexpr int ControlFontHeight = 16;
inline int controlFontHeight(int dpi) {
    return scaledToDpi(ControlFontHeight, dpi);
}

}  // namespace quillet
