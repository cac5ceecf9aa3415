// One line of quillet's input as the window's input box would take it, and
// what of it the expression did not use.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "recalculate.h"

namespace quillet::cli {

// The texts quillet keeps from line to line: the variables' texts as given
// (each read as the window reads a box) and, in a column, its entries and
// the last line as the input box took it.
struct LineTexts {
    std::string xText = "0.0";
    std::string yText = "0.0";
    std::string zText = "0.0";
    std::vector<std::string> entries;  // the column's lines so far, cleaned
    std::string inputText;             // the line last calculated, cleaned
};

struct UnusedText {
    std::string text;    // from the first character not used to the line's end
    std::size_t column;  // of that character in the line, counted from 1
};

struct LineResult {
    Calculation calculation;  // what it shows and whether that is a number
    std::optional<UnusedText> unused;
};

// Reads the line as a line pasted into the input box reads (its amount, see
// amountOf), cleans it as the input box does, joins it into the full
// expression and recalculates. The text is unused from the first token the evaluator
// could not use, or else from the one trailing character the full
// expression drops, unless that is an operator (12+ is 12, as in the
// window's column). Characters that cleaning deletes are never named.
// Argument errors go to errors while the line is computed.
LineResult calculateLine(LineTexts& texts, ArgumentErrorReporter& errors, const std::string& line);

// Blank lines and comment lines (# first) are not calculations.
bool isCalculation(const std::string& line);

}  // namespace quillet::cli
