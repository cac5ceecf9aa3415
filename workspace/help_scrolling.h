// The scrolling of a help window that draws a table of lines: how far it
// can scroll, and where a scroll request takes it.
#pragma once

namespace quillet {

// What the scroll bar or a key asks for.
enum class ScrollRequest { LineUp, LineDown, PageUp, PageDown, ThumbTrack, Top, Bottom, Other };

// The window's measures in pixels and its table's length in lines.
struct ScrollView {
    int tableLength = 0;
    int lineHeight = 1;
    int clientHeight = 0;
};

// The largest first visible line: the table and two lines more fill the
// client area from there; 0 when everything fits.
int largestScrollPosition(const ScrollView& view);

// The first visible line after the request, from `position`. A line or a
// page (the whole lines of the client area, at least one) up or down, or
// the thumb's move, is made only when it stays within 0 and the largest
// position; a step beyond either end is ignored whole, not cut short. Top
// and Bottom go to the first and the largest position; other requests do
// nothing. `thumb` is the thumb's position while it is dragged.
int scrolledPosition(const ScrollView& view, int position, ScrollRequest request, int thumb = 0);

}  // namespace quillet
