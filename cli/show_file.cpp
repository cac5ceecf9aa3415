#include "show_file.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "argument_errors.h"
#include "calculation_file.h"
#include "printouts.h"
#include "window_system.h"

namespace quillet::cli {

namespace {

// The window without a screen: boxes are strings, messages go to standard
// error, the printed page to standard output; questions answer their
// default button.
class HeadlessWindow : public WindowSystem {
  public:
    std::string readBox(Box box) override { return boxes_[box]; }
    void writeBox(Box box, const std::string& text) override { boxes_[box] = text; }
    std::string readPopupBox(int k) override {
        return k >= 1 && k <= static_cast<int>(popups_.size()) ? popups_[k - 1] : std::string();
    }
    void writePopupBox(int k, const std::string& text) override {
        if (k >= 1 && k <= static_cast<int>(popups_.size())) popups_[k - 1] = text;
    }
    void createPopupBox(int, const Rect&) override { popups_.emplace_back(); }
    void destroyPopupBoxes() override { popups_.clear(); }
    void applyLayout(const Layout&) override {}
    void moveCaretRight(Box, int) override {}
    void dropSelection(Box) override {}
    void focusBox(Box) override {}
    void focusPopupBox(int) override {}
    Selection selectionOf(const BoxRef&) override { return {}; }
    void replaceSelection(const BoxRef&, const std::string&) override {}
    Answer showMessage(const Message& message) override {
        std::fprintf(stderr, "quillet: %s: %s\n", message.caption.c_str(), message.text.c_str());
        std::fflush(stderr);
        if (message.buttons == Buttons::Ok) return Answer::Ok;
        return message.secondButtonDefault ? Answer::No : Answer::Yes;
    }
    // Argument errors of the evaluation read as in expression mode: one line
    // "Caption: text", the line break shown as a blank.
    void showArgumentError(const char* caption, const char* text) override {
        printArgumentError(caption, text);
    }
    void appendMemoryMenuItem(const std::string&, int) override {}
    void appendMemoryMenuSeparator() override {}
    void removeMemoryMenuItemAt(int) override {}
    void removeMemoryMenuCommand(int) override {}
    void redrawMenuBar() override {}
    void putTextOnClipboard(const std::string&) override {}
    void pasteIntoFocusedBox() override {}
    std::optional<std::string> chooseOpenFile(const std::string&) override { return {}; }
    std::optional<std::string> chooseSaveFile(const std::string&) override { return {}; }
    void showFileName(const std::string&) override {}
    FileSystem& files() override { return platformFileSystem(); }
    void printPage(const Page& page) override {
        for (const auto& line : page.lines) std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }

    void createVariableRows(const std::string& x, const std::string& y,
                            const std::string& z) override {
        boxes_[Box::X] = x;
        boxes_[Box::Y] = y;
        boxes_[Box::Z] = z;
    }
    void destroyVariableRows() override {}
    void showLabel(Label, const std::string&) override {}
    void copyFromFocusedBox() override {}
    void cutFromFocusedBox() override {}
    void selectAllOfFocusedBox() override {}
    bool messageOpen() override { return false; }
    std::string clipboardText() override { return {}; }
    void openHelpWindow(HelpTopic) override {}
    void closeWindow() override {}
    void endProgram() override {}
    bool isOpen() override { return true; }

  private:
    std::map<Box, std::string> boxes_;
    std::vector<std::string> popups_;
};

}  // namespace

int showCalculationFile(Workspace& workspace, const std::string& path) {
    HeadlessWindow window;
    recalculate(workspace, window);
    if (readCalculationFile(workspace, window, path) != FileReadResult::Read) return 1;
    window.printPage(printCalculations(workspace));
    return 0;
}

}  // namespace quillet::cli
