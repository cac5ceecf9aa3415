/*
 * Plays the window in memory: boxes are strings with a caret and an anchor, the menu is a list,
 * and dialogs and messages are answered at once. What a user would do, such as cut, copy, paste or
 * replace a selection, goes back to the workspace through takeBoxChange, takeCopy and takePaste.
 * Writes by the program are not reported, but misuse, such as a write without updatingBoxes or the
 * use of a popup box that is not there, is added to faults and the run goes on. Popup boxes are
 * numbered from 1 and stored from 0.
 */
#include "string_window.h"

#include <algorithm>

#include "commands.h"
#include "run_command.h"

namespace quillet {

namespace {

// A box text as a read with the limit of BoxTextLimit gives it.
std::string readLimited(const std::string& text) {
    // The limit counts one place more than is read: with a limit of 5, 123456 would read as 1234.
    return text.substr(0, std::min<std::size_t>(text.size(), BoxTextLimit - 1));
}

bool isVariableBox(Box box) {
    return box == Box::X || box == Box::Y || box == Box::Z;
}

// The caret may stand before the anchor, so the ends are sorted: caret 2 and anchor 5 in 123+45
// give 3+4, and equal ends give an empty text.
std::string selectedText(const EditBox& box) {
    const std::size_t from = std::min(box.caret, box.anchor), to = std::max(box.caret, box.anchor);
    return box.text.substr(from, to - from);
}

}  // namespace

std::vector<MenuItem> fixedMemoryMenu() {
    std::vector<MenuItem> items;
    for (const MenuLine& line : MemoryMenuFixedLines)
        items.push_back(line.text ? MenuItem{line.text, numberOf(line.command), false}
                                  : MenuItem{"", 0, true});
    return items;
}

// Keeps hold of the workspace and the file system without owning them, so both must outlive the
// window.
StringWindow::StringWindow(Workspace& workspace, FileSystem& files)
    : memoryMenu(fixedMemoryMenu()), fileSystem(&files), workspace_(workspace) {
    for (Box b : {Box::Input, Box::Result, Box::X, Box::Y, Box::Z}) boxes_[b];
    boxes_[Box::X].text = boxes_[Box::Y].text = boxes_[Box::Z].text = "0.0";
}

// As the window's boxes report a change: to the workspace's input.
void StringWindow::reportChange() {
    takeBoxChange(workspace_, *this);
}

// Replaces the selection, or inserts at the caret when there is none: in 12+3 with the + selected,
// *5 gives 12*53 and the caret lands at 2 + 2 = 4. An empty text deletes the selection. Reporting
// the change is left to the caller.
void StringWindow::insert(EditBox& box, const std::string& text) {
    const std::size_t from = std::min(box.caret, box.anchor), to = std::max(box.caret, box.anchor);
    box.text = box.text.substr(0, from) + text + box.text.substr(to);
    box.caret = box.anchor = from + text.size();
}

// Without a focused box it names the input box, so callers that must tell the difference test
// focus and focusedPopup first.
BoxRef StringWindow::focusedBox() const {
    if (focusedPopup > 0) return BoxRef::popupBox(focusedPopup);
    return {focus.value_or(Box::Input)};
}

EditBox* StringWindow::boxOrNull(const BoxRef& which) {
    if (!which.isPopup()) return &box(which.box);
    if (which.popup > popupBoxCount()) {
        faults.push_back("used popup box " + std::to_string(which.popup) + " that is not there");
        return nullptr;
    }
    return &popups_[which.popup - 1];
}

// The highest number stands on top and holds the oldest entry, hence the reverse walk.
std::vector<std::string> StringWindow::columnTopDown() const {
    std::vector<std::string> texts;
    for (auto it = popups_.rbegin(); it != popups_.rend(); ++it) texts.push_back(it->text);
    return texts;
}

// Without the flag the write would pass for a change by the user; it is recorded as a fault and
// still carried out.
void StringWindow::checkQuiet(const char* what) {
    if (!workspace_.updatingBoxes) faults.push_back(std::string("wrote ") + what + " loudly");
}

std::string StringWindow::readBox(Box which) {
    if (isVariableBox(which) && !workspace_.variablesShown)
        faults.push_back("read a hidden variable box");
    return readLimited(box(which).text);
}

void StringWindow::writeBox(Box which, const std::string& text) {
    if (which != Box::Result) checkQuiet("a box");
    if (isVariableBox(which) && !workspace_.variablesShown)
        faults.push_back("wrote a hidden variable box");
    // The caret goes back to the start, so a caller that wants it at the end has to follow up with
    // moveCaretRight.
    box(which) = {text, 0, 0};
}

std::string StringWindow::readPopupBox(int k) {
    if (k < 1 || k > popupBoxCount()) {
        faults.push_back("read popup box " + std::to_string(k) + " that is not there");
        return "";
    }
    return readLimited(popups_[k - 1].text);
}

void StringWindow::writePopupBox(int k, const std::string& text) {
    checkQuiet("a popup box");
    if (k < 1 || k > popupBoxCount()) {
        faults.push_back("wrote popup box " + std::to_string(k) + " that is not there");
        return;
    }
    popups_[k - 1] = {text, 0, 0};
}

void StringWindow::createPopupBox(int k, const Rect& rect) {
    // Popup boxes must be created in the order 1, 2, 3. A wrong number is recorded, but the box
    // still goes to the end, so its place and not k decides how it is reached later.
    if (k != popupBoxCount() + 1) faults.push_back("created popup box " + std::to_string(k));
    popups_.emplace_back();
    popupRects.push_back(rect);
}

void StringWindow::destroyPopupBoxes() {
    popups_.clear();
    popupRects.clear();
}

void StringWindow::moveCaretRight(Box which, int steps) {
    EditBox& b = box(which);
    // Counts from the far end of the selection, which it drops, and stops at the end of the text:
    // 6 steps from 0 in 123 end at 3.
    b.caret = b.anchor = std::min(b.text.size(), std::max(b.caret, b.anchor) + steps);
}

void StringWindow::dropSelection(Box which) {
    box(which).anchor = box(which).caret;
}

void StringWindow::focusPopupBox(int k) {
    if (k < 1 || k > popupBoxCount()) faults.push_back("focused popup box " + std::to_string(k));
    focus.reset();
    focusedPopup = k;
    focusedButton.reset();
}

// Clearing both box focuses makes copy, cut, paste and select-all do nothing while a button has
// the focus.
void StringWindow::focusButton(Button button) {
    const bool saveTo =
        button == Button::SaveToX || button == Button::SaveToY || button == Button::SaveToZ;
    if (saveTo && !variableRowsShown) faults.push_back("focused a Save to button while hidden");
    focus.reset();
    focusedPopup = 0;
    focusedButton = button;
}

Selection StringWindow::selectionOf(const BoxRef& which) {
    const EditBox* b = boxOrNull(which);
    if (!b) return {};
    return {std::min(b->caret, b->anchor), std::max(b->caret, b->anchor)};
}

// Both ends are held to the text's length, so a selection made for a longer text cannot point past
// this one.
void StringWindow::selectInBox(const BoxRef& which, Selection selection) {
    EditBox* b = boxOrNull(which);
    if (!b) return;
    b->anchor = std::min(selection.from, b->text.size());
    b->caret = std::min(selection.to, b->text.size());
}

void StringWindow::replaceSelection(const BoxRef& which, const std::string& text) {
    EditBox* b = boxOrNull(which);
    if (!b) return;
    const std::string before = b->text;
    insert(*b, text);
    // Putting 2 over a selected 2 reports nothing, as the text stays the same.
    if (b->text != before) reportChange();
}

void StringWindow::createVariableRows(const std::string& x, const std::string& y,
                                      const std::string& z) {
    variableRowsShown = true;
    boxes_[Box::X] = {x, 0, 0};
    boxes_[Box::Y] = {y, 0, 0};
    boxes_[Box::Z] = {z, 0, 0};
}

// As the window's boxes do, a box hands its copy to the workspace.
void StringWindow::copyFromFocusedBox() {
    if (!focus && focusedPopup == 0) return;
    if (boxOrNull(focusedBox())) takeCopy(workspace_, *this, focusedBox());
}

// The result box is read only: a cut there only copies.
void StringWindow::cutFromFocusedBox() {
    if (!focus && focusedPopup == 0) return;
    EditBox* b = boxOrNull(focusedBox());
    if (!b) return;
    clipboard = selectedText(*b);
    if (focusedBox() == BoxRef{Box::Result} || clipboard.empty()) return;
    insert(*b, "");
    reportChange();
}

void StringWindow::selectAllOfFocusedBox() {
    if (!focus && focusedPopup == 0) return;
    if (EditBox* b = boxOrNull(focusedBox())) {
        b->anchor = 0;
        b->caret = b->text.size();
    }
}

Answer StringWindow::defaultAnswer(const Message& message) {
    if (message.buttons == Buttons::Ok) return Answer::Ok;
    return message.secondButtonDefault ? Answer::No : Answer::Yes;
}

Answer StringWindow::showMessage(const Message& message) {
    messages.push_back(message);
    return defaultAnswer(message);
}

void StringWindow::appendMemoryMenuItem(const std::string& text, Command command) {
    memoryMenu.push_back({text, numberOf(command), false});
}

void StringWindow::appendMemoryMenuSeparator() {
    memoryMenu.push_back({"", 0, true});
}

void StringWindow::removeMemoryMenuItemAt(int position) {
    if (position < 0 || position >= static_cast<int>(memoryMenu.size())) {
        faults.push_back("removed menu position " + std::to_string(position));
        return;
    }
    memoryMenu.erase(memoryMenu.begin() + position);
}

void StringWindow::removeMemoryMenuCommand(Command command) {
    const int number = numberOf(command);
    auto it = std::find_if(memoryMenu.begin(), memoryMenu.end(),
                           [number](const MenuItem& item) { return item.command == number; });
    if (it == memoryMenu.end()) {
        faults.push_back("removed menu command " + std::to_string(number));
        return;
    }
    memoryMenu.erase(it);
}

// Inserts nothing itself: takePaste decides whether the paste runs now or is held back.
void StringWindow::pasteIntoFocusedBox() {
    if (!focus && focusedPopup == 0) return;
    takePaste(workspace_, *this, focusedBox());
}

namespace {
// An empty queue and a queued empty answer both mean cancelled, so a run without prepared answers
// picks no file.
std::optional<std::string> nextAnswer(std::deque<std::optional<std::string>>& answers) {
    if (answers.empty()) return std::nullopt;  // cancelled
    auto answer = answers.front();
    answers.pop_front();
    return answer;
}
}  // namespace

std::optional<std::string> StringWindow::chooseOpenFile(const std::string& startPath) {
    dialogStartPaths.push_back(startPath);
    // Notes the recovery copy as it is when the dialog opens, before later steps can replace or
    // drop it.
    recoveryCopyAtDialogs.push_back(recoveryCopy);
    return nextAnswer(openDialogAnswers);
}

std::optional<std::string> StringWindow::chooseSaveFile(const std::string& startPath) {
    dialogStartPaths.push_back(startPath);
    recoveryCopyAtDialogs.push_back(recoveryCopy);
    return nextAnswer(saveDialogAnswers);
}

}  // namespace quillet
