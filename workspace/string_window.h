// A window made of strings: edit boxes as texts with a caret and a
// selection, the popup boxes, the labels, the Memory menu as a list of
// items, the clipboard as a text; message boxes answer their default
// button, dialogs are cancelled, and what is printed, opened or closed is
// kept. A change of a box made through it is reported to the workspace as
// the window's edit boxes report it. What a caller must not do (write a box
// without updatingBoxes, address a box that is not there, remove a menu
// item that is not there) is kept in faults.
//
// The recording window of the tests, the fuzz targets' window and quillet
// --show are this window, each with what it adds.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "window_system.h"
#include "workspace.h"

namespace quillet {

struct EditBox {
    std::string text;
    std::size_t caret = 0;
    std::size_t anchor = 0;  // the other end of the selection
};

struct MenuItem {
    std::string text;  // empty for a separator
    int command = 0;   // the command's number, as the menu bar holds it
    bool separator = false;
    friend bool operator==(const MenuItem&, const MenuItem&) = default;
};

// The fixed items of the Memory menu, as the window's menu bar has them.
std::vector<MenuItem> fixedMemoryMenu();

class StringWindow : public WindowSystem {
  public:
    // Open and Save go to files.
    StringWindow(Workspace& workspace, FileSystem& files);

    std::string text(Box box) const { return boxes_.at(box).text; }
    std::string popupText(int k) const { return popups_.at(k - 1).text; }
    int popupBoxCount() const { return static_cast<int>(popups_.size()); }
    // The texts of the popup boxes from the top of the column down.
    std::vector<std::string> columnTopDown() const;
    // The box that has the focus (an input box when none has).
    BoxRef focusedBox() const;

    // --- the window system: every role ---
    std::string readBox(Box box) override;
    void writeBox(Box box, const std::string& text) override;
    std::string readPopupBox(int k) override;
    void writePopupBox(int k, const std::string& text) override;
    void createPopupBox(int k, const Rect& rect) override;
    void destroyPopupBoxes() override;
    void applyLayout(const Layout& applied) override { layout = applied; }
    void moveCaretRight(Box box, int steps) override;
    void dropSelection(Box box) override;
    void focusBox(Box box) override {
        focus = box;
        focusedPopup = 0;
        focusedButton.reset();
    }
    void focusPopupBox(int k) override;
    void focusButton(Button button) override;
    Selection selectionOf(const BoxRef& box) override;
    void selectInBox(const BoxRef& box, Selection selection) override;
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

    void appendMemoryMenuItem(const std::string& text, Command command) override;
    void appendMemoryMenuSeparator() override;
    void removeMemoryMenuItemAt(int position) override;
    void removeMemoryMenuCommand(Command command) override;
    void redrawMenuBar() override { ++menuRedraws; }

    void putTextOnClipboard(const std::string& text) override { clipboard = text; }
    std::string clipboardText() override { return clipboard; }
    void pasteIntoFocusedBox() override;

    std::optional<std::string> chooseOpenFile(const std::string& startPath) override;
    std::optional<std::string> chooseSaveFile(const std::string& startPath) override;
    void showFileName(const std::string& fileName) override { fileNameLabel = fileName; }
    FileSystem& files() override { return *fileSystem; }
    std::string documentsFolder() override { return documents; }
    void keepRecoveryCopy(const std::string& text) override { recoveryCopy = text; }
    void dropRecoveryCopy() override { recoveryCopy.reset(); }
    std::optional<std::string> takeRecoveryCopy() override {
        return std::exchange(recoveryCopy, std::nullopt);
    }

    void printPage(const Page& page) override { printed.push_back(page); }

    void openHelpWindow(HelpTopic topic) override { helpWindows.push_back(topic); }
    void closeWindow() override { closed = true; }
    void endProgram() override { ended = true; }
    bool isOpen() override { return !closed; }

    // --- what was kept; answers to give ---
    std::optional<Box> focus = Box::Input;
    int focusedPopup = 0;                 // k while popup box k has the focus (focus is then empty)
    std::optional<Button> focusedButton;  // while a button has the focus (focus is then empty)
    std::vector<Message> messages;
    std::vector<MenuItem> memoryMenu;
    int menuRedraws = 0;
    std::string clipboard;
    std::deque<std::optional<std::string>> openDialogAnswers, saveDialogAnswers;
    std::vector<std::string> dialogStartPaths;
    // The recovery copy while it is kept, and as each dialog saw it.
    std::optional<std::string> recoveryCopy;
    std::vector<std::optional<std::string>> recoveryCopyAtDialogs;
    std::string fileNameLabel;
    std::string documents;  // the Documents folder the window gives
    std::vector<Page> printed;
    std::optional<Layout> layout;
    std::vector<Rect> popupRects;  // where each popup box was created
    std::map<Label, std::string> labels;
    bool variableRowsShown = false;
    std::vector<HelpTopic> helpWindows;
    bool closed = false;  // the window closed (File > Exit)
    bool ended = false;   // the program ended (the close box)
    // The files given, unless a test puts faults in between.
    FileSystem* fileSystem;
    std::vector<std::string> faults;

  protected:
    // The answer of a message box's default button.
    static Answer defaultAnswer(const Message& message);
    EditBox& box(Box which) { return boxes_.at(which); }
    // Null, with a fault kept, for a popup box that is not there.
    EditBox* boxOrNull(const BoxRef& which);
    // Puts text in place of the selection; the caret after it.
    static void insert(EditBox& box, const std::string& text);
    void reportChange();

    Workspace& workspace_;
    bool messageOpen_ = false;
    std::map<Box, EditBox> boxes_;
    std::vector<EditBox> popups_;  // popup box k at index k - 1

  private:
    void checkQuiet(const char* what);
};

}  // namespace quillet
