#include <string_view>

#include "language_characters.h"
#include "workspace.h"

namespace quillet {

namespace {

using language::is;

// The length of the function name being typed at the end of the text: the
// trailing letters when they begin a function name and are a token of
// their own (not the tail of a number, a variable or a longer name); else 0.
std::size_t nameBeingTyped(const std::string& text) {
    std::size_t start = text.size();
    while (start > 0 && is(text[start - 1], language::LetterClass)) --start;
    if (start == text.size()) return 0;
    if (start > 0 && !language::tokenBeginsAfter(text[start - 1])) return 0;
    const std::string_view letters = std::string_view(text).substr(start);
    return language::beginsFunctionName(letters) ? letters.size() : 0;
}

bool beginsOperand(const std::string& text) {
    return !text.empty() && language::beginsOperand(text[0]);
}

// Drops the last character unless it can end an operand.
void dropUnfinishedEnd(std::string& text) {
    if (!text.empty() && !is(text.back(), language::OperandEndClass)) text.pop_back();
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
