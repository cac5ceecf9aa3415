// A calculation's record: whatever its texts hold, the file's reader splits
// it into the entries and the input that were written.
#include <gtest/gtest.h>

#include <random>

#include "calculation_file.h"
#include "saved_calculations.h"
#include "workspace_fixture.h"

namespace quillet::fake {
namespace {

using Texts = std::vector<std::string>;

// What the writer keeps of the texts: no control characters, no empty entry.
SplitCalculation asWritten(const Texts& entries, const std::string& input) {
    SplitCalculation kept;
    for (const auto& entry : entries)
        if (!withoutControlCharacters(entry).empty())
            kept.entries.push_back(withoutControlCharacters(entry));
    kept.inputText = withoutControlCharacters(input);
    return kept;
}

// Writes the workspace as the file writer does and reads it back.
void expectSameSplit(const Texts& entries, const std::string& input, const std::string& result,
                     const std::string& where) {
    Workspace workspace;
    workspace.entries = entries;
    workspace.inputText = input;
    workspace.resultText = result;
    workspace.savedCalculations = {calculationText(entries, input, result, FixedStamp)};
    const std::string file = calculationFileText(workspace);
    const CalculationFileContents read = parseCalculationFile(file);
    SCOPED_TRACE(where);
    ASSERT_TRUE(read.presentCalculation) << file;
    EXPECT_TRUE(read.problems.empty()) << read.problems.front();
    ASSERT_EQ(read.savedCalculations.size(), 1u);
    const SplitCalculation expected = asWritten(entries, input);
    for (const std::string& record : {read.savedCalculations[0], *read.presentCalculation}) {
        const SplitCalculation split = splitCalculation(record);
        EXPECT_EQ(split.entries, expected.entries) << record;
        EXPECT_EQ(split.inputText, expected.inputText) << record;
    }
}

TEST(RecordText, TheReaderSplitsWhatTheWriterWrote) {
    const struct {
        int line;
        Texts entries;
        std::string input, result;
    } cases[] = {
        {__LINE__, {"12", "+5"}, "-3", "14"},
        {__LINE__, {"12\r\n", "\n", "+5\n\n"}, "-3\r", "14"},  // line breaks of all kinds
        {__LINE__, {"1=2", "+3==4"}, "+5=6", "1"},             // '=' in every text
        {__LINE__, {"Saved: 1/1/2000 0:00 AM"}, "=", "0"},
        {__LINE__, {""}, "", "0"},
        {__LINE__, {"\t", "7\t"}, "\x01\x7f", "7"},
        {__LINE__, {"Quillet Calculator 5"}, "Saved: x", "ERROR Divide by Zero"},
    };
    for (const auto& c : cases)
        expectSameSplit(c.entries, c.input, c.result, "line " + std::to_string(c.line));
}

// Texts of the characters that the record's layout gives a meaning.
TEST(RecordText, RandomTextsKeepTheirSplit) {
    std::mt19937 random(13);
    const std::string alphabet = "12+-=\n\r\t Saved:QC";
    auto text = [&] {
        std::string t;
        for (int n = static_cast<int>(random() % 8); n > 0; --n)
            t += alphabet[random() % alphabet.size()];
        return t;
    };
    for (int i = 0; i < 3000; ++i) {
        Texts entries(random() % 4);
        for (auto& entry : entries) entry = text();
        expectSameSplit(entries, text(), "5", "case " + std::to_string(i));
        if (HasFailure()) break;
    }
}

// Records written before keep their meaning: split at the first '='.
TEST(RecordText, HandWrittenRecordsSplitAtTheirFirstEquals) {
    EXPECT_EQ(splitCalculation("12\n+5=17").entries, (Texts{"12"}));
    EXPECT_EQ(splitCalculation("12\n+5=17").inputText, "+5");
    EXPECT_EQ(splitCalculation("7=3=1\nno stamp").inputText, "7");
    EXPECT_EQ(splitCalculation("7=3=1\nSaved: x").inputText, "7=3");
    EXPECT_EQ(splitCalculation("7").inputText, "7");
    // An editor's CR LF line ends bring no control character into a box.
    EXPECT_EQ(splitCalculation("\x8a\r\n2\r\n+3=5\r\nSaved\r\n").entries, (Texts{"\x8a", "2"}));
    EXPECT_EQ(splitCalculation("\x8a\r\n2\r\n+3=5\r\nSaved\r\n").inputText, "+3");
    EXPECT_EQ(splitCalculation("12\r\n+5=17\r\nSaved: 1/1/2000 0:00 AM\r").entries, (Texts{"12"}));
}

}  // namespace
}  // namespace quillet::fake
