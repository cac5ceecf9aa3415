// Writing and reading the calculation file, and the Open, Save, Save As
// commands and the close reminder around them.
#include "calculation_file.h"

#include <gtest/gtest.h>

#include "file_fixture.h"
#include "saved_calculations.h"

namespace quillet::fake {
namespace {

using Texts = std::vector<std::string>;

// Holds the clock still at the given time of one fixed day, so that the "Saved:" lines can be
// compared as exact text.
void setTime(int hour, int minute) {
    setClock([=] { return LocalTime{2009, 8, 25, hour, minute}; });
}

// Everything Open could change, to see that a refused file changed nothing.
struct Snapshot {
    // The entries are what the workspace holds and the column is what the window shows. Both are
    // kept, as are the input text and the input box, so that a change to just one side is noticed
    // too.
    Texts saved, entries, column, menu;
    std::string input, inputBox, result, fileName;
    bool calculationSaved;

    Snapshot(const Workspace& w, const FakeWindow& window)
        : saved(w.savedCalculations),
          entries(w.entries),
          column(window.columnTopDown()),
          input(w.inputText),
          inputBox(window.text(Box::Input)),
          result(w.resultText),
          fileName(w.fileName),
          calculationSaved(w.calculationSaved) {
        // The menu is copied by its item texts alone; the items' numbers take no part in the
        // comparison.
        for (const auto& item : window.memoryMenu) menu.push_back(item.text);
    }
    // The defaulted comparison takes in each member, so a field added above is compared without
    // further code, provided the constructor fills it.
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// The header counts the saved calculation and the present one, hence 2. Each entry has its own
// line, and the result follows the last line after an equals sign.
TEST_F(FileTest, FileIsWrittenByteForByte) {
    type("12+5");
    clearCalculation(workspace, window, window, window);
    // The clock moves on between the two calculations. The first keeps 3:05, the time it was
    // saved, while the present one is stamped 3:07, when the file is written.
    setTime(15, 7);
    type("7*3");
    workspace.fileName = path("calcs.twk");
    EXPECT_TRUE(writeCalculationFile(workspace, window, window));
    EXPECT_EQ(contents(workspace.fileName),
              "Quillet Calculator 2\n\n"
              "12\n+5=17\nSaved: 8/25/2009 3:05 PM\n\n"
              "7*3=21\nSaved: 8/25/2009 3:07 PM\n\n");
    EXPECT_TRUE(workspace.calculationSaved);
    EXPECT_TRUE(window.messages.empty());
}

// The present calculation counts although nothing was saved before it: none saved plus one present
// gives 1.
TEST_F(FileTest, WithoutSavedCalculationsTheCountIsOne) {
    type("12+5-3");
    workspace.fileName = path("one.twk");
    writeCalculationFile(workspace, window, window);
    EXPECT_EQ(contents(workspace.fileName),
              "Quillet Calculator 1\n\n12\n+5\n-3=14\nSaved: 8/25/2009 3:05 PM\n\n");
}

// The file is written from the workspace, not from the boxes: the window shows +6 by then, but the
// workspace still holds +5 and the result 17.
TEST_F(FileTest, ThePresentCalculationIsWrittenAsOfTheLastChangeHandling) {
    type("12+5");
    {
        // While this guard lives, a write to a box is not handled as an edit. The inner block ends
        // it before the file is written.
        UpdatingBoxes quiet(workspace);
        window.writeBox(Box::Input, "+6");  // not taken in
    }
    workspace.fileName = path("state.twk");
    writeCalculationFile(workspace, window, window);
    EXPECT_EQ(contents(workspace.fileName),
              "Quillet Calculator 1\n\n12\n+5=17\nSaved: 8/25/2009 3:05 PM\n\n");
}

// Thirty saved calculations of nine long entries each, and a long present
// one, come back identical, with their Recall items.
TEST_F(FileTest, ThirtyLongCalculationsSurviveTheRoundTrip) {
    // Every pasted text but the last of a calculation ends in a plus sign, which turns the number
    // before it into an entry and stays in the input box as the sign of the next one.
    auto paste = [this](const std::string& text) {
        window.putTextOnClipboard(text);
        window.pasteIntoFocusedBox();
    };
    // Rounds 0 to 29 are saved, and round 30 stays as the present calculation. The round's number
    // ends each operand, so no two calculations are alike and a swap or a repeat would show. The
    // longest paste has 980 + 2 + 1 = 983 characters, which with the sign already in the box makes
    // 984, still within what the box takes.
    for (int calculation = 0; calculation <= 30; ++calculation) {
        for (int entry = 0; entry < 9; ++entry)
            paste(std::string(900 + entry * 10, static_cast<char>('1' + entry)) +
                  std::to_string(calculation) + "+");
        paste(std::to_string(calculation));
        ASSERT_EQ(workspace.popupCount, 9);
        if (calculation < 30) clearCalculation(workspace, window, window, window);
    }
    ASSERT_EQ(workspace.savedCalculations.size(), 30u);
    const Texts entries = workspace.entries;
    const std::string input = workspace.inputText, result = workspace.resultText;
    workspace.fileName = path("long.twk");
    ASSERT_TRUE(writeCalculationFile(workspace, window, window));
    // The nine entries of a calculation have 8,460 repeated digits between them, so 31
    // calculations come to more than 262,000 bytes. The bound shows that none was cut on writing,
    // before anything is read back.
    EXPECT_GT(contents(workspace.fileName).size(), 250000u);

    // A second workspace with its own window is used, so that nothing left over from the writing
    // side can pass for something read from the file.
    Workspace reopened;
    FakeWindow other(reopened);
    recalculate(reopened, other, other);
    ASSERT_EQ(readCalculationFile(reopened, other, other, other, other, other, workspace.fileName),
              FileReadResult::Read);
    EXPECT_TRUE(other.messages.empty());
    EXPECT_EQ(reopened.savedCalculations, workspace.savedCalculations);
    EXPECT_EQ(other.memoryMenu, window.memoryMenu);
    EXPECT_EQ(reopened.entries, entries);
    EXPECT_EQ(reopened.inputText, input);
    EXPECT_EQ(reopened.resultText, result);
    EXPECT_EQ(other.popupBoxCount(), 9);
    EXPECT_TRUE(reopened.calculationSaved);
    EXPECT_TRUE(other.faults.empty());
}

// The results in the file are not taken over for the present calculation: it is computed again,
// here with the precision chosen after the file was written.
TEST_F(FileTest, OpenRestoresTheBoxesAndComputesWithThePresentSettings) {
    type("2+3");
    clearCalculation(workspace, window, window, window);
    type("1/3+1/3+1/3-1/3");
    workspace.fileName = path("thirds.twk");
    writeCalculationFile(workspace, window, window);

    Workspace reopened;
    FakeWindow other(reopened);
    applyPrecision(*displayPrecisionNamed("20"));
    // A memory slot, the text of X and the unsaved state are set beforehand. Reading must leave
    // the first two as they are and turn the third into saved.
    reopened.memorySlots[2] = std::string("5");
    reopened.xText = "9";
    reopened.calculationSaved = false;
    ASSERT_EQ(readCalculationFile(reopened, other, other, other, other, other, workspace.fileName),
              FileReadResult::Read);
    EXPECT_EQ(reopened.savedCalculations, workspace.savedCalculations);
    EXPECT_EQ(other.columnTopDown(), (Texts{"1/3", "+1/3", "+1/3"}));
    EXPECT_EQ(other.text(Box::Input), "-1/3");
    EXPECT_EQ(reopened.resultText, ".66666666666666666667");
    EXPECT_EQ(other.text(Box::Result), ".66666666666666666667");
    EXPECT_EQ(reopened.memorySlots[2], "5");
    EXPECT_EQ(reopened.xText, "9");
    EXPECT_TRUE(reopened.calculationSaved);
    EXPECT_EQ(other.focus, Box::Input);
    // Recalling over a filled input box asks first, and this answer lets it go on. The recalled
    // calculation is 2+3, so the result 5 shows that the saved text read from the file can be used
    // again.
    other.answers = {Answer::Yes};  // the input box is not empty
    recallCalculation(reopened, other, other, other, 1);
    EXPECT_EQ(reopened.resultText, "5");
}

// Three saved calculations and a half-typed one stand in the workspace, while the file holds one
// saved and one present. Nothing of the old ones may remain, neither in the list nor in the menu
// nor in the column.
TEST_F(FileTest, OpenReplacesTheSavedCalculationsAndTheirItems) {
    write(path("one.twk"), "Quillet Calculator 2\n\n4=4\nSaved: x\n\n5\n+6=11\nSaved: y\n\n");
    for (const char* typed : {"1", "2", "3"}) {
        type(typed);
        clearCalculation(workspace, window, window, window);
    }
    type("8+9+");
    ASSERT_EQ(
        readCalculationFile(workspace, window, window, window, window, window, path("one.twk")),
        FileReadResult::Read);
    EXPECT_EQ(workspace.savedCalculations, (Texts{"4=4\nSaved: x"}));
    // One Recall item is left at the end of the menu, where the three typed calculations had given
    // three; the other 11 items are there in any case.
    ASSERT_EQ(window.memoryMenu.size(), 12u);
    EXPECT_EQ(window.memoryMenu.back(), (MenuItem{"Recall Calc &1", 121}));
    EXPECT_EQ(window.columnTopDown(), (Texts{"5"}));
    EXPECT_EQ(workspace.resultText, "11");
}

// A count of two digits must be read whole. Of the twelve calculations the last becomes the
// present one and the other eleven the saved ones, and since the count is right there is no
// message.
TEST_F(FileTest, TheHeaderCountNamesTheCalculations) {
    std::string text = "Quillet Calculator 12\n\n";
    for (int k = 1; k <= 12; ++k)
        text += std::to_string(k) + "=" + std::to_string(k) + "\nSaved: 8/25/2009 3:05 PM\n\n";
    write(path("twelve.twk"), text);
    ASSERT_EQ(
        readCalculationFile(workspace, window, window, window, window, window, path("twelve.twk")),
        FileReadResult::Read);
    EXPECT_EQ(workspace.savedCalculations.size(), 11u);
    EXPECT_EQ(workspace.inputText, "12");
    EXPECT_TRUE(window.messages.empty());
}

// The first calculation ends at byte 735 and the second runs on to byte 2150, so a reader that
// stopped at 800 would cut the second one. The results x and y are no numbers: a saved calculation
// keeps its text as it stands, while the present one drops what follows its equals sign.
TEST_F(FileTest, AFileLongerThan800BytesIsReadWhole) {
    const std::string entry(700, '1');
    write(path("long.twk"), "Quillet Calculator 2\n\n" + entry + "=x\nSaved: t\n\n" + entry +
                                "\n+" + entry + "=y\nSaved: t\n\n");
    ASSERT_EQ(
        readCalculationFile(workspace, window, window, window, window, window, path("long.twk")),
        FileReadResult::Read);
    EXPECT_EQ(workspace.savedCalculations, (Texts{entry + "=x\nSaved: t"}));
    EXPECT_EQ(workspace.entries, (Texts{entry}));
    EXPECT_EQ(workspace.inputText, "+" + entry);
}

// One file that Open must refuse, with the result it returns and the caption and first words of
// its one message.
struct RefusedCase {
    int line;
    const char* name;
    const char* text;  // nullptr: no such file
    FileReadResult result;
    const char* caption;
    const char* messageStart;
};

// A header in lower case, an empty file and a plain text are not calculation files at all. A
// proper header with nothing usable after it is a different refusal, NoCalculation, even where the
// file ends right after the count.
const RefusedCase refusedCases[] = {
    {__LINE__, "missing.twk", nullptr, FileReadResult::CannotOpen, "Error-Open File",
     "Can't open the file "},
    {__LINE__, "lower.twk", "quillet calculator 1\n\n1=1\nSaved: t\n\n",
     FileReadResult::NotCalculationFile, "Bad File", "Not a 'Quillet Calculator' File Type"},
    {__LINE__, "empty.twk", "", FileReadResult::NotCalculationFile, "Bad File",
     "Not a 'Quillet Calculator' File Type"},
    {__LINE__, "notes.txt", "Shopping list\n\n", FileReadResult::NotCalculationFile, "Bad File",
     "Not a 'Quillet Calculator' File Type"},
    {__LINE__, "header.twk", "Quillet Calculator 1\n\n", FileReadResult::NoCalculation, "Bad File",
     "The file "},
    {__LINE__, "cut.twk", "Quillet Calculator 1", FileReadResult::NoCalculation, "Bad File",
     "The file "},
    {__LINE__, "noequals.twk", "Quillet Calculator 1\n\nhello\n\n", FileReadResult::NoCalculation,
     "Bad File", "The file "},
};

TEST_F(FileTest, RefusedFilesChangeNothingAndTheMessageNamesTheFile) {
    // Something to lose is set up first: a saved calculation with its menu item, a present one
    // with an entry, and a file name.
    type("1+2+3");
    clearCalculation(workspace, window, window, window);
    type("4+5");
    workspace.fileName = path("mine.twk");
    for (const auto& c : refusedCases) {
        SCOPED_TRACE(::testing::Message() << "line " << c.line);
        if (c.text) write(path(c.name), c.text);
        // The list is emptied for each row, so that exactly one message can be asked for and the
        // first one belongs to this row.
        window.messages.clear();
        const Snapshot before(workspace, window);
        EXPECT_EQ(
            readCalculationFile(workspace, window, window, window, window, window, path(c.name)),
            c.result);
        EXPECT_EQ(Snapshot(workspace, window), before);
        ASSERT_EQ(window.messages.size(), 1u);
        EXPECT_EQ(window.messages[0].caption, c.caption);
        EXPECT_TRUE(window.messages[0].text.starts_with(c.messageStart)) << window.messages[0].text;
        EXPECT_NE(window.messages[0].text.find(path(c.name)), std::string::npos)
            << window.messages[0].text;
    }
    EXPECT_EQ(window.messages[0].text.find("Tarnwick"), std::string::npos);
}

TEST_F(FileTest, TheOpenMessageKeepsItsWording) {
    readCalculationFile(workspace, window, window, window, window, window, path("none.twk"));
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0].text, "Can't open the file " + path("none.twk") +
                                           ". It may be open,\n\nor may not exist.  Create the "
                                           "file by using File > Save.");
}

// A file that is read in spite of its damage: what must arrive in the workspace, and what the
// message must say about the rest.
struct ReadCase {
    int line;
    const char* text;
    Texts saved;
    Texts entries;
    const char* input;
    const char* problem;  // part of the message; nullptr: no message
};

// In each row the last readable calculation becomes the present one and those before it the saved
// ones, whatever count the header gives; a wrong count is only reported. With eleven operands the
// ninth entry takes in the tenth, +9+10, and +11 goes to the input box. A part that is not text or
// has no equals sign is passed over. In new rows, a hexadecimal escape swallows every hexadecimal
// digit after it, so the next character must not be one.
const ReadCase readCases[] = {
    {__LINE__,
     "Quillet Calculator 2\r\n\r\n1=1\r\nSaved: t\r\n\r\n2\r\n+3=5\r\nSaved: t\r\n\r\n",
     {"1=1\nSaved: t"},
     {"2"},
     "+3",
     nullptr},
    {__LINE__,
     "Quillet Calculator 5\n\n1=1\nSaved: t\n\n2=2\nSaved: t\n\n",
     {"1=1\nSaved: t"},
     {},
     "2",
     "counts 5 calculations; the file holds 2"},
    {__LINE__, "Quillet Calculator 0\n\n2=2\nSaved: t\n\n", {}, {}, "2", "counts 0"},
    {__LINE__, "Quillet Calculator 40\n\n2=2\nSaved: t\n\n", {}, {}, "2", "counts 40"},
    {__LINE__, "Quillet Calculator\n\n2=2\nSaved: t\n\n", {}, {}, "2", "does not say how many"},
    {__LINE__,
     "Quillet Calculator 2\n\n1=1\nSaved: t\n\n2=2\nSaved: t",
     {"1=1\nSaved: t"},
     {},
     "2",
     "not closed by two line feeds"},
    {__LINE__,
     "Quillet Calculator 2\n\n1=1\nSaved: t\n\n\n\n\n2=2\nSaved: t\n\n\n",
     {"1=1\nSaved: t"},
     {},
     "2",
     nullptr},
    {__LINE__,
     "Quillet Calculator 2\n\n1\n+2\n+3\n+4\n+5\n+6\n+7\n+8\n+9\n+10\n+11=66\nSaved: t\n\n",
     {},
     {"1", "+2", "+3", "+4", "+5", "+6", "+7", "+8", "+9+10"},
     "+11",
     "more than nine"},
    {__LINE__,
     "Quillet Calculator 3\n\n1=1\n\n\x01\x02\x03=\n\n3=3\n\n",
     {"1=1"},
     {},
     "3",
     "not text"},
    {__LINE__,
     "Quillet Calculator 2\n\n\xe9t\xe9=1\n\n4\xb5+1=2\n\n",
     {"\xe9t\xe9=1"},
     {},
     "4+1",  // read as the input box reads it: no character outside ASCII
     nullptr},
    // a carriage return alone ends a line, as CR LF and LF do, in any mix
    {__LINE__,
     "Quillet Calculator 2\n\n1=1\rSaved: t\n\n2=2\n\n",
     {"1=1\nSaved: t"},
     {},
     "2",
     nullptr},
    {__LINE__,
     "Quillet Calculator 2\r\r1=1\rSaved: t\r\r2\r+3=5\rSaved: t\r\r",
     {"1=1\nSaved: t"},
     {"2"},
     "+3",
     nullptr},
    {__LINE__,
     "Quillet Calculator 2\r\n\r1=1\nSaved: t\r\r\n2\r\n+3=5\n\n",
     {"1=1\nSaved: t"},
     {"2"},
     "+3",
     nullptr},
    // a UTF-8 byte order mark before the header, as some editors write it
    {__LINE__,
     "\xEF\xBB\xBFQuillet Calculator 2\n\n1=1\nSaved: t\n\n2\n+3=5\n\n",
     {"1=1\nSaved: t"},
     {"2"},
     "+3",
     nullptr},
    {__LINE__,
     "\xEF\xBB\xBFQuillet Calculator 1\r\n\r\n7*3=21\r\nSaved: t\r\n\r\n",
     {},
     {},
     "7*3",
     nullptr},
    {__LINE__, "Quillet Calculator 2\n\nno result here\n\n2=2\n\n", {}, {}, "2", "has no '='"},
};

TEST_F(FileTest, DamagedFilesGiveWhatCanBeReadAndSayWhatCannot) {
    for (const auto& c : readCases) {
        SCOPED_TRACE(::testing::Message() << "line " << c.line);
        Workspace fresh;
        FakeWindow win(fresh);
        write(path("damaged.twk"), c.text);
        ASSERT_EQ(readCalculationFile(fresh, win, win, win, win, win, path("damaged.twk")),
                  FileReadResult::Read);
        EXPECT_EQ(fresh.savedCalculations, c.saved);
        EXPECT_EQ(fresh.entries, c.entries);
        EXPECT_EQ(fresh.inputText, c.input);
        EXPECT_EQ(win.popupBoxCount(), static_cast<int>(c.entries.size()));
        // A problem gives a single message with the caption "Open File", unlike the "Bad File" of
        // a refused one, since the calculations were read all the same.
        if (c.problem) {
            ASSERT_EQ(win.messages.size(), 1u);
            EXPECT_EQ(win.messages[0].caption, "Open File");
            EXPECT_NE(win.messages[0].text.find(c.problem), std::string::npos)
                << win.messages[0].text;
            EXPECT_NE(win.messages[0].text.find(path("damaged.twk")), std::string::npos);
        } else {
            // The streamed text is evaluated only when the expectation fails, and then there is a
            // first message to show.
            EXPECT_TRUE(win.messages.empty()) << win.messages[0].text;
        }
        EXPECT_TRUE(win.faults.empty());
    }
}

// Of the 40 calculations before the last, the first 30 are kept and 31 to 40 are left out, which
// are the 10 the message speaks of. Number 41 is still the present one.
TEST_F(FileTest, MoreThanThirtySavedCalculationsKeepTheFirstThirtyAndTheLast) {
    std::string text = "Quillet Calculator 41\n\n";
    for (int k = 1; k <= 41; ++k) text += std::to_string(k) + "=" + std::to_string(k) + "\n\n";
    write(path("many.twk"), text);
    ASSERT_EQ(
        readCalculationFile(workspace, window, window, window, window, window, path("many.twk")),
        FileReadResult::Read);
    ASSERT_EQ(workspace.savedCalculations.size(), 30u);
    EXPECT_EQ(workspace.savedCalculations.back(), "30=30");
    EXPECT_EQ(workspace.inputText, "41");
    EXPECT_EQ(window.memoryMenu.size(), 8u + 3u + 30u);
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_NE(window.messages[0].text.find("10 calculations beyond the 30"), std::string::npos);
    // A thirty-first save is refused as with thirty typed ones.
    clearCalculation(workspace, window, window, window);
    EXPECT_EQ(window.messages.back().caption, "At Limit");
}

// The file says 14, but with the parenthesis open the result stays 0. The saved flag is cleared
// beforehand and must stay so: unlike a calculation that can be computed, this one is not marked
// as saved by being read.
TEST_F(FileTest, AnUnbalancedPresentCalculationIsShownButNotComputed) {
    write(path("open.twk"), "Quillet Calculator 1\n\n2\n*(3+4=14\nSaved: t\n\n");
    workspace.calculationSaved = false;
    ASSERT_EQ(
        readCalculationFile(workspace, window, window, window, window, window, path("open.twk")),
        FileReadResult::Read);
    EXPECT_EQ(window.text(Box::Input), "*(3+4");
    EXPECT_EQ(workspace.fullExpression, "2*(3+4");
    EXPECT_EQ(workspace.resultText, "0");
    EXPECT_FALSE(workspace.calculationSaved);
}

TEST_F(FileTest, LargeAndBinaryFilesBreakNothing) {
    // Many records within the size a calculation file can have: the first 30
    // and the last are kept.
    std::string big = "Quillet Calculator 2\n\n";
    while (big.size() + 12 < MaxCalculationFileSize) big += "1\n+2=3\n\n=\n\n\n";
    // Each round of the loop added 12 bytes, a proper calculation of 8 and an empty one of 4, and
    // stopped short of the size limit, so the size alone is no ground for refusal.
    write(path("big.twk"), big);
    EXPECT_EQ(
        readCalculationFile(workspace, window, window, window, window, window, path("big.twk")),
        FileReadResult::Read);
    EXPECT_EQ(workspace.savedCalculations.size(), 30u);
    // However many calculations are left out, the user gets one message, not one for each.
    EXPECT_EQ(window.messages.size(), 1u);

    // The header is right, but the only calculation is a single operand of 500,000 digits, far
    // more than the input box takes. With no other to fall back on, nothing can be read.
    std::string huge = "Quillet Calculator 1\n\n" + std::string(500'000, '7') + "=\n\n";
    write(path("huge.twk"), huge);
    window.messages.clear();
    EXPECT_EQ(
        readCalculationFile(workspace, window, window, window, window, window, path("huge.twk")),
        FileReadResult::NoCalculation);
    EXPECT_NE(window.messages.at(0).text.find("too long"), std::string::npos);

    std::string binary;
    // The factor is odd, so every run of 256 bytes holds each byte value once, zero bytes and
    // control characters included. The first byte is zero, so the header cannot match.
    for (int i = 0; i < 100000; ++i) binary += static_cast<char>((i * 7919) % 256);
    write(path("binary.bin"), binary);
    EXPECT_EQ(
        readCalculationFile(workspace, window, window, window, window, window, path("binary.bin")),
        FileReadResult::NotCalculationFile);
}

// Some systems let a stream open a folder and fail only on reading. The answer must still be
// CannotOpen, not that of an empty file, which would be NotCalculationFile.
TEST_F(FileTest, AFolderIsNoFile) {
    EXPECT_EQ(
        readCalculationFile(workspace, window, window, window, window, window, folder.string()),
        FileReadResult::CannotOpen);
    EXPECT_EQ(window.messages.at(0).caption, "Error-Open File");
}

// More than one folder level is missing here, and the writer does not create them. The failure is
// reported with the path, and the flag stays unsaved so that the close reminder still comes.
TEST_F(FileTest, AFailedSaveIsSaidAndLeavesTheCalculationUnsaved) {
    type("1+2");
    workspace.fileName = path("no/such/folder/calcs.twk");
    EXPECT_FALSE(writeCalculationFile(workspace, window, window));
    EXPECT_FALSE(workspace.calculationSaved);
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0].caption, "Error-Save File");
    EXPECT_NE(window.messages[0].text.find(workspace.fileName), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(workspace.fileName));

