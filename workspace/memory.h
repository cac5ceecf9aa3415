// The three memory slots, the Save to X, Y and Z buttons, and the
// clipboard through which a slot is recalled.
#pragma once

#include <string>

#include "window_system.h"
#include "workspace.h"

namespace quillet {

// A result text as a text that reads back as the same value: the grouping
// commas and blanks of a number are left out (with commas, "1,234" would
// read as 1). Texts that are not numbers, such as error texts, stay.
std::string valueText(const std::string& resultText);

// Memory save n (1 to 3): the slot keeps the result.
void saveToMemory(Workspace& workspace, int slot);

// Memory recall n: pastes the slot's value at the caret of the focused box,
// an edit by the user; the clipboard keeps the text afterwards.
void recallFromMemory(Workspace& workspace, ClipboardWindow& clipboard, int slot);

// Puts a text on the clipboard, as plain text.
void copyTextToClipboard(ClipboardWindow& clipboard, const std::string& text);

// Save to X, Y or Z: the result becomes the variable's expression and its
// box's text; then the calculation is computed anew.
void saveResultToVariable(Workspace& workspace, BoxReader& boxes, BoxDisplay& display,
                          MessageWindow& messages, Box variableBox);

}  // namespace quillet
