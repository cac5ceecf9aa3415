// Typing into the boxes: cleaning, popping, reading back and joining.
#include <gtest/gtest.h>

#include "workspace_fixture.h"

namespace quillet::fake {
namespace {

using Texts = std::vector<std::string>;

// Types text into a fake window's boxes and checks what the workspace makes of it. A plus or minus
// typed after a balanced text moves that text out of the input box into a popup box. The entries,
// oldest first, and then the input text are joined into the full expression, without a trailing
// operator, and the result is worked out from that. The rows of the table each run on a fresh
// workspace, while the later tests use the workspace and window of the fixture.
struct TypedCase {
    // Filled from __LINE__, so that a failure in the shared loop points at the row that caused it.
    int line;
    const char* typed;
    // Oldest first. An entry after the first carries the operator that joins it to the one before,
    // as in "12", "+5".
    Texts entries;
    // The input text after cleaning and after the pops, so blanks typed into the box do not appear
    // here.
    const char* input;
    const char* full;
    const char* result;  // nullptr: not checked
};

// Each text is typed into the input box one character at a time.
const TypedCase typedCases[] = {
    {__LINE__, "12+", {"12"}, "+", "12", "12"},
    {__LINE__, "12+5-", {"12", "+5"}, "-", "12+5", "17"},
    {__LINE__, "12+5-3", {"12", "+5"}, "-3", "12+5-3", "14"},
    {__LINE__, "+", {}, "+", "", "0"},
    {__LINE__, "-", {}, "-", "", "0"},
    {__LINE__, "-5+", {"-5"}, "+", "-5", "-5"},
    {__LINE__, "(1+", {}, "(1+", "(1", "0"},  // unbalanced: no pop, no recalculation
    {__LINE__, "(1+2)+", {"(1+2)"}, "+", "(1+2)", "3"},
    {__LINE__, "(1+2)*(3+", {}, "(1+2)*(3+", "(1+2)*(3", "3"},
    {__LINE__, "1 2 3+", {"123"}, "+", "123", "123"},
    {__LINE__, "sinus30", {}, "sins30", "sins30", nullptr},
    {__LINE__, "Sin30", {}, "in30", "in30", nullptr},
    {__LINE__, "aT(1,1)", {}, "aT(1,1)", "aT(1,1)", "45"},
    {__LINE__, "1.5E+", {"1.5"}, "+", "1.5", "1.5"},
    {__LINE__, "12+*", {"12"}, "+*", "12+", "12"},
    {__LINE__, "2*(", {}, "2*(", "2*", "2"},  // the result of 2* stays
    {__LINE__, "2*3-", {"2*3"}, "-", "2*3", "6"},
    {__LINE__, "3!", {}, "3!", "3!", "6"},
    {__LINE__, "2*pi", {}, "2*pi", "2*pi", "6.2831853072"},
    {__LINE__, "1/3", {}, "1/3", "1/3", ".3333333333"},
    {__LINE__, "1.50+1", {"1.50"}, "+1", "1.50+1", "2.5"},
    // Tabs and line breaks are deleted as blanks are.
    {__LINE__, "1\t2", {}, "12", "12", "12"},
    {__LINE__, "12\r\n+5", {"12"}, "+5", "12+5", "17"},
    {__LINE__, "2*3\n5", {}, "2*35", "2*35", "70"},
    {__LINE__,
     "\x01"
     "7\x7f\v",
     {},
     "7",
     "7",
     "7"},
    // A function name being typed is left out until its argument comes.
    {__LINE__, "ln", {}, "ln", "", "0"},
    {__LINE__, "lo", {}, "lo", "", "0"},
    {__LINE__, "sq", {}, "sq", "", "0"},
    {__LINE__, "asi", {}, "asi", "", "0"},
    {__LINE__, "2*ex", {}, "2*ex", "2", "2"},
    {__LINE__, "2*sqrt", {}, "2*sqrt", "2", "2"},
    {__LINE__, "(3)*aT", {}, "(3)*aT", "(3)", "3"},
    {__LINE__, "12+ln", {"12"}, "+ln", "12", "12"},
    {__LINE__, "ln2", {}, "ln2", "ln2", ".6931471806"},
    {__LINE__, "log5", {}, "log5", "log5", ".6989700043"},
    {__LINE__, "asin.5", {}, "asin.5", "asin.5", "30"},
    // Letters that begin no name, or that belong to a number or a longer
    // name, stay.
    {__LINE__, "pi", {}, "pi", "pi", "3.1415926536"},
    {__LINE__, "sinx", {}, "sinx", "sinx", "0"},
    {__LINE__, "2x", {}, "2x", "2x", "2"},
    {__LINE__, "x", {}, "x", "x", "0"},
    {__LINE__, "5/0", {}, "5/0", "5/0", "ERROR Divide by Zero"},
    {__LINE__,
     "1+2+3+4+5+6+7+8+9+10+11+",
     {"1", "+2", "+3", "+4", "+5", "+6", "+7", "+8", "+9"},
     "+10+11+",
     "1+2+3+4+5+6+7+8+9+10+11",
     "66"},
};

// For "12+5-3" the plus pops "12", the minus pops "+5" and "-3" stays in the input, which joins to
// 12+5-3 = 14. The longest row stops popping at nine entries, so "+10+11+" stays in the input; its
// last plus is left out of the full expression and the sum is 66.
TEST_F(WorkspaceTest, TypedTextsGiveEntriesInputFullExpressionAndResult) {
    for (const auto& c : typedCases) {
        // Entries and texts of the previous row must not leak into this one, so the workspace is
        // reset before the window is built on it.
        Workspace fresh;
        workspace = fresh;
        FakeWindow win(workspace);
        // Brings the texts to their starting state, as if the program had just opened, before the
        // first character arrives.
        recalculate(workspace, win, win);
        win.type(Box::Input, c.typed);
        SCOPED_TRACE(::testing::Message() << "line " << c.line << ": typed \"" << c.typed << "\"");
        EXPECT_EQ(workspace.entries, c.entries);
        EXPECT_EQ(workspace.popupCount, static_cast<int>(c.entries.size()));
        // The boxes on screen, the counter and the entries must agree after the pops.
        EXPECT_EQ(win.popupBoxCount(), workspace.popupCount);
        EXPECT_EQ(workspace.inputText, c.input);
        EXPECT_EQ(workspace.fullExpression, c.full);
        // A null pointer must not reach the comparison with a std::string, which would read
        // through it.
        if (c.result) {
            EXPECT_EQ(workspace.resultText, c.result);
        }
        if (c.result) {
            EXPECT_EQ(win.text(Box::Result), c.result);
        }
        EXPECT_FALSE(workspace.calculationSaved);
        // The streamed part is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(win.faults.empty()) << win.faults.front();
    }
}

// Popup boxes are numbered upwards from the input box, the reverse of the order in entries: box 1
// is the last entry and box 2 the one before it.
TEST_F(WorkspaceTest, NewestEntryStandsDirectlyAboveTheInputBox) {
    type("12+5-");
    EXPECT_EQ(window.popupText(1), "+5");
    EXPECT_EQ(window.popupText(2), "12");
    EXPECT_EQ(window.columnTopDown(), (Texts{"12", "+5"}));
    EXPECT_EQ(window.text(Box::Input), "-");
}

// Cleaning changes the workspace's copy, not the box: "1 2" stays on screen while inputText is
// "12". Only the pop rewrites the box, leaving the operator that caused it.
TEST_F(WorkspaceTest, InputBoxKeepsWhatWasTypedUntilAPop) {
    type("1 2");
    EXPECT_EQ(window.text(Box::Input), "1 2");
    EXPECT_EQ(workspace.inputText, "12");
    type(" 3+");
    EXPECT_EQ(window.popupText(1), "123");
    EXPECT_EQ(window.text(Box::Input), "+");
}

// Nine entries are the limit. The first text makes eight pops without a message, and "9+" makes
// the ninth, which warns. After that "7+" stays in the input box behind the earlier plus, and
// still counts: 45 + 7 = 52.
TEST_F(WorkspaceTest, NinthPopWarnsOnceAndThenNothingPops) {
    type("1+2+3+4+5+6+7+8+");
    EXPECT_TRUE(window.messages.empty());
    type("9+");
    // ASSERT rather than EXPECT, because the next lines index the first message.
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0].caption, "Warning");
    EXPECT_EQ(window.messages[0].text, "Popup list at maximum length!");
    EXPECT_EQ(window.messages[0].buttons, Buttons::Ok);
    type("7+");
    EXPECT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(workspace.popupCount, 9);
    EXPECT_EQ(window.text(Box::Input), "+7+");
    EXPECT_EQ(workspace.fullExpression, "1+2+3+4+5+6+7+8+9+7");
    EXPECT_EQ(workspace.resultText, "52");
}

