#include <algorithm>

#include "layout.h"
#include "window_system.h"
#include "workspace.h"

namespace quillet {

namespace {

// A box text as the workspace may see it: its first 999 characters.
std::string withinBoxLimit(std::string text) {
    if (text.size() >= static_cast<std::size_t>(BoxTextLimit)) text.resize(BoxTextLimit - 1);
    return text;
}

int parenthesisDepth(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '(') -
                            std::count(text.begin(), text.end(), ')'));
}

bool isSign(char c) {
    return c == '+' || c == '-';
}

// A sign typed right after a sign at the end of the input box (the operator
// a pop left there, or Enter's +) makes one sign by the rule of double
// signs: +- and -+ are -, ++ and -- are +. So a column typed line by line
// gives the boxes a paste of its lines gives, and never an entry that is a
// sign alone. More signs at the end (pasted, or read from a file) make one
// sign by the same rule taken again: an odd number of minus signs is -. No
// two signs are left at the end, so reading the input again changes nothing.
void combineSigns(Workspace& workspace, BoxDisplay& display, const std::string& typed) {
    std::string& input = workspace.inputText;
    const std::size_t n = input.size(), t = typed.size();
    std::size_t signs = 0, minuses = 0;
    for (; signs < n && isSign(input[n - 1 - signs]); ++signs)
        if (input[n - 1 - signs] == '-') ++minuses;
    if (signs < 2) return;
    const char sign = minuses % 2 == 1 ? '-' : '+';
    input.resize(n - signs);
    input += sign;
    // The box keeps what was typed before the signs where they are its last
    // characters; else (a blank between them, a minus sign of another
    // program) it takes the text as it is read.
    // (Signs at the box's end are the last ones that cleaning kept.)
    bool typedLast = t >= signs;
    for (std::size_t i = 0; typedLast && i < signs; ++i) typedLast = isSign(typed[t - 1 - i]);
    const std::string box = typedLast ? typed.substr(0, t - signs) + sign : input;
    {
        UpdatingBoxes quiet(workspace);
        display.writeBox(Box::Input, box);
    }
    display.moveCaretRight(Box::Input, static_cast<int>(box.size()));
    display.dropSelection(Box::Input);
}

}  // namespace

bool popsEntry(const std::string& input, int popupCount) {
    return input.size() >= 2 && (input.back() == '+' || input.back() == '-') &&
           parenthesisDepth(input) == 0 && popupCount < MaxPopupBoxes;
}

void popEntry(Workspace& workspace, BoxDisplay& display, MessageWindow& messages) {
    const std::string& input = workspace.inputText;
    if (!popsEntry(input, workspace.popupCount)) return;
    const std::string op(1, input.back());
    workspace.entries.push_back(input.substr(0, input.size() - 1));
    workspace.popupCount = static_cast<int>(workspace.entries.size());

    const Layout layout = layoutFor(workspace.variablesShown, workspace.popupCount);
    display.createPopupBox(workspace.popupCount, layout.popupBoxes.back());
    display.applyLayout(layout);
    {
        UpdatingBoxes quiet(workspace);
        for (int k = 1; k <= workspace.popupCount; ++k)
            display.writePopupBox(k, workspace.entries[workspace.popupCount - k]);
        display.writeBox(Box::Input, op);
    }
    display.moveCaretRight(Box::Input, 1);
    display.dropSelection(Box::Input);
    workspace.inputText = op;
    if (workspace.popupCount == MaxPopupBoxes)
        messages.showMessage({"Warning", "Popup list at maximum length!"});
}

bool handleEdit(Workspace& workspace, BoxReader& boxes, BoxDisplay& display,
                MessageWindow& messages) {
    std::string working = withinBoxLimit(boxes.readBox(Box::Input));
    if (workspace.variablesShown) {
        workspace.xText = withinBoxLimit(boxes.readBox(Box::X));
        workspace.yText = withinBoxLimit(boxes.readBox(Box::Y));
        workspace.zText = withinBoxLimit(boxes.readBox(Box::Z));
    }
    workspace.inputText = cleanInput(working);
    combineSigns(workspace, display, working);
    const int depth = parenthesisDepth(workspace.inputText);
    popEntry(workspace, display, messages);
    // Popup texts are taken as the boxes hold them, but a control character
    // (which no key puts there) would break the line of a saved record.
    for (int k = 1; k <= workspace.popupCount; ++k)
        workspace.entries[workspace.popupCount - k] =
            withoutControlCharacters(withinBoxLimit(boxes.readPopupBox(k)));
    workspace.fullExpression = buildFullExpression(workspace.entries, workspace.inputText);
    return depth == 0;
}

void handleUserEdit(Workspace& workspace, BoxReader& boxes, BoxDisplay& display,
                    MessageWindow& messages) {
    if (workspace.updatingBoxes) return;
    workspace.calculationSaved = false;
    if (handleEdit(workspace, boxes, display, messages)) recalculate(workspace, display, messages);
}

}  // namespace quillet
