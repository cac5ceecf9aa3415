#include "box_input.h"

#include <algorithm>
#include <vector>

namespace quillet {

namespace {

std::vector<TabStop> stopsInOrder(const Workspace& workspace) {
    std::vector<TabStop> order;
    if (workspace.variablesShown) order = {BoxRef{Box::X}, BoxRef{Box::Y}, BoxRef{Box::Z}};
    for (int k = workspace.popupCount; k >= 1; --k) order.push_back(BoxRef::popupBox(k));
    order.push_back(BoxRef{Box::Input});
    if (workspace.variablesShown)
        order.insert(order.end(), {Button::SaveToX, Button::SaveToY, Button::SaveToZ});
    order.insert(order.end(), {Button::ClearSave, Button::Clear});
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

TabStop stopAfter(const Workspace& workspace, const TabStop& from, bool backwards) {
    const std::vector<TabStop> order = stopsInOrder(workspace);
    const auto at = std::find(order.begin(), order.end(), from);
    if (at == order.end()) return backwards ? TabStop{BoxRef{Box::Input}} : order.front();
    const std::size_t index = static_cast<std::size_t>(at - order.begin());
    const std::size_t count = order.size();
    return order[backwards ? (index + count - 1) % count : (index + 1) % count];
}

void focusStop(WindowSystem& window, const TabStop& stop) {
    if (const Button* button = std::get_if<Button>(&stop)) return window.focusButton(*button);
    const BoxRef& box = std::get<BoxRef>(stop);
    if (box.isPopup())
        window.focusPopupBox(box.popup);
    else
        window.focusBox(box.box);
}

Command commandOf(Button button) {
    switch (button) {
        case Button::SaveToX:
            return CommandSaveToX;
        case Button::SaveToY:
            return CommandSaveToY;
        case Button::SaveToZ:
            return CommandSaveToZ;
        case Button::ClearSave:
            return CommandClearSave;
        case Button::Clear:
            return CommandClear;
    }
    return CommandNone;
}

void pressKey(Workspace& workspace, WindowSystem& window, const BoxRef& box, BoxKey key) {
    if (key == BoxKey::Enter) return;
    focusStop(window, stopAfter(workspace, box, key == BoxKey::ShiftTab));
}

void emptyInputBox(Workspace&, WindowSystem& window) {
    window.focusBox(Box::Input);
    if (window.readBox(Box::Input).empty()) return;
    window.selectAllOfFocusedBox();
    window.replaceSelection({Box::Input}, "");
}

void copyFromBox(Workspace& workspace, WindowSystem& window, const BoxRef& box) {
    const std::string text = textOf(window, box);
    Selection selection = window.selectionOf(box);
    selection.to = std::min(selection.to, text.size());
    selection.from = std::min(selection.from, selection.to);
    if (selection.from < selection.to)
        window.putTextOnClipboard(text.substr(selection.from, selection.to - selection.from));
    else
        window.putTextOnClipboard(workspace.resultText);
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
