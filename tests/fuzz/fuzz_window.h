// A window system for the fuzz targets: edit boxes as strings with a caret
// and a selection, the popup boxes, the Memory menu as a list of items;
// every message box is answered with its default button. The user's edits
// report their change as the window's edit boxes do. What a caller must not
// do (write a box without updatingBoxes, address a popup box that is not
// there) is recorded in faults.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "window_system.h"
#include "workspace.h"

namespace quillet::fuzz {

struct EditBox {
    std::string text;
    std::size_t caret = 0;
    std::size_t anchor = 0;  // the other end of the selection
};

class FuzzWindow : public WindowSystem {
  public:
    explicit FuzzWindow(Workspace& workspace);

    // --- what the user does; each change runs the change handling ---
    // Popup boxes are k = 1 .. popupBoxCount(); other k are ignored.
    EditBox* editBox(Box box);
    EditBox* popupBox(int k);
    void typeText(EditBox& box, const std::string& text);  // at the caret, over the selection
    void deleteBackward(EditBox& box);                     // Backspace
    void deleteForward(EditBox& box);                      // Delete
    void select(EditBox& box, std::size_t from, std::size_t to);

    int popupBoxCount() const { return static_cast<int>(popups_.size()); }
    const EditBox& popup(int k) const { return popups_.at(static_cast<std::size_t>(k - 1)); }
    const std::string& text(Box box) const { return boxes_[static_cast<int>(box)].text; }

    // --- the window system ---
    std::string readBox(Box box) override;
    void writeBox(Box box, const std::string& text) override;
    std::string readPopupBox(int k) override;
    void writePopupBox(int k, const std::string& text) override;
    void createPopupBox(int k, const Rect& rect) override;
    void destroyPopupBoxes() override { popups_.clear(); }
    void applyLayout(const Layout&) override {}
    void moveCaretRight(Box box, int steps) override;
    void dropSelection(Box box) override;
    void focusBox(Box) override {}
    void focusPopupBox(int k) override;
    Selection selectionOf(const BoxRef& box) override;
    void replaceSelection(const BoxRef& box, const std::string& text) override;
    Answer showMessage(const Message& message) override;
    void appendMemoryMenuItem(const std::string& text, int command) override;
    void appendMemoryMenuSeparator() override { memoryMenu.push_back("-"); }
    void removeMemoryMenuItemAt(int position) override;
    void removeMemoryMenuCommand(int command) override;
    void redrawMenuBar() override {}
    void putTextOnClipboard(const std::string& text) override { clipboard = text; }
    void pasteIntoFocusedBox() override {}
    // A paste into the box as the window's boxes take it (pasteIntoBox).
    void paste(const BoxRef& box, const std::string& text);
    std::optional<std::string> chooseOpenFile(const std::string&) override { return {}; }
    std::optional<std::string> chooseSaveFile(const std::string&) override { return {}; }
    void showFileName(const std::string&) override {}
    FileSystem& files() override { return platformFileSystem(); }
    void printPage(const Page&) override {}
    void createVariableRows(const std::string& x, const std::string& y,
                            const std::string& z) override {
        boxes_[static_cast<int>(Box::X)] = {x, 0, 0};
        boxes_[static_cast<int>(Box::Y)] = {y, 0, 0};
        boxes_[static_cast<int>(Box::Z)] = {z, 0, 0};
    }
    void destroyVariableRows() override {}
    void showLabel(Label, const std::string&) override {}
    void copyFromFocusedBox() override {}
    void cutFromFocusedBox() override {}
    void selectAllOfFocusedBox() override {}
    bool messageOpen() override { return false; }
    std::string clipboardText() override { return clipboard; }
    void openHelpWindow(HelpTopic) override {}
    void closeWindow() override {}
    void endProgram() override {}
    bool isOpen() override { return true; }

    std::vector<std::string> memoryMenu;  // the items past the fixed ones: "text#command"
    std::vector<Message> messages;
    std::string clipboard;
    std::vector<std::string> faults;

  private:
    EditBox* boxOf(const BoxRef& box);
    void reportChange() { handleUserEdit(workspace_, *this); }
    void checkQuiet(const char* what);

    Workspace& workspace_;
    EditBox boxes_[5];
    std::vector<EditBox> popups_;  // popup box k at index k - 1
};

}  // namespace quillet::fuzz
