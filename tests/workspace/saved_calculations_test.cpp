// Clear, Clear/Save, the saved calculations, their Memory menu items and
// Recall Calc; splitting calculation texts and the time stamp.
#include "saved_calculations.h"

#include <gtest/gtest.h>

#include "workspace_fixture.h"

namespace quillet::fake {
namespace {

using Texts = std::vector<std::string>;

// Follows a calculation from the boxes into the saved list and back: Clear and Clear/Save write a
// stamped record and add a Recall Calc item to the Memory menu, and recall splits the record into
// entries and input again. The splitting, the fitting to the boxes and the time stamp are then
// tested without a window. The helper here builds the menu expected after a number of saves. With
// none it is the fixed menu alone; otherwise a separator, the Clear item, a separator and the
// recall items follow, numbered from 121, so that the third has 123.
std::vector<MenuItem> menuWithRecallItems(int count) {
    auto menu = fixedMemoryMenu();
    if (count == 0) return menu;
    menu.push_back({"", 0, true});
    menu.push_back({"C&lear Calculations", 120});
    menu.push_back({"", 0, true});
    for (int k = 1; k <= count; ++k) menu.push_back({"Recall Calc &" + std::to_string(k), 120 + k});
    return menu;
}

TEST_F(WorkspaceTest, ClearStoresTheCalculationAndEmptiesTheBoxes) {
    type("12+5");
    clearCalculation(workspace, window, window, window);
    // The + popped 12 into an entry, so the record has 12 on a line of its own and the input +5 in
    // front of the result.
    EXPECT_EQ(workspace.savedCalculations, (Texts{"12\n+5=17\nSaved: 8/25/2009 3:05 PM"}));
    EXPECT_EQ(window.memoryMenu, menuWithRecallItems(1));
    // How often the menu is redrawn does not matter, as long as the change gets drawn.
    EXPECT_GE(window.menuRedraws, 1);
    EXPECT_EQ(window.popupBoxCount(), 0);
    EXPECT_EQ(workspace.popupCount, 0);
    EXPECT_TRUE(workspace.entries.empty());
    EXPECT_EQ(workspace.inputText, "");
    EXPECT_EQ(workspace.fullExpression, "");
    EXPECT_EQ(window.text(Box::Input), "");
    EXPECT_EQ(window.text(Box::Result), "0");
    EXPECT_EQ(window.layout->inputBox.top, 135);
    EXPECT_EQ(window.focus, Box::Input);
}

// An empty workspace is not skipped: its record has nothing before the '=' and takes a place in
// the list like the others.
TEST_F(WorkspaceTest, ClearOnAnEmptyWorkspaceStoresTheEmptyCalculation) {
    clearCalculation(workspace, window, window, window);
    EXPECT_EQ(workspace.savedCalculations, (Texts{"=0\nSaved: 8/25/2009 3:05 PM"}));
}

TEST_F(WorkspaceTest, SavedCalculationsCarryTheTimeOfTheirSaving) {
    type("1");
    clearCalculation(workspace, window, window, window);
    // The clock moves between the two saves, so the first record shows that it keeps the stamp of
    // its own saving.
    setClock([] { return LocalTime{2010, 1, 2, 0, 7}; });
    type("2");
    clearCalculation(workspace, window, window, window);
    EXPECT_EQ(workspace.savedCalculations,
              (Texts{"1=1\nSaved: 8/25/2009 3:05 PM", "2=2\nSaved: 1/2/2010 0:07 AM"}));
}

TEST_F(WorkspaceTest, ClearSaveKeepsTheResultInTheInputBox) {
    type("12+5");
    clearSaveCalculation(workspace, window, window, window);
    EXPECT_EQ(workspace.savedCalculations, (Texts{"12\n+5=17\nSaved: 8/25/2009 3:05 PM"}));
    EXPECT_EQ(window.text(Box::Input), "17");
    EXPECT_EQ(window.text(Box::Result), "17");
    EXPECT_EQ(window.popupBoxCount(), 0);
    // The + pops the carried 17 into an entry, and the calculation goes on as 17+1.
    type("+1");
    EXPECT_EQ(workspace.entries, (Texts{"17"}));
    EXPECT_EQ(workspace.resultText, "18");
}

// Whatever the grouping, the text written into the input box reads back as
// the value shown, so that the calculation goes on with it.
struct GroupedCase {
    // The row's own source line, so that a failure points to the row.
    int line;
    GroupingMode grouping;
    const char* typed;
    const char* shown;
    // The shown value without its commas or spaces, as Clear/Save writes it to the input box.
    const char* inputBox;
    const char* afterPlusOne;
};

// By fives, decimals are grouped from the point and each full group is followed by a space, so ten
// decimals of 1/3 end in one. Whole digits are grouped from the right and get no space at the end:
// 12345 67890.
const GroupedCase groupedCases[] = {
    {__LINE__, GroupCommas, "1234567.5*3", "3,703,702.5", "3703702.5", "3,703,703.5"},
    {__LINE__, GroupCommas, "0-1234*1000", "-1,234,000", "-1234000", "-1,233,999"},
    {__LINE__, GroupFive, "1/3", ".33333 33333 ", ".3333333333", "1.33333 33333 "},
    {__LINE__, GroupFive, "123456789*10", "12345 67890", "1234567890", "12345 67891"},
    {__LINE__, GroupNone, "1234*1000", "1234000", "1234000", "1234001"},
};

TEST_F(WorkspaceTest, ClearSaveCarriesTheValueNotItsGrouping) {
    for (const auto& c : groupedCases) {
        SCOPED_TRACE(::testing::Message() << "line " << c.line);
        Workspace fresh;
        // Empties the fixture's workspace in place and gives it a new window, so that no popup box
        // or text of the row before is left.
        workspace = fresh;
        FakeWindow win(workspace);
        // Set before the typing, because the result is written in the grouping in force as it is
        // worked out.
        settings.groupingSetting = c.grouping;
        win.type(Box::Input, c.typed);
        ASSERT_EQ(workspace.resultText, c.shown);
        clearSaveCalculation(workspace, win, win, win);
        EXPECT_EQ(win.text(Box::Input), c.inputBox);
        // The result has been worked out anew from the ungrouped input and is grouped again for
        // showing.
        EXPECT_EQ(workspace.resultText, c.shown);
        win.type(Box::Input, "+1");
        EXPECT_EQ(workspace.resultText, c.afterPlusOne);
        EXPECT_TRUE(win.faults.empty());
    }
}

// An error is no number to ungroup, so its text goes into the input box with its spaces. In the
// record it stands where the result would.
TEST_F(WorkspaceTest, ClearSaveOfAnErrorLeavesTheErrorText) {
    type("5/0");
    clearSaveCalculation(workspace, window, window, window);
    EXPECT_EQ(window.text(Box::Input), "ERROR Divide by Zero");
    EXPECT_EQ(workspace.savedCalculations,
              (Texts{"5/0=ERROR Divide by Zero\nSaved: " + std::string(FixedStamp)}));
}

TEST_F(WorkspaceTest, MemoryMenuAfter0And1And30And31Saves) {
    EXPECT_EQ(window.memoryMenu, menuWithRecallItems(0));
    // The list holds 30, so the last round is the save that is refused. The menu is compared after
    // save 1, which also brings the Clear item and the separators, and after save 30, the last
    // that fits.
    for (int save = 1; save <= 31; ++save) {
        type(std::to_string(save));
        clearCalculation(workspace, window, window, window);
        if (save == 1 || save == 30) {
            EXPECT_EQ(window.memoryMenu, menuWithRecallItems(save));
        }
    }
    EXPECT_EQ(window.memoryMenu, menuWithRecallItems(30));
    EXPECT_EQ(workspace.savedCalculations.size(), 30u);
    // The 31st calculation is neither added nor put in the place of an older one.
    EXPECT_EQ(workspace.savedCalculations.back(), "30=30\nSaved: 8/25/2009 3:05 PM");
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0].caption, "At Limit");
    EXPECT_EQ(window.messages[0].text,
              "You have saved the maximum number of calculations, 30,\nUse clear calculations to "
              "start over");
    // The boxes are cleared all the same.
    EXPECT_EQ(window.text(Box::Input), "");
    EXPECT_EQ(workspace.resultText, "0");
}

