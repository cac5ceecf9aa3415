// How far a help window's table scrolls, and where each request takes it.
#include "help_scrolling.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// The function instructions: 31 lines of 16 pixels in a client area of 5
// whole lines (and a part of one); the table plus two lines need 33.
constexpr ScrollView Functions{31, 16, 5 * 16 + 10};

TEST(HelpScrolling, LargestPositionLeavesTheTableAndTwoLinesInView) {
    struct Case {
        ScrollView view;
        int largest;
    };
    const Case cases[] = {
        {Functions, 28},
        {{31, 16, 33 * 16}, 0},       // tall enough for all: no range
        {{31, 16, 40 * 16}, 0},       // taller still: never below 0
        {{31, 16, 32 * 16 + 15}, 1},  // a line short of it
        {{64, 16, 5 * 16}, 61},       // the menu instructions
        {{64, 0, 100}, 66},           // no line height: the whole table
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.view.tableLength << " lines of " << c.view.lineHeight
                                        << " in " << c.view.clientHeight);
        EXPECT_EQ(largestScrollPosition(c.view), c.largest);
    }
}

TEST(HelpScrolling, StepsBeyondEitherEndAreIgnoredWhole) {
    using R = ScrollRequest;
    struct Case {
        int from;
        ScrollRequest request;
        int thumb;
        int to;
    };
    const Case cases[] = {
        {0, R::LineDown, 0, 1},     {1, R::LineUp, 0, 0}, {0, R::LineUp, 0, 0},  // at the top
        {28, R::LineDown, 0, 28},                                                // at the bottom
        {0, R::PageDown, 0, 5},                            // five whole lines a page
        {7, R::PageUp, 0, 2},       {2, R::PageUp, 0, 2},  // two lines down: a page up goes too far
        {3, R::PageUp, 0, 3},                              // three lines down as well
        {5, R::PageUp, 0, 0},                              // exactly one page down
        {24, R::PageDown, 0, 24},                          // four lines from the bottom
        {23, R::PageDown, 0, 28},                          // exactly one page to the bottom
        {4, R::ThumbTrack, 20, 20},                        // the thumb goes where it is dragged
        {4, R::ThumbTrack, 29, 4},  {17, R::Top, 0, 0},   {3, R::Bottom, 0, 28},
        {9, R::Other, 0, 9},  // the thumb released, and anything else
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "from " << c.from << ", request " << static_cast<int>(c.request));
        EXPECT_EQ(scrolledPosition(Functions, c.from, c.request, c.thumb), c.to);
    }
}

TEST(HelpScrolling, LineUpRepeatedReachesTheTopAndAPageIsAtLeastOneLine) {
    int position = 2;
    position = scrolledPosition(Functions, position, ScrollRequest::LineUp);
    position = scrolledPosition(Functions, position, ScrollRequest::LineUp);
    EXPECT_EQ(position, 0);

    // A client area lower than one line still pages by one line.
    const ScrollView low{31, 16, 10};
    EXPECT_EQ(scrolledPosition(low, 0, ScrollRequest::PageDown), 1);
    EXPECT_EQ(scrolledPosition(low, 1, ScrollRequest::PageUp), 0);
}

}  // namespace
}  // namespace quillet
