// The recalculation as the window shows it: "Please Wait!" while it runs,
// the argument errors as message boxes meanwhile, then the result written
// with updatingBoxes raised.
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

TEST(Recalculation, ShowsPleaseWaitThenTheResultWithBoxesMarked) {
    settings = Settings{};
    Workspace workspace;
    ResultRecordingWindow window(workspace);
    workspace.fullExpression = "1+1";
    recalculate(workspace, window);
    const std::vector<ResultRecordingWindow::Write> expected = {{"Please Wait!", false, 0},
                                                                {"2", true, 0}};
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
    recalculate(workspace, window);
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0].caption, "Square Root Error");
    EXPECT_EQ(window.messages[0].buttons, Buttons::Ok);
    ASSERT_EQ(window.writes.size(), 2u);
    EXPECT_EQ(window.writes[0].messagesBefore, 0u);  // "Please Wait!" before the box
    EXPECT_EQ(window.writes[1].messagesBefore, 1u);  // the result after it
    EXPECT_EQ(workspace.resultText, window.text(Box::Result));
}

// A recalculation inside a scope of the program's own writes keeps the
// scope's guard up after it.
TEST(Recalculation, PutsBackTheGuardItFound) {
    settings = Settings{};
    Workspace workspace;
    FakeWindow window(workspace);
    UpdatingBoxes quiet(workspace);
    recalculate(workspace, window);
    EXPECT_TRUE(workspace.updatingBoxes);
}

}  // namespace
}  // namespace quillet::fake
