// The workspace: the state behind the window and the logic on its texts,
// kept apart from the window system.
#pragma once

#include <string>
#include <vector>

#include "recalculate.h"

namespace quillet {

inline constexpr int MaxPopupBoxes = 9;
// Box texts are read with this limit, terminator included: at most 999
// characters reach the workspace.
inline constexpr int BoxTextLimit = 1000;

struct Workspace : CalculationTexts {
    std::string inputText;
    std::vector<std::string> entries;  // entry 1 first: the first text that popped up
    int popupCount = 0;
    bool calculationSaved = true;
    bool variablesShown = false;
};

// Deletes the characters no expression can use: blanks, the lowercase
// letters d f j k m u v, and the uppercase letters other than T X Y Z.
std::string cleanInput(const std::string& text);

// The entries and the input joined, one trailing character dropped unless it
// can end an operand (a digit, '.', i, x, y, z, X, Y, Z, '!' or ')').
std::string buildFullExpression(const std::vector<std::string>& entries,
                                const std::string& inputText);

}  // namespace quillet
