/*
 * Turns what the window reports into operations on the workspace, so that a running one ends
 * before waiting input is taken in. Commands, pastes, the close box and the user's box changes go
 * into workspace.heldBack while a message box is open; otherwise they run inside runOperation,
 * which counts nesting in workspace.operationDepth. When the outermost operation ends,
 * takeInHeldBack works through the queue from the front. Commands, held or not, end up in
 * carryOut. Angle, decimals and grouping live in the program-wide settings, so they are stored
 * first and the result is computed after.
 */
#include "run_command.h"

#include "about.h"
#include "calculation_file.h"
#include "command_line.h"
#include "layout.h"
#include "memory.h"
#include "printouts.h"
#include "saved_calculations.h"
#include "settings.h"

namespace quillet {

namespace {

void takeInHeldBack(Workspace& workspace, WindowSystem& window);

// Nested calls share one pass through the queue. A Paste command raises the depth to 1, and a
// window that answers with takePaste raises it to 2; the way back to 1 takes nothing in, and the
// queue is emptied at 0, after the command's own recalculation.
template <typename Operation>
void runOperation(Workspace& workspace, WindowSystem& window, Operation operation) {
    ++workspace.operationDepth;
    operation();
    --workspace.operationDepth;
    if (workspace.operationDepth == 0) takeInHeldBack(workspace, window);
}

// Changes next to each other merge, since the boxes are read when the change is taken in: Change,
// Change, Command, Change is kept as Change, Command, Change. A change behind a command stays
// separate, so its order against that command holds.
void holdBack(Workspace& workspace, const HeldInput& input) {
    if (input.kind == HeldInput::Kind::Change) {
        // Falls at once, not when the change is taken in, so whatever reads the flag in between
        // already sees unsaved work.
        workspace.calculationSaved = false;
        if (!workspace.heldBack.empty() &&
            workspace.heldBack.back().kind == HeldInput::Kind::Change)
            return;
    }
    workspace.heldBack.push_back(input);
}

// A held paste goes to its box only while that box is still there.
bool boxExists(const Workspace& workspace, const BoxRef& box) {
    // Popup boxes are numbered from 1 without gaps, so the count decides: with two left, a paste
    // held for popup box 3 is dropped.
    if (box.isPopup()) return box.popup <= workspace.popupCount;
    if (box.box == Box::X || box.box == Box::Y || box.box == Box::Z)
        return workspace.variablesShown;
    return true;
}

void carryOut(Workspace& workspace, WindowSystem& window, Command command);
void close(Workspace& workspace, WindowSystem& window);

// Runs the held inputs oldest first. Input held while one of them runs joins the end of the same
// queue, so the loop goes on until nothing is left, the program is quitting or the window is gone.
void takeInHeldBack(Workspace& workspace, WindowSystem& window) {
    // Keeps the depth above 0, so that a runOperation nested in a held input does not start a
    // second pass through the queue inside this one.
    ++workspace.operationDepth;
    while (!workspace.heldBack.empty() && !workspace.quitting && window.isOpen()) {
        // Copied before the pop, which destroys the element; popped before the work, so that a new
        // change cannot merge into the one already being taken in.
        const HeldInput held = workspace.heldBack.front();
        workspace.heldBack.pop_front();
        switch (held.kind) {
            case HeldInput::Kind::Change:
                if (handleEdit(workspace, window, window, window))
                    recalculate(workspace, window, window);
                break;
            case HeldInput::Kind::Command:
                carryOut(workspace, window, held.command);
                break;
            case HeldInput::Kind::Close:
                close(workspace, window);
                break;
            case HeldInput::Kind::Paste:
                // The clipboard is read now, not when the paste was held, so a copy made in
                // between decides what goes in.
                if (boxExists(workspace, held.box))
                    pasteIntoBox(workspace, window, window, window, held.box,
                                 window.clipboardText());
                break;
        }
    }
    workspace.heldBack.clear();
    --workspace.operationDepth;
}

// mayClose can refuse, and then the program goes on. Otherwise quitting is set ahead of
// endProgram, and it also stops takeInHeldBack from running what is still queued.
void close(Workspace& workspace, WindowSystem& window) {
    if (!mayClose(workspace, window, window, window)) return;
    workspace.quitting = true;
    window.endProgram();
}

// After a new setting only the result is computed anew; the boxes keep
// their texts.
void refresh(Workspace& workspace, BoxDisplay& display, MessageWindow& messages) {
    display.moveCaretRight(Box::Input, static_cast<int>(workspace.resultText.size()));
    recalculate(workspace, display, messages);
    display.focusBox(Box::Input);
}

void setAngle(Workspace& workspace, BoxDisplay& display, MessageWindow& messages, AngleMode angle,
              const char* label) {
    display.showLabel(Label::Angle, label);
    settings.angleSetting = angle;
    refresh(workspace, display, messages);
}

void setDecimals(Workspace& workspace, BoxDisplay& display, MessageWindow& messages,
                 const DisplayChoice& choice) {
    display.showLabel(Label::Decimals, choice.label);
    applyPrecision(choice.precision);
    refresh(workspace, display, messages);
}

void setGrouping(Workspace& workspace, BoxDisplay& display, MessageWindow& messages,
                 GroupingMode grouping) {
    settings.groupingSetting = grouping;
    refresh(workspace, display, messages);
}

void showVariables(Workspace& workspace, BoxDisplay& display) {
    if (workspace.variablesShown) return;
    workspace.variablesShown = true;
    display.applyLayout(layoutFor(true, workspace.popupCount));
    display.createVariableRows(workspace.xText, workspace.yText, workspace.zText);
}

// The texts must be read while the rows exist: 2.5 typed in X goes to xText here, and
// showVariables later writes it back. The early return keeps a second call from reading boxes that
// are gone.
void hideVariables(Workspace& workspace, BoxReader& boxes, BoxDisplay& display) {
    if (!workspace.variablesShown) return;
    workspace.xText = boxes.readBox(Box::X);
    workspace.yText = boxes.readBox(Box::Y);
    workspace.zText = boxes.readBox(Box::Z);
    display.destroyVariableRows();
    workspace.variablesShown = false;
    display.applyLayout(layoutFor(false, workspace.popupCount));
}

// With the rows hidden there are no boxes to set, so the stored texts are
// set: the variables are cleared either way.
void clearVariables(Workspace& workspace, BoxReader& boxes, BoxDisplay& display,
                    MessageWindow& messages) {
    if (workspace.variablesShown) {
        for (Box box : {Box::X, Box::Y, Box::Z}) display.writeBox(box, "0.0");
    } else {
        workspace.xText = workspace.yText = workspace.zText = "0.0";
    }
    // Lowered here for both cases, because the stored texts are plain strings and changing them
    // reports nothing.
    workspace.calculationSaved = false;
    if (handleEdit(workspace, boxes, display, messages)) {
        recalculate(workspace, display, messages);
        display.focusBox(Box::Input);
    }
}

void askExit(MessageWindow& messages, ProgramWindow& program) {
    const Message question{"Reminder",
                           "Do you want to save present calculation?\r\nIf so manually save "
                           "after clicking yes.",
                           Buttons::YesNo, true, true};
    // Yes keeps the window open, since the user is to save by hand; No alone closes it.
    if (messages.showMessage(question) == Answer::No) program.closeWindow();
}

// Memory Save k and Recall k: commands 70 + 2(k - 1) and 71 + 2(k - 1).
int memorySlotOf(Command command, Command first) {
    // Saves and recalls alternate, so the numbers of one kind lie two apart: Save 3 is 74, and (74
    // - 70) / 2 + 1 = 3; Recall 2 is 73, and (73 - 71) / 2 + 1 = 2. The first command passed must
    // be of the same kind.
    return (numberOf(command) - numberOf(first)) / 2 + 1;
}

void carryOut(Workspace& workspace, WindowSystem& window, Command command) {
    switch (command) {
        case Command::Instructions:
            return window.openHelpWindow(HelpTopic::Instructions);
        case Command::Functions:
            return window.openHelpWindow(HelpTopic::Functions);
        case Command::Menus:
            return window.openHelpWindow(HelpTopic::Menus);
        case Command::Exit:
            return askExit(window, window);
        case Command::About:
            window.showMessage({AboutCaption, aboutText()});
            return;
        case Command::Clear:
            return clearCalculation(workspace, window, window, window);
        case Command::ClearSave:
            return clearSaveCalculation(workspace, window, window, window);
        case Command::Radians:
            return setAngle(workspace, window, window, Radians, "Radians");
        case Command::Degrees:
            return setAngle(workspace, window, window, Degrees, "Degrees");
        case Command::NewCalculation:
        case Command::ClearCalculations:
            return clearCalculations(workspace, window, window, window);
        case Command::Open:
            return openCalculationFile(workspace, window, window, window, window, window, window);
        case Command::Save:
            saveCalculationFile(workspace, window, window, window);
            return;
        case Command::SaveAs:
            saveCalculationFileAs(workspace, window, window, window);
            return;
        case Command::Print:
            return window.printPage(printCalculations(workspace));
        case Command::ShowVariables:
            return showVariables(workspace, window);
        case Command::HideVariables:
            return hideVariables(workspace, window, window);
        case Command::ClearVariables:
            return clearVariables(workspace, window, window, window);
        case Command::SaveToX:
            return saveResultToVariable(workspace, window, window, window, Box::X);
        case Command::SaveToY:
            return saveResultToVariable(workspace, window, window, window, Box::Y);
        case Command::SaveToZ:
            return saveResultToVariable(workspace, window, window, window, Box::Z);
        // Copy, Cut and Paste act on the box that has the focus; Cut and
        // Paste change it as typing does, and then the result is computed
        // once more.
        case Command::Copy:
            return window.copyFromFocusedBox();
        case Command::Cut:
            window.cutFromFocusedBox();
            return recalculate(workspace, window, window);
        case Command::Paste:
            window.pasteIntoFocusedBox();
            return recalculate(workspace, window, window);
        case Command::MemorySave1:
        case Command::MemorySave2:
        case Command::MemorySave3:
            return saveToMemory(workspace, memorySlotOf(command, Command::MemorySave1));
        case Command::MemoryRecall1:
        case Command::MemoryRecall2:
        case Command::MemoryRecall3:
            return recallFromMemory(workspace, window,
                                    memorySlotOf(command, Command::MemoryRecall1));
        case Command::NoGroup:
            return setGrouping(workspace, window, window, GroupNone);
        case Command::Commas:
            return setGrouping(workspace, window, window, GroupCommas);
        case Command::GroupFive:
            return setGrouping(workspace, window, window, GroupFive);
        // Display choices and recalls are looked up rather than listed. A null choice and a k of 0
        // both mean that the command is not of that kind, so an unknown number ends at the plain
        // return.
        default:
            if (const DisplayChoice* choice = displayChoiceOf(command))
                return setDecimals(workspace, window, window, *choice);
            if (const int k = recalledCalculation(command))
                recallCalculation(workspace, window, window, window, k);
            return;
    }
}

}  // namespace

void runCommand(Workspace& workspace, WindowSystem& window, Command command) {
    if (window.messageOpen()) return holdBack(workspace, {HeldInput::Kind::Command, command, {}});
    runOperation(workspace, window, [&] { carryOut(workspace, window, command); });
}

void takeBoxChange(Workspace& workspace, WindowSystem& window) {
    if (window.messageOpen()) {
        // A report caused by the program's own write is dropped, since holding it would lower
        // calculationSaved and recalculate without a change by the user.
        if (!workspace.updatingBoxes) holdBack(workspace, {HeldInput::Kind::Change, {}, {}});
        return;
    }
    runOperation(workspace, window, [&] { handleUserEdit(workspace, window, window, window); });
}

// A paste waits while a message box is open, as other input does: its
// pops need the change handling at once.
void takePaste(Workspace& workspace, WindowSystem& window, const BoxRef& box) {
    if (window.messageOpen()) return holdBack(workspace, {HeldInput::Kind::Paste, {}, box});
    runOperation(workspace, window, [&] {
        pasteIntoBox(workspace, window, window, window, box, window.clipboardText());
    });
}

void takeBoxKey(Workspace& workspace, WindowSystem& window, const BoxRef& box, BoxKey key) {
    runOperation(workspace, window, [&] { pressKey(workspace, window, window, window, box, key); });
}

void takeButtonKey(Workspace& workspace, WindowSystem& window, Button button, BoxKey key) {
    // Enter takes the command path and so is held back when a message box is open; wrapping it
    // here as well would only nest it.
    if (key == BoxKey::Enter) return runCommand(workspace, window, commandOf(button));
    runOperation(workspace, window, [&] {
        focusStop(window, stopAfter(workspace, button, key == BoxKey::ShiftTab));
        window.selectAllOfFocusedBox();
    });
}

void takeEscape(Workspace& workspace, WindowSystem& window) {
    runOperation(workspace, window, [&] { emptyInputBox(window, window, window); });
}

void takeCopy(Workspace& workspace, WindowSystem& window, const BoxRef& box) {
    runOperation(workspace, window, [&] { copyFromBox(workspace, window, window, box); });
}

void takeClose(Workspace& workspace, WindowSystem& window) {
    // Closing in the middle of an operation would end the program under it, so the close waits its
    // turn behind earlier input.
    if (window.messageOpen()) return holdBack(workspace, {HeldInput::Kind::Close, {}, {}});
    runOperation(workspace, window, [&] { close(workspace, window); });
}

// The settings are stored before the first recalculation, so that the result shown at the start
// agrees with the labels.
void startWorkspace(Workspace& workspace, BoxDisplay& display, MessageWindow& messages) {
    display.showLabel(Label::Angle, "Degrees");
    settings.angleSetting = Degrees;
    display.showLabel(Label::Decimals, StartingDisplayChoice.label);
    settings.displayDecimals = StartingDisplayChoice.precision.decimals;
    recalculate(workspace, display, messages);
    display.focusBox(Box::Input);
}

void openStartingFile(Workspace& workspace, WindowSystem& window, std::string_view commandLine) {
    // Both steps form one operation, so input held during the recovery question waits until the
    // named file has been dealt with as well.
    runOperation(workspace, window, [&] {
        // A recovered calculation is not replaced by the named file, which
        // is still on the disk.
        if (!offerRecoveredCalculation(workspace, window, window, window, window, window))
            openFileFromCommandLine(workspace, window, window, window, window, window, window,
                                    commandLine);
    });
}

}  // namespace quillet