    // Saving into a folder that is a file fails as well.
    write(path("plain"), "x");
    workspace.fileName = path("plain/calcs.twk");
    // Set to true first, so that the false below can only come from the failed save.
    workspace.calculationSaved = true;
    EXPECT_FALSE(saveCalculationFile(workspace, window, window, window));
    EXPECT_FALSE(workspace.calculationSaved);
    EXPECT_EQ(window.messages.size(), 2u);
}

// The counterpart of the failed save above: here just the last folder is missing, and it is made
// on the way.
TEST_F(FileTest, WritingCreatesOneMissingFolderLevel) {
    type("3");
    workspace.fileName = path("Tarnwick/Qlet.twk");
    EXPECT_TRUE(writeCalculationFile(workspace, window, window));
    EXPECT_TRUE(std::filesystem::exists(workspace.fileName));
}

TEST_F(FileTest, SaveAsksForANameOnlyWhileThereIsNone) {
    window.documents = "C:\\Users\\me\\Documents";
    type("6*7");
    EXPECT_FALSE(
        saveCalculationFile(workspace, window, window, window));  // the dialog is cancelled
    // The first dialog starts in the user's Documents, never in the
    // program's folder (the current one when started from the Start menu).
    EXPECT_EQ(window.dialogStartPaths, (Texts{"C:\\Users\\me\\Documents\\Qlet.twk"}));
    EXPECT_EQ(workspace.fileName, "");
    EXPECT_FALSE(workspace.calculationSaved);

    // The dialog gives out one prepared answer each time; with none left, as in the first call, it
    // counts as cancelled.
    window.saveDialogAnswers = {path("answer.twk")};
    EXPECT_TRUE(saveCalculationFile(workspace, window, window, window));
    EXPECT_EQ(workspace.fileName, path("answer.twk"));
    EXPECT_EQ(window.fileNameLabel, path("answer.twk"));
    EXPECT_TRUE(workspace.calculationSaved);
    EXPECT_EQ(contents(path("answer.twk")),
              "Quillet Calculator 1\n\n6*7=42\nSaved: 8/25/2009 3:05 PM\n\n");

    type("+1");
    EXPECT_TRUE(saveCalculationFile(workspace, window, window, window));  // no dialog now
    // Still two, the cancelled dialog and the answered one: the third save went straight to the
    // known name.
    EXPECT_EQ(window.dialogStartPaths.size(), 2u);
    EXPECT_NE(contents(path("answer.twk")).find("+1=43"), std::string::npos);
}

