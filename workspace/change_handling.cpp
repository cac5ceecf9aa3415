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
// sign alone.
void combineSigns(Workspace& workspace, BoxDisplay& display, const std::string& typed) {
    std::string& input = workspace.inputText;
    const std::size_t n = input.size(), t = typed.size();
    if (n < 2 || !isSign(input[n - 2]) || !isSign(input[n - 1])) return;
    const char sign = input[n - 2] == input[n - 1] ? '+' : '-';
    input.resize(n - 2);
    input += sign;
    // The box keeps what was typed before the signs where they are its last
    // characters; else (a blank between them, a minus sign of another
    // program) it takes the text as it is read.
    // (Signs at the box's end are the last two that cleaning kept.)
    const bool typedLast = t >= 2 && isSign(typed[t - 2]) && isSign(typed[t - 1]);
    const std::string box = typedLast ? typed.substr(0, t - 2) + sign : input;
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