TEST_F(WorkspaceTest, ClearCalculationsForgetsTheListAndItsItemsOnly) {
    for (const char* typed : {"1", "2", "3"}) {
        type(typed);
        clearCalculation(workspace, window, window, window);
    }
    type("4+5");
    // Set to values other than the starting ones, so that clearing too much would show.
    workspace.memorySlots[0] = std::string("7");
    workspace.xText = "2";
    workspace.fileName = "calcs.twk";
    workspace.calculationSaved = false;
    // Empties the boxes of the present 4+5 as well, but does not store it: the list ends up empty.
    clearCalculations(workspace, window, window, window);
    EXPECT_EQ(window.memoryMenu, menuWithRecallItems(0));
    EXPECT_TRUE(workspace.savedCalculations.empty());
    EXPECT_EQ(window.popupBoxCount(), 0);
    EXPECT_EQ(window.text(Box::Input), "");
    EXPECT_EQ(workspace.resultText, "0");
    EXPECT_EQ(workspace.memorySlots[0], "7");
    EXPECT_EQ(workspace.xText, "2");
    EXPECT_EQ(workspace.fileName, "calcs.twk");
    EXPECT_FALSE(workspace.calculationSaved);
    // A second time the menu has nothing to remove, and nothing is removed.
    clearCalculations(workspace, window, window, window);
    EXPECT_EQ(window.memoryMenu, menuWithRecallItems(0));
}

