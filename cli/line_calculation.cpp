#include "line_calculation.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "box_input.h"
#include "language_characters.h"

namespace quillet::cli {

namespace {

bool isNumberText(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || std::strchr(".-, ", c); });
}

// An operator at the end of a line waits for the operand of the next line
// (in a running column), and a closing '=' is written as on a calculator's
// keys: the full expression leaves them out, and they are no unused text.
bool awaitsOperand(char c) {
    return c == '=' || language::InfixOperators.find(c) != std::string_view::npos;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

}  // namespace

bool isCalculation(const std::string& line) {
    const auto first = std::find_if_not(line.begin(), line.end(), isBlank);
    return first != line.end() && *first != '#';
}

LineResult calculateLine(Workspace& workspace, ArgumentErrorReporter& errors,
                         const std::string& line) {
    // A line reads as a pasted line does: its amount, cleaned as the input
    // box cleans it.
    const Span amount = amountOf(line);
    std::vector<std::size_t> kept;
    workspace.inputText = cleanInput(line.substr(amount.from, amount.to - amount.from), &kept);
    for (std::size_t& position : kept) position += amount.from;
    workspace.fullExpression = buildFullExpression(workspace.entries, workspace.inputText);
    const Calculation calculation = calculateWorkspace(workspace, errors);
    workspace.resultText = calculation.resultText;
    workspace.expressionUsed = calculation.expressionUsed;

    LineResult result;
    result.resultText = workspace.resultText;
    result.isNumber = isNumberText(workspace.resultText);
    const std::string& cleaned = workspace.inputText;
    // The full expression is the entries before this line (a running
    // column's) and then the line: positions in it less the entries' length
    // are positions in the cleaned line.
    std::size_t before = 0;
    for (const auto& entry : workspace.entries) before += entry.size();
    const std::size_t full =
        workspace.fullExpression.size() - std::min(before, workspace.fullExpression.size());
    const std::size_t used = workspace.expressionUsed - std::min(before, workspace.expressionUsed);
    std::size_t unusedFrom = std::string::npos;  // in the cleaned text
    if (used < full)
        unusedFrom = used;
    else if (full < cleaned.size() && !awaitsOperand(cleaned.back()))
        unusedFrom = full;
    if (unusedFrom != std::string::npos) {
        const std::size_t at = kept[unusedFrom];
        std::string text = line.substr(at);
        while (!text.empty() && isBlank(text.back())) text.pop_back();
        result.unused = UnusedText{text, at + 1};
    }
    return result;
}

}  // namespace quillet::cli
