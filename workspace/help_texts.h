// The texts of the help windows: the instructions text, shown in a text box
// and printed as a help text, and the function and menu instructions, line
// tables that their windows draw and print. Plain ASCII; the instructions
// text ends its lines with CR LF, as a Windows text box wants them.
#pragma once

#include <string>
#include <vector>

namespace quillet {

// The instructions text is made of three parts, joined as they are.
extern const char* const InstructionsBasics;    // "BASIC INSTRUCTIONS: ", the first steps
extern const char* const InstructionsColumns;   // the boxes, buttons and Display menu
extern const char* const InstructionsAdvanced;  // "ADVANCED FEATURES: ", operators, variables

// The three parts joined: the text of the instructions window.
const std::string& instructionsText();

// The lines of the function instructions window (31) and of the menu
// instructions window (64). Tabs separate the columns.
const std::vector<std::string>& functionInstructionLines();
const std::vector<std::string>& menuInstructionLines();

}  // namespace quillet
