#include "layout.h"

#include <algorithm>

namespace quillet {

Layout layoutFor(bool variablesShown, int popupCount) {
    constexpr int ColumnLeft = 15, ColumnWidth = 465, BoxHeight = 20;
    constexpr int ButtonLeft = 495, ButtonWidth = 90, ButtonHeight = 25;
    const int v = variablesShown ? VariableRowsHeight : 0;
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

}  // namespace quillet
