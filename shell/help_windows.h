// The help windows of the Help menu: the instructions, a read-only text box
// with Copy and Print on its menu bar, and the function and menu
// instructions, which draw a table of lines, scroll it and print it.
#pragma once

#include <windows.h>

namespace quillet::shell {

enum class HelpWindow { Instructions, Functions, Menus };

// Registers the classes "InsWin", "FuncWin" and "MenuWin".
void registerHelpClasses(HINSTANCE instance);

// Opens one more help window of the kind, owned by the main window. Each
// window keeps its own text box or scroll state; closing an instructions
// window gives the keyboard focus back to the main window.
void openHelpWindow(HelpWindow kind, HINSTANCE instance, HWND owner);

}  // namespace quillet::shell
