// A recording window system: edit boxes as strings with a caret, the Memory
// menu as a list of items, queued answers for message boxes and dialogs.
// Typing through it runs the change handling as the window's edit boxes do.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "box_input.h"
#include "window_system.h"
#include "workspace.h"

namespace quillet::fake {

struct EditBox {
    std::string text;
    std::size_t caret = 0;
    std::size_t anchor = 0;  // the other end of the selection
};

struct MenuItem {
    std::string text;  // empty for a separator
    int command = 0;
    bool separator = false;
    friend bool operator==(const MenuItem&, const MenuItem&) = default;
};

class FakeWindow : public WindowSystem {
  public:
    explicit FakeWindow(Workspace& workspace);

    // --- what the user does ---
    // Types each character at the caret (replacing a selection) and reports
    // each change, as the window does. A box refuses a character beyond its
    // BoxCharacterLimit, as the window's boxes do.
    void type(Box box, const std::string& text);
    // A key the boxes hand to the workspace, pressed in the focused box.
    void press(BoxKey key);
    // The box that has the focus (an input box when none has).
    BoxRef focusedBox() const;
    void typeIntoPopup(int k, const std::string& text);
    // Selects all of a box's text and types the replacement.
    void replaceText(Box box, const std::string& text);
    void replacePopupText(int k, const std::string& text);
    void placeCaret(Box box, std::size_t position);
    void select(Box box, std::size_t from, std::size_t to);

    std::string text(Box box) const { return boxes_.at(box).text; }
    std::string popupText(int k) const { return popups_.at(k - 1).text; }
    int popupBoxCount() const { return static_cast<int>(popups_.size()); }
    // The texts of the popup boxes from the top of the column down.
    std::vector<std::string> columnTopDown() const;

    // --- the window system ---
    std::string readBox(Box box) override;
    void writeBox(Box box, const std::string& text) override;
    std::string readPopupBox(int k) override;
    void writePopupBox(int k, const std::string& text) override;
    void createPopupBox(int k, const Rect& rect) override;
    void destroyPopupBoxes() override;
    void applyLayout(const Layout& layout) override;
    void moveCaretRight(Box box, int steps) override;
    void dropSelection(Box box) override;
    void focusBox(Box box) override {
        focus = box;
        focusedPopup = 0;
    }
    void focusPopupBox(int k) override;
    Selection selectionOf(const BoxRef& box) override;
    void replaceSelection(const BoxRef& box, const std::string& text) override;
    void createVariableRows(const std::string& x, const std::string& y,
                            const std::string& z) override;
    void destroyVariableRows() override { variableRowsShown = false; }
    void showLabel(Label label, const std::string& text) override { labels[label] = text; }
    void copyFromFocusedBox() override;
    void cutFromFocusedBox() override;
    void selectAllOfFocusedBox() override;
    Answer showMessage(const Message& message) override;
    bool messageOpen() override { return messageOpen_; }
    void appendMemoryMenuItem(const std::string& text, int command) override;
    void appendMemoryMenuSeparator() override;
    void removeMemoryMenuItemAt(int position) override;
    void removeMemoryMenuCommand(int command) override;
    void redrawMenuBar() override { ++menuRedraws; }
    void putTextOnClipboard(const std::string& text) override { clipboard = text; }
    std::string clipboardText() override { return clipboard; }
    void pasteIntoFocusedBox() override;
    std::optional<std::string> chooseOpenFile(const std::string& startPath) override;
    std::optional<std::string> chooseSaveFile(const std::string& startPath) override;
    void showFileName(const std::string& fileName) override { fileNameLabel = fileName; }
    FileSystem& files() override { return *fileSystem; }
    void printPage(const Page& page) override { printed.push_back(page); }
    void openHelpWindow(HelpTopic topic) override { helpWindows.push_back(topic); }
    void closeWindow() override { closed = true; }
    void endProgram() override { ended = true; }
    bool isOpen() override { return !closed; }

    // --- what was recorded; answers to give ---
    std::optional<Box> focus = Box::Input;
    int focusedPopup = 0;  // k while popup box k has the focus (focus is then empty)
    std::vector<Message> messages;
    std::deque<Answer> answers;  // when empty, the default button answers
    // What the user does while the next message box is open (each runs
    // once, for the message box it is waiting for).
    std::deque<std::function<void()>> whileMessageOpen;
    std::map<Label, std::string> labels;
    bool variableRowsShown = false;
    std::vector<HelpTopic> helpWindows;
    bool closed = false;  // the window closed (File > Exit)
    bool ended = false;   // the program ended (the close box)
    std::vector<MenuItem> memoryMenu;
    int menuRedraws = 0;
    std::string clipboard;
    std::deque<std::optional<std::string>> openDialogAnswers, saveDialogAnswers;
    std::vector<std::string> dialogStartPaths;
    std::string fileNameLabel;
    std::vector<Page> printed;
    std::optional<Layout> layout;
    std::vector<Rect> popupRects;  // where each popup box was created
    // The real files of the machine, unless a test puts faults in between.
    FileSystem* fileSystem = &platformFileSystem();
    // Faults of the caller: a box written by the program without
    // updatingBoxes, a popup box created out of turn or a menu item removed
    // that is not there.
    std::vector<std::string> faults;

  private:
    EditBox& box(Box which) { return boxes_.at(which); }
    EditBox& box(const BoxRef& which);
    void insert(EditBox& box, const std::string& text);
    void reportChange();
    void checkQuiet(const char* what);

    Workspace& workspace_;
    bool messageOpen_ = false;
    std::map<Box, EditBox> boxes_;
    std::vector<EditBox> popups_;  // popup box k at index k - 1
};

// The eight fixed items of the Memory menu.
std::vector<MenuItem> fixedMemoryMenu();

}  // namespace quillet::fake
