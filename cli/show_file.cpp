#include "show_file.h"

#include <string>

#include "argument_errors.h"
#include "calculation_file.h"
#include "output.h"
#include "printouts.h"
#include "string_window.h"

namespace quillet::cli {

namespace {

// The window without a screen: the string-backed window, with messages
// going to standard error (questions answer their default button) and the
// printed page to standard output.
class HeadlessWindow : public StringWindow {
  public:
    explicit HeadlessWindow(Workspace& workspace) : StringWindow(workspace, platformFileSystem()) {}
    Answer showMessage(const Message& message) override {
        writeError("quillet: " + message.caption + ": " + message.text + "\n");
        return defaultAnswer(message);
    }
    // Argument errors of the evaluation read as in expression mode: one line
    // "Caption: text", the line break shown as a blank.
    void showArgumentError(const char* caption, const char* text) override {
        printArgumentError("", caption, text);
    }
    void printPage(const Page& page) override {
        for (const auto& line : page.lines) writeOutput(line + "\n");
        flushOutput();
    }
};

}  // namespace

int showCalculationFile(Workspace& workspace, const std::string& path) {
    HeadlessWindow window(workspace);
    recalculate(workspace, window, window);
    if (readCalculationFile(workspace, window, window, window, window, window, path) !=
        FileReadResult::Read)
        return 1;
    window.printPage(printCalculations(workspace));
    return 0;
}

}  // namespace quillet::cli
