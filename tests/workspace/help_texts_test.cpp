// The texts of the help windows, as they are shown and printed.
#include "help_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "printouts.h"
#include "workspace_fixture.h"

namespace quillet {
namespace {

using Lines = std::vector<std::string>;

// The text's lines, split at CR LF.
Lines linesOf(const std::string& text) {
    // Starts with one empty line, so a text with n line ends gives n + 1 lines: an empty text
    // gives one empty line, and a text that ends in CR LF gives an empty last one.
    Lines lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Near the end compare takes only the characters that are left, so a lone CR in last place
        // doesn't match. It stays in its line, where plainAscii rejects it.
        if (text.compare(i, 2, "\r\n") == 0) {
            lines.emplace_back();
            // Steps over the LF; the loop's own increment steps past the CR.
            ++i;
        } else {
            lines.back() += text[i];
        }
    }
    return lines;
}

bool plainAscii(const std::string& line) {
    return std::all_of(line.begin(), line.end(), [](char c) {
        // Whether char is signed depends on the platform. As an unsigned value a byte such as 0xE9
        // is 233 everywhere and fails the upper bound.
        const auto u = static_cast<unsigned char>(c);
        return u == '\t' || (u >= 0x20 && u < 0x7F);
    });
}

bool startsWith(const std::string& text, const std::string& start) {
    // rfind with position 0 can match only at the very start, so the rest of a long text is not
    // searched.
    return text.rfind(start, 0) == 0;
}

// The paragraphs of a text part: runs of non-empty lines.
int paragraphs(const Lines& lines) {
    // A paragraph is counted at its first line, the one with nothing or an empty line before it:
    // "a", "b", "", "c" gives 2, and several empty lines in a row add nothing.
    int count = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].empty() && (i == 0 || lines[i - 1].empty())) ++count;
    return count;
}

TEST(InstructionsText, IsTheThreePartsJoinedWithCrLfLineEnds) {
    const std::string& text = instructionsText();
    EXPECT_EQ(text, std::string(InstructionsBasics) + InstructionsColumns + InstructionsAdvanced);
    // Checks both directions, an LF without a CR before it and a CR without an LF after it, since
    // either alone would pass the other check.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at " << i;
        }
        if (text[i] == '\r') {
            ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "bare CR at " << i;
        }
    }
    EXPECT_TRUE(startsWith(text, "BASIC INSTRUCTIONS: \r\n"));
    const std::string end = "to see the x, y, z values.";
    // Guards the subtraction below, which is unsigned and would wrap for a text shorter than the
    // expected end.
    ASSERT_GE(text.size(), end.size());
    EXPECT_EQ(text.substr(text.size() - end.size()), end);

    const Lines lines = linesOf(text);
    for (const auto& line : lines) EXPECT_TRUE(plainAscii(line)) << line;
    // The ranges leave room for changes of wording but notice a text that has shrunk or grown a
    // great deal.
    EXPECT_GE(lines.size(), 60u);
    EXPECT_LE(lines.size(), 90u);
    EXPECT_GE(text.size(), 3700u);
    EXPECT_LE(text.size(), 5000u);
}

TEST(InstructionsText, PartsHaveTheirHeadingsParagraphsAndEnds) {
    const Lines basics = linesOf(InstructionsBasics);
    const Lines columns = linesOf(InstructionsColumns);
    const Lines advanced = linesOf(InstructionsAdvanced);

    // The first two parts end in two empty lines: after their last line
    // end come two more, and the split leaves one empty piece behind them.
    for (const Lines* part : {&basics, &columns}) {
        // The indices from n - 4 need four lines. As an example, "x" followed by three line ends
        // splits into "x" and three empty pieces, which is the pattern checked here.
        ASSERT_GE(part->size(), 4u);
        const auto n = part->size();
        EXPECT_FALSE((*part)[n - 4].empty());
        EXPECT_EQ((*part)[n - 3], "");
        EXPECT_EQ((*part)[n - 2], "");
        EXPECT_EQ((*part)[n - 1], "");  // nothing after the last line end
    }
    EXPECT_EQ(basics[0], "BASIC INSTRUCTIONS: ");
    EXPECT_EQ(basics[1], "");
    // Leaves out the heading, which stands alone before an empty line and would otherwise count as
    // an eighth paragraph.
    EXPECT_EQ(paragraphs(Lines(basics.begin() + 1, basics.end())), 7);
    EXPECT_FALSE(startsWith(columns[0], "ADVANCED") || columns[0].empty());
    EXPECT_EQ(advanced[0], "ADVANCED FEATURES: ");
    EXPECT_EQ(paragraphs(Lines(advanced.begin() + 1, advanced.end())), 2);
    EXPECT_FALSE(advanced.back().empty());  // no line break at the end
}

