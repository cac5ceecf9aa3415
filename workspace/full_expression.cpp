#include <cctype>
#include <cstring>
#include <string_view>

#include "workspace.h"

namespace quillet {

namespace {

// The functions' full names; every short form (s, as, l, sq, hy, aT, ...)
// begins one of them.
constexpr std::string_view FunctionNames[] = {"sin", "cos",  "tan", "asin", "acos", "atan", "ln",
                                              "log", "sqrt", "exp", "abs",  "hyp",  "atwo", "aT"};

bool beginsFunctionName(std::string_view letters) {
    for (std::string_view name : FunctionNames)
        if (name.starts_with(letters)) return true;
    return false;
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// What ends the token before a name, as the scanner sees it.
bool endsToken(char c) {
    return std::strchr("+-*/%^=()'\\>,! \t\r\n\v\f", c) != nullptr;
}

// The length of the function name being typed at the end of the text: the
// trailing letters when they begin a function name and are a token of
// their own (not the tail of a number, a variable or a longer name); else 0.
std::size_t nameBeingTyped(const std::string& text) {
    std::size_t start = text.size();
    while (start > 0 && isLetter(text[start - 1])) --start;
    if (start == text.size()) return 0;
    if (start > 0 && !endsToken(text[start - 1])) return 0;
    const std::string_view letters = std::string_view(text).substr(start);
    return beginsFunctionName(letters) ? letters.size() : 0;
}

// A number, a name, a variable or a parenthesis: what stands after an
// operator.
bool beginsOperand(const std::string& text) {
    return !text.empty() &&
           (std::isalnum(static_cast<unsigned char>(text[0])) || text[0] == '.' || text[0] == '(');
}

// Drops the last character unless it can end an operand.
void dropUnfinishedEnd(std::string& text) {
    if (!text.empty() && (text.back() == '\0' || !std::strchr("0123456789.ixyzXYZ!)", text.back())))
        text.pop_back();
}

}  // namespace

std::string buildFullExpression(const std::vector<std::string>& entries,
                                const std::string& inputText) {
    std::string full;
    auto join = [&](const std::string& text) {
        // An entry below the first whose leading operator was taken away
        // (a correction typed over it, a Backspace) still adds: without an
        // operator its digits would run into the entry above.
        if (!full.empty() && beginsOperand(text)) full += '+';
        full += text;
    };
    for (const auto& entry : entries) join(cleanInput(entry));
    join(inputText);
    dropUnfinishedEnd(full);
    // A name without its argument would be computed on nothing and could
    // raise an argument's message box while the user is still typing: the
    // text before it is shown as if the name were not typed yet.
    if (const std::size_t name = nameBeingTyped(full)) {
        full.resize(full.size() - name);
        dropUnfinishedEnd(full);
    }
    return full;
}

}  // namespace quillet
