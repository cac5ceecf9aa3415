// Every command of the menus and buttons through runCommand, the other
// inputs the window hands over, and the input held back while a message box
// of the workspace is open.
#include "run_command.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "about.h"
#include "memory.h"
#include "workspace_fixture.h"

namespace quillet::fake {
namespace {

// Drives runCommand and its neighbours takeBoxKey, takePaste and takeClose against a FakeWindow,
// then reads the outcome from the workspace, the shared settings and what the window recorded. The
// fixture starts its workspace before each test, so labels, result and focus are in place. The
// later tests queue callbacks that act while a message box is open: input given then waits in
// workspace.heldBack and is taken in, in its order, once the box is answered. Held input is
// dropped when the window has closed or ended by then.
class RunCommandTest : public WorkspaceTest {
  protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        startWorkspace(workspace, window, window);
    }
    void run(Command command) { runCommand(workspace, window, command); }
};

// One command with what it does to a workspace holding "12+3" typed in the
// input box (an entry 12 and the input +3, result 15).
struct CommandCase {
    Command command;
    // Gets the workspace and window as arguments because each row has a pair of its own, made in
    // the loop; the checks capture nothing from the fixture.
    std::function<void(Workspace&, FakeWindow&)> check;
};

// Each row starts from fresh settings, a fresh workspace and a fresh window, so that a row
// changing the angle or the grouping cannot reach the next one. The fixture's own pair takes no
// part here.
TEST_F(RunCommandTest, EveryCommandDoesItsJob) {
    const std::vector<CommandCase> cases = {
        {Command::Instructions,
         [](Workspace&, FakeWindow& w) {
             EXPECT_EQ(w.helpWindows, std::vector{HelpTopic::Instructions});
         }},
        {Command::Functions,
         [](Workspace&, FakeWindow& w) {
             EXPECT_EQ(w.helpWindows, std::vector{HelpTopic::Functions});
         }},
        {Command::Menus,
         [](Workspace&, FakeWindow& w) {
             EXPECT_EQ(w.helpWindows, std::vector{HelpTopic::Menus});
         }},
        {Command::Exit,  // the question's default button is No: the window closes
         [](Workspace&, FakeWindow& w) {
             // ASSERT leaves this check before messages[0] is read from an empty vector. It
             // returns from the lambda only, so the loop still looks at the window's faults and
             // goes on to the next row.
             ASSERT_EQ(w.messages.size(), 1u);
             EXPECT_EQ(w.messages[0].caption, "Reminder");
             EXPECT_EQ(w.messages[0].buttons, Buttons::YesNo);
             EXPECT_TRUE(w.closed);
         }},
        {Command::About,
         [](Workspace&, FakeWindow& w) {
             ASSERT_EQ(w.messages.size(), 1u);
             EXPECT_EQ(w.messages[0].caption, AboutCaption);
             EXPECT_EQ(w.messages[0].text, aboutText());
         }},
        {Command::Clear,
         [](Workspace& ws, FakeWindow& w) {
             EXPECT_EQ(ws.savedCalculations.size(), 1u);
             EXPECT_EQ(w.text(Box::Input), "");
             EXPECT_EQ(w.popupBoxCount(), 0);
         }},
        {Command::ClearSave,
         [](Workspace&, FakeWindow& w) { EXPECT_EQ(w.text(Box::Input), "15"); }},
        {Command::Radians,
         [](Workspace&, FakeWindow& w) {
             EXPECT_EQ(w.labels[Label::Angle], "Radians");
             EXPECT_EQ(settings.angleSetting, Radians);
         }},
        {Command::Degrees,
         [](Workspace&, FakeWindow& w) {
             EXPECT_EQ(w.labels[Label::Angle], "Degrees");
             EXPECT_EQ(settings.angleSetting, Degrees);
         }},
        {Command::NewCalculation,
         [](Workspace&, FakeWindow& w) {
             EXPECT_EQ(w.text(Box::Input), "");
             EXPECT_EQ(w.popupBoxCount(), 0);
         }},
        {Command::ClearCalculations,
         [](Workspace&, FakeWindow& w) { EXPECT_EQ(w.popupBoxCount(), 0); }},
        {Command::Open,  // the dialog cancelled: nothing read
         [](Workspace&, FakeWindow& w) {
             EXPECT_EQ(w.dialogStartPaths.size(), 1u);
             // The popup box holding 12 is still there: a cancelled dialog leaves the present
             // calculation alone.
             EXPECT_EQ(w.popupBoxCount(), 1);
         }},
        {Command::Save,
         [](Workspace&, FakeWindow& w) { EXPECT_EQ(w.dialogStartPaths.size(), 1u); }},
        {Command::SaveAs,
         [](Workspace&, FakeWindow& w) { EXPECT_EQ(w.dialogStartPaths.size(), 1u); }},
        {Command::Print,
         [](Workspace&, FakeWindow& w) {
             ASSERT_EQ(w.printed.size(), 1u);
             EXPECT_FALSE(w.printed[0].lines.empty());
         }},
        {Command::ShowVariables,
         [](Workspace& ws, FakeWindow& w) {
             EXPECT_TRUE(ws.variablesShown);
             EXPECT_TRUE(w.variableRowsShown);
             EXPECT_EQ(w.text(Box::X), "0.0");
             // The 1 stands for the one popup box, which holds 12.
             EXPECT_EQ(w.layout->clientHeight, layoutFor(true, 1).clientHeight);
         }},
        {Command::ClearVariables,
         [](Workspace& ws, FakeWindow&) {
             EXPECT_EQ(ws.xText, "0.0");
             EXPECT_FALSE(ws.calculationSaved);
         }},
        {Command::SaveToX, [](Workspace& ws, FakeWindow&) { EXPECT_EQ(ws.xText, "15"); }},
        {Command::SaveToY, [](Workspace& ws, FakeWindow&) { EXPECT_EQ(ws.yText, "15"); }},
        {Command::SaveToZ, [](Workspace& ws, FakeWindow&) { EXPECT_EQ(ws.zText, "15"); }},
        {Command::Copy,  // nothing selected: the clipboard gets the shown result
         [](Workspace&, FakeWindow& w) {
             EXPECT_EQ(w.clipboard, "15");
             EXPECT_EQ(w.text(Box::Input), "+3");
         }},
        {Command::MemorySave1,
         [](Workspace& ws, FakeWindow&) { EXPECT_EQ(ws.memorySlots[0], "15"); }},
        {Command::MemorySave2,
         [](Workspace& ws, FakeWindow&) { EXPECT_EQ(ws.memorySlots[1], "15"); }},
        {Command::MemorySave3,
         [](Workspace& ws, FakeWindow&) { EXPECT_EQ(ws.memorySlots[2], "15"); }},
        {Command::Commas,
         [](Workspace&, FakeWindow&) { EXPECT_EQ(settings.groupingSetting, GroupCommas); }},
        {Command::NoGroup,
         [](Workspace&, FakeWindow&) { EXPECT_EQ(settings.groupingSetting, GroupNone); }},
        {Command::GroupFive,
         [](Workspace&, FakeWindow&) { EXPECT_EQ(settings.groupingSetting, GroupFive); }},
        {static_cast<Command>(7),  // no command of the workspace
         [](Workspace&, FakeWindow& w) {
             EXPECT_EQ(w.text(Box::Input), "+3");
             EXPECT_TRUE(w.messages.empty());
         }},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE("command " + std::to_string(numberOf(c.command)));
        settings = Settings{};
        Workspace ws;
        FakeWindow w(ws);
        // These windows do not go through startWorkspace, so the first result is worked out here
        // before anything is typed.
        recalculate(ws, w, w);
        w.type(Box::Input, "12+3");
        runCommand(ws, w, c.command);
        c.check(ws, w);
        // A fault the fake window noted fails the row even where the row's own check passed.
        for (const auto& fault : w.faults) ADD_FAILURE() << "window fault: " << fault;
    }
}

// The text of x lives in the workspace and not just in its box: replacing it writes 2 to xText,
// hiding the rows leaves it there, and showing them again puts 2 back rather than the starting
// 0.0.
TEST_F(RunCommandTest, HideVariablesKeepsTheirTextsAndTakesTheRowsAway) {
    type("12+3");
    run(Command::ShowVariables);
    window.replaceText(Box::X, "2");
    run(Command::HideVariables);
    EXPECT_EQ(workspace.xText, "2");
    EXPECT_FALSE(workspace.variablesShown);
    EXPECT_FALSE(window.variableRowsShown);
    EXPECT_EQ(window.layout->clientHeight, layoutFor(false, 1).clientHeight);
    run(Command::ShowVariables);
    EXPECT_EQ(window.text(Box::X), "2");
}

// Each Display choice: its label, its decimals and its accuracy ("No
// Decimals" keeps the accuracy before), and the result shown anew.
TEST_F(RunCommandTest, DisplayChoicesSetLabelDecimalsAndAccuracy) {
    type("2/3");
    for (const DisplayChoice& choice : DisplayChoices) {
        // An accuracy no choice sets, to see which choice keeps it.
        settings.accuracy = 33;
        run(choice.command);
        const DisplayPrecision& precision = choice.precision;
        EXPECT_EQ(window.labels[Label::Decimals], choice.label);
        EXPECT_EQ(settings.displayDecimals, precision.decimals);
        EXPECT_EQ(settings.accuracy, precision.keepsAccuracy() ? 33 : precision.accuracy);
        // 2/3 rounds up in its last place and is shown without a leading zero: three decimals
        // would give two sixes and a 7, .667. No decimals round to 1 and need their own branch,
        // since a length of 0 - 1 would ask std::string for an impossible size.
        const std::string shown =
            precision.decimals == 0 ? "1" : "." + std::string(precision.decimals - 1, '6') + "7";
        EXPECT_EQ(window.text(Box::Result), shown) << choice.label;
    }
}

TEST_F(RunCommandTest, GroupingAndAngleRecomputeTheResultAndKeepTheBoxes) {
    type("1234567*1");
    run(Command::Commas);
    EXPECT_EQ(window.text(Box::Result), "1,234,567");
    run(Command::GroupFive);
    // Whole digits are grouped from the right, so the seven digits split into 12 and 34567.
    EXPECT_EQ(window.text(Box::Result), "12 34567");
    // A product pops no entry, so the input box holds the whole calculation and replacing its text
    // leaves sin90 alone.
    window.replaceText(Box::Input, "sin90");
    run(Command::Radians);
    // The sine of 90 radians is about 0.894, so a 1 here would mean that the angle change did not
    // recompute the result.
    EXPECT_NE(window.text(Box::Result), "1");
    run(Command::Degrees);
    EXPECT_EQ(window.text(Box::Result), "1");
    EXPECT_EQ(window.text(Box::Input), "sin90");
    EXPECT_EQ(window.focus, Box::Input);
}

TEST_F(RunCommandTest, CutAndPasteChangeTheFocusedBoxAndRecompute) {
    type("12*3");
    // Unlike + and -, the * pops no entry, so all of 12*3 is in the input box and positions 2 to 4
    // cover *3.
    window.select(Box::Input, 2, 4);
    run(Command::Cut);
    EXPECT_EQ(window.clipboard, "*3");
    EXPECT_EQ(window.text(Box::Input), "12");
    EXPECT_EQ(window.text(Box::Result), "12");
    // The caret stands between 1 and 2, so pasting *3 there gives 1*32, which is 32.
    window.placeCaret(Box::Input, 1);
    run(Command::Paste);
    EXPECT_EQ(window.text(Box::Input), "1*32");
    EXPECT_EQ(window.text(Box::Result), "32");
    // With a selection Copy takes the selected 1*; the result 32 would be copied only if nothing
    // were selected.
    window.select(Box::Input, 0, 2);
    run(Command::Copy);
    EXPECT_EQ(window.clipboard, "1*");
    EXPECT_EQ(window.text(Box::Input), "1*32");
}

TEST_F(RunCommandTest, MemoryRecallAndRecallCalcBringBackWhatWasKept) {
    type("6*7");
    run(Command::MemorySave3);
    run(Command::Clear);
    run(Command::MemoryRecall3);
    EXPECT_EQ(window.text(Box::Input), "42");
    // The first Clear stored 6*7 and this one stores the recalled 42. The list then holds two,
    // counted from 1 in the order of saving, so recallCommand(1) means 6*7.
    run(Command::Clear);
    EXPECT_EQ(workspace.savedCalculations.size(), 2u);
    run(recallCommand(1));
    EXPECT_EQ(window.text(Box::Input), "6*7");
    EXPECT_EQ(workspace.resultText, "42");
}

TEST_F(RunCommandTest, ExitAnsweredYesKeepsTheWindow) {
    // Takes the place of the default answer No, which would close the window.
    window.answers.push_back(Answer::Yes);
    run(Command::Exit);
    EXPECT_FALSE(window.closed);
}

TEST_F(RunCommandTest, StartShowsTheStartingSettingsAndResult) {
    // The angle, the decimals and the focus are moved away from what SetUp left, so that the
    // second startWorkspace has to bring them back.
    settings.angleSetting = Radians;
    run(Command::Decimals30);
    window.focus.reset();
    startWorkspace(workspace, window, window);
    EXPECT_EQ(window.labels[Label::Angle], "Degrees");
    EXPECT_EQ(window.labels[Label::Decimals], "10 Decimals");
    EXPECT_EQ(settings.angleSetting, Degrees);
    EXPECT_EQ(settings.displayDecimals, 10);
    EXPECT_EQ(window.text(Box::Result), "0");
    EXPECT_EQ(window.focus, Box::Input);
}

TEST_F(RunCommandTest, TabMovesTheFocusAndSelectsTheBoxReached) {
    // The box of z is on the window only while the variable rows are shown, so this must come
    // before the Shift+Tab that reaches it.
    run(Command::ShowVariables);
    takeBoxKey(workspace, window, {Box::Input}, BoxKey::ShiftTab);
    EXPECT_EQ(window.focus, Box::Z);
    EXPECT_EQ(window.selectionOf({Box::Z}).to, 3u);  // "0.0" selected
    EXPECT_EQ(window.selectionOf({Box::Z}).from, 0u);
}

// Nothing has been typed since SetUp, so there is nothing to ask about. After takeClose these
// tests read ended; after Command::Exit they read closed.
TEST_F(RunCommandTest, CloseAsksOnlyForAnUnsavedCalculation) {
    takeClose(workspace, window);
    EXPECT_TRUE(window.ended);
    EXPECT_TRUE(window.messages.empty());
}

// --- input while a message box is open ---

TEST_F(RunCommandTest, TypingWhileAMessageIsOpenWaitsAndIsTakenInOnceAfter) {
    // Queued before the command, because it runs in the middle of it, while the message box of
    // About is up. Its checks see the state before anything held back is taken in.
    window.whileMessageOpen.push_back([this] {
        type("5*5");
        EXPECT_EQ(workspace.inputText, "");  // not taken in yet
        EXPECT_EQ(window.text(Box::Result), "0");
        EXPECT_FALSE(workspace.calculationSaved);  // yet the change is known
        EXPECT_EQ(workspace.heldBack.size(), 1u);  // changes in a row: once
    });
    run(Command::About);
    EXPECT_TRUE(workspace.heldBack.empty());
    EXPECT_EQ(workspace.inputText, "5*5");
    EXPECT_EQ(window.text(Box::Result), "25");
}

TEST_F(RunCommandTest, HeldInputIsTakenInInItsOrder) {
    window.clipboard = "2+";
    window.whileMessageOpen.push_back([this] {
        type("3");
        runCommand(workspace, window, Command::Radians);
        takePaste(workspace, window, {Box::Input});
        type("4");
        runCommand(workspace, window, Command::MemorySave1);
        EXPECT_EQ(window.labels[Label::Angle], "Degrees");
        // One each for the change to 3, Radians, the paste, the change to 4 and MemorySave1. The
        // two changes stay apart because other input came between them; only changes in a row
        // share an entry.
        EXPECT_EQ(workspace.heldBack.size(), 5u);
    });
    run(Command::About);
    EXPECT_EQ(window.labels[Label::Angle], "Radians");
    // The box took 3 and 4 at once; the changes, then the paste of "2+" at
    // the caret, which pops 342, come in after the message box.
    EXPECT_EQ(window.columnTopDown(), std::vector<std::string>{"342"});
    EXPECT_EQ(window.text(Box::Input), "+");
    // The + left in the input has no operand yet and does not count, so the result is that of 342
    // alone.
    EXPECT_EQ(workspace.resultText, "342");
    EXPECT_EQ(workspace.memorySlots[0], "342");  // saved after the paste was taken in
}

TEST_F(RunCommandTest, AHeldCloseRunsItsReminderAfterTheMessage) {
    window.whileMessageOpen.push_back([this] { takeClose(workspace, window); });
    // The typed 1 makes the calculation unsaved, so the held close has a question to ask. The
    // answers are used up in order: Ok for About, Cancel for the Reminder.
    type("1");
    window.answers = {Answer::Ok, Answer::Cancel};
    run(Command::About);
    ASSERT_EQ(window.messages.size(), 2u);
    EXPECT_EQ(window.messages[1].caption, "Reminder");
    EXPECT_FALSE(window.ended);  // cancelled
}

TEST_F(RunCommandTest, NothingHeldIsTakenInOnceTheCloseIsConfirmed) {
    window.whileMessageOpen.push_back([this] {
        // The close has to be held before the command. With nothing unsaved it ends the window
        // without a question, and Radians, next in line, is thrown away rather than left in
        // heldBack.
        takeClose(workspace, window);
        runCommand(workspace, window, Command::Radians);
    });
    run(Command::About);
    EXPECT_TRUE(window.ended);
    EXPECT_EQ(window.labels[Label::Angle], "Degrees");
    EXPECT_TRUE(workspace.heldBack.empty());
}

TEST_F(RunCommandTest, NothingHeldIsTakenInOnceTheWindowIsClosed) {
    // File > Exit answered No closes the window; a command clicked while
    // its question was open is dropped.
    window.whileMessageOpen.push_back([this] { runCommand(workspace, window, Command::Radians); });
    // The callback runs under the Reminder itself here. No answer is queued, so the question gets
    // its default No and the window closes.
    run(Command::Exit);
    EXPECT_TRUE(window.closed);
    EXPECT_EQ(window.labels[Label::Angle], "Degrees");
}

TEST_F(RunCommandTest, AHeldPasteIntoABoxThatIsGoneIsDropped) {
    run(Command::ShowVariables);
    window.clipboard = "9";
    window.whileMessageOpen.push_back([this] {
        // Held first, so by the time the paste has its turn the rows are hidden and x has no box.
        // The 9 must not reach xText by another way.
        runCommand(workspace, window, Command::HideVariables);
        takePaste(workspace, window, {Box::X});
    });
    run(Command::About);
    EXPECT_FALSE(workspace.variablesShown);
    EXPECT_EQ(workspace.xText, "0.0");
}

}  // namespace
}  // namespace quillet::fake