TEST_F(WorkspaceTest, EditingAPopupBoxRecomputesWithItsText) {
    type("12+5-3");
    // Set by hand so that the last check shows the edit clearing it. Box 1 holds "+5", the newest
    // entry, so the sum becomes 12+50-3 = 59.
    workspace.calculationSaved = true;
    window.replacePopupText(1, "+50");
    EXPECT_EQ(workspace.entries, (Texts{"12", "+50"}));
    EXPECT_EQ(workspace.fullExpression, "12+50-3");
    EXPECT_EQ(workspace.resultText, "59");
    EXPECT_FALSE(workspace.calculationSaved);
}

// A popup box keeps its text as the user wrote it; the full expression
// reads it as the input box is read.
TEST_F(WorkspaceTest, PopupTextsAreKeptAndReadAsTheInputIs) {
    // The plus pops "12" into box 1 and leaves "+5" in the input, so the edits below replace the
    // first operand.
    type("12+5");
    window.replacePopupText(1, "1 2");
    EXPECT_EQ(workspace.entries, (Texts{"1 2"}));
    EXPECT_EQ(workspace.fullExpression, "12+5");
    window.replacePopupText(1, "$1,200");
    EXPECT_EQ(workspace.entries, (Texts{"$1,200"}));
    EXPECT_EQ(workspace.fullExpression, "1200+5");
    EXPECT_EQ(workspace.resultText, "1205");
}

