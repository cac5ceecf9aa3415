// Numbers as people write them, in every box: digit groups, currency signs,
// minus signs and dashes; a column typed line by line with Enter and the
// same column pasted; every shown result pasted back.
#include <gtest/gtest.h>

#include <random>

#include "box_input.h"
#include "language_characters.h"
#include "run_command.h"
#include "workspace_fixture.h"

namespace quillet::fake {
namespace {

using Texts = std::vector<std::string>;

struct ReadCase {
    int line;
    std::string text, read;
};

// What cleaning reads, the doubtful cases among them: a comma is taken out
// only where it stands between groups of three digits in the calculator's
// own style, and never where it divides the two arguments of hyp or atwo.
const ReadCase readCases[] = {
    {__LINE__, "1,234", "1234"},
    {__LINE__, "12,345", "12345"},
    {__LINE__, "123,456", "123456"},
    {__LINE__, "1,234,567.89", "1234567.89"},
    {__LINE__, "-1,000,000,000,000,000", "-1000000000000000"},
    {__LINE__, "1,000+2,500+", "1000+2500+"},
    {__LINE__, "1,234.567 891 2", "1234.5678912"},                 // the Commas display
    {__LINE__, "12345 67890.12345 6789", "1234567890.123456789"},  // Group-5
    // not the calculator's style: the comma stays, and ends the number
    {__LINE__, "1234,567", "1234,567"},    // four digits before it
    {__LINE__, "1,23", "1,23"},            // two after it
    {__LINE__, "1,2345", "1,2345"},        // four after it
    {__LINE__, "0,500", "0,500"},          // a first group does not begin with 0
    {__LINE__, "1.234,567", "1.234,567"},  // after the point
    {__LINE__, ",123", ",123"},            // no digits before it
    {__LINE__, "1,234,56", "1234,56"},     // the first group is read, the short one not
    {__LINE__, "12,34,567", "12,34567"},   // groups of two are not the style
    {__LINE__, "1,", "1,"},                // being typed: nothing yet
    {__LINE__, "1,00", "1,00"},
    // the arguments of hyp and atwo, and their short names
    {__LINE__, "hyp(3,4)", "hyp(3,4)"},
    {__LINE__, "hyp(1,234)", "hyp(1,234)"},
    {__LINE__, "atwo(1,000)", "atwo(1,000)"},
    {__LINE__, "aT(1,000)", "aT(1,000)"},
    {__LINE__, "h(1,000)", "h(1,000)"},
    {__LINE__, "hy(1,000)", "hy(1,000)"},
    {__LINE__, "aT(1,(-1))", "aT(1,(-1))"},
    {__LINE__, "hyp(1,234,567)", "hyp(1,234567)"},  // the second argument's groups
    {__LINE__, "hyp(3,1,000)", "hyp(3,1000)"},
    {__LINE__, "hyp((1,000),2)", "hyp((1000),2)"},  // the first one in its own parentheses
    {__LINE__, "hyp(1,000,2)", "hyp(1,000,2)"},     // doubtful: the first comma divides
    {__LINE__, "2*hyp(3,400)+1,000", "2*hyp(3,400)+1000"},
    // other names take no second argument: their commas group digits
    {__LINE__, "sin(1,000)", "sin(1000)"},
    {__LINE__, "(1,000)", "(1000)"},
    {__LINE__, "log1,000", "log1000"},
    {__LINE__, "2hyp(1,000)", "2hyp(1000)"},  // letters after a digit are no name
    // after a character that starts no token the evaluation has ended
    // before the name, whose comma stays as it was typed
    {__LINE__, "#hyp(1,000)", "#hyp(1,000)"},
    {__LINE__, "1+@aT(1,000)", "1+@aT(1,000)"},
    {__LINE__, " +hyp(1,000)", "+hyp(1,000)"},
    // currency signs are nothing; a minus sign or dash is a minus
    {__LINE__, "$1,200.00", "1200.00"},
    {__LINE__, "-$45", "-45"},
    {__LINE__,
     "\xE2\x82\xAC"
     "1200.00",
     "1200.00"},  // the euro in UTF-8
    {__LINE__,
     "\xC2\xA3"
     "5+\xC2\xA5"
     "7",
     "5+7"},  // pound and yen in UTF-8
    {__LINE__,
     "\x80"
     "1200+\xA3"
     "5+\xA5"
     "7",
     "1200+5+7"},  // the same in Windows-1252
    {__LINE__,
     "\xE2\x88\x92"
     "45.10",
     "-45.10"},  // U+2212
    {__LINE__,
     "\xE2\x80\x93"
     "5",
     "-5"},  // an en dash
    {__LINE__,
     "\xE2\x80\x94"
     "5",
     "-5"},  // an em dash
    {__LINE__,
     "\xEF\xBC\x8D"
     "5",
     "-5"},  // a fullwidth hyphen-minus
    {__LINE__,
     "\xE2\x82\xAC\xE2\x88\x92"
     "5",
     "-5"},
    {__LINE__,
     "\xE2\x88\x91"
     "5",
     "5"},  // another sign of U+22xx: nothing
    {__LINE__,
     "1\xC2\xA0"
     "234",
     "1234"},  // a no-break space
    {__LINE__,
     "\xE2\x88"
     "5",
     "5"},  // a cut sequence: nothing
    // the rest is as before
    {__LINE__, "1 2 3+", "123+"},
    {__LINE__, "sinus30", "sins30"},
    {__LINE__, "aT(1,1)", "aT(1,1)"},
};

TEST(NumberReading, ReadsNumbersAsPeopleWriteThem) {
    for (const auto& c : readCases) {
        SCOPED_TRACE(::testing::Message() << "line " << c.line);
        EXPECT_EQ(cleanInput(c.text), c.read);
    }
}

// Where each kept character came from, for quillet's report of unused text.
TEST(NumberReading, GivesWhereEachKeptCharacterStood) {
    std::vector<std::size_t> sources;
    EXPECT_EQ(cleanInput("$1,234 \xE2\x88\x92"
                         "5",
                         &sources),
              "1234-5");
    EXPECT_EQ(sources, (std::vector<std::size_t>{1, 3, 4, 5, 7, 10}));
}

// Every character the cleaning keeps is one the scanner reads: the digits,
// the point, the operators and the other signs, the letters of the function
// names, of pi and of the variables; every other letter, the blank, the
// dollar sign, the control characters and the bytes outside ASCII go.
TEST(NumberReading, KeepsTheCharactersOfTheLanguage) {
    const std::string keptLetters = "abceghilnopqrstwxyzTXYZ";
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool kept = letter ? keptLetters.find(c) != std::string::npos
                                 : byte > ' ' && byte < 127 && c != '$';
        EXPECT_EQ(cleanInput(std::string(1, c)), kept ? std::string(1, c) : "") << byte;
        EXPECT_EQ(language::is(c, language::UnusableClass), !kept) << byte;
        if (language::is(c, language::OperatorClass) || (c >= '0' && c <= '9') || c == '.') {
            EXPECT_TRUE(kept) << byte;
        }
    }
    for (const language::FunctionName& f : language::FunctionNames)
        EXPECT_EQ(cleanInput(std::string(f.name) + "(1)"), std::string(f.name) + "(1)");
    // The scanner still reads an exponent E inside a number token; the
    // cleaning drops it, as a person's 1E5 is no way of writing a number here.
    EXPECT_TRUE(language::is('E', language::NumberStartClass));
    EXPECT_EQ(cleanInput("1E5"), "15");
}

// Reading a text already read changes nothing: the boxes' texts are read at
// every keystroke, and the popped entries are read again in the column.
TEST(NumberReading, ReadingTwiceIsReadingOnce) {
    std::mt19937 random(20);
    const std::string alphabet = "0123456789,,,,.()+-*$ hyaTsinx";
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        const int length = static_cast<int>(random() % 24);
        for (int k = 0; k < length; ++k) text += alphabet[random() % alphabet.size()];
        const std::string once = cleanInput(text);
        ASSERT_EQ(cleanInput(once), once) << text;
    }
}

