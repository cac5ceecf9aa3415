// Where the lines of a printout go on the pages.
#include "pagination.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// A letter page at 300 dots an inch: 3300 high, room from 100 down to 3200.
constexpr int Letter = 3300;

struct PaginationCase {
    const char* name;
    std::size_t lines;
    int lineHeight;
    int pageHeight;
    std::vector<std::size_t> pageStarts;  // the first line of each page
};

TEST(Pagination, PagesStartWhereTheNextLineWouldReachTheBottomMargin) {
    const PaginationCase cases[] = {
        {"nothing to print", 0, 50, Letter, {}},
        {"one line", 1, 50, Letter, {0}},
        // 100 + 61 * 50 + 50 = 3200: line 61 ends on the margin and still fits
        {"a full page", 62, 50, Letter, {0}},
        {"one line more", 63, 50, Letter, {0, 62}},
        {"two full pages", 124, 50, Letter, {0, 62}},
        {"into a third page", 125, 50, Letter, {0, 62, 124}},
        {"a line height that does not divide the room", 41, 77, Letter, {0, 40}},
        {"room for one line a page", 3, 50, 250, {0, 1, 2}},
        {"a page too short for any line", 3, 50, 200, {0, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto places = placeLines(c.lines, {c.lineHeight, c.pageHeight});
        ASSERT_EQ(places.size(), c.lines);
        std::vector<std::size_t> starts;
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (i == 0 || places[i].page != places[i - 1].page) {
                EXPECT_EQ(places[i].page, static_cast<int>(starts.size())) << "line " << i;
                starts.push_back(i);
            }
            // Down the page line after line, from the top margin.
            const std::size_t onPage = i - starts.back();
            EXPECT_EQ(places[i].y, PrintMargin + static_cast<int>(onPage) * c.lineHeight)
                << "line " << i;
            if (onPage > 0) {
                EXPECT_LE(places[i].y + c.lineHeight, c.pageHeight - PrintMargin) << "line " << i;
            }
        }
        EXPECT_EQ(starts, c.pageStarts);
    }
}

TEST(Pagination, AFittingPageKeepsTheOnePageLayout) {
    const auto places = placeLines(5, {60, Letter});
    for (int n = 0; n < 5; ++n) EXPECT_EQ(places[n], (LinePlace{0, 100 + n * 60}));
    // 77 lines of 40 (a small font at 300 dots an inch): the last one ends
    // at 3180, above the bottom margin.
    EXPECT_EQ(placeLines(77, {40, Letter}).back(), (LinePlace{0, 3140}));
}

TEST(Pagination, WithoutALineHeightEverythingStaysOnTheFirstPage) {
    for (const auto& place : placeLines(4, {0, Letter})) EXPECT_EQ(place, (LinePlace{0, 100}));
}

}  // namespace
}  // namespace quillet
