#include "column.h"

#include "workspace.h"

namespace quillet::cli {

void continueColumn(LineTexts& texts, const std::string& line) {
    const std::string cleaned = cleanInput(line);
    const bool goesOn = !cleaned.empty() && (cleaned[0] == '+' || cleaned[0] == '-');
    if (!goesOn) {
        texts.entries.clear();
    } else if (!texts.inputText.empty()) {
        // The line before moves up into the column, as in the window.
        texts.entries.push_back(texts.inputText);
    }
}

}  // namespace quillet::cli
