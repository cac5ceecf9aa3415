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
    std::function<void(Workspace&, FakeWindow&)> check;
};

TEST_F(RunCommandTest, EveryCommandDoesItsJob) {
    const std::vector<CommandCase> cases = {
        {CommandInstructions,
         [](Workspace&, FakeWindow& w) {
             EXPECT_EQ(w.helpWindows, std::vector{HelpTopic::Instructions});
         }},
        {CommandFunctions,
         [](Workspace&, FakeWindow& w) {
             EXPECT_EQ(w.helpWindows, std::vector{HelpTopic::Functions});
         }},
        {CommandMenus,
         [](Workspace&, FakeWindow& w) {
             EXPECT_EQ(w.helpWindows, std::vector{HelpTopic::Menus});
         }},
        {CommandExit,  // the question's default button is No: the window closes
         [](Workspace&, FakeWindow& w) {
             ASSERT_EQ(w.messages.size(), 1u);
             EXPECT_EQ(w.messages[0].caption, "Reminder");
             EXPECT_EQ(w.messages[0].buttons, Buttons::YesNo);
             EXPECT_TRUE(w.closed);
         }},
        {CommandAbout,
         [](Workspace&, FakeWindow& w) {
             ASSERT_EQ(w.messages.size(), 1u);
             EXPECT_EQ(w.messages[0].caption, AboutCaption);
             EXPECT_EQ(w.messages[0].text, aboutText());
         }},
        {CommandClear,
         [](Workspace& ws, FakeWindow& w) {
             EXPECT_EQ(ws.savedCalculations.size(), 1u);
             EXPECT_EQ(w.text(Box::Input), "");
             EXPECT_EQ(w.popupBoxCount(), 0);
         }},
        {CommandClearSave, [](Workspace&, FakeWindow& w) { EXPECT_EQ(w.text(Box::Input), "15"); }},
        {CommandRadians,
         [](Workspace&, FakeWindow& w) {
             EXPECT_EQ(w.labels[Label::Angle], "Radians");
             EXPECT_EQ(settings.angleSetting, Radians);
         }},
        {CommandDegrees,
         [](Workspace&, FakeWindow& w) {
             EXPECT_EQ(w.labels[Label::Angle], "Degrees");
             EXPECT_EQ(settings.angleSetting, Degrees);
         }},
        {CommandNewCalculation,
         [](Workspace&, FakeWindow& w) {
             EXPECT_EQ(w.text(Box::Input), "");
             EXPECT_EQ(w.popupBoxCount(), 0);
         }},
        {CommandClearCalculations,
         [](Workspace&, FakeWindow& w) { EXPECT_EQ(w.popupBoxCount(), 0); }},
        {CommandOpen,  // the dialog cancelled: nothing read
         [](Workspace&, FakeWindow& w) {
             EXPECT_EQ(w.dialogStartPaths.size(), 1u);
             EXPECT_EQ(w.popupBoxCount(), 1);
         }},
        {CommandSave, [](Workspace&, FakeWindow& w) { EXPECT_EQ(w.dialogStartPaths.size(), 1u); }},
        {CommandSaveAs,
         [](Workspace&, FakeWindow& w) { EXPECT_EQ(w.dialogStartPaths.size(), 1u); }},
        {CommandPrint,
         [](Workspace&, FakeWindow& w) {
             ASSERT_EQ(w.printed.size(), 1u);
             EXPECT_FALSE(w.printed[0].lines.empty());
         }},
        {CommandShowVariables,
         [](Workspace& ws, FakeWindow& w) {
             EXPECT_TRUE(ws.variablesShown);
             EXPECT_TRUE(w.variableRowsShown);
             EXPECT_EQ(w.text(Box::X), "0.0");
             EXPECT_EQ(w.layout->clientHeight, layoutFor(true, 1).clientHeight);
         }},
        {CommandClearVariables,
         [](Workspace& ws, FakeWindow&) {
             EXPECT_EQ(ws.xText, "0.0");
             EXPECT_FALSE(ws.calculationSaved);
         }},
        {CommandSaveToX, [](Workspace& ws, FakeWindow&) { EXPECT_EQ(ws.xText, "15"); }},
        {CommandSaveToY, [](Workspace& ws, FakeWindow&) { EXPECT_EQ(ws.yText, "15"); }},
        {CommandSaveToZ, [](Workspace& ws, FakeWindow&) { EXPECT_EQ(ws.zText, "15"); }},
        {CommandCopy,  // nothing selected: the clipboard gets the shown result
         [](Workspace&, FakeWindow& w) {
             EXPECT_EQ(w.clipboard, "15");
             EXPECT_EQ(w.text(Box::Input), "+3");
         }},
        {CommandMemorySave1,
         [](Workspace& ws, FakeWindow&) { EXPECT_EQ(ws.memorySlots[0], "15"); }},
        {CommandMemorySave2,
         [](Workspace& ws, FakeWindow&) { EXPECT_EQ(ws.memorySlots[1], "15"); }},
        {CommandMemorySave3,
         [](Workspace& ws, FakeWindow&) { EXPECT_EQ(ws.memorySlots[2], "15"); }},
        {CommandCommas,
         [](Workspace&, FakeWindow&) { EXPECT_EQ(settings.groupingSetting, GroupCommas); }},
        {CommandNoGroup,
         [](Workspace&, FakeWindow&) { EXPECT_EQ(settings.groupingSetting, GroupNone); }},
        {CommandGroupFive,
         [](Workspace&, FakeWindow&) { EXPECT_EQ(settings.groupingSetting, GroupFive); }},
        {static_cast<Command>(7),  // no command of the workspace
         [](Workspace&, FakeWindow& w) {
             EXPECT_EQ(w.text(Box::Input), "+3");
             EXPECT_TRUE(w.messages.empty());
         }},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE("command " + std::to_string(c.command));
        settings = Settings{};
        Workspace ws;
        FakeWindow w(ws);
        recalculate(ws, w, w);
        w.type(Box::Input, "12+3");
        runCommand(ws, w, c.command);
        c.check(ws, w);
        for (const auto& fault : w.faults) ADD_FAILURE() << "window fault: " << fault;
    }
}

