// The layout of the column for 0 to 9 popup boxes, with and without the
// variable rows.
#include "layout.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// One row of expected positions, in pixels at 96 DPI.
struct LayoutCase {
    int popupCount;
    int inputTop;  // without the variable rows
    int clientHeight;
    std::vector<int> popupTops;  // box 1 first
};

// Up to five boxes fit above an input box that stays at 135, the fifth at 135 - 5 * 20 = 35. Each
// further box pushes the input box and the client height down by 20, so nine boxes give 135 + 4 *
// 20 = 215 and 191 + 80 = 271.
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
        // The variable rows move the whole column down by 70 and make the client area higher by
        // the same amount.
        const int v = variables ? 70 : 0;
        for (const auto& c : layoutCases) {
            SCOPED_TRACE(::testing::Message() << c.popupCount << " boxes, variables " << variables);
            const Layout layout = layoutFor(variables, c.popupCount);
            // Stops before the loop below could index past the boxes when their number is wrong.
            ASSERT_EQ(layout.popupBoxes.size(), c.popupTops.size());
            for (std::size_t k = 0; k < c.popupTops.size(); ++k)
                EXPECT_EQ(layout.popupBoxes[k], (Rect{15, c.popupTops[k] + v, 465, 20}));
            EXPECT_EQ(layout.inputBox, (Rect{15, c.inputTop + v, 465, 20}));
            // The result box starts 22 below the input box, which is 20 high, so 2 pixels lie
            // between them.
            EXPECT_EQ(layout.resultBox, (Rect{15, c.inputTop + 22 + v, 465, 20}));
            // The buttons stand 30 apart and are 25 high. With the input box at 135 they cover 120
            // to 145 and 150 to 175.
            EXPECT_EQ(layout.clearSaveButton, (Rect{495, c.inputTop - 15 + v, 90, 25}));
            EXPECT_EQ(layout.clearButton, (Rect{495, c.inputTop + 15 + v, 90, 25}));
            EXPECT_EQ(layout.clientHeight, c.clientHeight + v);
        }
    }
}

TEST(LayoutTest, BoxesStandDirectlyOnTopOfEachOther) {
    // Starts at 1 because the checks use the first and the last popup box, which don't exist for a
    // count of 0.
    for (int count = 1; count <= 9; ++count) {
        const Layout layout = layoutFor(false, count);
        EXPECT_EQ(layout.popupBoxes[0].top + 20, layout.inputBox.top);
        for (int k = 1; k < count; ++k)
            EXPECT_EQ(layout.popupBoxes[k].top + 20, layout.popupBoxes[k - 1].top);
        EXPECT_GE(layout.popupBoxes.back().top, 35);  // below the file-name label and x row
    }
}

TEST(LayoutTest, SizesScaleWithTheScreensDpiRoundedToTheNearestPixel) {
    struct Case {
        int line, size, dpi, scaled;
    };
    // The scaled size is size * dpi / 96, with halves rounded away from zero: 15 at 144 is 22.5
    // and gives 23, and -15 gives -23. The last row's product of 192000000000 exceeds 32 bits
    // although its result of 2000000000 fits.
    const Case cases[] = {
        {__LINE__, 20, 96, 20},
        {__LINE__, 20, 144, 30},
        {__LINE__, 15, 144, 23},
        {__LINE__, 465, 144, 698},
        {__LINE__, 191, 144, 287},
        {__LINE__, 1, 120, 1},
        {__LINE__, 2, 120, 3},
        {__LINE__, 600, 168, 1050},
        {__LINE__, 16, 192, 32},
        {__LINE__, -15, 144, -23},
        {__LINE__, 0, 144, 0},
        {__LINE__, 35, 72, 26},
        {__LINE__, 20, 0, 20},
        {__LINE__, 20, -144, 20},                 // no DPI read: as at 96
        {__LINE__, 1000000000, 192, 2000000000},  // no overflow on the way
    };
    for (const auto& c : cases)
        EXPECT_EQ(scaledToDpi(c.size, c.dpi), c.scaled) << "line " << c.line;
    // Each of the four numbers is rounded by itself: 22.5, 202.5, 697.5 and 37.5 become 23, 203,
    // 698 and 38.
    EXPECT_EQ(scaledToDpi(Rect{15, 135, 465, 25}, 144), (Rect{23, 203, 698, 38}));
    EXPECT_EQ(controlFontHeight(96), 16);
    EXPECT_EQ(controlFontHeight(144), 24);
}

TEST(LayoutTest, AtEveryDpiEachRectangleAndTheHeightAreScaled) {
    for (int dpi : {96, 120, 144, 192}) {
        for (int count : {0, 3, 9}) {
            SCOPED_TRACE(::testing::Message() << dpi << " DPI, " << count << " boxes");
            const Layout given = layoutFor(true, count);
            const Layout scaled = scaledToDpi(given, dpi);
            ASSERT_EQ(scaled.popupBoxes.size(), given.popupBoxes.size());
            // The expected values come from scaledToDpi itself, so these loops only show that no
            // part of the layout is left unscaled. The literal numbers at 144 DPI below check the
            // amounts.
            for (std::size_t k = 0; k < given.popupBoxes.size(); ++k)
                EXPECT_EQ(scaled.popupBoxes[k], scaledToDpi(given.popupBoxes[k], dpi));
            EXPECT_EQ(scaled.inputBox, scaledToDpi(given.inputBox, dpi));
            EXPECT_EQ(scaled.resultBox, scaledToDpi(given.resultBox, dpi));
            EXPECT_EQ(scaled.clearSaveButton, scaledToDpi(given.clearSaveButton, dpi));
            EXPECT_EQ(scaled.clearButton, scaledToDpi(given.clearButton, dpi));
            EXPECT_EQ(scaled.clientHeight, scaledToDpi(given.clientHeight, dpi));
        }
    }
    const Layout at144 = scaledToDpi(layoutFor(false, 1), 144);
    // The top of 115 becomes 172.5 and rounds to 173; with the scaled height of 30 the box ends at
    // 203, where the input box starts.
    EXPECT_EQ(at144.popupBoxes[0], (Rect{23, 173, 698, 30}));
    EXPECT_EQ(at144.inputBox, (Rect{23, 203, 698, 30}));
    EXPECT_EQ(at144.clearButton, (Rect{743, 225, 135, 38}));
    EXPECT_EQ(at144.clientHeight, 287);
}

// At the usual scalings (125, 150, 175, 200 %) the boxes of the column still
// touch: no gap and no overlap comes from the rounding.
TEST(LayoutTest, ScaledBoxesStillStandDirectlyOnTopOfEachOther) {
    // At these values the box height of 20 scales to a whole number: 25, 30, 35 and 40. Tops that
    // are 20 apart then carry the same fraction and round the same way, so the distance stays
    // exact. At a DPI where 20 doesn't scale evenly this would not be certain.
    for (int dpi : {120, 144, 168, 192}) {
        const Layout layout = scaledToDpi(layoutFor(false, 9), dpi);
        const int height = layout.inputBox.height;
        EXPECT_EQ(height, scaledToDpi(20, dpi)) << dpi;
        EXPECT_EQ(layout.popupBoxes[0].top + height, layout.inputBox.top) << dpi;
        for (int k = 1; k < 9; ++k)
            EXPECT_EQ(layout.popupBoxes[k].top + height, layout.popupBoxes[k - 1].top)
                << dpi << " DPI, box " << k;
    }
}

}  // namespace
}  // namespace quillet
