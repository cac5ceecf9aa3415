/*
 * Assigns each line a page and a top in one pass, carrying the next free place along.
 */
#include "pagination.h"

namespace quillet {

std::vector<LinePlace> placeLines(std::size_t lineCount, const PrintArea& area) {
    std::vector<LinePlace> places;
    places.reserve(lineCount);
    const int bottom = area.pageHeight - area.margin;
    LinePlace next{0, area.margin};
    for (std::size_t i = 0; i < lineCount; ++i) {
        const bool firstOnPage = next.y == area.margin;
        // Touching bottom still fits: with height 20, page 240 and margin 100, tops are 100, 120,
        // then 100 on page 1.
        if (!firstOnPage && area.lineHeight > 0 && next.y + area.lineHeight > bottom)
            next = {next.page + 1, area.margin};
        places.push_back(next);
        next.y += area.lineHeight;
    }
    return places;
}

}  // namespace quillet
