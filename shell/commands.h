// Every command number and control id of the main window, in one place: the
// menu table, the buttons, the message handlers and the end-to-end driver
// all use these names. A button's control id is its command number.
#pragma once

namespace quillet::shell {

enum Command : int {
    CommandInstructions = 1,
    CommandExit = 2,
    CommandClear = 3,
    CommandRadians = 4,
    CommandDegrees = 5,
    CommandClearSave = 6,
    CommandFunctions = 16,
    CommandMenus = 17,
    CommandAbout = 19,
    CommandNewCalculation = 31,
    CommandOpen = 32,
    CommandSave = 33,
    CommandSaveAs = 34,
    CommandPrint = 35,
    CommandShowVariables = 40,
    CommandHideVariables = 41,
    CommandClearVariables = 42,
    CommandSaveToX = 45,
    CommandSaveToY = 46,
    CommandSaveToZ = 47,
    CommandCopy = 60,
    CommandCut = 61,
    CommandPaste = 62,
    CommandMemorySave1 = 70,
    CommandMemoryRecall1 = 71,
    CommandMemorySave2 = 72,
    CommandMemoryRecall2 = 73,
    CommandMemorySave3 = 74,
    CommandMemoryRecall3 = 75,
    CommandCommas = 98,
    CommandNoGroup = 99,
    CommandGroupFive = 100,
    CommandNoDecimals = 101,
    Command10Decimals = 102,
    Command20Decimals = 103,
    Command30Decimals = 104,
    Command40Decimals = 106,
    Command50Decimals = 108,
    CommandAllDecimals = 110,
    // Memory > Clear Calculations; Recall Calc k is CommandClearCalculations + k.
    CommandClearCalculations = 120,
};

enum Control : int {
    ControlClearSave = CommandClearSave,
    ControlClear = CommandClear,
    ControlAngleLabel = 5,
    ControlDecimalsLabel = 4,
    // The file-name label and the input box share an id; the box's
    // notifications carry a non-zero code and never act as command 16.
    ControlFileLabel = 16,
    ControlInputBox = 16,
    ControlPopupBox = 12,  // every popup box
    ControlResultBox = 18,
    ControlXBox = 20,
    ControlXLabel = 21,
    ControlYBox = 22,
    ControlYLabel = 23,
    ControlZBox = 24,
    ControlZLabel = 25,
    ControlSaveToX = CommandSaveToX,
    ControlSaveToY = CommandSaveToY,
    ControlSaveToZ = CommandSaveToZ,
};

// The help windows' own commands and controls: the instructions window's
// menu items and text box, and the Print button of the table windows.
enum HelpControl : int {
    HelpCommandCopy = 32,
    HelpCommandPrint = 301,
    ControlHelpText = 12,
    ControlHelpPrintButton = HelpCommandPrint,
};

// The Memory menu's place on the menu bar; its saved-calculation items are
// appended after its fixed ones.
inline constexpr int MemoryMenuPosition = 2;

inline constexpr const char* MainWindowClass = "WinProg";
inline constexpr const char* InstructionsWindowClass = "InsWin";
inline constexpr const char* FunctionsWindowClass = "FuncWin";
inline constexpr const char* MenusWindowClass = "MenuWin";
inline constexpr const char* MainWindowTitle = "Fast Quillet Calculator-1.0";

// The program's icon resource.
inline constexpr int IconResource = 101;

}  // namespace quillet::shell
