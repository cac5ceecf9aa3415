/*
 * Keeps the saved calculations as texts and the Memory menu in step with them: item k recalls
 * savedCalculations[k - 1]. Saving composes a text from the workspace, not from the boxes, so it
 * has to come before the entries and the input are emptied. Recall goes the other way: the text is
 * split, fitted, written to fresh boxes and taken in by handleEdit. Box writes here happen under
 * UpdatingBoxes, so they do not count as changes by the user.
 */
#include "saved_calculations.h"

#include "layout.h"
#include "memory.h"
#include "timestamp.h"
#include "window_system.h"

namespace quillet {

namespace {

// The first saved calculation also brings the two separators and Clear Calculations, which
// clearCalculations takes out again; k must therefore be 1 exactly when the list was empty before.
void addRecallItem(MemoryMenuDisplay& menu, int k) {
    if (k == 1) {
        menu.appendMemoryMenuSeparator();
        menu.appendMemoryMenuItem("C&lear Calculations", Command::ClearCalculations);
        menu.appendMemoryMenuSeparator();
    }
    menu.appendMemoryMenuItem(recallItemText(k), recallCommand(k));
}

// Empties the expression and the input box.
void emptyInput(Workspace& workspace, BoxDisplay& display) {
    workspace.fullExpression.clear();
    workspace.inputText.clear();
    // With the guard up the write is not handled as an edit, which is why the expression and the
    // input text are cleared by hand above.
    UpdatingBoxes quiet(workspace);
    display.writeBox(Box::Input, "");
}

void recalculateAndFocus(Workspace& workspace, BoxDisplay& display, MessageWindow& messages) {
    recalculate(workspace, display, messages);
    display.focusBox(Box::Input);
}

}  // namespace

std::string recallItemText(int k) {
    // The & makes the next character the menu's access key; for 12 that is the 1.
    return "Recall Calc &" + std::to_string(k);
}

// popupCount and entries go together, one entry for a box, so both are reset here. The layout is
// left to the caller.
void removePopupBoxes(Workspace& workspace, BoxDisplay& display) {
    display.destroyPopupBoxes();
    workspace.entries.clear();
    workspace.popupCount = 0;
}

void saveCalculation(Workspace& workspace, MemoryMenuDisplay& menu, MessageWindow& messages) {
    auto& saved = workspace.savedCalculations;
    if (saved.size() >= static_cast<std::size_t>(SavedCalculationLimit)) {
        messages.showMessage({"At Limit", "You have saved the maximum number of calculations, " +
                                              std::to_string(SavedCalculationLimit) +
                                              ",\nUse clear calculations to start over"});
        return;
    }
    addSavedCalculation(workspace, menu,
                        calculationText(workspace.entries, workspace.inputText,
                                        workspace.resultText, formatTimestamp()));
    // addSavedCalculation does not redraw, so a caller that adds several can do it once at the
    // end.
    menu.redrawMenuBar();
}

void addSavedCalculation(Workspace& workspace, MemoryMenuDisplay& menu, std::string text) {
    workspace.savedCalculations.push_back(std::move(text));
    addRecallItem(menu, static_cast<int>(workspace.savedCalculations.size()));
}

void clearCalculation(Workspace& workspace, BoxDisplay& display, MemoryMenuDisplay& menu,
                      MessageWindow& messages) {
    display.applyLayout(layoutFor(workspace.variablesShown, 0));
    saveCalculation(workspace, menu, messages);
    removePopupBoxes(workspace, display);
    emptyInput(workspace, display);
    recalculateAndFocus(workspace, display, messages);
}

void clearSaveCalculation(Workspace& workspace, BoxDisplay& display, MemoryMenuDisplay& menu,
                          MessageWindow& messages) {
    display.applyLayout(layoutFor(workspace.variablesShown, 0));
    saveCalculation(workspace, menu, messages);
    removePopupBoxes(workspace, display);
    // inputText and fullExpression keep the calculation until the next
    // change of a box, so the result shown stays the same.
    const std::string value = valueText(workspace.resultText);
    {
        UpdatingBoxes quiet(workspace);
        display.writeBox(Box::Input, value);
    }
    display.moveCaretRight(Box::Input, static_cast<int>(value.size()));
    recalculateAndFocus(workspace, display, messages);
}

void clearCalculations(Workspace& workspace, BoxDisplay& display, MemoryMenuDisplay& menu,
                       MessageWindow& messages) {
    const int count = static_cast<int>(workspace.savedCalculations.size());
    if (count > 0) {
        // The first separator goes, then the second, which then stands at 9.
        menu.removeMemoryMenuItemAt(MemoryMenuFixedItems);
        // From MemoryMenuFixedItems on stood separator, Clear Calculations, separator, Recall 1.
        // The first removal moved Clear Calculations into the first place, so the second separator
        // is now one further on, not two. Separators go by position, as they have no command of
        // their own.
        menu.removeMemoryMenuItemAt(MemoryMenuFixedItems + 1);
        menu.removeMemoryMenuCommand(Command::ClearCalculations);
        for (int k = 1; k <= count; ++k) menu.removeMemoryMenuCommand(recallCommand(k));
        menu.redrawMenuBar();
    }
    workspace.savedCalculations.clear();
    removePopupBoxes(workspace, display);
    display.applyLayout(layoutFor(workspace.variablesShown, 0));
    emptyInput(workspace, display);
    recalculateAndFocus(workspace, display, messages);
}

bool showCalculation(Workspace& workspace, BoxReader& boxes, BoxDisplay& display,
                     MessageWindow& messages, SplitCalculation calculation) {
    // Must come first: it leaves at most nine entries, which is what the column and its layout
    // have room for.
    fitToBoxes(calculation);
    workspace.entries = std::move(calculation.entries);
    workspace.popupCount = static_cast<int>(workspace.entries.size());
    const Layout layout = layoutFor(workspace.variablesShown, workspace.popupCount);
    for (int k = 1; k <= workspace.popupCount; ++k)
        display.createPopupBox(k, layout.popupBoxes[k - 1]);
    display.applyLayout(layout);
    {
        UpdatingBoxes quiet(workspace);
        // Entries are oldest first, while box 1 holds the newest: with three entries box 1 gets
        // entries[2] and box 3 gets entries[0].
        for (int k = 1; k <= workspace.popupCount; ++k)
            display.writePopupBox(k, workspace.entries[workspace.popupCount - k]);
        display.writeBox(Box::Input, calculation.inputText);
    }
    display.moveCaretRight(Box::Input, static_cast<int>(calculation.inputText.size()));
    // The guarded writes were not handled as edits, so the texts are taken in here; computing the
    // result is left to the caller.
    return handleEdit(workspace, boxes, display, messages);
}

void recallCalculation(Workspace& workspace, BoxReader& boxes, BoxDisplay& display,
                       MessageWindow& messages, int k) {
    if (k < 1 || k > static_cast<int>(workspace.savedCalculations.size())) return;
    if (!boxes.readBox(Box::Input).empty()) {
        Message question{"Overwrite?",
                         "Do you want to overwrite present calculation?\nUse Clear or Clear/Save "
                         "button to save present calculation.",
                         Buttons::YesNo, true, true};
        if (messages.showMessage(question) != Answer::Yes) return;
    }
    // showCalculation numbers its boxes from 1 and needs an empty column. The old boxes go only
    // after the question, so a No leaves the present calculation as it was.
    removePopupBoxes(workspace, display);
    workspace.fullExpression.clear();
    if (showCalculation(workspace, boxes, display, messages,
                        splitCalculation(workspace.savedCalculations[k - 1])))
        recalculate(workspace, display, messages);
    display.focusBox(Box::Input);
}

}  // namespace quillet
