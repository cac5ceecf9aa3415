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

std::string textOf(BoxReader& boxes, const BoxRef& box) {
    return box.isPopup() ? boxes.readPopupBox(box.popup) : boxes.readBox(box.box);
}

struct PastedLines {
    std::vector<std::string> lines;
    bool brokenAfterLast = false;  // a line break follows the last line
};

// The lines of a pasted text, each its amount (see amountOf), without
// control characters and the blanks at their ends; empty lines and lone
// signs are left out.
PastedLines linesOf(const std::string& text) {
    PastedLines pasted;
    std::vector<std::string>& lines = pasted.lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\n\r", start);
        if (end == std::string::npos) end = text.size();
        const std::string whole = text.substr(start, end - start);
        const Span amount = amountOf(whole);
        std::string line =
            withoutControlCharacters(whole.substr(amount.from, amount.to - amount.from));
        const std::size_t first = line.find_first_not_of(' ');
        // A sign alone on its line joins nothing.
        if (first != std::string::npos)
            line = line.substr(first, line.find_last_not_of(' ') - first + 1);
        if (first != std::string::npos && line != "+" && line != "-") {
            lines.push_back(line);
            pasted.brokenAfterLast = end < text.size();
        }
        start = end + 1;
    }
    return pasted;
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

// The selection Tab gives a popup box: its text after the leading sign, so
// that a correction typed over it keeps the entry's operator.
Selection afterLeadingSign(const std::string& text) {
    std::size_t from = text.find_first_not_of(' ');
    if (from == std::string::npos) from = 0;
    if (from < text.size() && (text[from] == '+' || text[from] == '-'))
        ++from;
    else
        from = 0;
    return {from, text.size()};
}

// Enter in the input box: the input becomes an entry, as a line break of a
// paste makes it, by a + typed at its end. Nothing happens on an empty input.
void enterInput(BoxReader& boxes, BoxDisplay& display, BoxEditing& edits) {
    const BoxRef input{Box::Input};
    const std::string text = boxes.readBox(Box::Input);
    if (cleanInput(text).empty()) return;
    display.selectInBox(input, {text.size(), text.size()});
    edits.replaceSelection(input, "+");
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

void sayTooLong(MessageWindow& messages) {
    messages.showMessage(
        {"Text Too Long", "The text is too long for the box: a box holds at most " +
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

Span amountOf(const std::string& line) {
    if (line.find('\t') == std::string::npos) return {0, line.size()};
    // The fields, then from the last one back the first that holds a digit.
    std::vector<Span> fields;
    std::size_t from = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', from);
        fields.push_back({from, tab == std::string::npos ? line.size() : tab});
        if (tab == std::string::npos) break;
        from = tab + 1;
    }
    for (auto field = fields.rbegin(); field != fields.rend(); ++field)
        for (std::size_t i = field->from; i < field->to; ++i)
            if (line[i] >= '0' && line[i] <= '9') return *field;
    return {0, line.size()};
}

void focusStop(BoxDisplay& display, const TabStop& stop) {
    if (const Button* button = std::get_if<Button>(&stop)) return display.focusButton(*button);
    const BoxRef& box = std::get<BoxRef>(stop);
    if (box.isPopup())
        display.focusPopupBox(box.popup);
    else
        display.focusBox(box.box);
}

Command commandOf(Button button) {
    switch (button) {
        case Button::SaveToX:
            return Command::SaveToX;
        case Button::SaveToY:
            return Command::SaveToY;
        case Button::SaveToZ:
            return Command::SaveToZ;
        case Button::ClearSave:
            return Command::ClearSave;
        case Button::Clear:
            return Command::Clear;
    }
    return Command::None;
}

void pressKey(Workspace& workspace, BoxReader& boxes, BoxDisplay& display, BoxEditing& edits,
              const BoxRef& box, BoxKey key) {
    if (key == BoxKey::Enter) {
        if (box == BoxRef{Box::Input}) return enterInput(boxes, display, edits);
        if (box.isPopup()) {
            display.focusBox(Box::Input);
            const std::size_t end = boxes.readBox(Box::Input).size();
            display.selectInBox({Box::Input}, {end, end});
        }
        return;
    }
    const TabStop next = stopAfter(workspace, box, key == BoxKey::ShiftTab);
    focusStop(display, next);
    const BoxRef* reached = std::get_if<BoxRef>(&next);
    if (!reached) return;
    if (reached->isPopup())
        display.selectInBox(*reached, afterLeadingSign(boxes.readPopupBox(reached->popup)));
    else
        display.selectAllOfFocusedBox();
}

void emptyInputBox(BoxReader& boxes, BoxDisplay& display, BoxEditing& edits) {
    display.focusBox(Box::Input);
    if (boxes.readBox(Box::Input).empty()) return;
    display.selectAllOfFocusedBox();
    edits.replaceSelection({Box::Input}, "");
}

void copyFromBox(Workspace& workspace, BoxReader& boxes, ClipboardWindow& clipboard,
                 const BoxRef& box) {
    const std::string text = textOf(boxes, box);
    Selection selection = boxes.selectionOf(box);
    selection.to = std::min(selection.to, text.size());
    selection.from = std::min(selection.from, selection.to);
    if (selection.from < selection.to)
        clipboard.putTextOnClipboard(text.substr(selection.from, selection.to - selection.from));
    else
        clipboard.putTextOnClipboard(workspace.resultText);
}

void pasteIntoBox(Workspace& workspace, BoxReader& boxes, BoxEditing& edits,
                  MessageWindow& messages, const BoxRef& box, const std::string& text) {
    if (!box.isPopup() && box.box == Box::Result) return;
    const PastedLines pasted = linesOf(text);
    std::vector<std::string> pieces = typedPieces(pasted.lines);
    if (pieces.empty()) return;
    const bool inputBox = !box.isPopup() && box.box == Box::Input;
    // Into the input box a line break after the last line makes it an entry
    // as well, as Enter does.
    if (inputBox && pasted.brokenAfterLast) pieces.push_back("+");
    const std::string before = textOf(boxes, box);
    Selection selection = boxes.selectionOf(box);
    selection.to = std::min(selection.to, before.size());
    selection.from = std::min(selection.from, selection.to);

    const bool column = inputBox && pieces.size() > 1;
    if (column) {
        if (!columnFits(workspace, before, selection, pieces)) return sayTooLong(messages);
        for (const auto& piece : pieces) edits.replaceSelection(box, piece);
        return;
    }
    std::string joined;
    for (const auto& piece : pieces) joined += piece;
    if (before.size() - (selection.to - selection.from) + joined.size() >
        static_cast<std::size_t>(BoxCharacterLimit))
        return sayTooLong(messages);
    edits.replaceSelection(box, joined);
}

}  // namespace quillet
