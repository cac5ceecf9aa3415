#include "box_input.h"

#include <algorithm>
#include <vector>

namespace quillet {

namespace {

std::vector<BoxRef> boxesTopDown(const Workspace& workspace) {
    std::vector<BoxRef> order;
    if (workspace.variablesShown) order = {{Box::X}, {Box::Y}, {Box::Z}};
    for (int k = workspace.popupCount; k >= 1; --k) order.push_back(BoxRef::popupBox(k));
    order.push_back({Box::Input});
    return order;
}

std::string textOf(WindowSystem& window, const BoxRef& box) {
    return box.isPopup() ? window.readPopupBox(box.popup) : window.readBox(box.box);
}

// The lines of a pasted text, without control characters and the blanks at
// their ends; empty lines and lone signs are left out.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\n\r", start);
        if (end == std::string::npos) end = text.size();
        std::string line = withoutControlCharacters(text.substr(start, end - start));
        const std::size_t first = line.find_first_not_of(' ');
        // A sign alone on its line joins nothing.
        if (first != std::string::npos)
            line = line.substr(first, line.find_last_not_of(' ') - first + 1);
        if (first != std::string::npos && line != "+" && line != "-") lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

bool beginsWithSign(const std::string& line) {
    return line.front() == '+' || line.front() == '-';
}

// A column as the pieces typed one after another: each line, then the
// operator that joins it to the next line (that line's own sign, or +).
std::vector<std::string> typedPieces(const std::vector<std::string>& lines) {
    std::vector<std::string> pieces;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        if (i > 0 && beginsWithSign(line)) line.erase(0, 1);
        pieces.push_back(line);
        if (i + 1 < lines.size())
            pieces.push_back(beginsWithSign(lines[i + 1]) ? lines[i + 1].substr(0, 1) : "+");
    }
    return pieces;
}

// Whether the pieces typed into the input box keep it within the box limit
// all the way, the pops on the way included: a pop leaves the operator alone.
bool columnFits(const Workspace& workspace, std::string box, Selection selection,
                const std::vector<std::string>& pieces) {
    box.erase(selection.from, selection.to - selection.from);
    std::size_t caret = selection.from;
    int popupCount = workspace.popupCount;
    for (const auto& piece : pieces) {
        box.insert(caret, piece);
        caret += piece.size();
        if (box.size() > static_cast<std::size_t>(BoxCharacterLimit)) return false;
        const std::string input = cleanInput(box);
        if (popsEntry(input, popupCount)) {
            ++popupCount;
            box = input.substr(input.size() - 1);
            caret = 1;
        }
    }
    return true;
}

void sayTooLong(WindowSystem& window) {
    window.showMessage({"Text Too Long", "The text is too long for the box: a box holds at most " +
                                             std::to_string(BoxCharacterLimit) +
                                             " characters.\nNothing was pasted."});
}

}  // namespace

BoxRef boxAfter(const Workspace& workspace, const BoxRef& from, bool backwards) {
    const std::vector<BoxRef> order = boxesTopDown(workspace);
    const auto at = std::find(order.begin(), order.end(), from);
    if (at == order.end()) return backwards ? order.back() : order.front();
    const std::size_t index = static_cast<std::size_t>(at - order.begin());
    const std::size_t count = order.size();
    return order[backwards ? (index + count - 1) % count : (index + 1) % count];
}

void pressKey(Workspace& workspace, WindowSystem& window, const BoxRef& box, BoxKey key) {
    if (key == BoxKey::Enter) return;
    const BoxRef next = boxAfter(workspace, box, key == BoxKey::ShiftTab);
    if (next.isPopup())
        window.focusPopupBox(next.popup);
    else
        window.focusBox(next.box);
}

void pasteIntoBox(Workspace& workspace, WindowSystem& window, const BoxRef& box,
                  const std::string& text) {
    if (!box.isPopup() && box.box == Box::Result) return;
    const std::vector<std::string> pieces = typedPieces(linesOf(text));
    if (pieces.empty()) return;
    const std::string before = textOf(window, box);
    Selection selection = window.selectionOf(box);
    selection.to = std::min(selection.to, before.size());
    selection.from = std::min(selection.from, selection.to);

    const bool column = !box.isPopup() && box.box == Box::Input && pieces.size() > 1;
    if (column) {
        if (!columnFits(workspace, before, selection, pieces)) return sayTooLong(window);
        for (const auto& piece : pieces) window.replaceSelection(box, piece);
        return;
    }
    std::string joined;
    for (const auto& piece : pieces) joined += piece;
    if (before.size() - (selection.to - selection.from) + joined.size() >
        static_cast<std::size_t>(BoxCharacterLimit))
        return sayTooLong(window);
    window.replaceSelection(box, joined);
}

}  // namespace quillet
