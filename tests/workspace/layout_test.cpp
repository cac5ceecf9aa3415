// The layout of the column for 0 to 9 popup boxes, with and without the
// variable rows.
#include "layout.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

struct LayoutCase {
    int popupCount;
    int inputTop;  // without the variable rows
    int clientHeight;
    std::vector<int> popupTops;  // box 1 first
};

const LayoutCase layoutCases[] = {
    {0, 135, 191, {}},
    {1, 135, 191, {115}},
    {2, 135, 191, {115, 95}},
    {3, 135, 191, {115, 95, 75}},
    {4, 135, 191, {115, 95, 75, 55}},
    {5, 135, 191, {115, 95, 75, 55, 35}},
    {6, 155, 211, {135, 115, 95, 75, 55, 35}},
    {7, 175, 231, {155, 135, 115, 95, 75, 55, 35}},
    {8, 195, 251, {175, 155, 135, 115, 95, 75, 55, 35}},
    {9, 215, 271, {195, 175, 155, 135, 115, 95, 75, 55, 35}},
};

TEST(LayoutTest, ColumnForEveryNumberOfPopupBoxes) {
    for (bool variables : {false, true}) {
        const int v = variables ? 70 : 0;
        for (const auto& c : layoutCases) {
            SCOPED_TRACE(::testing::Message() << c.popupCount << " boxes, variables " << variables);
            const Layout layout = layoutFor(variables, c.popupCount);
            ASSERT_EQ(layout.popupBoxes.size(), c.popupTops.size());
            for (std::size_t k = 0; k < c.popupTops.size(); ++k)
                EXPECT_EQ(layout.popupBoxes[k], (Rect{15, c.popupTops[k] + v, 465, 20}));
            EXPECT_EQ(layout.inputBox, (Rect{15, c.inputTop + v, 465, 20}));
            EXPECT_EQ(layout.resultBox, (Rect{15, c.inputTop + 22 + v, 465, 20}));
            EXPECT_EQ(layout.clearSaveButton, (Rect{495, c.inputTop - 15 + v, 90, 25}));
            EXPECT_EQ(layout.clearButton, (Rect{495, c.inputTop + 15 + v, 90, 25}));
            EXPECT_EQ(layout.clientHeight, c.clientHeight + v);
        }
    }
}

TEST(LayoutTest, BoxesStandDirectlyOnTopOfEachOther) {
    for (int count = 1; count <= 9; ++count) {
        const Layout layout = layoutFor(false, count);
        EXPECT_EQ(layout.popupBoxes[0].top + 20, layout.inputBox.top);
        for (int k = 1; k < count; ++k)
            EXPECT_EQ(layout.popupBoxes[k].top + 20, layout.popupBoxes[k - 1].top);
        EXPECT_GE(layout.popupBoxes.back().top, 35);  // below the file-name label and x row
    }
}

}  // namespace
}  // namespace quillet
