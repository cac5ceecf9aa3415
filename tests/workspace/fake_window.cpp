/*
 * Plays the user's part in the tests by editing the string-backed boxes and reporting the changes.
 * The typing methods focus a box, then insert one character at a time over the selection between
 * anchor and caret and report after each, so the change handling meets every text on the way. The
 * caret and selection methods keep both positions within the text. A message box runs a queued
 * user action first and takes its answer afterwards.
 */
#include "fake_window.h"

#include <algorithm>

namespace quillet::fake {

namespace {
bool refusesCharacter(const EditBox& box) {
    const std::size_t selected = std::max(box.caret, box.anchor) - std::min(box.caret, box.anchor);
    // The selection goes when the character comes, so a full box with three characters selected
    // still takes one: limit - 3 + 1 is within the limit.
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
    pressKey(workspace_, *this, *this, *this, focusedBox(), key);
}

void FakeWindow::replaceText(Box which, const std::string& text) {
    focusBox(which);
    EditBox& b = box(which);
    b.anchor = 0;
    b.caret = b.text.size();
    // Typing an empty text would insert nothing and leave the old text, so the selection is
    // deleted here.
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

void FakeWindow::selectInPopup(int k, std::size_t from, std::size_t to) {
    focusPopupBox(k);
    EditBox& b = popups_.at(k - 1);
    b.anchor = std::min(from, b.text.size());
    b.caret = std::min(to, b.text.size());
}

Answer FakeWindow::showMessage(const Message& message) {
    messages.push_back(message);
    if (!whileMessageOpen.empty()) {
        const auto userAction = whileMessageOpen.front();
        // Taken off the queue before it runs, so a message box the action itself opens gets the
        // next action and not this one again.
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
    return defaultAnswer(message);
}

}  // namespace quillet::fake