// A value written with random digits, sign and decimals.
std::string randomNumber(std::mt19937& random) {
    std::string text = random() % 3 == 0 ? "-" : "";
    const int integer = static_cast<int>(random() % 34);
    const int decimals = static_cast<int>(random() % 30);
    text += std::to_string(1 + random() % 9);
    for (int k = 0; k < integer; ++k) text += static_cast<char>('0' + random() % 10);
    if (decimals) {
        text += '.';
        for (int k = 0; k < decimals; ++k) text += static_cast<char>('0' + random() % 10);
    }
    return text;
}

// The result the window shows for the expression at the present settings.
std::string resultFor(const std::string& expression) {
    Workspace workspace;
    FakeWindow window(workspace);
    window.type(Box::Input, expression);
    return workspace.resultText;
}

// The result shown after the text is pasted into an empty input box.
std::string resultOfPasting(const std::string& text) {
    Workspace workspace;
    FakeWindow window(workspace);
    recalculate(workspace, window, window);
    window.putTextOnClipboard(text);
    window.pasteIntoFocusedBox();
    return workspace.resultText;
}

// Every shown result, copied and pasted back, gives the same value at every
// Display and grouping setting: the same text at that setting, and the
// value's own ungrouped text without grouping.
TEST_F(WorkspaceTest, EveryShownResultPastedBackGivesTheSameValue) {
    std::mt19937 random(2026);
    const GroupingMode groupings[] = {GroupNone, GroupCommas, GroupFive};
    int checked = 0;
    for (int i = 0; i < 300; ++i) {
        // Sums, products and quotients, so that long results with many
        // decimals come out as well as short ones.
        const std::string a = randomNumber(random), b = randomNumber(random);
        const char* operations[] = {"+", "*", "/"};
        const std::string expression = a + operations[random() % 3] + "(" + b + ")";
        for (const DisplayPrecision& precision : DisplayPrecisions) {
            applyPrecision(precision);
            const int decimals = precision.decimals;
            settings.groupingSetting = GroupNone;
            const std::string plain = resultFor(expression);
            if (plain.find_first_not_of("-.0123456789") != std::string::npos) continue;
            for (GroupingMode grouping : groupings) {
                settings.groupingSetting = grouping;
                const std::string shown = resultFor(expression);
                SCOPED_TRACE(::testing::Message()
                             << expression << " at " << decimals << " decimals, grouping "
                             << grouping << ": " << shown);
                ASSERT_EQ(resultOfPasting(shown), shown);
                settings.groupingSetting = GroupNone;
                ASSERT_EQ(resultOfPasting(shown), plain);
                ++checked;
            }
        }
    }
    settings = Settings{};
    EXPECT_GT(checked, 3000);
}

