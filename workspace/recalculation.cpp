#include <cctype>
#include <string>

#include "recalculate.h"
#include "settings.h"
#include "window_system.h"
#include "workspace.h"

namespace quillet {

Calculation calculateWorkspace(const Workspace& workspace, ArgumentErrorReporter& errors) {
    CalculationTexts texts;
    texts.xText = cleanInput(workspace.xText);
    texts.yText = cleanInput(workspace.yText);
    texts.zText = cleanInput(workspace.zText);
    texts.fullExpression = workspace.fullExpression;
    return calculate(texts, errors);
}

namespace {

// About how long, in microseconds, a recalculation of the four texts may
// take: only the functions, the powers and the factorials take time worth
// counting, and each letter of a function's name, each ^ and each ! is
// counted as the slowest of them costs a letter at the accuracy in force
// (a power with a fractional exponent: about 7 microseconds at accuracy
// 15, 20 at 54). Numbers and the arithmetic between them cost well under a
// microsecond.
long estimatedMicroseconds(const Workspace& workspace) {
    long marks = 0;
    for (const std::string* text :
         {&workspace.xText, &workspace.yText, &workspace.zText, &workspace.fullExpression})
        for (unsigned char c : *text)
            if ((std::isalpha(c) && std::tolower(c) != 'x' && std::tolower(c) != 'y' &&
                 std::tolower(c) != 'z') ||
                c == '^' || c == '!')
                ++marks;
    return marks * (settings.accuracy + 6) / 3;
}

// Below a tenth of a second a calculation passes as an instant: its
// "Please Wait!" would only flicker, and writing it costs as much as
// writing the result.
constexpr long NoticeableMicroseconds = 100000;

// Shows "Please Wait!" before the first message box of the calculation, so
// that the result box says that the calculation is still running while the
// box waits for its answer.
class WaitingReporter : public ArgumentErrorReporter {
  public:
    WaitingReporter(BoxDisplay& display, MessageWindow& messages, bool shown)
        : display_(display), messages_(messages), shown_(shown) {}
    void showArgumentError(const char* caption, const char* text) override {
        if (!shown_) display_.writeBox(Box::Result, PleaseWaitText);
        shown_ = true;
        messages_.showArgumentError(caption, text);
    }

  private:
    BoxDisplay& display_;
    MessageWindow& messages_;
    bool shown_;
};

}  // namespace

void recalculate(Workspace& workspace, BoxDisplay& display, MessageWindow& messages) {
    // The result box is painted at once, so a long calculation shows it.
    const bool takesLong = estimatedMicroseconds(workspace) >= NoticeableMicroseconds;
    if (takesLong) display.writeBox(Box::Result, PleaseWaitText);
    WaitingReporter reporter(display, messages, takesLong);
    const Calculation calculation = calculateWorkspace(workspace, reporter);
    workspace.resultText = calculation.resultText;
    workspace.expressionUsed = calculation.expressionUsed;
    UpdatingBoxes quiet(workspace);
    display.writeBox(Box::Result, workspace.resultText);
}

}  // namespace quillet
