#include "column.h"

namespace quillet::cli {

void continueColumn(Workspace& workspace, const std::string& line) {
    const std::string cleaned = cleanInput(line);
    const bool goesOn = !cleaned.empty() && (cleaned[0] == '+' || cleaned[0] == '-');
    if (!goesOn) {
        workspace.entries.clear();
    } else if (!workspace.inputText.empty()) {
        // The line before moves up into the column, as in the window.
        workspace.entries.push_back(workspace.inputText);
    }
}

}  // namespace quillet::cli
