// The names the shell gives its windows: the window classes, the title,
// the boxes' names for screen readers, and the program's icon resource.
// Command numbers and control ids are the workspace's (commands.h there).
#pragma once

namespace quillet::shell {

inline constexpr const char* MainWindowClass = "WinProg";
inline constexpr const char* InstructionsWindowClass = "InsWin";
inline constexpr const char* FunctionsWindowClass = "FuncWin";
inline constexpr const char* MenusWindowClass = "MenuWin";
inline constexpr const char* MainWindowTitle = "Fast Quillet Calculator-1.0";

// What screen readers call the boxes that have no label on the screen.
inline constexpr const char* InputBoxName = "Input";
inline constexpr const char* ResultBoxName = "Result";
inline constexpr const char* PopupBoxName = "Entry";

// The program's icon resource.
inline constexpr int IconResource = 101;

}  // namespace quillet::shell
