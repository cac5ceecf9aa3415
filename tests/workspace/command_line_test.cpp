// The calculation file named on the program's command line.
#include "command_line.h"

#include <gtest/gtest.h>

#include "calculation_file.h"
#include "file_fixture.h"

namespace quillet::fake {
namespace {

// Checks how a file name is read from the command line, and that starting the program with it has
// the same effect as choosing the file in the open dialog. The first test covers the reading
// alone. The fixture after it keeps two workspaces with a window each, opens the same file in both
// ways and compares messages, names, saved calculations and boxes. Relative names, names in other
// scripts and a blank command line are checked on the command line side only.
TEST(CommandLineTest, TheNameIsTakenAsExplorerOrAPromptPassesIt) {
    struct Case {
        int line;
        const char* commandLine;
        // Empty when the command line names no file: nothing at all, only blanks or tabs, or
        // quotes with nothing but blanks between them.
        std::optional<std::string> name;
    };
    // Without quotes the whole line is the name once blanks and tabs at its ends are cut off. With
    // an opening quote the name runs to the next quote, or to the end of the line.
    const Case cases[] = {
        {__LINE__, "", std::nullopt},
        {__LINE__, "   \t ", std::nullopt},
        {__LINE__, "\"\"", std::nullopt},
        {__LINE__, "\"  \"", std::nullopt},
        {__LINE__, "a.twk", "a.twk"},
        {__LINE__, "  a.twk\t", "a.twk"},
        {__LINE__, "\"C:\\My Files\\a.twk\"", "C:\\My Files\\a.twk"},
        {__LINE__, " \"C:\\My Files\\a.twk\"  ", "C:\\My Files\\a.twk"},
        {__LINE__, "C:\\My Files\\a.twk", "C:\\My Files\\a.twk"},  // blanks, no quotes
        {__LINE__, "\"C:\\a.twk\" /extra", "C:\\a.twk"},           // after the quotes: ignored
        {__LINE__, "\"C:\\a.twk", "C:\\a.twk"},                    // no closing quote
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileNamedOnCommandLine(c.commandLine), c.name) << "line " << c.line;
}

// A path in quotes, as Explorer passes it. (Built by appending: GCC 12
// warns falsely about "\"" + text.)
std::string quoted(const std::string& path) {
    // Parentheses are needed: this is one quote character, whereas braces would make a list of two
    // characters.
    std::string text(1, '"');
    text += path;
    text += '"';
    return text;
}

// Two windows side by side: one opens the file by File > Open, the other
// is started with it on its command line.
class CommandLineOpenTest : public FileTest {
  protected:
    void SetUp() override {
        FileTest::SetUp();
        // The base class prepares the first pair; the second gets its starting texts here, so that
        // both can be compared.
        recalculate(other, otherWindow, otherWindow);
    }
    void TearDown() override {
        // ADD_FAILURE records a fault and goes on, so that each one is listed and the base class
        // still cleans up.
        for (const auto& fault : otherWindow.faults) ADD_FAILURE() << "window fault: " << fault;
        FileTest::TearDown();
    }
    // The file and the command line are separate because the latter may add quotes or blanks
    // around the same path. Messages are not cleared, so a second call in one test compares those
    // of both calls.
    void expectSameOutcome(const std::string& file, const std::string& commandLine) {
        // The answer must be in place before the call, since the fake open dialog takes the chosen
        // file from this list.
        window.openDialogAnswers = {file};
        openCalculationFile(workspace, window, window, window, window, window, window);
        openFileFromCommandLine(other, otherWindow, otherWindow, otherWindow, otherWindow,
                                otherWindow, otherWindow, commandLine);

        // The loop indexes both lists with one counter, so the sizes must match first. A failed
        // ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(otherWindow.messages.size(), window.messages.size());
        for (std::size_t i = 0; i < window.messages.size(); ++i) {
            EXPECT_EQ(otherWindow.messages[i].caption, window.messages[i].caption);
            EXPECT_EQ(otherWindow.messages[i].text, window.messages[i].text);
        }
        EXPECT_EQ(other.fileName, workspace.fileName);
        EXPECT_EQ(otherWindow.fileNameLabel, window.fileNameLabel);
        EXPECT_EQ(other.dialogPath, workspace.dialogPath);
        EXPECT_EQ(other.savedCalculations, workspace.savedCalculations);
        EXPECT_EQ(other.entries, workspace.entries);
        EXPECT_EQ(otherWindow.columnTopDown(), window.columnTopDown());
        EXPECT_EQ(otherWindow.text(Box::Input), window.text(Box::Input));
        EXPECT_EQ(other.resultText, workspace.resultText);
        EXPECT_EQ(other.calculationSaved, workspace.calculationSaved);
        EXPECT_EQ(otherWindow.memoryMenu, window.memoryMenu);
    }

