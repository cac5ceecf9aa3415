// One line of quillet's input as the window's input box would take it, and
// what of it the expression did not use.
#pragma once

#include <optional>
#include <string>

#include "workspace.h"

namespace quillet::cli {

struct UnusedText {
    std::string text;    // from the first character not used to the line's end
    std::size_t column;  // of that character in the line, counted from 1
};

struct LineResult {
    std::string resultText;
    bool isNumber = false;  // not an error text, "OVERFLOW" or "Infinity"
    std::optional<UnusedText> unused;
};

// Reads the line as a line pasted into the input box reads (its amount, see
// amountOf), cleans it as the input box does, joins it into the full
// expression and recalculates. The text is unused from the first token the evaluator
// could not use, or else from the one trailing character the full
// expression drops, unless that is an operator (12+ is 12, as in the
// window's column). Characters that cleaning deletes are never named.
// Argument errors go to errors while the line is computed.
LineResult calculateLine(Workspace& workspace, ArgumentErrorReporter& errors,
                         const std::string& line);

// Blank lines and comment lines (# first) are not calculations.
bool isCalculation(const std::string& line);

}  // namespace quillet::cli