// Clearing the list took the Clear item and its separators off the menu, so the next save has to
// add them again and count from 1.
TEST_F(WorkspaceTest, SavingAgainAfterClearCalculationsStartsAtOne) {
    type("1");
    clearCalculation(workspace, window, window, window);
    clearCalculations(workspace, window, window, window);
    type("2");
    clearCalculation(workspace, window, window, window);
    EXPECT_EQ(window.memoryMenu, menuWithRecallItems(1));
}

TEST_F(WorkspaceTest, RecallBringsTheCalculationBack) {
    type("12+5");
    clearCalculation(workspace, window, window, window);
    // Set by hand after the Clear, to see that a recall does not mark the calculation as changed.
    workspace.calculationSaved = true;
    recallCalculation(workspace, window, window, window, 1);
    EXPECT_TRUE(window.messages.empty());
    EXPECT_EQ(window.columnTopDown(), (Texts{"12"}));
    EXPECT_EQ(window.text(Box::Input), "+5");
    EXPECT_EQ(workspace.entries, (Texts{"12"}));
    EXPECT_EQ(workspace.inputText, "+5");
    EXPECT_EQ(workspace.resultText, "17");
    EXPECT_EQ(workspace.savedCalculations.size(), 1u);
    EXPECT_TRUE(workspace.calculationSaved);
    EXPECT_EQ(window.focus, Box::Input);
    type("0");  // the caret stands at the end of the input
    // The input has become +50, and 12+50 is 62.
    EXPECT_EQ(workspace.resultText, "62");
}

TEST_F(WorkspaceTest, RecallAsksBeforeOverwritingTheInput) {
    type("1+2+3-4");
    clearCalculation(workspace, window, window, window);
    type("5");
    window.answers = {Answer::No};
    recallCalculation(workspace, window, window, window, 1);
    ASSERT_EQ(window.messages.size(), 1u);
    const Message& question = window.messages[0];
    EXPECT_EQ(question.caption, "Overwrite?");
    EXPECT_EQ(question.text,
              "Do you want to overwrite present calculation?\nUse Clear or Clear/Save button to "
              "save present calculation.");
    EXPECT_EQ(question.buttons, Buttons::YesNo);
    EXPECT_TRUE(question.errorIcon);
    // No is the default, so pressing Enter keeps the present calculation.
    EXPECT_TRUE(question.secondButtonDefault);
    EXPECT_EQ(window.text(Box::Input), "5");
    EXPECT_EQ(workspace.resultText, "5");

    window.answers = {Answer::Yes};
    recallCalculation(workspace, window, window, window, 1);
    // Each + or - starts a new piece, so the record comes back as three entries and the input -4,
    // and 1+2+3-4 is 2.
    EXPECT_EQ(window.columnTopDown(), (Texts{"1", "+2", "+3"}));
    EXPECT_EQ(window.text(Box::Input), "-4");
    EXPECT_EQ(workspace.resultText, "2");
}