// Cancelling must not fall back on the name already known: first.twk is neither written nor
// forgotten.
TEST_F(FileTest, SaveAsAlwaysAsksAndCancelDoesNothing) {
    workspace.fileName = path("first.twk");
    workspace.calculationSaved = false;
    EXPECT_FALSE(saveCalculationFileAs(workspace, window, window, window));
    EXPECT_EQ(workspace.fileName, path("first.twk"));
    EXPECT_FALSE(std::filesystem::exists(path("first.twk")));

    window.saveDialogAnswers = {path("second.twk")};
    EXPECT_TRUE(saveCalculationFileAs(workspace, window, window, window));
    EXPECT_EQ(workspace.fileName, path("second.twk"));
    EXPECT_TRUE(std::filesystem::exists(path("second.twk")));
    // The next dialog, of either kind, starts at the chosen path.
    openCalculationFile(workspace, window, window, window, window, window, window);
    EXPECT_EQ(window.dialogStartPaths.back(), path("second.twk"));
}

// Four ways Open can end: cancelled and not a calculation file leave the name alone, while a
// missing file and a good one set it. The name is what Save writes to without asking, so a foreign
// file must never get there.
TEST_F(FileTest, OpenSetsTheFileNameOnlyWhereSaveMayWrite) {
    openCalculationFile(workspace, window, window, window, window, window, window);  // cancelled
    EXPECT_EQ(workspace.fileName, "");
    EXPECT_TRUE(window.messages.empty());

    write(path("letter.txt"), "Dear Sir,\n\n");
    window.openDialogAnswers = {path("letter.txt")};
    openCalculationFile(workspace, window, window, window, window, window, window);
    EXPECT_EQ(workspace.fileName, "");  // Save must not overwrite the letter
    EXPECT_EQ(window.messages.back().caption, "Bad File");

    window.openDialogAnswers = {path("new.twk")};
    openCalculationFile(workspace, window, window, window, window, window, window);
    EXPECT_EQ(workspace.fileName, path("new.twk"));  // File > Save creates it
    EXPECT_EQ(window.messages.back().caption, "Error-Open File");

    write(path("good.twk"), "Quillet Calculator 1\n\n8=8\nSaved: t\n\n");
    window.openDialogAnswers = {path("good.twk")};
    openCalculationFile(workspace, window, window, window, window, window, window);
    EXPECT_EQ(workspace.fileName, path("good.twk"));
    EXPECT_EQ(window.fileNameLabel, path("good.twk"));
    EXPECT_EQ(workspace.resultText, "8");
}

