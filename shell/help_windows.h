// The help windows of the Help menu.
#pragma once

#include <windows.h>

namespace quillet::shell {

enum class HelpWindow { Instructions, Functions, Menus };

// Registers the classes "InsWin", "FuncWin" and "MenuWin".
void registerHelpClasses(HINSTANCE instance);

// Opens one more help window of the kind, owned by the main window.
void openHelpWindow(HelpWindow kind, HINSTANCE instance, HWND owner);

}  // namespace quillet::shell
