#include "saved_calculations.h"

#include "layout.h"
#include "memory.h"
#include "timestamp.h"
#include "window_system.h"

namespace quillet {

namespace {

void addRecallItem(WindowSystem& window, int k) {
    if (k == 1) {
        window.appendMemoryMenuSeparator();
        window.appendMemoryMenuItem("C&lear Calculations", numberOf(Command::ClearCalculations));
        window.appendMemoryMenuSeparator();
    }
    window.appendMemoryMenuItem(recallItemText(k), numberOf(recallCommand(k)));
}

// Empties the expression and the input box.
void emptyInput(Workspace& workspace, WindowSystem& window) {
    workspace.fullExpression.clear();
    workspace.inputText.clear();
    UpdatingBoxes quiet(workspace);
    window.writeBox(Box::Input, "");
}

void recalculateAndFocus(Workspace& workspace, WindowSystem& window) {
    recalculate(workspace, window);
    window.focusBox(Box::Input);
}

}  // namespace

std::string recallItemText(int k) {
    return "Recall Calc &" + std::to_string(k);
}

void removePopupBoxes(Workspace& workspace, WindowSystem& window) {
    window.destroyPopupBoxes();
    workspace.entries.clear();
    workspace.popupCount = 0;
}

void saveCalculation(Workspace& workspace, WindowSystem& window) {
    auto& saved = workspace.savedCalculations;
    if (saved.size() >= static_cast<std::size_t>(SavedCalculationLimit)) {
        window.showMessage({"At Limit", "You have saved the maximum number of calculations, " +
                                            std::to_string(SavedCalculationLimit) +
                                            ",\nUse clear calculations to start over"});
        return;
    }
    addSavedCalculation(workspace, window,
                        calculationText(workspace.entries, workspace.inputText,
                                        workspace.resultText, formatTimestamp()));
    window.redrawMenuBar();
}

void addSavedCalculation(Workspace& workspace, WindowSystem& window, std::string text) {
    workspace.savedCalculations.push_back(std::move(text));
    addRecallItem(window, static_cast<int>(workspace.savedCalculations.size()));
}

void clearCalculation(Workspace& workspace, WindowSystem& window) {
    window.applyLayout(layoutFor(workspace.variablesShown, 0));
    saveCalculation(workspace, window);
    removePopupBoxes(workspace, window);
    emptyInput(workspace, window);
    recalculateAndFocus(workspace, window);
}

void clearSaveCalculation(Workspace& workspace, WindowSystem& window) {
    window.applyLayout(layoutFor(workspace.variablesShown, 0));
    saveCalculation(workspace, window);
    removePopupBoxes(workspace, window);
    // inputText and fullExpression keep the calculation until the next
    // change of a box, so the result shown stays the same.
    const std::string value = valueText(workspace.resultText);
    {
        UpdatingBoxes quiet(workspace);
        window.writeBox(Box::Input, value);
    }
    window.moveCaretRight(Box::Input, static_cast<int>(value.size()));
    recalculateAndFocus(workspace, window);
}

void clearCalculations(Workspace& workspace, WindowSystem& window) {
    const int count = static_cast<int>(workspace.savedCalculations.size());
    if (count > 0) {
        // The first separator goes, then the second, which then stands at 9.
        window.removeMemoryMenuItemAt(MemoryMenuFixedItems);
        window.removeMemoryMenuItemAt(MemoryMenuFixedItems + 1);
        for (int command = numberOf(Command::ClearCalculations);
             command <= numberOf(recallCommand(count)); ++command)
            window.removeMemoryMenuCommand(command);
        window.redrawMenuBar();
    }
    workspace.savedCalculations.clear();
    removePopupBoxes(workspace, window);
    window.applyLayout(layoutFor(workspace.variablesShown, 0));
    emptyInput(workspace, window);
    recalculateAndFocus(workspace, window);
}

bool showCalculation(Workspace& workspace, WindowSystem& window, SplitCalculation calculation) {
    fitToBoxes(calculation);
    workspace.entries = std::move(calculation.entries);
    workspace.popupCount = static_cast<int>(workspace.entries.size());
    const Layout layout = layoutFor(workspace.variablesShown, workspace.popupCount);
    for (int k = 1; k <= workspace.popupCount; ++k)
        window.createPopupBox(k, layout.popupBoxes[k - 1]);
    window.applyLayout(layout);
    {
        UpdatingBoxes quiet(workspace);
        for (int k = 1; k <= workspace.popupCount; ++k)
            window.writePopupBox(k, workspace.entries[workspace.popupCount - k]);
        window.writeBox(Box::Input, calculation.inputText);
    }
    window.moveCaretRight(Box::Input, static_cast<int>(calculation.inputText.size()));
    return handleEdit(workspace, window);
}

void recallCalculation(Workspace& workspace, WindowSystem& window, int k) {
    if (k < 1 || k > static_cast<int>(workspace.savedCalculations.size())) return;
    if (!window.readBox(Box::Input).empty()) {
        Message question{"Overwrite?",
                         "Do you want to overwrite present calculation?\nUse Clear or Clear/Save "
                         "button to save present calculation.",
                         Buttons::YesNo, true, true};
        if (window.showMessage(question) != Answer::Yes) return;
    }
    removePopupBoxes(workspace, window);
    workspace.fullExpression.clear();
    if (showCalculation(workspace, window, splitCalculation(workspace.savedCalculations[k - 1])))
        recalculate(workspace, window);
    window.focusBox(Box::Input);
}

}  // namespace quillet