TEST(InstructionsText, PrintsWhole) {
    // Fixes the time that the printout's first line carries, so it can be compared with
    // FixedStamp.
    setClock([] { return fake::FixedTime; });
    const Page page = printHelpText(instructionsText());
    // Takes the fixed clock away again before any check, so it doesn't stay set for the tests that
    // follow.
    setClock({});
    Lines expected = {std::string("Quillet Calculator  Printed: ") + fake::FixedStamp, ""};
    for (const auto& line : linesOf(instructionsText())) expected.push_back(line);
    // The two lines taken off are the stamped heading and the empty line under it. The text's own
    // lines must stay below the print limit, and the comparison that follows shows that none is
    // cut.
    EXPECT_LT(expected.size() - 2, HelpTextPrintLines);
    EXPECT_EQ(page.lines, expected);
}

TEST(FunctionInstructions, HasThe31LinesOfTheTable) {
    const Lines& lines = functionInstructionLines();
    // An ASSERT, because the fixed line numbers below go up to 30 and would read past a shorter
    // table.
    ASSERT_EQ(lines.size(), 31u);
    for (std::size_t i : {0, 2, 4, 20, 23, 30}) EXPECT_EQ(lines[i], "") << "line " << i;
    const std::pair<std::size_t, const char*> fixed[] = {
        {1, "FUNCTION INSTRUCTIONS:"},
        {3, "Enter or Enter\tFunction Description"},
        {5, "'sin'\t's'\tSine\t\tNote that function names must be lower case."},
        {9, "'acos'\t'ac'\tInverse-cosine\tor function follows as in sin(-45)."},
        {10, "'atan'\t'at'\tInverse-tangent range: -90deg to +90deg"},
        {11, "'atwo(y,x)', 'aT(y,x)', or 'y\\x'  gives atan(y/x) range: -180deg to 180deg."},
        {17, "'hyp(x,y)'\tsqrt(x^2+y^2)  also 'hy' or 'h'"},
        {19, "'x!'\t\tfactorial function-integer arguments only"},
        {22, "included, it must be in parentheses i.e. atwo(1,(-1)) not atwo(1,-1)."},
        {29, "is displayed."},
    };
    for (const auto& [i, text] : fixed) EXPECT_EQ(lines[i], text) << "line " << i;
    for (const auto& line : lines) EXPECT_TRUE(plainAscii(line)) << line;
}

TEST(MenuInstructions, HasItsSectionsAtTheirLines) {
    const Lines& lines = menuInstructionLines();
    ASSERT_EQ(lines.size(), 64u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "MENU INSTRUCTIONS:");
    for (std::size_t i = 2; i <= 5; ++i) EXPECT_FALSE(lines[i].empty()) << "line " << i;
    EXPECT_EQ(lines[63], "\tAbout:\t\tShows an 'About' window.");

    struct Section {
        const char* heading;
        std::size_t first, last;  // the heading's line and the section's last
        // Item names in menu order, without tab or colon. An empty list switches off the item and
        // continuation checks, and the section's lines need only be non-empty and start with a
        // tab.
        Lines items;
    };
    const Section sections[] = {
        {"File:", 7, 22, {"New Calculation", "Open", "Save", "Save As", "Print", "Exit"}},
        {"Edit:", 24, 27, {"Copy", "Cut", "Paste"}},
        {"Memory:", 29, 39, {}},
        {"Display:",
         41,
         47,
         {"No Group", "Commas", "Group-5", "No Decimals", "X Decimals", "All Decimals"}},
        {"Trig:", 49, 52, {"Degrees", "Radians"}},
        {"Variables:", 54, 57, {"Show Variables", "Hide Variables", "Clear Variables"}},
        {"Help:", 59, 63, {"Instructions", "Function", "Menus", "About"}},
    };
    for (const auto& s : sections) {
        SCOPED_TRACE(s.heading);
        EXPECT_EQ(lines[s.first - 1], "") << "before the heading";
        EXPECT_TRUE(startsWith(lines[s.first], s.heading)) << lines[s.first];
        // The items in order, each line an item or a continuation.
        std::size_t item = 0;
        for (std::size_t i = s.first + 1; i <= s.last; ++i) {
            ASSERT_FALSE(lines[i].empty()) << "line " << i;
            EXPECT_EQ(lines[i][0], '\t') << "line " << i;
            // The colon belongs to the match, so "Save" is not found in a line for "Save As". Only
            // the next expected item is tried: one out of order is taken for a continuation and
            // fails for want of three tabs.
            if (item < s.items.size() && startsWith(lines[i], "\t" + s.items[item] + ":")) {
                ++item;
            } else if (!s.items.empty()) {
                EXPECT_TRUE(startsWith(lines[i], "\t\t\t")) << "line " << i << ": " << lines[i];
            }
        }
        // Reaching the end of the list shows that no item is missing, which the line checks alone
        // would not notice.
        EXPECT_EQ(item, s.items.size()) << "items found in order";
    }
    EXPECT_NE(lines[24].find("Ctrl+c, x or v"), std::string::npos);
    bool namesDefaultFile = false;
    for (std::size_t i = 8; i <= 22; ++i)
        namesDefaultFile |= lines[i].find("Qlet.twk in Documents") != std::string::npos;
    EXPECT_TRUE(namesDefaultFile);
    for (const auto& line : lines) EXPECT_TRUE(plainAscii(line)) << line;
}

}  // namespace
}  // namespace quillet
