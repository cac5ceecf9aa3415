/*
 * Turns scroll requests into line positions by arithmetic on its arguments alone; it keeps no
 * state, so the caller must store the result.
 */
#include "help_scrolling.h"

#include <algorithm>

namespace quillet {

namespace {

int linesPerPage(const ScrollView& view) {
    // Guards the division against a line height of 0.
    return view.lineHeight > 0 ? std::max(1, view.clientHeight / view.lineHeight) : 1;
}

}  // namespace

int largestScrollPosition(const ScrollView& view) {
    const int visibleLines = view.lineHeight > 0 ? view.clientHeight / view.lineHeight : 0;
    return std::max(0, view.tableLength + 2 - visibleLines);
}

int scrolledPosition(const ScrollView& view, int position, ScrollRequest request, int thumb) {
    const int largest = largestScrollPosition(view);
    int step = 0;
    switch (request) {
        case ScrollRequest::LineUp:
            step = -1;
            break;
        case ScrollRequest::LineDown:
            step = 1;
            break;
        case ScrollRequest::PageUp:
            step = -linesPerPage(view);
            break;
        case ScrollRequest::PageDown:
            step = linesPerPage(view);
            break;
        case ScrollRequest::ThumbTrack:
            step = thumb - position;
            break;
        case ScrollRequest::Top:
            return 0;
        case ScrollRequest::Bottom:
            return largest;
        case ScrollRequest::Other:
            break;
    }
    const int target = position + step;
    // With 31 lines, a line height of 20 and a client height of 250, largest is 31 + 2 - 12 = 21;
    // a page down from 15 aims at 27, so 15 stays.
    return target < 0 || target > largest ? position : target;
}

}  // namespace quillet
