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

}  // namespace quillet
