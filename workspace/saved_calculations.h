// The list of saved calculations and its items in the Memory menu; the
// Clear and Clear/Save buttons, New Calculation and Recall Calc.
#pragma once

#include <string>
#include <vector>

#include "commands.h"
#include "workspace.h"

namespace quillet {

std::string recallItemText(int k);  // "Recall Calc &k"

// A calculation text taken apart: the entries, oldest first, and the input.
struct SplitCalculation {
    std::vector<std::string> entries;
    std::string inputText;
};

// The text of a saved calculation and of a file record: each entry and a
// line feed, input=result, a line feed and "Saved: " with the time stamp.
// Empty entries add nothing to the expression and would end a file record,
// so they are left out; control characters are left out of every text, so
// that each text stays on its line.
std::string calculationText(const std::vector<std::string>& entries, const std::string& inputText,
                            const std::string& resultText, const std::string& timestamp);

// The entries and the input of a calculation text. A text that ends in its
// "Saved: " line is split at its line feeds: the lines before the last two
// are the entries, and the input is the line before the "Saved: " line up
// to its last '=' (a result holds none), so entries and input may hold '='.
// Any other text is split at line feeds up to its first '='. The last piece
// is the input, the pieces before it the entries. The whole text is read,
// however long.
SplitCalculation splitCalculation(const std::string& text);

// Makes a split calculation fit the boxes: more than nine entries are
// joined into the ninth (the expression stays the same) and texts are cut
// to a box's 999 characters. Returns whether anything was cut.
bool fitToBoxes(SplitCalculation& calculation);

// Appends a calculation text to the saved ones with its Recall item (and
// the Clear Calculations item with the first); the caller keeps the limit.
void addSavedCalculation(Workspace& workspace, MemoryMenuDisplay& menu, std::string text);

// Stores the present calculation (as of the last change handling) and adds
// its Recall item; at 30 saved it says so and stores nothing.
void saveCalculation(Workspace& workspace, MemoryMenuDisplay& menu, MessageWindow& messages);

// The Clear button: saves, then empties the column and the input box.
void clearCalculation(Workspace& workspace, BoxDisplay& display, MemoryMenuDisplay& menu,
                      MessageWindow& messages);

// The Clear/Save button: as Clear, but the input box starts again with the
// result, written so that it reads back as the same value in any grouping.
void clearSaveCalculation(Workspace& workspace, BoxDisplay& display, MemoryMenuDisplay& menu,
                          MessageWindow& messages);

// New Calculation and Clear Calculations: forgets the saved calculations
// and their menu items and empties the column and the input box. Memory
// slots, variables, settings and the file name stay.
void clearCalculations(Workspace& workspace, BoxDisplay& display, MemoryMenuDisplay& menu,
                       MessageWindow& messages);

// Recall Calc k: after asking when the input box holds text, brings saved
// calculation k back into the boxes and computes it. k outside the list:
// nothing.
void recallCalculation(Workspace& workspace, BoxReader& boxes, BoxDisplay& display,
                       MessageWindow& messages, int k);

// Destroys the popup boxes and forgets the entries.
void removePopupBoxes(Workspace& workspace, BoxDisplay& display);

// Creates and fills the boxes of a calculation (the column must be empty),
// puts the caret at the end of the input and takes the boxes in with
// handleEdit; true when the input's parentheses are balanced.
bool showCalculation(Workspace& workspace, BoxReader& boxes, BoxDisplay& display,
                     MessageWindow& messages, SplitCalculation calculation);

}  // namespace quillet
