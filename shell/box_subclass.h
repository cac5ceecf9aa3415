// The edit boxes of the main window's column and variable rows: each takes
// at most BoxCharacterLimit characters, and hands Enter, Tab, Shift+Tab,
// Esc, every copy (Ctrl+C, WM_COPY) and every paste (Ctrl+V, Shift+Insert,
// WM_PASTE) to its parent window as a BoxRequestMessage instead of taking
// them itself. The main window's buttons hand over Enter, Tab, Shift+Tab
// and Esc the same way (Space presses a button by itself).
#pragma once

#include <windows.h>

namespace quillet::shell {

// Sent to the box's parent: wParam a BoxRequest, lParam the box's handle.
inline constexpr UINT BoxRequestMessage = WM_APP + 1;
enum BoxRequest : WPARAM {
    BoxRequestEnter,
    BoxRequestTab,
    BoxRequestShiftTab,
    BoxRequestPaste,
    BoxRequestEscape,
    BoxRequestCopy,
};

// Gives the box its limit and its handling of the keys above.
void subclassBox(HWND box);
// Gives the button its handling of the keys above.
void subclassButton(HWND button);

}  // namespace quillet::shell