TEST_F(WorkspaceTest, RecallWithPopupBoxesButAnEmptyInputAsksNothing) {
    type("7+");
    clearCalculation(workspace, window, window, window);
    type("1+2+");
    // Leaves the popup boxes 1 and +2 standing. Only text in the input box brings up the question,
    // so these are replaced without one.
    window.replaceText(Box::Input, "");
    recallCalculation(workspace, window, window, window, 1);
    EXPECT_TRUE(window.messages.empty());
    EXPECT_EQ(window.columnTopDown(), (Texts{"7"}));
    // The recalled input is a lone +, which stays out of the expression until an operand follows
    // it.
    EXPECT_EQ(workspace.fullExpression, "7");
}

// The list is empty and numbers start at 1, so both are out of range. The input holds 5, which
// would bring up the overwrite question; no message means that the number is checked first.
TEST_F(WorkspaceTest, RecallOfANumberNotInTheListDoesNothing) {
    type("5");
    recallCalculation(workspace, window, window, window, 1);
    recallCalculation(workspace, window, window, window, 0);
    EXPECT_TRUE(window.messages.empty());
    EXPECT_EQ(window.text(Box::Input), "5");
}

TEST_F(WorkspaceTest, LongCalculationsAreSavedAndRecalledWhole) {
    const std::string digits(997, '7');  // with two operators, 999 characters
    for (int i = 0; i < 10; ++i) {       // pasted, so that each text is one change
        // The + at the end pops the digits before it and stays in the input box as the start of
        // the next text. Ten pastes therefore give nine popup boxes and an input of + and the
        // digits.
        window.putTextOnClipboard(i < 9 ? digits + "+" : digits);
        window.pasteIntoFocusedBox();
    }
    ASSERT_EQ(workspace.popupCount, 9);
    // Copied now, because Clear empties workspace.entries.
    const Texts entries = workspace.entries;
    clearCalculation(workspace, window, window, window);
    ASSERT_EQ(workspace.savedCalculations.size(), 1u);
    // Nine entries and the input have nearly 1,000 characters each, so a record cut short anywhere
    // would fall below this.
    EXPECT_GT(workspace.savedCalculations[0].size(), 9000u);
    recallCalculation(workspace, window, window, window, 1);
    EXPECT_EQ(workspace.entries, entries);
    EXPECT_EQ(workspace.inputText, "+" + digits);
}

struct SplitCase {
    int line;
    const char* text;
    Texts entries;
    const char* input;
};

// The text after the '=' is not read back. Without an '=' the last line is the input, and an empty
// line among the others stays as an empty entry.
const SplitCase splitCases[] = {
    {__LINE__, "12\n+5=17\nSaved: 8/25/2009 3:05 PM", {"12"}, "+5"},
    {__LINE__, "12\n+5\n-3=14\nSaved: 8/25/2009 3:05 PM", {"12", "+5"}, "-3"},
    {__LINE__, "=0\nSaved: 8/25/2009 3:05 PM", {}, ""},
    {__LINE__, "7*3=21", {}, "7*3"},
    {__LINE__, "1\n2\n3=4=5\n6", {"1", "2"}, "3"},
    {__LINE__, "no result", {}, "no result"},
    {__LINE__, "a\nb", {"a"}, "b"},
    {__LINE__, "", {}, ""},
    {__LINE__, "1\n\n2=3", {"1", ""}, "2"},
};

// The row with two '=' has no Saved: line, so its first '=' ends the input, which is 3. With a
// stamp the '=' nearest before it counts instead: 7=3=1 followed by a Saved: line has the input
// 7=3.
TEST(SplitCalculationTest, PiecesUpToTheFirstEquals) {
    for (const auto& c : splitCases) {
        const SplitCalculation split = splitCalculation(c.text);
        EXPECT_EQ(split.entries, c.entries) << "line " << c.line;
        EXPECT_EQ(split.inputText, c.input) << "line " << c.line;
    }
}