// A column typed line by line, Enter after each line, gives the boxes and
// the total of the same lines pasted with a line break after each.
TEST_F(WorkspaceTest, TypingAColumnWithEnterIsPastingIt) {
    std::mt19937 random(7);
    const char* forms[] = {"", "-", "+", "$", "-$"};
    for (int i = 0; i < 300; ++i) {
        const int count = 1 + static_cast<int>(random() % 12);
        Texts lines;
        for (int k = 0; k < count; ++k) {
            std::string number = std::to_string(random() % 5000000);
            if (random() % 2 && number.size() > 3)
                number.insert(number.size() - 3, ",");  // one group separator
            lines.push_back(forms[random() % 5] + number + (random() % 2 ? ".25" : ""));
        }
        const bool enterAtEnd = random() % 2;

        Workspace typed;
        FakeWindow typing(typed);
        recalculate(typed, typing, typing);
        std::string pasted;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            typing.type(Box::Input, lines[k]);
            const bool last = k + 1 == lines.size();
            if (!last || enterAtEnd) typing.press(BoxKey::Enter);
            pasted += lines[k] + (!last || enterAtEnd ? "\r\n" : "");
        }
        typing.messages.clear();

        Workspace paste;
        FakeWindow pasting(paste);
        recalculate(paste, pasting, pasting);
        pasting.putTextOnClipboard(pasted);
        pasting.pasteIntoFocusedBox();
        pasting.messages.clear();

        SCOPED_TRACE(::testing::Message() << "pasted: " << pasted);
        ASSERT_EQ(typed.entries, paste.entries);
        ASSERT_EQ(typed.fullExpression, paste.fullExpression);
        ASSERT_EQ(typed.resultText, paste.resultText);
        ASSERT_TRUE(typing.faults.empty()) << typing.faults.front();
        ASSERT_TRUE(pasting.faults.empty()) << pasting.faults.front();
    }
}

