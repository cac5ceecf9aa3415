// Enter, Tab and Shift+Tab in the boxes, and pasted texts.
#include "box_input.h"

#include <gtest/gtest.h>

#include "run_command.h"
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

std::string nameOf(const TabStop& stop) {
    if (const BoxRef* box = std::get_if<BoxRef>(&stop)) return nameOf(*box);
    switch (std::get<Button>(stop)) {
        case Button::SaveToX:
            return "Save to X";
        case Button::SaveToY:
            return "Save to Y";
        case Button::SaveToZ:
            return "Save to Z";
        case Button::ClearSave:
            return "Clear/Save";
        case Button::Clear:
            return "Clear";
    }
    return "?";
}

// The boxes and buttons Tab visits from the input box, top to bottom and
// around: the column of boxes, then the buttons of the panel beside it.
TEST(TabOrder, GoesDownTheScreenAndWrapsAround) {
    const TabStop input = BoxRef{Box::Input}, x = BoxRef{Box::X}, y = BoxRef{Box::Y},
                  z = BoxRef{Box::Z};
    const TabStop clearSave = Button::ClearSave, clear = Button::Clear;
    const TabStop saveToX = Button::SaveToX, saveToY = Button::SaveToY, saveToZ = Button::SaveToZ;
    const struct {
        int line;
        bool variables;
        int popups;
        std::vector<TabStop> cycle;  // from the top box down
    } cases[] = {
        {__LINE__, false, 0, {input, clearSave, clear}},
        {__LINE__, false, 2, {popup(2), popup(1), input, clearSave, clear}},
        {__LINE__, true, 0, {x, y, z, input, saveToX, saveToY, saveToZ, clearSave, clear}},
        {__LINE__,
         true,
         3,
         {x, y, z, popup(3), popup(2), popup(1), input, saveToX, saveToY, saveToZ, clearSave,
          clear}},
    };
    for (const auto& c : cases) {
        Workspace workspace;
        workspace.variablesShown = c.variables;
        workspace.popupCount = c.popups;
        const std::size_t n = c.cycle.size();
        for (std::size_t i = 0; i < n; ++i) {
            SCOPED_TRACE(::testing::Message()
                         << "line " << c.line << " from " << nameOf(c.cycle[i]));
            EXPECT_EQ(nameOf(stopAfter(workspace, c.cycle[i], false)),
                      nameOf(c.cycle[(i + 1) % n]));
            EXPECT_EQ(nameOf(stopAfter(workspace, c.cycle[i], true)),
                      nameOf(c.cycle[(i + n - 1) % n]));
        }
        EXPECT_EQ(nameOf(stopAfter(workspace, BoxRef{Box::Result}, false)),
                  nameOf(c.cycle.front()));
        EXPECT_EQ(nameOf(stopAfter(workspace, BoxRef{Box::Result}, true)), "input");
    }
}

TEST_F(WorkspaceTest, TabAndShiftTabMoveTheFocusAndInsertNothing) {
    runCommand(workspace, window, Command::ShowVariables);
    type("12+5");
    window.press(BoxKey::Tab);
    EXPECT_EQ(window.focusedButton, Button::SaveToX);
    window.focusBox(Box::X);
    window.press(BoxKey::ShiftTab);
    EXPECT_EQ(window.focusedButton, Button::Clear);
    window.focusBox(Box::X);
    window.press(BoxKey::Tab);
    EXPECT_EQ(nameOf(window.focusedBox()), "y");
    window.focusBox(Box::Input);
    window.press(BoxKey::ShiftTab);
    EXPECT_EQ(nameOf(window.focusedBox()), "popup 1");
    // Enter in a popup box goes back to the input box, changing nothing
    window.press(BoxKey::Enter);
    EXPECT_EQ(nameOf(window.focusedBox()), "input");
    EXPECT_EQ(window.text(Box::Input), "+5");
    EXPECT_EQ(window.popupText(1), "12");
    EXPECT_EQ(workspace.resultText, "17");
}

