/*
 * Computes the column's rectangles at 96 DPI and scales them to another DPI. layoutFor works from
 * its two arguments alone, and the scaledToDpi overloads build on one another, from layout to
 * rectangle to single number, so all rounding happens in the int one. Scale only what layoutFor
 * returned: a layout scaled before would be multiplied twice.
 */
#include "layout.h"

#include <algorithm>

namespace quillet {

Layout layoutFor(bool variablesShown, int popupCount) {
    constexpr int ColumnLeft = 15, ColumnWidth = 465, BoxHeight = 20;
    constexpr int ButtonLeft = 495, ButtonWidth = 90, ButtonHeight = 25;
    const int v = variablesShown ? VariableRowsHeight : 0;
    // At least five rows count, so the input box stands at 135 for 0 to 5 boxes without variable
    // rows, and at 175 for 7, where the client height is 231.
    const int m = std::max(popupCount, 5);
    Layout layout;
    for (int k = 1; k <= popupCount; ++k)
        layout.popupBoxes.push_back({ColumnLeft, v + 35 + 20 * m - 20 * k, ColumnWidth, BoxHeight});
    layout.inputBox = {ColumnLeft, v + 35 + 20 * m, ColumnWidth, BoxHeight};
    layout.resultBox = {ColumnLeft, v + 57 + 20 * m, ColumnWidth, BoxHeight};
    layout.clearSaveButton = {ButtonLeft, v + 20 + 20 * m, ButtonWidth, ButtonHeight};
    layout.clearButton = {ButtonLeft, v + 50 + 20 * m, ButtonWidth, ButtonHeight};
    layout.clientHeight = 191 + v + 20 * (m - 5);
    return layout;
}

int scaledToDpi(int size, int dpi) {
    if (dpi <= 0) dpi = DesignDpi;
    // 64 bits, so no product of a size and a DPI can overflow.
    const long long product = static_cast<long long>(size) * dpi;
    // Division truncates toward zero, so half is added to the magnitude: 15 at 144 DPI is 22.5 and
    // gives 23, -15 gives -23.
    const long long half = DesignDpi / 2;
    return static_cast<int>(product >= 0 ? (product + half) / DesignDpi
                                         : -((-product + half) / DesignDpi));
}

Rect scaledToDpi(const Rect& rect, int dpi) {
    return {scaledToDpi(rect.left, dpi), scaledToDpi(rect.top, dpi), scaledToDpi(rect.width, dpi),
            scaledToDpi(rect.height, dpi)};
}

Layout scaledToDpi(const Layout& layout, int dpi) {
    Layout scaled;
    for (const Rect& box : layout.popupBoxes) scaled.popupBoxes.push_back(scaledToDpi(box, dpi));
    scaled.inputBox = scaledToDpi(layout.inputBox, dpi);
    scaled.resultBox = scaledToDpi(layout.resultBox, dpi);
    scaled.clearSaveButton = scaledToDpi(layout.clearSaveButton, dpi);
    scaled.clearButton = scaledToDpi(layout.clearButton, dpi);
    scaled.clientHeight = scaledToDpi(layout.clientHeight, dpi);
    return scaled;
}

}  // namespace quillet
