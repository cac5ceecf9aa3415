#include "line_calculation.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "box_input.h"
#include "language_characters.h"

namespace quillet::cli {

namespace {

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

LineResult calculateLine(LineTexts& texts, ArgumentErrorReporter& errors, const std::string& line) {
    // A line reads as a pasted line does: its amount, cleaned as the input
    // box cleans it.
    const Span amount = amountOf(line);
    std::vector<std::size_t> kept;
    texts.inputText = cleanInput(line.substr(amount.from, amount.to - amount.from), &kept);
    for (std::size_t& position : kept) position += amount.from;
    CalculationTexts calculated;
    calculated.xText = cleanInput(texts.xText);
    calculated.yText = cleanInput(texts.yText);
    calculated.zText = cleanInput(texts.zText);
    calculated.fullExpression = buildFullExpression(texts.entries, texts.inputText);

    LineResult result;
    result.calculation = calculate(calculated, errors);
    const std::string& cleaned = texts.inputText;
    // The full expression is the entries before this line (a running
    // column's) and then the line: positions in it less the entries' length
    // are positions in the cleaned line.
    std::size_t before = 0;
    for (const auto& entry : texts.entries) before += entry.size();
    const std::string& expression = calculated.fullExpression;
    const std::size_t full = expression.size() - std::min(before, expression.size());
    const std::size_t expressionUsed = result.calculation.expressionUsed;
    const std::size_t used = expressionUsed - std::min(before, expressionUsed);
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