// Tab goes on from the input box to the buttons, and Enter on a button
// presses it; Tab from the last button comes back to the first box, with
// its text selected.
TEST_F(WorkspaceTest, TabReachesTheButtonsAndEnterPressesThem) {
    type("12+3");
    window.press(BoxKey::Tab);
    EXPECT_EQ(window.focusedButton, Button::ClearSave);
    EXPECT_FALSE(window.focus.has_value());
    takeButtonKey(workspace, window, Button::ClearSave, BoxKey::Tab);
    EXPECT_EQ(window.focusedButton, Button::Clear);
    takeButtonKey(workspace, window, Button::Clear, BoxKey::ShiftTab);
    EXPECT_EQ(window.focusedButton, Button::ClearSave);
    // Enter on Clear/Save: the answer moves into the input box, the
    // calculation is saved.
    takeButtonKey(workspace, window, Button::ClearSave, BoxKey::Enter);
    EXPECT_EQ(window.text(Box::Input), "15");
    EXPECT_EQ(workspace.savedCalculations.size(), 1u);
    // Back through the boxes: Shift+Tab from Clear/Save is the input box,
    // Tab from Clear the top box, each with its text selected.
    window.focusButton(Button::ClearSave);
    takeButtonKey(workspace, window, Button::ClearSave, BoxKey::ShiftTab);
    EXPECT_EQ(nameOf(window.focusedBox()), "input");
    EXPECT_EQ(window.selectionOf({Box::Input}).from, 0u);
    EXPECT_EQ(window.selectionOf({Box::Input}).to, 2u);
    workspace.variablesShown = false;
    takeButtonKey(workspace, window, Button::Clear, BoxKey::Enter);
    EXPECT_EQ(window.text(Box::Input), "");
    EXPECT_EQ(workspace.savedCalculations.size(), 2u);
    takeButtonKey(workspace, window, Button::Clear, BoxKey::Tab);
    EXPECT_EQ(nameOf(window.focusedBox()), "input");
}

TEST_F(WorkspaceTest, TheSaveToButtonsComeBeforeClearSaveWhileShown) {
    runCommand(workspace, window, Command::ShowVariables);
    type("7");
    window.press(BoxKey::Tab);
    EXPECT_EQ(window.focusedButton, Button::SaveToX);
    takeButtonKey(workspace, window, Button::SaveToX, BoxKey::Tab);
    takeButtonKey(workspace, window, Button::SaveToY, BoxKey::Enter);
    EXPECT_EQ(window.text(Box::Y), "7");
    EXPECT_EQ(workspace.yText, "7");
}

// Esc empties the input box wherever it is pressed, as an edit of the
// user's: the result follows, and so does the reminder to save.
TEST_F(WorkspaceTest, EscEmptiesTheInputBox) {
    type("12+5*2");
    workspace.calculationSaved = true;
    window.focusPopupBox(1);
    takeEscape(workspace, window);
    EXPECT_EQ(window.text(Box::Input), "");
    EXPECT_EQ(window.popupText(1), "12");
    EXPECT_EQ(workspace.resultText, "12");
    EXPECT_FALSE(workspace.calculationSaved);
    EXPECT_EQ(nameOf(window.focusedBox()), "input");
    // an empty input box stays as it is: nothing changed, nothing to save
    workspace.calculationSaved = true;
    window.focusButton(Button::Clear);
    takeEscape(workspace, window);
    EXPECT_TRUE(workspace.calculationSaved);
    EXPECT_EQ(nameOf(window.focusedBox()), "input");
}

// Ctrl+C copies a box's selection; with nothing selected, the result as
// the result box shows it, grouping included.
TEST_F(WorkspaceTest, CopyWithNothingSelectedCopiesTheShownResult) {
    const struct {
        int line;
        GroupingMode grouping;
        BoxRef box;
        std::size_t from, to;  // the box's selection
        const char* copied;
    } cases[] = {
        {__LINE__, GroupNone, {Box::Input}, 0, 0, "3703701"},
        {__LINE__, GroupCommas, {Box::Input}, 1, 1, "3,703,701"},
        {__LINE__, GroupFive, {Box::Result}, 0, 0, "37 03701"},
        {__LINE__, GroupCommas, {Box::Result}, 0, 5, "3,703"},
        {__LINE__, GroupCommas, {Box::Input}, 0, 2, "+0"},
        {__LINE__, GroupCommas, popup(1), 0, 0, "3,703,701"},
        {__LINE__, GroupNone, popup(1), 2, 5, "345"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "line " << c.line);
        settings = Settings{};
        Workspace ws;
        FakeWindow w(ws);
        recalculate(ws, w, w);
        w.type(Box::Input, "1234567*3+0");
        settings.groupingSetting = c.grouping;
        recalculate(ws, w, w);
        if (c.box.isPopup()) {
            w.focusPopupBox(c.box.popup);
            w.selectInPopup(c.box.popup, c.from, c.to);
        } else {
            w.focusBox(c.box.box);
            w.select(c.box.box, c.from, c.to);
        }
        w.clipboard = "before";
        takeCopy(ws, w, c.box);
        EXPECT_EQ(w.clipboard, c.copied);
        // Edit > Copy does the same
        w.clipboard = "before";
        runCommand(ws, w, Command::Copy);
        EXPECT_EQ(w.clipboard, c.copied);
    }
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
        recalculate(workspace, win, win);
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
        recalculate(workspace, win, win);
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
