// The menu bar, built in code from one table at window creation.
#pragma once

#include <windows.h>

namespace quillet::shell {

// Builds the bar with its seven menus and attaches it to the window.
void buildMenuBar(HWND window);

// The Memory menu of the window's bar, where saved calculations get their items.
HMENU memoryMenu(HWND window);

}  // namespace quillet::shell
