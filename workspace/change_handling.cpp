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

// A sign typed after the sign alone in the input box (the operator a pop
// left there, or Enter's +) makes one sign by the rule of double signs: +-
// and -+ are -, ++ and -- are +. So a column typed line by line gives the
// entries a paste of its lines gives, and never an entry that is a sign.
void combineSigns(Workspace& workspace, WindowSystem& window) {
    const std::string& input = workspace.inputText;
    if (input.size() != 2 || !isSign(input[0]) || !isSign(input[1])) return;
    const std::string sign(1, input[0] == input[1] ? '+' : '-');
    {
        UpdatingBoxes quiet(workspace);
        window.writeBox(Box::Input, sign);
    }
    window.moveCaretRight(Box::Input, 1);
    window.dropSelection(Box::Input);
    workspace.inputText = sign;
}

}  // namespace

bool popsEntry(const std::string& input, int popupCount) {
    return input.size() >= 2 && (input.back() == '+' || input.back() == '-') &&
           parenthesisDepth(input) == 0 && popupCount < MaxPopupBoxes;
}

void popEntry(Workspace& workspace, WindowSystem& window) {
    const std::string& input = workspace.inputText;
    if (!popsEntry(input, workspace.popupCount)) return;
    const std::string op(1, input.back());
    workspace.entries.push_back(input.substr(0, input.size() - 1));
    workspace.popupCount = static_cast<int>(workspace.entries.size());

    const Layout layout = layoutFor(workspace.variablesShown, workspace.popupCount);
    window.createPopupBox(workspace.popupCount, layout.popupBoxes.back());
    window.applyLayout(layout);
    {
        UpdatingBoxes quiet(workspace);
        for (int k = 1; k <= workspace.popupCount; ++k)
            window.writePopupBox(k, workspace.entries[workspace.popupCount - k]);
        window.writeBox(Box::Input, op);
    }
    window.moveCaretRight(Box::Input, 1);
    window.dropSelection(Box::Input);
    workspace.inputText = op;
    if (workspace.popupCount == MaxPopupBoxes)
        window.showMessage({"Warning", "Popup list at maximum length!"});
}

bool handleEdit(Workspace& workspace, WindowSystem& window) {
    std::string working = withinBoxLimit(window.readBox(Box::Input));
    if (workspace.variablesShown) {
        workspace.xText = withinBoxLimit(window.readBox(Box::X));
        workspace.yText = withinBoxLimit(window.readBox(Box::Y));
        workspace.zText = withinBoxLimit(window.readBox(Box::Z));
    }
    workspace.inputText = cleanInput(working);
    combineSigns(workspace, window);
    const int depth = parenthesisDepth(workspace.inputText);
    popEntry(workspace, window);
    // Popup texts are taken as the boxes hold them, but a control character
    // (which no key puts there) would break the line of a saved record.
    for (int k = 1; k <= workspace.popupCount; ++k)
        workspace.entries[workspace.popupCount - k] =
            withoutControlCharacters(withinBoxLimit(window.readPopupBox(k)));
    workspace.fullExpression = buildFullExpression(workspace.entries, workspace.inputText);
    return depth == 0;
}

void handleUserEdit(Workspace& workspace, WindowSystem& window) {
    if (workspace.updatingBoxes) return;
    workspace.calculationSaved = false;
    if (handleEdit(workspace, window)) recalculate(workspace, window);
}

}  // namespace quillet
