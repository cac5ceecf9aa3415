// The recalculation as the window shows it: "Please Wait!" while a long one
// runs or a message box waits, the argument errors as message boxes
// meanwhile, then the result written with updatingBoxes raised.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "fake_window.h"
#include "settings.h"
#include "workspace.h"

namespace quillet::fake {
namespace {

// Records each write of the result box with the state of updatingBoxes, and
// how many message boxes were up by then.
class ResultRecordingWindow : public FakeWindow {
  public:
    explicit ResultRecordingWindow(Workspace& workspace)
        : FakeWindow(workspace), workspace_(workspace) {}
    void writeBox(Box box, const std::string& text) override {
        if (box == Box::Result) writes.push_back({text, workspace_.updatingBoxes, messages.size()});
        FakeWindow::writeBox(box, text);
    }
    struct Write {
        std::string text;
        bool updatingBoxes;
        std::size_t messagesBefore;
        friend bool operator==(const Write&, const Write&) = default;
    };
    std::vector<Write> writes;

  private:
    Workspace& workspace_;
};

TEST(Recalculation, WritesAQuickResultOnceWithBoxesMarked) {
    settings = Settings{};
    Workspace workspace;
    ResultRecordingWindow window(workspace);
    workspace.fullExpression = "1+1";
    recalculate(workspace, window, window);
    const std::vector<ResultRecordingWindow::Write> expected = {{"2", true, 0}};
    EXPECT_EQ(window.writes, expected);
    EXPECT_FALSE(workspace.updatingBoxes);
    EXPECT_EQ(workspace.resultText, "2");
    EXPECT_EQ(workspace.expressionUsed, 3u);
    EXPECT_TRUE(window.messages.empty());
}

TEST(Recalculation, ShowsArgumentErrorsWhileTheCalculationRuns) {
    settings = Settings{};
    Workspace workspace;
    ResultRecordingWindow window(workspace);
    workspace.fullExpression = "sqrt(0-4)+1";
    recalculate(workspace, window, window);
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0].caption, "Square Root Error");
    EXPECT_EQ(window.messages[0].buttons, Buttons::Ok);
    ASSERT_EQ(window.writes.size(), 2u);
    EXPECT_EQ(window.writes[0].messagesBefore, 0u);  // "Please Wait!" before the box
    EXPECT_EQ(window.writes[1].messagesBefore, 1u);  // the result after it
    EXPECT_EQ(workspace.resultText, window.text(Box::Result));
}

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// "Please Wait!" comes first only where the calculation takes long enough
// to be seen: many functions or powers, the more so at a higher accuracy.
TEST(Recalculation, ShowsPleaseWaitFirstOnlyForALongCalculation) {
    struct Case {
        std::string x, expression;
        int decimals, accuracy;
        bool waits;
    };
    const std::string manyPowers = "1" + repeated("+2^l3", 2600);  // about 0.1 s at 54
    const std::vector<Case> cases = {
        {"0.0", "1+1", 10, 15, false},
        {"0.0", "l2*3", 10, 15, false},
        {"0.0", repeated("+123456789.123*987654321.987/3", 300), 50, 54, false},
        {"0.0", "sin30+cos60+log7+sqrt2+5!+2^.5+exp1+atan1", 50, 54, false},
        {"0.0", manyPowers, 50, 54, true},
        {"0.0", manyPowers, 10, 15, false},
        {manyPowers, "x*2", 50, 54, true},
        {"0.0", repeated("+2^l3", 1990), 50, 54, false},  // ten full boxes
        {"0.0", "1" + repeated("+2^l3", 7500), 10, 15, true},
    };
    for (const Case& c : cases) {
        settings = Settings{};
        PrecisionScope scope(c.decimals, c.accuracy);
        Workspace workspace;
        ResultRecordingWindow window(workspace);
        workspace.xText = c.x;
        workspace.fullExpression = c.expression;
        recalculate(workspace, window, window);
        const std::string what = c.expression.substr(0, 40) + " x=" + c.x.substr(0, 20) +
                                 " at accuracy " + std::to_string(c.accuracy);
        ASSERT_EQ(window.writes.size(), c.waits ? 2u : 1u) << what;
        if (c.waits) {
            EXPECT_EQ(window.writes[0].text, "Please Wait!") << what;
        }
        EXPECT_EQ(window.writes.back().text, workspace.resultText) << what;
        EXPECT_NE(workspace.resultText, "Please Wait!") << what;
    }
}

// A recalculation inside a scope of the program's own writes keeps the
// scope's guard up after it.
TEST(Recalculation, PutsBackTheGuardItFound) {
    settings = Settings{};
    Workspace workspace;
    FakeWindow window(workspace);
    UpdatingBoxes quiet(workspace);
    recalculate(workspace, window, window);
    EXPECT_TRUE(workspace.updatingBoxes);
}

}  // namespace
}  // namespace quillet::fake