TEST_F(RunCommandTest, HideVariablesKeepsTheirTextsAndTakesTheRowsAway) {
    type("12+3");
    run(CommandShowVariables);
    window.replaceText(Box::X, "2");
    run(CommandHideVariables);
    EXPECT_EQ(workspace.xText, "2");
    EXPECT_FALSE(workspace.variablesShown);
    EXPECT_FALSE(window.variableRowsShown);
    EXPECT_EQ(window.layout->clientHeight, layoutFor(false, 1).clientHeight);
    run(CommandShowVariables);
    EXPECT_EQ(window.text(Box::X), "2");
}

// Each Display choice: its label, its decimals and its accuracy ("No
// Decimals" keeps the accuracy before), and the result shown anew.
TEST_F(RunCommandTest, DisplayChoicesSetLabelDecimalsAndAccuracy) {
    type("2/3");
    for (const DisplayChoice& choice : DisplayChoices) {
        settings.accuracy = 33;
        run(choice.command);
        EXPECT_EQ(window.labels[Label::Decimals], choice.label);
        EXPECT_EQ(settings.displayDecimals, choice.decimals);
        EXPECT_EQ(settings.accuracy, choice.keepsAccuracy() ? 33 : choice.accuracy);
        const std::string shown =
            choice.decimals == 0 ? "1" : "." + std::string(choice.decimals - 1, '6') + "7";
        EXPECT_EQ(window.text(Box::Result), shown) << choice.label;
    }
}

TEST_F(RunCommandTest, GroupingAndAngleRecomputeTheResultAndKeepTheBoxes) {
    type("1234567*1");
    run(CommandCommas);
    EXPECT_EQ(window.text(Box::Result), "1,234,567");
    run(CommandGroupFive);
    EXPECT_EQ(window.text(Box::Result), "12 34567");
    window.replaceText(Box::Input, "sin90");
    run(CommandRadians);
    EXPECT_NE(window.text(Box::Result), "1");
    run(CommandDegrees);
    EXPECT_EQ(window.text(Box::Result), "1");
    EXPECT_EQ(window.text(Box::Input), "sin90");
    EXPECT_EQ(window.focus, Box::Input);
}

TEST_F(RunCommandTest, CutAndPasteChangeTheFocusedBoxAndRecompute) {
    type("12*3");
    window.select(Box::Input, 2, 4);
    run(CommandCut);
    EXPECT_EQ(window.clipboard, "*3");
    EXPECT_EQ(window.text(Box::Input), "12");
    EXPECT_EQ(window.text(Box::Result), "12");
    window.placeCaret(Box::Input, 1);
    run(CommandPaste);
    EXPECT_EQ(window.text(Box::Input), "1*32");
    EXPECT_EQ(window.text(Box::Result), "32");
    window.select(Box::Input, 0, 2);
    run(CommandCopy);
    EXPECT_EQ(window.clipboard, "1*");
    EXPECT_EQ(window.text(Box::Input), "1*32");
}

TEST_F(RunCommandTest, MemoryRecallAndRecallCalcBringBackWhatWasKept) {
    type("6*7");
    run(CommandMemorySave3);
    run(CommandClear);
    run(CommandMemoryRecall3);
    EXPECT_EQ(window.text(Box::Input), "42");
    run(CommandClear);
    EXPECT_EQ(workspace.savedCalculations.size(), 2u);
    run(recallCommand(1));
    EXPECT_EQ(window.text(Box::Input), "6*7");
    EXPECT_EQ(workspace.resultText, "42");
}

