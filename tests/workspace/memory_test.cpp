// The memory slots, recalled through the clipboard, and Save to X, Y, Z.
#include "memory.h"

#include <gtest/gtest.h>

#include "workspace_fixture.h"

namespace quillet::fake {
namespace {

TEST_F(WorkspaceTest, RecallInsertsTheSlotAtTheCaret) {
    type("7/2");
    // Slots are numbered from 1 here but stored from 0, so slot 2 is memorySlots[1]. What is
    // stored is the result, 7/2 = 3.5, not the expression.
    saveToMemory(workspace, 2);
    EXPECT_EQ(workspace.memorySlots[1], "3.5");
    window.replaceText(Box::Input, "12");
    window.placeCaret(Box::Input, 1);
    type("+");  // 1+2: no pop, the text does not end in the operator
    // The caret now stands between the + and the 2, so 3.5 goes in before the 2 and the text reads
    // 1+3.52, which gives 4.52.
    window.placeCaret(Box::Input, 2);
    recallFromMemory(workspace, window, 2);
    EXPECT_EQ(window.text(Box::Input), "1+3.52");
    EXPECT_EQ(workspace.resultText, "4.52");
    EXPECT_EQ(window.clipboard, "3.5");  // the clipboard keeps the text
    EXPECT_FALSE(workspace.calculationSaved);
}

TEST_F(WorkspaceTest, RecallReplacesTheSelection) {
    workspace.memorySlots[0] = std::string("9");
    window.replaceText(Box::Input, "123");
    // Positions 1 to 3 cover "23", so only the 1 is left in front of the recalled 9.
    window.select(Box::Input, 1, 3);
    recallFromMemory(workspace, window, 1);
    EXPECT_EQ(window.text(Box::Input), "19");
    EXPECT_EQ(workspace.resultText, "19");
}

TEST_F(WorkspaceTest, RecallOfAnEmptySlotChangesNothing) {
    type("5");
    // Set by hand so that a recall which counted as an edit would show: recalling an empty slot
    // must leave both the text and this flag alone.
    workspace.calculationSaved = true;
    recallFromMemory(workspace, window, 3);
    EXPECT_EQ(window.text(Box::Input), "5");
    EXPECT_TRUE(workspace.calculationSaved);
}

TEST_F(WorkspaceTest, RecallWithTheFocusOnNoBoxInsertsNothing) {
    workspace.memorySlots[0] = std::string("9");
    // With no focused box there is nowhere to insert, yet the slot's text still reaches the
    // clipboard, so filling the clipboard does not depend on the focus.
    window.focus.reset();
    recallFromMemory(workspace, window, 1);
    EXPECT_EQ(window.text(Box::Input), "");
    EXPECT_EQ(window.clipboard, "9");
}

TEST_F(WorkspaceTest, RecallIntoTheXBoxTakesPartInTheCalculation) {
    workspace.variablesShown = true;
    workspace.memorySlots[0] = std::string("4");
    type("x*2");
    // The recall goes to the focused box, so this must leave the focus in the x box. The 4 then
    // becomes x, and x*2 is worked out again as 8.
    window.replaceText(Box::X, "");
    recallFromMemory(workspace, window, 1);
    EXPECT_EQ(workspace.xText, "4");
    EXPECT_EQ(workspace.resultText, "8");
}

TEST_F(WorkspaceTest, RecallCarriesTheValueNotItsGrouping) {
    settings.groupingSetting = GroupCommas;
    type("1234567.25*2");
    ASSERT_EQ(workspace.resultText, "2,469,134.5");
    saveToMemory(workspace, 1);
    window.replaceText(Box::Input, "");
    // The slot was filled from a result shown with commas, but the box gets plain digits. The
    // commas come back only in the shown result, which follows the grouping setting.
    recallFromMemory(workspace, window, 1);
    EXPECT_EQ(window.text(Box::Input), "2469134.5");
    EXPECT_EQ(workspace.resultText, "2,469,134.5");
    type("+1");
    EXPECT_EQ(workspace.resultText, "2,469,135.5");
}

// Commas and blanks, a trailing blank included, go only from texts that are numbers. A message
// such as "ERROR Divide by Zero" keeps its blanks, and an empty text stays empty.
TEST(ValueTextTest, GroupingCharactersOfNumbersGo) {
    const std::pair<const char*, const char*> cases[] = {
        {"3,703,702.5", "3703702.5"},
        {"-1,234", "-1234"},
        {"12345 67890.12345 6", "1234567890.123456"},
        {".33333 33333 ", ".3333333333"},
        {"17", "17"},
        {"0", "0"},
        {"", ""},
        {"ERROR Divide by Zero", "ERROR Divide by Zero"},
        {"OVERFLOW", "OVERFLOW"},
        {"Infinity", "Infinity"},
    };
    for (const auto& [shown, value] : cases) EXPECT_EQ(valueText(shown), value) << shown;
}

TEST_F(WorkspaceTest, SaveToXMakesTheResultTheVariablesExpression) {
    workspace.variablesShown = true;
    settings.groupingSetting = GroupCommas;
    type("1000*3");
    // The one fake window serves as three of the arguments. The variable gets 3000 rather than the
    // shown 3,000.
    saveResultToVariable(workspace, window, window, window, Box::X);
    EXPECT_EQ(workspace.xText, "3000");
    EXPECT_EQ(window.text(Box::X), "3000");
    // x holds 3000, so x+1 shows 3,001. Saving that to z drops the comma again and leaves the
    // focus in the input box.
    window.replaceText(Box::Input, "x+1");
    EXPECT_EQ(workspace.resultText, "3,001");
    saveResultToVariable(workspace, window, window, window, Box::Z);
    EXPECT_EQ(workspace.zText, "3001");
    EXPECT_EQ(window.focus, Box::Input);
}

}  // namespace
}  // namespace quillet::fake