    Workspace other;
    // Built from the workspace above, which must stay declared first, as members are initialized
    // in order of declaration.
    FakeWindow otherWindow{other};
};

// The file holds two calculations and the later one is shown: 12+5*2 = 22, not 3. One calculation
// is left in savedCalculations.
TEST_F(CommandLineOpenTest, AGoodFileOpensAsByFileOpen) {
    write(path("two.twk"),
          "Quillet Calculator 2\n\n1+2=\n3\nSaved: 8/25/2009 3:05 PM\n\n"
          "12+\n5*2=\n22\nSaved: 8/25/2009 3:05 PM\n\n");
    expectSameOutcome(path("two.twk"), quoted(path("two.twk")));
    EXPECT_EQ(other.resultText, "22");
    EXPECT_EQ(other.fileName, path("two.twk"));
    EXPECT_EQ(other.savedCalculations.size(), 1u);
    EXPECT_TRUE(otherWindow.messages.empty());
}

TEST_F(CommandLineOpenTest, AMissingFileGivesTheSameMessageAndBecomesTheSaveName) {
    // No file is written beforehand, so both ways of opening fail; the name is kept all the same,
    // unlike that of a bad file.
    expectSameOutcome(path("new.twk"), path("new.twk"));
    ASSERT_EQ(otherWindow.messages.size(), 1u);
    EXPECT_EQ(otherWindow.messages[0].caption, "Error-Open File");
    EXPECT_EQ(other.fileName, path("new.twk"));
}

TEST_F(CommandLineOpenTest, ABadFileGivesTheSameMessageAndIsNotTheSaveName) {
    write(path("letter.txt"), "Dear Sir,\n\n");
    expectSameOutcome(path("letter.txt"), "  " + quoted(path("letter.txt")) + "  ");
    ASSERT_EQ(otherWindow.messages.size(), 1u);
    EXPECT_EQ(otherWindow.messages[0].caption, "Bad File");
    EXPECT_EQ(other.fileName, "");

    // The first line is a proper heading this time, but the first calculation holds control
    // characters. What comes of it is not spelled out, only that both ways agree.
    write(path("damaged.twk"), "Quillet Calculator 3\n\n\x01\x02=\n\n8=\n8\nSaved: t\n\n");
    expectSameOutcome(path("damaged.twk"), path("damaged.twk"));
}

TEST_F(CommandLineOpenTest, ANameWithBlanksNeedsNoQuotes) {
    write(path("my calc.twk"), "Quillet Calculator 1\n\n7*6=\n42\nSaved: t\n\n");
    expectSameOutcome(path("my calc.twk"), path("my calc.twk"));
    EXPECT_EQ(other.resultText, "42");
}

TEST_F(CommandLineOpenTest, ARelativeNameIsTakenFromTheCurrentFolderAndKeptWhole) {
    write(path("here.twk"), "Quillet Calculator 1\n\n2^10=\n1024\nSaved: t\n\n");
    // The current folder belongs to the whole process, so it is put back right after the call,
    // before the checks run.
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    openFileFromCommandLine(other, otherWindow, otherWindow, otherWindow, otherWindow, otherWindow,
                            otherWindow, "here.twk");
    std::filesystem::current_path(before);
    EXPECT_EQ(other.resultText, "1024");
    // Compared as paths, so that a different separator between folder and name does not count as a
    // difference.
    EXPECT_EQ(std::filesystem::path(other.fileName), folder / "here.twk");
    EXPECT_TRUE(otherWindow.messages.empty());
}

TEST_F(CommandLineOpenTest, ANameInAnyScriptIsKeptLetterForLetter) {
    for (const std::string name : {"Café files/März.twk", "Документы/бюджет.twk", "数据/b c.twk"}) {
        SCOPED_TRACE(name);
        // Makes the folder named before the slash, so each name in the list needs one. Going
        // through u8string has the bytes read as UTF-8 instead of the system's narrow encoding.
        std::filesystem::create_directories(
            folder /
            std::filesystem::path(std::u8string(name.begin(), name.begin() + name.find('/'))));
        write(path(name), "Quillet Calculator 1\n\n2^10=\n1024\nSaved: t\n\n");
        const auto before = std::filesystem::current_path();
        std::filesystem::current_path(folder);
        // A new workspace for each name, so that the 1024 of the previous file cannot pass for
        // this one's result.
        Workspace started;
        FakeWindow startedWindow(started);
        openFileFromCommandLine(started, startedWindow, startedWindow, startedWindow, startedWindow,
                                startedWindow, startedWindow, quoted(name));
        std::filesystem::current_path(before);
        EXPECT_EQ(started.resultText, "1024");
        EXPECT_EQ(started.fileName, path(name));
        EXPECT_EQ(startedWindow.fileNameLabel, path(name));
        EXPECT_TRUE(startedWindow.messages.empty());
    }
}

// With only blanks on the command line nothing is opened and no error is shown; the result must
// equal that of the first workspace, which is untouched here.
TEST_F(CommandLineOpenTest, NoNameKeepsTheStart) {
    openFileFromCommandLine(other, otherWindow, otherWindow, otherWindow, otherWindow, otherWindow,
                            otherWindow, "  ");
    EXPECT_TRUE(otherWindow.messages.empty());
    EXPECT_EQ(other.fileName, "");
    EXPECT_EQ(other.resultText, workspace.resultText);
    EXPECT_FALSE(otherWindow.openDialogAnswers.size());
}

}  // namespace
}  // namespace quillet::fake