TEST_F(RunCommandTest, ExitAnsweredYesKeepsTheWindow) {
    window.answers.push_back(Answer::Yes);
    run(CommandExit);
    EXPECT_FALSE(window.closed);
}

TEST_F(RunCommandTest, StartShowsTheStartingSettingsAndResult) {
    settings.angleSetting = Radians;
    settings.displayDecimals = 30;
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
    run(CommandShowVariables);
    takeBoxKey(workspace, window, {Box::Input}, BoxKey::ShiftTab);
    EXPECT_EQ(window.focus, Box::Z);
    EXPECT_EQ(window.selectionOf({Box::Z}).to, 3u);  // "0.0" selected
    EXPECT_EQ(window.selectionOf({Box::Z}).from, 0u);
}

TEST_F(RunCommandTest, CloseAsksOnlyForAnUnsavedCalculation) {
    takeClose(workspace, window);
    EXPECT_TRUE(window.ended);
    EXPECT_TRUE(window.messages.empty());
}

// --- input while a message box is open ---

TEST_F(RunCommandTest, TypingWhileAMessageIsOpenWaitsAndIsTakenInOnceAfter) {
    window.whileMessageOpen.push_back([this] {
        type("5*5");
        EXPECT_EQ(workspace.inputText, "");  // not taken in yet
        EXPECT_EQ(window.text(Box::Result), "0");
        EXPECT_FALSE(workspace.calculationSaved);  // yet the change is known
        EXPECT_EQ(workspace.heldBack.size(), 1u);  // changes in a row: once
    });
    run(CommandAbout);
    EXPECT_TRUE(workspace.heldBack.empty());
    EXPECT_EQ(workspace.inputText, "5*5");
    EXPECT_EQ(window.text(Box::Result), "25");
}

TEST_F(RunCommandTest, HeldInputIsTakenInInItsOrder) {
    window.clipboard = "2+";
    window.whileMessageOpen.push_back([this] {
        type("3");
        runCommand(workspace, window, CommandRadians);
        takePaste(workspace, window, {Box::Input});
        type("4");
        runCommand(workspace, window, CommandMemorySave1);
        EXPECT_EQ(window.labels[Label::Angle], "Degrees");
        EXPECT_EQ(workspace.heldBack.size(), 5u);
    });
    run(CommandAbout);
    EXPECT_EQ(window.labels[Label::Angle], "Radians");
    // The box took 3 and 4 at once; the changes, then the paste of "2+" at
    // the caret, which pops 342, come in after the message box.
    EXPECT_EQ(window.columnTopDown(), std::vector<std::string>{"342"});
    EXPECT_EQ(window.text(Box::Input), "+");
    EXPECT_EQ(workspace.resultText, "342");
    EXPECT_EQ(workspace.memorySlots[0], "342");  // saved after the paste was taken in
}

TEST_F(RunCommandTest, AHeldCloseRunsItsReminderAfterTheMessage) {
    window.whileMessageOpen.push_back([this] { takeClose(workspace, window); });
    type("1");
    window.answers = {Answer::Ok, Answer::Cancel};
    run(CommandAbout);
    ASSERT_EQ(window.messages.size(), 2u);
    EXPECT_EQ(window.messages[1].caption, "Reminder");
    EXPECT_FALSE(window.ended);  // cancelled
}

TEST_F(RunCommandTest, NothingHeldIsTakenInOnceTheCloseIsConfirmed) {
    window.whileMessageOpen.push_back([this] {
        takeClose(workspace, window);
        runCommand(workspace, window, CommandRadians);
    });
    run(CommandAbout);
    EXPECT_TRUE(window.ended);
    EXPECT_EQ(window.labels[Label::Angle], "Degrees");
    EXPECT_TRUE(workspace.heldBack.empty());
}

TEST_F(RunCommandTest, NothingHeldIsTakenInOnceTheWindowIsClosed) {
    // File > Exit answered No closes the window; a command clicked while
    // its question was open is dropped.
    window.whileMessageOpen.push_back([this] { runCommand(workspace, window, CommandRadians); });
    run(CommandExit);
    EXPECT_TRUE(window.closed);
    EXPECT_EQ(window.labels[Label::Angle], "Degrees");
}

TEST_F(RunCommandTest, AHeldPasteIntoABoxThatIsGoneIsDropped) {
    run(CommandShowVariables);
    window.clipboard = "9";
    window.whileMessageOpen.push_back([this] {
        runCommand(workspace, window, CommandHideVariables);
        takePaste(workspace, window, {Box::X});
    });
    run(CommandAbout);
    EXPECT_FALSE(workspace.variablesShown);
    EXPECT_EQ(workspace.xText, "0.0");
}

}  // namespace
}  // namespace quillet::fake
