/*
 * Carries out a user's edits on the box texts: Backspace and Delete first select one neighbouring
 * character, then go through typeText, which replaces the selection and reports the change.
 */
#include "fuzz_window.h"

#include <algorithm>

#include "box_input.h"

namespace quillet::fuzz {

// Null for x, y and z while their rows are hidden.
EditBox* FuzzWindow::editBox(Box which) {
    const bool variable = which == Box::X || which == Box::Y || which == Box::Z;
    if (variable && !workspace_.variablesShown) return nullptr;
    return &box(which);
}

EditBox* FuzzWindow::popupBox(int k) {
    if (k < 1 || k > popupBoxCount()) return nullptr;
    return &popups_[static_cast<std::size_t>(k - 1)];
}

// Backspace at offset 0 ends here, with nothing reported.
void FuzzWindow::typeText(EditBox& box, const std::string& text) {
    if (box.caret == box.anchor && text.empty()) return;
    insert(box, text);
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

// Offsets past the end are clamped: 200 in a 5-character text becomes 5.
void FuzzWindow::select(EditBox& box, std::size_t from, std::size_t to) {
    box.anchor = std::min(from, box.text.size());
    box.caret = std::min(to, box.text.size());
}

void FuzzWindow::paste(const BoxRef& box, const std::string& text) {
    pasteIntoBox(workspace_, *this, *this, *this, box, text);
}

}  // namespace quillet::fuzz