TEST_F(WorkspaceTest, VariableBoxesAreReadOnlyWhileShown) {
    window.type(Box::X, "2");  // hidden: the change reads no variable box
    EXPECT_EQ(workspace.xText, "0.0");
    window.faults.clear();  // typing into a hidden box cannot happen on screen
    workspace.variablesShown = true;
    window.replaceText(Box::X, "2");
    type("x*3");
    EXPECT_EQ(workspace.xText, "2");
    EXPECT_EQ(workspace.resultText, "6");
    // The x text now refers to another variable. With y set to 5 the result is still 0 + 1 = 1,
    // not 6.
    window.replaceText(Box::X, "y+1");
    window.replaceText(Box::Y, "5");
    window.replaceText(Box::Input, "x");
    EXPECT_EQ(workspace.resultText, "1");  // y stands for zero inside the x text
}

TEST_F(WorkspaceTest, NoChangeHandlingWhileTheProgramWritesBoxes) {
    type("7");
    workspace.calculationSaved = true;
    {
        // Sets updatingBoxes for the length of this block. Without it the plus would pop "7" and
        // clear calculationSaved; the last check shows that the flag is down again once the block
        // ends.
        UpdatingBoxes quiet(workspace);
        window.type(Box::Input, "+");
    }
    EXPECT_TRUE(workspace.calculationSaved);
    EXPECT_EQ(workspace.inputText, "7");
    EXPECT_EQ(workspace.popupCount, 0);
    EXPECT_FALSE(workspace.updatingBoxes);
}

TEST_F(WorkspaceTest, NamesBeingTypedRaiseNoBoxButCompleteCallsDo) {
    for (const char* typed : {"ln2", "log5", "asin.5", "sqrt16", "acos1", "2*ln3"}) {
        window.replaceText(Box::Input, typed);
        EXPECT_TRUE(window.messages.empty()) << typed << ": " << window.messages.front().caption;
    }
    const struct {
        const char* typed;
        const char* caption;
    } bad[] = {{"ln0", "Natural Log Error"},
               {"log0", "Base 10 Log Error"},
               {"sqrt(0-4)", "Square Root Error"},
               {"asin2", "Inverse sine Error"}};
    for (const auto& c : bad) {
        // Emptied for each row, so that the count of one belongs to this text alone.
        window.messages.clear();
        window.replaceText(Box::Input, c.typed);
        ASSERT_EQ(window.messages.size(), 1u) << c.typed;
        EXPECT_EQ(window.messages[0].caption, c.caption) << c.typed;
    }
    window.messages.clear();
    // Only the presence of a message is checked here, not its caption or how many there are.
    window.replaceText(Box::Input, "50!");
    EXPECT_FALSE(window.messages.empty());
}

// Blanks stay in an entry, but tabs and line breaks are removed before it is stored: "1\t2\r\n"
// becomes "12", and 12+5 gives 17.
TEST_F(WorkspaceTest, ControlCharactersInAPopupBoxReachNoEntry) {
    type("12+5");
    window.replacePopupText(1, "1\t2\r\n");
    EXPECT_EQ(workspace.entries, (Texts{"12"}));
    EXPECT_EQ(workspace.resultText, "17");
}

// The next character goes in at the caret. A caret before the plus would give "5+", and a selected
// plus would be replaced, leaving "5".
TEST_F(WorkspaceTest, CaretStandsAfterThePoppedOperatorWithNothingSelected) {
    type("12+");
    window.type(Box::Input, "5");
    EXPECT_EQ(window.text(Box::Input), "+5");
}

// Each row is 20 high. With five boxes the input box stands at 135; the sixth moves it to 155 and
// raises the client height from 191 to 211. The oldest box keeps the top place at 35, and the
// newest is at 155 - 20 = 135.
TEST_F(WorkspaceTest, SixthPopMakesTheWindowTallerAndMovesTheColumnDown) {
    type("1+2+3+4+5+");
    // The layout is dereferenced below, so the test stops here if the window has received none.
    ASSERT_TRUE(window.layout);
    EXPECT_EQ(window.layout->inputBox.top, 135);
    EXPECT_EQ(window.layout->clientHeight, 191);
    EXPECT_EQ(window.popupRects[4].top, 35);
    type("6+");
    EXPECT_EQ(window.layout->inputBox.top, 155);
    EXPECT_EQ(window.layout->popupBoxes[0].top, 135);
    EXPECT_EQ(window.layout->clientHeight, 211);
    EXPECT_EQ(window.popupRects[5].top, 35);
}

}  // namespace
}  // namespace quillet::fake