// The amount of a pasted line: its last tab-divided field with a digit.
TEST(NumberReading, TakesTheAmountOfALabelledLine) {
    const struct {
        std::string line;
        std::size_t from, to;
    } cases[] = {
        {"12", 0, 2},
        {"Rent\t$1200.00", 5, 13},
        {"Rent\t1200\tpaid", 5, 9},
        {"2024-01-05\tRent\t1200", 16, 20},
        {"\t5", 1, 2},
        {"5\t", 0, 1},
        {"\t", 0, 1},  // no digit anywhere: the line whole
        {"a\tb\t", 0, 4},
        {"\t\t\t7\t\t", 3, 4},
    };
    for (const auto& c : cases) {
        const Span amount = amountOf(c.line);
        EXPECT_EQ(amount.from, c.from) << c.line;
        EXPECT_EQ(amount.to, c.to) << c.line;
    }
}

TEST_F(WorkspaceTest, EnterMakesTheInputAnEntry) {
    window.press(BoxKey::Enter);  // nothing on an empty input
    EXPECT_EQ(workspace.popupCount, 0);
    EXPECT_EQ(window.text(Box::Input), "");
    type(" ");
    window.press(BoxKey::Enter);  // blanks are nothing too
    EXPECT_EQ(workspace.popupCount, 0);

    window.replaceText(Box::Input, "12");
    window.placeCaret(Box::Input, 0);  // wherever the caret is, the + goes at the end
    window.press(BoxKey::Enter);
    EXPECT_EQ(workspace.entries, (Texts{"12"}));
    EXPECT_EQ(window.text(Box::Input), "+");
    window.press(BoxKey::Enter);  // on the sign alone: ++ is +
    EXPECT_EQ(workspace.entries, (Texts{"12"}));
    EXPECT_EQ(window.text(Box::Input), "+");
    type("-5");  // +- is -
    EXPECT_EQ(window.text(Box::Input), "-5");
    EXPECT_EQ(workspace.resultText, "7");
    window.press(BoxKey::Enter);
    EXPECT_EQ(workspace.entries, (Texts{"12", "-5"}));
    type("--3");  // +- is -, then -- is +
    EXPECT_EQ(window.text(Box::Input), "+3");
    EXPECT_EQ(workspace.resultText, "10");

    // Two signs read at the end, not typed there: the box takes the text read.
    for (const char* pasted : {"(1+ -", "(1+\xE2\x88\x92"}) {
        window.select(Box::Input, 0, window.text(Box::Input).size());
        window.replaceSelection({Box::Input}, pasted);
        EXPECT_EQ(window.text(Box::Input), "(1-");
        EXPECT_EQ(workspace.popupCount, 2);
    }

    // More signs at the end make one sign by the same rule: no two are left,
    // so the input read again (from a saved file) is the same.
    for (const auto& [pasted, box] : {std::pair{"(1+-+", "(1-"}, std::pair{"(1-+-", "(1+"},
                                      std::pair{"(1+ -+", "(1-"}, std::pair{"(1++++", "(1+"}}) {
        window.select(Box::Input, 0, window.text(Box::Input).size());
        window.replaceSelection({Box::Input}, pasted);
        EXPECT_EQ(window.text(Box::Input), box) << pasted;
        EXPECT_EQ(workspace.inputText, box) << pasted;
        EXPECT_EQ(workspace.popupCount, 2);
    }

    // Unbalanced, Enter is a + typed: it waits in the box as typing it does.
    window.replaceText(Box::Input, "+(1");
    window.press(BoxKey::Enter);
    EXPECT_EQ(window.text(Box::Input), "+(1+");
    EXPECT_EQ(workspace.popupCount, 2);

    // In the x box Enter does nothing.
    workspace.variablesShown = true;
    window.replaceText(Box::X, "4");
    window.press(BoxKey::Enter);
    EXPECT_EQ(window.text(Box::X), "4");
}

