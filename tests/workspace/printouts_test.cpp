// The lines of the three printed pages.
#include "printouts.h"

#include <gtest/gtest.h>

#include "saved_calculations.h"
#include "workspace_fixture.h"

namespace quillet::fake {
namespace {

using Lines = std::vector<std::string>;

// The entry already popped and the input each get a line, and the result is joined to the last
// one. With nothing saved, the page goes from the title and a blank line straight to the current
// calculation.
TEST_F(WorkspaceTest, CalculationsPageWithoutSavedCalculations) {
    type("12+5");
    const Page page = printCalculations(workspace);
    EXPECT_EQ(page.lines, (Lines{"Quillet", "", "12", "+5=17", "Printed: 8/25/2009 3:05 PM"}));
    EXPECT_FALSE(page.expandTabs);
}

TEST_F(WorkspaceTest, CalculationsPageWithTwoSavedCalculations) {
    type("12+5");
    clearCalculation(workspace, window, window, window);
    // The clock moves only after the first calculation is cleared, so each saved block shows the
    // time of its own clearing, 3:05 and 3:07. The last setting dates the Printed line.
    setClock([] { return LocalTime{2009, 8, 25, 15, 7}; });
    type("7*3");
    clearCalculation(workspace, window, window, window);
    setClock([] { return LocalTime{2009, 8, 26, 9, 1}; });
    type("1+2-4");
    EXPECT_EQ(
        printCalculations(workspace).lines,
        (Lines{"Quillet", "", "12", "+5=17", "Saved: 8/25/2009 3:05 PM", "", "7*3=21",
               "Saved: 8/25/2009 3:07 PM", "", "1", "+2", "-4=-1", "Printed: 8/26/2009 9:01 AM"}));
}

TEST_F(WorkspaceTest, CalculationsPageTakesTheStateOfTheLastChangeHandling) {
    type("6");
    {
        // While this object lives, writing to a box is not handled as a change. The box then reads
        // 7 but the workspace still holds 6, and the page is made from the workspace. The inner
        // braces end its life before printing.
        UpdatingBoxes quiet(workspace);
        window.writeBox(Box::Input, "7");
    }
    EXPECT_EQ(printCalculations(workspace).lines[2], "6=6");
}

TEST_F(WorkspaceTest, HelpTextPageDropsCarriageReturnsAndStopsAt99Lines) {
    const Page page = printHelpText("BASIC INSTRUCTIONS: \r\n\r\n\tScroll with the keys.\r\nEnd");
    EXPECT_EQ(page.lines, (Lines{"Quillet Calculator  Printed: 8/25/2009 3:05 PM", "",
                                 "BASIC INSTRUCTIONS: ", "", "\tScroll with the keys.", "End"}));
    EXPECT_TRUE(page.expandTabs);

    std::string longText;
    for (int i = 0; i < 150; ++i) longText += "line " + std::to_string(i) + "\r\n";
    const Page longPage = printHelpText(longText);
    ASSERT_EQ(longPage.lines.size(), 2u + 99u);
    EXPECT_EQ(longPage.lines.back(), "line 98");
}

TEST_F(WorkspaceTest, HelpTablePageKeepsEveryLineAndItsTabs) {
    // The empty strings at both ends show that blank lines are kept. The title gets no blank line
    // of its own here, so the one below it is the table's first.
    const Lines table = {"", "FUNCTION INSTRUCTIONS:", "",
                         "'sin'\t's'\tSine\t\tNote that function names must be lower case.", ""};
    const Page page = printHelpTable(table);
    Lines expected = {"Quillet  Printed: 8/25/2009 3:05 PM"};
    expected.insert(expected.end(), table.begin(), table.end());
    EXPECT_EQ(page.lines, expected);
    EXPECT_TRUE(page.expandTabs);
}

TEST_F(WorkspaceTest, PrintingHandsThePageToTheWindow) {
    type("2+2");
    window.printPage(printCalculations(workspace));
    ASSERT_EQ(window.printed.size(), 1u);
    // Index 3 is the input's line, after the title, the blank line and the popped entry "2".
    EXPECT_EQ(window.printed[0].lines[3], "+2=4");
}

}  // namespace
}  // namespace quillet::fake
