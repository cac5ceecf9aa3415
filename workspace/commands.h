// Every command number and control id of the main window and the help
// windows, in one enum: the menu table, the buttons, the workspace's
// commands, the message handlers and the end-to-end driver all use these
// names. A button's control id is its command number. Beside it, the one
// table of the Display menu's choices that the window, quillet, the tests
// and the benchmarks read.
#pragma once

#include <iterator>
#include <string_view>

namespace quillet {

enum Command : int {
    CommandNone = 0,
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

    // The main window's controls.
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
    // The labels never shown that name the boxes without a label on the
    // screen (input, result, popup boxes) for screen readers.
    ControlNameLabel = 26,

    // The help windows' own commands and controls: the instructions
    // window's menu items and text box, and the Print button of the table
    // windows.
    HelpCommandCopy = 32,
    HelpCommandPrint = 301,
    ControlHelpText = 12,
    ControlHelpPrintButton = HelpCommandPrint,
};

// Recall Calc k of the Memory menu.
inline constexpr Command recallCommand(int k) {
    return static_cast<Command>(CommandClearCalculations + k);
}

// The Memory menu: eight fixed items (Save and Recall of the three slots),
// then, while calculations are saved, a separator, Clear Calculations, a
// separator and one Recall item for each. Its place on the menu bar.
inline constexpr int MemoryMenuFixedItems = 8;
inline constexpr int MemoryMenuPosition = 2;

// One choice of the Display menu: the decimals shown and the functions'
// accuracy it sets, the text of the decimals label, and the name quillet's
// --decimals takes. "No Decimals" keeps the accuracy chosen before.
struct DisplayChoice {
    Command command;
    const char* label;
    const char* optionName;
    int decimals;
    int accuracy;  // KeepAccuracy: unchanged
    bool keepsAccuracy() const { return accuracy < 0; }
};
inline constexpr int KeepAccuracy = -1;

inline constexpr DisplayChoice DisplayChoices[] = {
    {CommandNoDecimals, "0 Decimals", "0", 0, KeepAccuracy},
    {Command10Decimals, "10 Decimals", "10", 10, 15},
    {Command20Decimals, "20 Decimals", "20", 20, 21},
    {Command30Decimals, "30 Decimals", "30", 30, 31},
    {Command40Decimals, "40 Decimals", "40", 40, 41},
    {Command50Decimals, "50 Decimals", "50", 50, 51},
    {CommandAllDecimals, "All Decimals", "all", 50, 54},
};
inline constexpr int DisplayChoiceCount = static_cast<int>(std::size(DisplayChoices));
// The choice the window starts with.
inline constexpr const DisplayChoice& StartingDisplayChoice = DisplayChoices[1];

// The choice of a Display command, of a label or of a quillet option name;
// null when there is none.
inline constexpr const DisplayChoice* displayChoiceOf(Command command) {
    for (const DisplayChoice& choice : DisplayChoices)
        if (choice.command == command) return &choice;
    return nullptr;
}
inline constexpr const DisplayChoice* displayChoiceNamed(std::string_view optionName) {
    for (const DisplayChoice& choice : DisplayChoices)
        if (choice.optionName == optionName) return &choice;
    return nullptr;
}
inline constexpr const DisplayChoice* displayChoiceLabelled(std::string_view label) {
    for (const DisplayChoice& choice : DisplayChoices)
        if (choice.label == label) return &choice;
    return nullptr;
}

}  // namespace quillet