// The state before closing, the answers to the reminder and to the save dialog, where nullopt
// stands for cancelling, and then whether the program may quit and whether the file exists.
struct CloseCase {
    int line;
    bool saved;
    bool named;
    std::vector<Answer> answers;
    std::vector<std::optional<std::string>> dialog;
    bool quits;
    bool written;
};

TEST_F(FileTest, TheCloseReminderQuitsOnlyWhenNothingIsLost) {
    // The folders of the bad path are missing at two levels, so saving there fails. Answering Yes
    // must then keep the program open, just as a cancelled dialog does.
    const std::string good = path("close.twk"), bad = path("no/such/close.twk");
    const CloseCase cases[] = {
        {__LINE__, true, false, {}, {}, true, false},
        {__LINE__, false, false, {Answer::No}, {}, true, false},
        // with no answer given, the default button: Yes, through the dialog
        {__LINE__, false, false, {}, {good}, true, true},
        {__LINE__, false, false, {Answer::Cancel}, {}, false, false},
        {__LINE__, false, true, {Answer::Yes}, {}, true, true},
        {__LINE__, false, false, {Answer::Yes}, {std::nullopt}, false, false},
        {__LINE__, false, false, {Answer::Yes}, {good}, true, true},
        {__LINE__, false, false, {Answer::Yes}, {bad}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "line " << c.line);
        // An earlier row may have written the file; without this its existence would say nothing
        // about the present row. Removing a file that is not there is no error.
        std::filesystem::remove(good);
        Workspace fresh;
        FakeWindow win(fresh);
        fresh.calculationSaved = c.saved;
        if (c.named) fresh.fileName = good;
        win.answers.assign(c.answers.begin(), c.answers.end());
        win.saveDialogAnswers.assign(c.dialog.begin(), c.dialog.end());
        EXPECT_EQ(mayClose(fresh, win, win, win), c.quits);
        EXPECT_EQ(std::filesystem::exists(good), c.written);
        if (!c.saved) {
            ASSERT_FALSE(win.messages.empty());
            // The reminder is always the first message; a save that fails adds its own after it.
            const Message& reminder = win.messages[0];
            EXPECT_EQ(reminder.caption, "Reminder");
            EXPECT_EQ(reminder.text, "Do you want to save present calculation?");
            EXPECT_EQ(reminder.buttons, Buttons::YesNoCancel);
            EXPECT_TRUE(reminder.errorIcon);
            // Enter answers Yes, and the question stands over the window.
            EXPECT_FALSE(reminder.secondButtonDefault);
            EXPECT_TRUE(reminder.ownedByWindow);
        } else {
            EXPECT_TRUE(win.messages.empty());
        }
    }
}

}  // namespace
}  // namespace quillet::fake
