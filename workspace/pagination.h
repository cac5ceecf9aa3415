// Where the lines of a printout go on the printer's pages: the lines follow
// each other down from the top margin, and a line that would reach into the
// bottom margin starts the next page instead. A printout that fits stays on
// one page, at the same places as ever.
#pragma once

#include <cstddef>
#include <vector>

namespace quillet {

// Printer device units.
inline constexpr int PrintMargin = 100;

struct PrintArea {
    int lineHeight = 0;        // character height plus external leading
    int pageHeight = 0;        // the printable height (VERTRES)
    int margin = PrintMargin;  // left, top and bottom
};

struct LinePlace {
    int page = 0;  // 0 the first
    int y = 0;     // the line's top on its page
    friend bool operator==(const LinePlace&, const LinePlace&) = default;
};

// The place of each of lineCount lines. Every page takes at least one line,
// so that a page too short for any line still prints everything, one line a
// page; without a usable line height every line goes on the first page.
std::vector<LinePlace> placeLines(std::size_t lineCount, const PrintArea& area);

}  // namespace quillet
