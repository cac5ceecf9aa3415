/*
 * Carries result texts into the memory slots, the variables and the clipboard. A slot keeps the
 * result as displayed and valueText strips it only on recall, while a variable gets the stripped
 * text at once and a recalculation follows.
 */
#include "memory.h"

namespace quillet {

std::string valueText(const std::string& resultText) {
    // One character outside this set, such as a letter, returns the whole text unchanged;
    // "-1,234.5" becomes "-1234.5".
    if (resultText.find_first_not_of("0123456789.-, ") != std::string::npos) return resultText;
    std::string value;
    for (char c : resultText)
        if (c != ',' && c != ' ') value += c;
    return value;
}

void saveToMemory(Workspace& workspace, int slot) {
    if (slot < 1 || slot > MemorySlotCount) return;
    workspace.memorySlots[slot - 1] = workspace.resultText;
}

void recallFromMemory(Workspace& workspace, ClipboardWindow& clipboard, int slot) {
    if (slot < 1 || slot > MemorySlotCount) return;
    // The clipboard must hold the value before the paste is asked for.
    copyTextToClipboard(clipboard, valueText(workspace.memorySlots[slot - 1]));
    clipboard.pasteIntoFocusedBox();
}

void copyTextToClipboard(ClipboardWindow& clipboard, const std::string& text) {
    clipboard.putTextOnClipboard(text);
}

void saveResultToVariable(Workspace& workspace, BoxReader& boxes, BoxDisplay& display,
                          MessageWindow& messages, Box variableBox) {
    std::string* target = variableBox == Box::X   ? &workspace.xText
                          : variableBox == Box::Y ? &workspace.yText
                          : variableBox == Box::Z ? &workspace.zText
                                                  : nullptr;
    if (!target) return;
    std::string result = boxes.readBox(Box::Result);
    // Cuts to BoxTextLimit - 1 characters, before grouping marks are dropped.
    if (result.size() >= static_cast<std::size_t>(BoxTextLimit)) result.resize(BoxTextLimit - 1);
    *target = valueText(result);
    if (workspace.variablesShown) {
        // Ends with this block; recalculate makes its own for the result box.
        UpdatingBoxes quiet(workspace);
        display.writeBox(variableBox, *target);
    }
    recalculate(workspace, display, messages);
    display.focusBox(Box::Input);
}

}  // namespace quillet
