// The keys a Windows user presses by habit in the main window: Ctrl+O
// Open, Ctrl+S Save, Ctrl+P Print, F1 the instructions window, and
// Ctrl+Enter Clear/Save. Alt+F4 is the system's own and closes the window
// as its close box does.
#pragma once

#include <windows.h>

namespace quillet::shell {

// The accelerator table of these keys, made once.
HACCEL keyboardShortcuts();

// When the message is one of the keys, pressed in the main window or one of
// its controls, sends the main window its command (WM_COMMAND, code 1) and
// returns true: the message is then not dispatched.
bool translateKeyboardShortcut(HWND mainWindow, MSG& message);

}  // namespace quillet::shell
