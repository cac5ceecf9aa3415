#include "fuzz_window.h"

#include <algorithm>

#include "box_input.h"
#include "saved_calculations.h"

namespace quillet::fuzz {

namespace {

// A box text as a read with the limit of 1000 bytes gives it.
std::string readLimited(const std::string& text) {
    return text.substr(0, std::min<std::size_t>(text.size(), BoxTextLimit - 1));
}

bool isVariableBox(Box box) {
    return box == Box::X || box == Box::Y || box == Box::Z;
}

}  // namespace

FuzzWindow::FuzzWindow(Workspace& workspace) : workspace_(workspace) {
    for (Box b : {Box::X, Box::Y, Box::Z}) boxes_[static_cast<int>(b)].text = "0.0";
}

EditBox* FuzzWindow::editBox(Box box) {
    if (isVariableBox(box) && !workspace_.variablesShown) return nullptr;
    return &boxes_[static_cast<int>(box)];
}

EditBox* FuzzWindow::popupBox(int k) {
    if (k < 1 || k > popupBoxCount()) return nullptr;
    return &popups_[static_cast<std::size_t>(k - 1)];
}

void FuzzWindow::typeText(EditBox& box, const std::string& text) {
    const std::size_t from = std::min(box.caret, box.anchor), to = std::max(box.caret, box.anchor);
    if (from == to && text.empty()) return;
    box.text = box.text.substr(0, from) + text + box.text.substr(to);
    box.caret = box.anchor = from + text.size();
    reportChange();
}

void FuzzWindow::deleteBackward(EditBox& box) {
    if (box.caret == box.anchor && box.caret > 0) box.anchor = box.caret - 1;
    typeText(box, "");
}

void FuzzWindow::deleteForward(EditBox& box) {
    if (box.caret == box.anchor && box.caret < box.text.size()) box.anchor = box.caret + 1;
    typeText(box, "");
}

void FuzzWindow::select(EditBox& box, std::size_t from, std::size_t to) {
    box.anchor = std::min(from, box.text.size());
    box.caret = std::min(to, box.text.size());
}

EditBox* FuzzWindow::boxOf(const BoxRef& box) {
    return box.isPopup() ? popupBox(box.popup) : editBox(box.box);
}

void FuzzWindow::focusPopupBox(int k) {
    if (!popupBox(k)) faults.push_back("focused popup box " + std::to_string(k));
}

Selection FuzzWindow::selectionOf(const BoxRef& box) {
    const EditBox* b = boxOf(box);
    if (!b) {
        faults.push_back("asked the selection of a box that is not there");
        return {};
    }
    return {std::min(b->caret, b->anchor), std::max(b->caret, b->anchor)};
}

void FuzzWindow::replaceSelection(const BoxRef& box, const std::string& text) {
    if (EditBox* b = boxOf(box))
        typeText(*b, text);
    else
        faults.push_back("pasted into a box that is not there");
}

void FuzzWindow::paste(const BoxRef& box, const std::string& text) {
    pasteIntoBox(workspace_, *this, box, text);
}

void FuzzWindow::checkQuiet(const char* what) {
    if (!workspace_.updatingBoxes) faults.push_back(std::string("wrote ") + what + " loudly");
}

std::string FuzzWindow::readBox(Box box) {
    if (isVariableBox(box) && !workspace_.variablesShown)
        faults.push_back("read a hidden variable box");
    return readLimited(boxes_[static_cast<int>(box)].text);
}

void FuzzWindow::writeBox(Box box, const std::string& text) {
    if (box != Box::Result) checkQuiet("a box");
    boxes_[static_cast<int>(box)] = {text, 0, 0};
}

std::string FuzzWindow::readPopupBox(int k) {
    if (k < 1 || k > popupBoxCount()) {
        faults.push_back("read popup box " + std::to_string(k) + " that is not there");
        return "";
    }
    return readLimited(popups_[static_cast<std::size_t>(k - 1)].text);
}

void FuzzWindow::writePopupBox(int k, const std::string& text) {
    checkQuiet("a popup box");
    if (k < 1 || k > popupBoxCount()) {
        faults.push_back("wrote popup box " + std::to_string(k) + " that is not there");
        return;
    }
    popups_[static_cast<std::size_t>(k - 1)] = {text, 0, 0};
}

void FuzzWindow::createPopupBox(int k, const Rect&) {
    if (k != popupBoxCount() + 1) faults.push_back("created popup box " + std::to_string(k));
    popups_.emplace_back();
}

void FuzzWindow::moveCaretRight(Box box, int steps) {
    EditBox& b = boxes_[static_cast<int>(box)];
    b.caret = b.anchor = std::min(b.text.size(), std::max(b.caret, b.anchor) + steps);
}

void FuzzWindow::dropSelection(Box box) {
    EditBox& b = boxes_[static_cast<int>(box)];
    b.anchor = b.caret;
}

Answer FuzzWindow::showMessage(const Message& message) {
    messages.push_back(message);
    if (message.buttons == Buttons::Ok) return Answer::Ok;
    return message.secondButtonDefault ? Answer::No : Answer::Yes;
}

void FuzzWindow::appendMemoryMenuItem(const std::string& text, int command) {
    memoryMenu.push_back(text + "#" + std::to_string(command));
}

void FuzzWindow::removeMemoryMenuItemAt(int position) {
    const int at = position - MemoryMenuFixedItems;  // the fixed items are not kept here
    if (at < 0 || at >= static_cast<int>(memoryMenu.size())) {
        faults.push_back("removed menu position " + std::to_string(position));
        return;
    }
    memoryMenu.erase(memoryMenu.begin() + at);
}

void FuzzWindow::removeMemoryMenuCommand(int command) {
    const std::string suffix = "#" + std::to_string(command);
    auto it = std::find_if(memoryMenu.begin(), memoryMenu.end(),
                           [&](const std::string& item) { return item.ends_with(suffix); });
    if (it == memoryMenu.end()) {
        faults.push_back("removed menu command " + std::to_string(command));
        return;
    }
    memoryMenu.erase(it);
}

}  // namespace quillet::fuzz
