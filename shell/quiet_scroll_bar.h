// A box's vertical scroll bar left unpainted while a change to the box's
// text leaves the bar as it was. Under Wine's visual theme every change of
// a box's text repaints its themed scroll bar (about 4 ms a time, two or
// three times a change) even when the bar's range, page, position and
// state stay the same, as they do for a text on one line. The change runs
// with WS_VSCROLL out of the box's style, so the box leaves the bar alone;
// the style comes back before anything else may paint the box (or wait, as
// a message box does), and the frame is painted afresh only when the bar
// moved. Used under Wine with a visual theme only; elsewhere the change
// runs as it is.
#pragma once

#include <windows.h>

namespace quillet::shell {

class QuietScrollBar {
  public:
    explicit QuietScrollBar(HWND box);
    ~QuietScrollBar();
    QuietScrollBar(const QuietScrollBar&) = delete;
    QuietScrollBar& operator=(const QuietScrollBar&) = delete;

  private:
    HWND box_ = nullptr;
    SCROLLINFO info_{};
    SCROLLBARINFO bar_{};
};

// Puts the scroll bar back into the box's style if a change under a
// QuietScrollBar has it out: before a handler of the box's change that may
// paint or wait.
void restoreScrollBar(HWND box);

// True for a WM_NCPAINT that repaints a frame left as it was: the box's
// procedure takes it without painting.
bool frameLeftAsItWas(HWND box);

}  // namespace quillet::shell
