// The command numbers and control ids of the main window and the help
// windows, each a typed enum: the menu table, the buttons, the workspace's
// commands, the message handlers and the end-to-end driver all use these
// names. The controls that act as commands (the buttons) take their
// command's number as their id. Beside them, the commands' names as the
// end-to-end scripts write them, and the Display menu's choices that the
// window and quillet read.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

#include "settings.h"

namespace quillet {

// A command of the main window: a menu item, a button or a keyboard
// shortcut. WM_COMMAND carries the number.
enum class Command : int {
    None = 0,
    Instructions = 1,
    Exit = 2,
    Clear = 3,
    Radians = 4,
    Degrees = 5,
    ClearSave = 6,
    Functions = 16,
    Menus = 17,
    About = 19,
    NewCalculation = 31,
    Open = 32,
    Save = 33,
    SaveAs = 34,
    Print = 35,
    ShowVariables = 40,
    HideVariables = 41,
    ClearVariables = 42,
    SaveToX = 45,
    SaveToY = 46,
    SaveToZ = 47,
    Copy = 60,
    Cut = 61,
    Paste = 62,
    MemorySave1 = 70,
    MemoryRecall1 = 71,
    MemorySave2 = 72,
    MemoryRecall2 = 73,
    MemorySave3 = 74,
    MemoryRecall3 = 75,
    Commas = 98,
    NoGroup = 99,
    GroupFive = 100,
    NoDecimals = 101,
    Decimals10 = 102,
    Decimals20 = 103,
    Decimals30 = 104,
    Decimals40 = 106,
    Decimals50 = 108,
    AllDecimals = 110,
    // Memory > Clear Calculations; Recall Calc k is ClearCalculations + k.
    ClearCalculations = 120,
};

// The number a command goes by in WM_COMMAND and in the menus.
inline constexpr int numberOf(Command command) {
    return static_cast<int>(command);
}

// Recall Calc k of the Memory menu.
inline constexpr Command recallCommand(int k) {
    return static_cast<Command>(numberOf(Command::ClearCalculations) + k);
}

// The k of a Recall Calc k; 0 for any other command.
inline constexpr int recalledCalculation(Command command) {
    const int k = numberOf(command) - numberOf(Command::ClearCalculations);
    return k > 0 ? k : 0;
}

// The id of a control of the main window. The buttons' ids are their
// commands' numbers.
enum class ControlId : int {
    ClearSave = numberOf(Command::ClearSave),
    Clear = numberOf(Command::Clear),
    SaveToX = numberOf(Command::SaveToX),
    SaveToY = numberOf(Command::SaveToY),
    SaveToZ = numberOf(Command::SaveToZ),
    AngleLabel = 5,
    DecimalsLabel = 4,
    // The file-name label and the input box share an id; the box's
    // notifications carry a non-zero code and never act as a command.
    FileLabel = 16,
    InputBox = 16,
    PopupBox = 12,  // every popup box
    ResultBox = 18,
    XBox = 20,
    XLabel = 21,
    YBox = 22,
    YLabel = 23,
    ZBox = 24,
    ZLabel = 25,
    // The labels never shown that name the boxes without a label on the
    // screen (input, result, popup boxes) for screen readers.
    NameLabel = 26,
};

inline constexpr int numberOf(ControlId id) {
    return static_cast<int>(id);
}

// The help windows' own commands: the instructions window's menu items,
// and the Print button of the table windows.
enum class HelpCommand : int {
    Copy = 32,
    Print = 301,
};

inline constexpr int numberOf(HelpCommand command) {
    return static_cast<int>(command);
}

// The ids of the help windows' controls: the instructions window's text
// box, and the table windows' Print button, which acts as its command.
enum class HelpControlId : int {
    Text = 12,
    PrintButton = numberOf(HelpCommand::Print),
};

// The commands by the names the end-to-end scripts give them
// (`command Open`); Recall Calc k is `RecallCalc` k.
template <typename CommandType>
struct NamedCommand {
    const char* name;
    CommandType command;
};

inline constexpr NamedCommand<Command> CommandNames[] = {
    {"Instructions", Command::Instructions},
    {"Exit", Command::Exit},
    {"Clear", Command::Clear},
    {"Radians", Command::Radians},
    {"Degrees", Command::Degrees},
    {"ClearSave", Command::ClearSave},
    {"Functions", Command::Functions},
    {"Menus", Command::Menus},
    {"About", Command::About},
    {"NewCalculation", Command::NewCalculation},
    {"Open", Command::Open},
    {"Save", Command::Save},
    {"SaveAs", Command::SaveAs},
    {"Print", Command::Print},
    {"ShowVariables", Command::ShowVariables},
    {"HideVariables", Command::HideVariables},
    {"ClearVariables", Command::ClearVariables},
    {"SaveToX", Command::SaveToX},
    {"SaveToY", Command::SaveToY},
    {"SaveToZ", Command::SaveToZ},
    {"Copy", Command::Copy},
    {"Cut", Command::Cut},
    {"Paste", Command::Paste},
    {"MemorySave1", Command::MemorySave1},
    {"MemoryRecall1", Command::MemoryRecall1},
    {"MemorySave2", Command::MemorySave2},
    {"MemoryRecall2", Command::MemoryRecall2},
    {"MemorySave3", Command::MemorySave3},
    {"MemoryRecall3", Command::MemoryRecall3},
    {"Commas", Command::Commas},
    {"NoGroup", Command::NoGroup},
    {"GroupFive", Command::GroupFive},
    {"NoDecimals", Command::NoDecimals},
    {"Decimals10", Command::Decimals10},
    {"Decimals20", Command::Decimals20},
    {"Decimals30", Command::Decimals30},
    {"Decimals40", Command::Decimals40},
    {"Decimals50", Command::Decimals50},
    {"AllDecimals", Command::AllDecimals},
    {"ClearCalculations", Command::ClearCalculations},
};
inline constexpr std::string_view RecallCommandName = "RecallCalc";

inline constexpr NamedCommand<HelpCommand> HelpCommandNames[] = {
    {"Copy", HelpCommand::Copy},
    {"Print", HelpCommand::Print},
};

// The command of a name in one of those tables; null when there is none.
template <typename CommandType, std::size_t Count>
constexpr const CommandType* commandNamed(const NamedCommand<CommandType> (&names)[Count],
                                          std::string_view name) {
    for (const NamedCommand<CommandType>& named : names)
        if (named.name == name) return &named.command;
    return nullptr;
}

// A line of a menu: an item's text and its command; a null text is a
// separator.
struct MenuLine {
    const char* text;
    Command command;
};

// The Memory menu: eight fixed items (Save and Recall of the three slots),
// which the window's menu bar and StringWindow both take from here; then,
// while calculations are saved, a separator, Clear Calculations, a
// separator and one Recall item for each. Its place on the menu bar.
inline constexpr MenuLine MemoryMenuFixedLines[] = {
    {"&Save 1", Command::MemorySave1},
    {"&Recall 1", Command::MemoryRecall1},
    {nullptr, Command::None},
    {"S&ave 2", Command::MemorySave2},
    {"R&ecall 2", Command::MemoryRecall2},
    {nullptr, Command::None},
    {"Sa&ve 3", Command::MemorySave3},
    {"Re&call 3", Command::MemoryRecall3},
};
inline constexpr int MemoryMenuFixedItems = static_cast<int>(std::size(MemoryMenuFixedLines));
inline constexpr int MemoryMenuPosition = 2;

// One choice of the Display menu: its command, the text of the decimals
// label, and the precision it sets (whose name quillet's --decimals takes).
struct DisplayChoice {
    Command command;
    const char* label;
    DisplayPrecision precision;
};

inline constexpr DisplayChoice DisplayChoices[] = {
    {Command::NoDecimals, "0 Decimals", DisplayPrecisions[0]},
    {Command::Decimals10, "10 Decimals", DisplayPrecisions[1]},
    {Command::Decimals20, "20 Decimals", DisplayPrecisions[2]},
    {Command::Decimals30, "30 Decimals", DisplayPrecisions[3]},
    {Command::Decimals40, "40 Decimals", DisplayPrecisions[4]},
    {Command::Decimals50, "50 Decimals", DisplayPrecisions[5]},
    {Command::AllDecimals, "All Decimals", DisplayPrecisions[6]},
};
static_assert(std::size(DisplayChoices) == std::size(DisplayPrecisions),
              "one Display choice for each of the precisions offered");
inline constexpr int DisplayChoiceCount = static_cast<int>(std::size(DisplayChoices));
// The choice the window starts with.
inline constexpr const DisplayChoice& StartingDisplayChoice = DisplayChoices[1];
static_assert(StartingDisplayChoice.precision.decimals == StartingPrecision.decimals &&
              StartingDisplayChoice.precision.accuracy == StartingPrecision.accuracy);

// The choice of a Display command, or of a quillet option name; null when
// there is none.
inline constexpr const DisplayChoice* displayChoiceOf(Command command) {
    for (const DisplayChoice& choice : DisplayChoices)
        if (choice.command == command) return &choice;
    return nullptr;
}
inline constexpr const DisplayChoice* displayChoiceNamed(std::string_view optionName) {
    for (const DisplayChoice& choice : DisplayChoices)
        if (choice.precision.name == optionName) return &choice;
    return nullptr;
}

}  // namespace quillet