// Tab into a popup box selects the text after its sign: a correction typed
// over it keeps the entry's operator. An entry that lost its operator adds.
TEST_F(WorkspaceTest, CorrectingAnEntryKeepsItAnEntry) {
    type("100+200+300");
    window.press(BoxKey::ShiftTab);  // from the input up: the +200 box
    EXPECT_EQ(window.focusedBox(), BoxRef::popupBox(1));
    window.press(BoxKey::ShiftTab);
    EXPECT_EQ(window.focusedBox(), BoxRef::popupBox(2));
    EXPECT_EQ(window.selectionOf(BoxRef::popupBox(2)).from, 0u);  // 100: no sign
    window.press(BoxKey::Tab);
    EXPECT_EQ(window.focusedBox(), BoxRef::popupBox(1));
    const Selection selected = window.selectionOf(BoxRef::popupBox(1));
    EXPECT_EQ(selected.from, 1u);
    EXPECT_EQ(selected.to, 4u);
    window.typeIntoPopup(1, "250");
    EXPECT_EQ(window.popupText(1), "+250");
    EXPECT_EQ(workspace.resultText, "650");

    // The sign deleted: the entry still adds, the box keeps what the user left.
    window.replacePopupText(1, "250");
    EXPECT_EQ(workspace.entries, (Texts{"100", "250"}));
    EXPECT_EQ(workspace.fullExpression, "100+250+300");
    EXPECT_EQ(workspace.resultText, "650");
    // ... the input's too
    window.replaceText(Box::Input, "300");
    EXPECT_EQ(workspace.resultText, "650");
    // An operator of its own stays; so does a first entry without one.
    window.replacePopupText(1, "*2");
    EXPECT_EQ(workspace.fullExpression, "100*2+300");
    window.replacePopupText(2, "(100)");
    EXPECT_EQ(workspace.fullExpression, "(100)*2+300");
}

// The x, y and z boxes read numbers as the input box does.
TEST_F(WorkspaceTest, VariableBoxesReadNumbersAsTheInputDoes) {
    settings.groupingSetting = GroupCommas;
    runCommand(workspace, window, Command::ShowVariables);
    type("1234567*3");
    EXPECT_EQ(workspace.resultText, "3,703,701");
    runCommand(workspace, window, Command::SaveToX);
    EXPECT_EQ(window.text(Box::X), "3703701");  // saved without its grouping
    window.replaceText(Box::X, "3,703,701");    // or written with it
    window.replaceText(Box::Input, "x*2");
    EXPECT_EQ(workspace.resultText, "7,407,402");
    window.replaceText(Box::Y, "$1,000");
    window.replaceText(Box::Input, "y*2");
    EXPECT_EQ(workspace.resultText, "2,000");
}

}  // namespace
}  // namespace quillet::fake
