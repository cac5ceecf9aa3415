#include "fake_window.h"

#include <algorithm>

#include "commands.h"
#include "run_command.h"

namespace quillet::fake {

std::vector<MenuItem> fixedMemoryMenu() {
    return {{"&Save 1", CommandMemorySave1}, {"&Recall 1", CommandMemoryRecall1}, {"", 0, true},
            {"S&ave 2", CommandMemorySave2}, {"R&ecall 2", CommandMemoryRecall2}, {"", 0, true},
            {"Sa&ve 3", CommandMemorySave3}, {"Re&call 3", CommandMemoryRecall3}};
}

FakeWindow::FakeWindow(Workspace& workspace)
    : memoryMenu(fixedMemoryMenu()), workspace_(workspace) {
    for (Box b : {Box::Input, Box::Result, Box::X, Box::Y, Box::Z}) boxes_[b];
    boxes_[Box::X].text = boxes_[Box::Y].text = boxes_[Box::Z].text = "0.0";
}

// As the window's boxes report a change: to the workspace's input.
void FakeWindow::reportChange() {
    takeBoxChange(workspace_, *this);
}

void FakeWindow::createVariableRows(const std::string& x, const std::string& y,
                                    const std::string& z) {
    variableRowsShown = true;
    boxes_[Box::X] = {x, 0, 0};
    boxes_[Box::Y] = {y, 0, 0};
    boxes_[Box::Z] = {z, 0, 0};
}

namespace {
std::string selectedText(const EditBox& box) {
    const std::size_t from = std::min(box.caret, box.anchor), to = std::max(box.caret, box.anchor);
    return box.text.substr(from, to - from);
}
}  // namespace

void FakeWindow::copyFromFocusedBox() {
    if (!focus && focusedPopup == 0) return;
    clipboard = selectedText(box(focusedBox()));
}

// The result box is read only: a cut there only copies.
void FakeWindow::cutFromFocusedBox() {
    if (!focus && focusedPopup == 0) return;
    EditBox& b = box(focusedBox());
    clipboard = selectedText(b);
    if (focusedBox() == BoxRef{Box::Result} || clipboard.empty()) return;
    insert(b, "");
    reportChange();
}

void FakeWindow::selectAllOfFocusedBox() {
    if (!focus && focusedPopup == 0) return;
    EditBox& b = box(focusedBox());
    b.anchor = 0;
    b.caret = b.text.size();
}

void FakeWindow::insert(EditBox& box, const std::string& text) {
    const std::size_t from = std::min(box.caret, box.anchor), to = std::max(box.caret, box.anchor);
    box.text = box.text.substr(0, from) + text + box.text.substr(to);
    box.caret = box.anchor = from + text.size();
}

namespace {
bool refusesCharacter(const EditBox& box) {
    const std::size_t selected = std::max(box.caret, box.anchor) - std::min(box.caret, box.anchor);
    return box.text.size() - selected + 1 > static_cast<std::size_t>(BoxCharacterLimit);
}
}  // namespace

void FakeWindow::type(Box which, const std::string& text) {
    focusBox(which);
    for (char c : text) {
        if (refusesCharacter(box(which))) continue;
        insert(box(which), std::string(1, c));
        reportChange();
    }
}

void FakeWindow::typeIntoPopup(int k, const std::string& text) {
    focusPopupBox(k);
    for (char c : text) {
        if (refusesCharacter(popups_.at(k - 1))) continue;
        insert(popups_.at(k - 1), std::string(1, c));
        reportChange();
    }
}

void FakeWindow::press(BoxKey key) {
    pressKey(workspace_, *this, focusedBox(), key);
}

BoxRef FakeWindow::focusedBox() const {
    if (focusedPopup > 0) return BoxRef::popupBox(focusedPopup);
    return {focus.value_or(Box::Input)};
}

EditBox& FakeWindow::box(const BoxRef& which) {
    if (!which.isPopup()) return box(which.box);
    return popups_.at(which.popup - 1);
}

void FakeWindow::focusPopupBox(int k) {
    if (k < 1 || k > popupBoxCount()) faults.push_back("focused popup box " + std::to_string(k));
    focus.reset();
    focusedPopup = k;
}

Selection FakeWindow::selectionOf(const BoxRef& which) {
    const EditBox& b = box(which);
    return {std::min(b.caret, b.anchor), std::max(b.caret, b.anchor)};
}

void FakeWindow::replaceSelection(const BoxRef& which, const std::string& text) {
    EditBox& b = box(which);
    const std::string before = b.text;
    insert(b, text);
    if (b.text != before) reportChange();
}

void FakeWindow::replaceText(Box which, const std::string& text) {
    focusBox(which);
    EditBox& b = box(which);
    b.anchor = 0;
    b.caret = b.text.size();
    if (text.empty()) {
        insert(b, "");
        reportChange();
    } else {
        type(which, text);
    }
}

void FakeWindow::replacePopupText(int k, const std::string& text) {
    EditBox& b = popups_.at(k - 1);
    b.anchor = 0;
    b.caret = b.text.size();
    insert(b, text);
    reportChange();
}

void FakeWindow::placeCaret(Box which, std::size_t position) {
    focusBox(which);
    box(which).caret = box(which).anchor = std::min(position, box(which).text.size());
}

void FakeWindow::select(Box which, std::size_t from, std::size_t to) {
    focusBox(which);
    box(which).anchor = std::min(from, box(which).text.size());
    box(which).caret = std::min(to, box(which).text.size());
}

std::vector<std::string> FakeWindow::columnTopDown() const {
    std::vector<std::string> texts;
    for (auto it = popups_.rbegin(); it != popups_.rend(); ++it) texts.push_back(it->text);
    return texts;
}

namespace {
std::string readLimited(const std::string& text) {
    return text.substr(0, std::min<std::size_t>(text.size(), BoxTextLimit - 1));
}
}  // namespace

std::string FakeWindow::readBox(Box which) {
    if ((which == Box::X || which == Box::Y || which == Box::Z) && !workspace_.variablesShown)
        faults.push_back("read a hidden variable box");
    return readLimited(box(which).text);
}

void FakeWindow::checkQuiet(const char* what) {
    if (!workspace_.updatingBoxes) faults.push_back(std::string("wrote ") + what + " loudly");
}

void FakeWindow::writeBox(Box which, const std::string& text) {
    if (which != Box::Result) checkQuiet("a box");
    if ((which == Box::X || which == Box::Y || which == Box::Z) && !workspace_.variablesShown)
        faults.push_back("wrote a hidden variable box");
    EditBox& b = box(which);
    b.text = text;
    b.caret = b.anchor = 0;
}

std::string FakeWindow::readPopupBox(int k) {
    if (k < 1 || k > popupBoxCount()) {
        faults.push_back("read popup box " + std::to_string(k) + " that is not there");
        return "";
    }
    return readLimited(popups_[k - 1].text);
}

void FakeWindow::writePopupBox(int k, const std::string& text) {
    checkQuiet("a popup box");
    if (k < 1 || k > popupBoxCount()) {
        faults.push_back("wrote popup box " + std::to_string(k) + " that is not there");
        return;
    }
    popups_[k - 1] = {text, 0, 0};
}

void FakeWindow::createPopupBox(int k, const Rect& rect) {
    if (k != popupBoxCount() + 1) faults.push_back("created popup box " + std::to_string(k));
    popups_.emplace_back();
    popupRects.push_back(rect);
}

void FakeWindow::destroyPopupBoxes() {
    popups_.clear();
    popupRects.clear();
}

void FakeWindow::applyLayout(const Layout& applied) {
    layout = applied;
}

void FakeWindow::moveCaretRight(Box which, int steps) {
    EditBox& b = box(which);
    b.caret = b.anchor = std::min(b.text.size(), std::max(b.caret, b.anchor) + steps);
}

void FakeWindow::dropSelection(Box which) {
    box(which).anchor = box(which).caret;
}

Answer FakeWindow::showMessage(const Message& message) {
    messages.push_back(message);
    if (!whileMessageOpen.empty()) {
        const auto userAction = whileMessageOpen.front();
        whileMessageOpen.pop_front();
        const bool wasOpen = messageOpen_;
        messageOpen_ = true;
        userAction();
        messageOpen_ = wasOpen;
    }
    if (!answers.empty()) {
        Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    if (message.buttons == Buttons::Ok) return Answer::Ok;
    if (message.buttons == Buttons::YesNo)
        return message.secondButtonDefault ? Answer::No : Answer::Yes;
    return message.secondButtonDefault ? Answer::No : Answer::Yes;
}

void FakeWindow::appendMemoryMenuItem(const std::string& text, int command) {
    memoryMenu.push_back({text, command, false});
}

void FakeWindow::appendMemoryMenuSeparator() {
    memoryMenu.push_back({"", 0, true});
}

void FakeWindow::removeMemoryMenuItemAt(int position) {
    if (position < 0 || position >= static_cast<int>(memoryMenu.size())) {
        faults.push_back("removed menu position " + std::to_string(position));
        return;
    }
    memoryMenu.erase(memoryMenu.begin() + position);
}

void FakeWindow::removeMemoryMenuCommand(int command) {
    auto it = std::find_if(memoryMenu.begin(), memoryMenu.end(),
                           [command](const MenuItem& item) { return item.command == command; });
    if (it == memoryMenu.end()) {
        faults.push_back("removed menu command " + std::to_string(command));
        return;
    }
    memoryMenu.erase(it);
}

void FakeWindow::pasteIntoFocusedBox() {
    if (!focus && focusedPopup == 0) return;
    takePaste(workspace_, *this, focusedBox());
}

std::optional<std::string> FakeWindow::chooseOpenFile(const std::string& startPath) {
    dialogStartPaths.push_back(startPath);
    if (openDialogAnswers.empty()) return std::nullopt;
    auto answer = openDialogAnswers.front();
    openDialogAnswers.pop_front();
    return answer;
}

std::optional<std::string> FakeWindow::chooseSaveFile(const std::string& startPath) {
    dialogStartPaths.push_back(startPath);
    if (saveDialogAnswers.empty()) return std::nullopt;
    auto answer = saveDialogAnswers.front();
    saveDialogAnswers.pop_front();
    return answer;
}

}  // namespace quillet::fake
