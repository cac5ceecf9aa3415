// Enter, Tab and Shift+Tab in the boxes, and pasted texts.
#include "box_input.h"

#include <gtest/gtest.h>

#include "workspace_fixture.h"

namespace quillet::fake {
namespace {

using Texts = std::vector<std::string>;

BoxRef popup(int k) {
    return BoxRef::popupBox(k);
}

std::string nameOf(const BoxRef& box) {
    if (box.isPopup()) return "popup " + std::to_string(box.popup);
    switch (box.box) {
        case Box::Input:
            return "input";
        case Box::Result:
            return "result";
        case Box::X:
            return "x";
        case Box::Y:
            return "y";
        case Box::Z:
            return "z";
    }
    return "?";
}

// The boxes Tab visits from the input box, top to bottom and around.
TEST(TabOrder, GoesDownTheScreenAndWrapsAround) {
    const struct {
        int line;
        bool variables;
        int popups;
        std::vector<BoxRef> cycle;  // from the top box down
    } cases[] = {
        {__LINE__, false, 0, {{Box::Input}}},
        {__LINE__, false, 2, {popup(2), popup(1), {Box::Input}}},
        {__LINE__, true, 0, {{Box::X}, {Box::Y}, {Box::Z}, {Box::Input}}},
        {__LINE__,
         true,
         3,
         {{Box::X}, {Box::Y}, {Box::Z}, popup(3), popup(2), popup(1), {Box::Input}}},
    };
    for (const auto& c : cases) {
        Workspace workspace;
        workspace.variablesShown = c.variables;
        workspace.popupCount = c.popups;
        const std::size_t n = c.cycle.size();
        for (std::size_t i = 0; i < n; ++i) {
            SCOPED_TRACE(::testing::Message()
                         << "line " << c.line << " from " << nameOf(c.cycle[i]));
            EXPECT_EQ(nameOf(boxAfter(workspace, c.cycle[i], false)), nameOf(c.cycle[(i + 1) % n]));
            EXPECT_EQ(nameOf(boxAfter(workspace, c.cycle[i], true)),
                      nameOf(c.cycle[(i + n - 1) % n]));
        }
        EXPECT_EQ(nameOf(boxAfter(workspace, {Box::Result}, false)), nameOf(c.cycle.front()));
        EXPECT_EQ(nameOf(boxAfter(workspace, {Box::Result}, true)), "input");
    }
}

TEST_F(WorkspaceTest, TabAndShiftTabMoveTheFocusAndInsertNothing) {
    workspace.variablesShown = true;
    type("12+5");
    window.press(BoxKey::Tab);
    EXPECT_EQ(nameOf(window.focusedBox()), "x");
    window.press(BoxKey::ShiftTab);
    EXPECT_EQ(nameOf(window.focusedBox()), "input");
    window.press(BoxKey::ShiftTab);
    EXPECT_EQ(nameOf(window.focusedBox()), "popup 1");
    // Enter in a popup box goes back to the input box, changing nothing
    window.press(BoxKey::Enter);
    EXPECT_EQ(nameOf(window.focusedBox()), "input");
    EXPECT_EQ(window.text(Box::Input), "+5");
    EXPECT_EQ(window.popupText(1), "12");
    EXPECT_EQ(workspace.resultText, "17");
}

struct PasteCase {
    int line;
    const char* before;  // typed into the input box first
    const char* pasted;
    Texts entries;
    const char* input;
    const char* result;
};

const PasteCase pasteCases[] = {
    {__LINE__, "", "12\n5\n-3", {"12", "+5"}, "-3", "14"},
    // a line break after the last line makes it an entry too, as Enter does
    {__LINE__, "", "12\r\n5\r\n-3\r\n", {"12", "+5", "-3"}, "+", "14"},
    {__LINE__, "", "12\n\n  5 \n\t-3\n\n", {"12", "+5", "-3"}, "+", "14"},
    {__LINE__, "", "-12\n+5\n-", {"-12", "+5"}, "+", "-7"},  // a lone sign joins nothing
    {__LINE__, "", "-12\n+5", {"-12"}, "+5", "-7"},
    // a line of fields divided by tabs gives its amount: the last field with a digit
    {__LINE__, "", "1\t000\n2", {"000"}, "+2", "2"},
    {__LINE__, "", "Rent\t$1,200.00\nFood\t345.50", {"1200.00"}, "+345.50", "1545.5"},
    {__LINE__, "", "7", {}, "7", "7"},
    {__LINE__, "", "7\n", {"7"}, "+", "7"},
    {__LINE__, "", "(1+\n2)\n3", {"(1+2)"}, "+3", "6"},  // pops once balanced
    {__LINE__, "100-", "1\n2", {"100", "-1"}, "+2", "101"},
    {__LINE__,
     "",
     "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11",
     {"1", "+2", "+3", "+4", "+5", "+6", "+7", "+8", "+9"},
     "+10+11",
     "66"},
};

TEST_F(WorkspaceTest, APastedColumnGivesOneEntryALine) {
    for (const auto& c : pasteCases) {
        Workspace fresh;
        workspace = fresh;
        FakeWindow win(workspace);
        recalculate(workspace, win);
        win.type(Box::Input, c.before);
        win.putTextOnClipboard(c.pasted);
        win.pasteIntoFocusedBox();
        SCOPED_TRACE(::testing::Message() << "line " << c.line);
        EXPECT_EQ(workspace.entries, c.entries);
        EXPECT_EQ(win.popupBoxCount(), static_cast<int>(c.entries.size()));
        EXPECT_EQ(workspace.inputText, c.input);
        EXPECT_EQ(win.text(Box::Input), c.input);
        EXPECT_EQ(workspace.resultText, c.result);
        const std::size_t warnings = c.entries.size() == MaxPopupBoxes ? 1 : 0;
        EXPECT_EQ(win.messages.size(), warnings);
        EXPECT_TRUE(win.faults.empty()) << win.faults.front();
    }
}

TEST_F(WorkspaceTest, APasteGoesInAtTheCaretOverTheSelection) {
    type("1+9");  // pops 1, input +9
    window.select(Box::Input, 1, 2);
    window.putTextOnClipboard("20");
    window.pasteIntoFocusedBox();
    EXPECT_EQ(window.text(Box::Input), "+20");
    EXPECT_EQ(workspace.resultText, "21");
    // with a line break after it, the line becomes an entry
    window.select(Box::Input, 1, 3);
    window.putTextOnClipboard("30\r\n");
    window.pasteIntoFocusedBox();
    EXPECT_EQ(workspace.entries, (Texts{"1", "+30"}));
    EXPECT_EQ(window.text(Box::Input), "+");
    EXPECT_EQ(workspace.resultText, "31");
}

TEST_F(WorkspaceTest, SeveralLinesIntoOtherBoxesJoinIntoOneText) {
    workspace.variablesShown = true;
    type("12+x");
    window.replaceText(Box::X, "");
    window.putTextOnClipboard("2\n3\n-1\n");
    window.pasteIntoFocusedBox();
    EXPECT_EQ(window.text(Box::X), "2+3-1");
    EXPECT_EQ(workspace.resultText, "16");

    // The popup box's caret stands where the program's write left it: first.
    window.focusPopupBox(1);
    window.putTextOnClipboard("\n5\r\n5");
    window.pasteIntoFocusedBox();
    EXPECT_EQ(window.popupText(1), "5+512");
    EXPECT_EQ(workspace.entries, (Texts{"5+512"}));
    EXPECT_EQ(workspace.resultText, "521");
}

TEST_F(WorkspaceTest, APasteBeyondTheBoxLimitIsRefusedWhole) {
    const struct {
        int line;
        std::string before, pasted;
    } cases[] = {
        {__LINE__, "", std::string(1000, '1')},
        {__LINE__, std::string(990, '1'), "1234567890"},
        {__LINE__, "", std::string(30000, '7')},
        // Past the ninth pop the lines stay in the input box, and fill it.
        {__LINE__, "",
         "1\n2\n3\n4\n5\n6\n7\n8\n9\n" + std::string(500, '1') + "\n" + std::string(500, '2')},
        {__LINE__, "", std::string(600, '1') + "\n" + std::string(1000, '2')},
    };
    for (const auto& c : cases) {
        Workspace fresh;
        workspace = fresh;
        FakeWindow win(workspace);
        recalculate(workspace, win);
        win.type(Box::Input, c.before);
        const std::string result = workspace.resultText;
        win.putTextOnClipboard(c.pasted);
        win.pasteIntoFocusedBox();
        SCOPED_TRACE(::testing::Message() << "line " << c.line);
        ASSERT_EQ(win.messages.size(), 1u);
        EXPECT_EQ(win.messages[0].caption, "Text Too Long");
        EXPECT_NE(win.messages[0].text.find("too long for the box"), std::string::npos);
        EXPECT_EQ(win.text(Box::Input), c.before);
        EXPECT_EQ(workspace.popupCount, 0);
        EXPECT_EQ(workspace.resultText, result);
    }
}

TEST_F(WorkspaceTest, APasteThatJustFitsIsTaken) {
    type(std::string(989, '1'));
    window.putTextOnClipboard("1234567890");
    window.pasteIntoFocusedBox();
    EXPECT_TRUE(window.messages.empty());
    EXPECT_EQ(workspace.inputText.size(), 999u);
    window.putTextOnClipboard("1");
    window.pasteIntoFocusedBox();
    EXPECT_EQ(window.messages.size(), 1u);
}

TEST_F(WorkspaceTest, NothingIsPastedIntoTheResultBox) {
    type("5");
    window.focusBox(Box::Result);
    window.putTextOnClipboard("7\n8");
    window.pasteIntoFocusedBox();
    EXPECT_EQ(window.text(Box::Result), "5");
    EXPECT_TRUE(window.messages.empty());
}

}  // namespace
}  // namespace quillet::fake
