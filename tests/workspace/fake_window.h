// The recording window of the tests: the string-backed window with what
// the user does (typing, keys, selections) and queued answers for its
// message boxes. Typing through it runs the change handling as the
// window's edit boxes do.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "box_input.h"
#include "string_window.h"
#include "workspace.h"

namespace quillet::fake {

using quillet::EditBox;
using quillet::fixedMemoryMenu;
using quillet::MenuItem;

class FakeWindow : public StringWindow {
  public:
    // On the real files of the machine.
    explicit FakeWindow(Workspace& workspace) : StringWindow(workspace, platformFileSystem()) {}

    // --- what the user does ---
    // Types each character at the caret (replacing a selection) and reports
    // each change, as the window does. A box refuses a character beyond its
    // BoxCharacterLimit, as the window's boxes do.
    void type(Box box, const std::string& text);
    // A key the boxes hand to the workspace, pressed in the focused box.
    void press(BoxKey key);
    void typeIntoPopup(int k, const std::string& text);
    // Selects all of a box's text and types the replacement.
    void replaceText(Box box, const std::string& text);
    void replacePopupText(int k, const std::string& text);
    void placeCaret(Box box, std::size_t position);
    void select(Box box, std::size_t from, std::size_t to);
    void selectInPopup(int k, std::size_t from, std::size_t to);

    // Message boxes answer from answers first, then with their default
    // button; while one is open, the next of whileMessageOpen runs.
    Answer showMessage(const Message& message) override;

    std::deque<Answer> answers;
    // What the user does while the next message box is open (each runs
    // once, for the message box it is waiting for).
    std::deque<std::function<void()>> whileMessageOpen;
};

}  // namespace quillet::fake
