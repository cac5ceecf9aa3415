#include "quiet_scroll_bar.h"

#include <uxtheme.h>

#include <cstring>

namespace quillet::shell {

namespace {

// The box's style while its scroll bar is out of it.
constexpr const char* SavedStyle = "QuilletSavedStyle";
// Set while the box is painted after a change that left its frame as it was.
constexpr const char* FrameUnchanged = "QuilletFrameUnchanged";

bool quietWanted() {
    static const bool underWine =
        GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
    return underWine && IsThemeActive() && IsAppThemed();
}

SCROLLINFO scrollInfo(HWND box) {
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(box, SB_VERT, &info);
    return info;
}

SCROLLBARINFO scrollBar(HWND box) {
    SCROLLBARINFO bar{};
    bar.cbSize = sizeof bar;
    GetScrollBarInfo(box, OBJID_VSCROLL, &bar);
    return bar;
}

bool sameBar(const SCROLLINFO& a, const SCROLLINFO& b, const SCROLLBARINFO& c,
             const SCROLLBARINFO& d) {
    return a.nMin == b.nMin && a.nMax == b.nMax && a.nPage == b.nPage && a.nPos == b.nPos &&
           std::memcmp(&c, &d, sizeof c) == 0;
}

}  // namespace

QuietScrollBar::QuietScrollBar(HWND box) {
    if (!box || !quietWanted() || GetPropA(box, SavedStyle)) return;
    const LONG_PTR style = GetWindowLongPtrA(box, GWL_STYLE);
    if (!(style & WS_VSCROLL) || !(style & WS_VISIBLE)) return;
    // Whatever waits to be painted is painted as it would have been.
    UpdateWindow(box);
    box_ = box;
    info_ = scrollInfo(box);
    bar_ = scrollBar(box);
    SetPropA(box, SavedStyle, reinterpret_cast<HANDLE>(style));
    SetWindowLongPtrA(box, GWL_STYLE, style & ~WS_VSCROLL);
}

QuietScrollBar::~QuietScrollBar() {
    if (!box_) return;
    restoreScrollBar(box_);
    if (sameBar(info_, scrollInfo(box_), bar_, scrollBar(box_))) {
        SetPropA(box_, FrameUnchanged, reinterpret_cast<HANDLE>(1));
        UpdateWindow(box_);
        RemovePropA(box_, FrameUnchanged);
    } else {
        // The bar moved: border and bar painted afresh.
        RedrawWindow(box_, nullptr, nullptr,
                     RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

void restoreScrollBar(HWND box) {
    if (!box) return;
    HANDLE saved = GetPropA(box, SavedStyle);
    if (!saved) return;
    RemovePropA(box, SavedStyle);
    // The box may have put the bar back itself (when a longer text needs
    // it): the style as it was, with what the box changed since.
    const auto style = reinterpret_cast<LONG_PTR>(saved);
    const LONG_PTR now = GetWindowLongPtrA(box, GWL_STYLE);
    SetWindowLongPtrA(box, GWL_STYLE, now | (style & WS_VSCROLL));
}

bool frameLeftAsItWas(HWND box) {
    return GetPropA(box, FrameUnchanged) != nullptr;
}

}  // namespace quillet::shell