// The text has over 1,800 characters, more than a box may hold: the box limit is applied by
// fitToBoxes, not by the splitting.
TEST(SplitCalculationTest, ReadsTheWholeTextHoweverLong) {
    const std::string entry(900, '1');
    const SplitCalculation split = splitCalculation(entry + "\n" + entry + "\n+2=3");
    EXPECT_EQ(split.entries, (Texts{entry, entry}));
    EXPECT_EQ(split.inputText, "+2");
}

// The eleven entries go into nine places by joining the last three as +9+10+11, which leaves the
// expression and its sum of 78 unchanged. No character is lost, and fitToBoxes returns false.
TEST(SplitCalculationTest, MoreThanNineEntriesShareTheTopBox) {
    SplitCalculation split =
        splitCalculation("1\n+2\n+3\n+4\n+5\n+6\n+7\n+8\n+9\n+10\n+11\n+12=78");
    EXPECT_FALSE(fitToBoxes(split));
    EXPECT_EQ(split.entries, (Texts{"1", "+2", "+3", "+4", "+5", "+6", "+7", "+8", "+9+10+11"}));
    EXPECT_EQ(split.inputText, "+12");
}

// A box holds 999 characters, so 501 of the 1500 ones are lost and fitToBoxes returns true. The
// input is exactly at the limit and stays whole.
TEST(SplitCalculationTest, TextsLongerThanABoxAreCut) {
    SplitCalculation split{{std::string(1500, '1')}, std::string(999, '2')};
    EXPECT_TRUE(fitToBoxes(split));
    EXPECT_EQ(split.entries[0], std::string(999, '1'));
    EXPECT_EQ(split.inputText, std::string(999, '2'));
}

// The entries take a line each, the input shares its line with '=' and the result, and the stamp
// is copied as given after "Saved: ".
TEST(CalculationTextTest, RecordLayout) {
    EXPECT_EQ(calculationText({"12", "+5"}, "-3", "14", "8/25/2009 3:05 PM"),
              "12\n+5\n-3=14\nSaved: 8/25/2009 3:05 PM");
    EXPECT_EQ(calculationText({}, "", "0", "t"), "=0\nSaved: t");
    // An emptied popup box adds nothing to the expression and would end a
    // file record early, so it is left out.
    EXPECT_EQ(calculationText({"12", "", "+5"}, "-3", "14", "t"), "12\n+5\n-3=14\nSaved: t");
}

struct StampCase {
    // Year, month, day, hour and minute, with the hour from 0 to 23.
    LocalTime time;
    const char* text;
};

// Hours from 13 on lose 12, so 23 becomes 11 PM. Noon stays 12 PM, and the hour after midnight is
// written as 0 AM, not 12. Only the minutes are padded to two digits.
TEST(TimestampTest, MonthDayYearHourMinuteAndMarker) {
    const StampCase cases[] = {
        {{2009, 8, 25, 15, 5}, "8/25/2009 3:05 PM"},
        {{2009, 8, 25, 12, 30}, "8/25/2009 12:30 PM"},
        {{2009, 8, 25, 0, 30}, "8/25/2009 0:30 AM"},
        {{2009, 8, 25, 9, 5}, "8/25/2009 9:05 AM"},
        {{2010, 1, 1, 0, 0}, "1/1/2010 0:00 AM"},
        {{2011, 12, 31, 23, 59}, "12/31/2011 11:59 PM"},
        {{2009, 8, 25, 13, 0}, "8/25/2009 1:00 PM"},
        {{2009, 8, 25, 11, 59}, "8/25/2009 11:59 AM"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatTimestamp(c.time), c.text);
}

TEST(TimestampTest, TheClockCanBeSetAndPutBack) {
    setClock([] { return LocalTime{2009, 8, 25, 15, 5}; });
    EXPECT_EQ(formatTimestamp(), "8/25/2009 3:05 PM");
    // An empty function brings back the system's clock, which also keeps the fixed time from
    // reaching later tests.
    setClock({});
    const LocalTime now = currentLocalTime();
    // Read from the real clock, so only bounds can be checked; the year differs from the 2009 set
    // above.
    EXPECT_GE(now.year, 2024);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
}

}  // namespace
}  // namespace quillet::fake
