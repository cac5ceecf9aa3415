// Thousands of generated damaged calculation files: the reader must not
// crash or hang, must refuse what is no calculation file without changing
// anything, and what it reads must come back the same when written again.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "calculation_file.h"
#include "file_fixture.h"
#include "saved_calculations.h"

namespace quillet::fake {
namespace {

// Damaged files from a fixed seed. The texts avoid function names, so that
// computing what was read stays quick; the reader sees every kind of byte.
class DamagedFiles {
  public:
    explicit DamagedFiles(std::uint32_t seed) : random_(seed) {}

    // Joins a header and some records, each with a separator after it, and does the damage last,
    // so that it can strike the header too.
    std::string next() {
        static const char* const headers[] = {
            "Quillet Calculator 2\n\n",  "Quillet Calculator 1\n\n",
            "Quillet Calculator 31\n\n", "Quillet Calculator 0\n\n",
            "Quillet Calculator 99\n\n", "Quillet Calculator",
            "Quillet Calculator \n\n",   "Quillet Calculator 1\r\n\r\n",
            "Quillet Calculator 7\n",    "Quillet Calculator 12345678901234567890\n\n",
            "quillet calculator 2\n\n",  "",
            "Quillet Calculator 3\n\n\n"};
        std::string text = headers[below(std::size(headers))];
        // One file in eight draws from 0 to 44 records, enough to pass the 30 saved calculations
        // the tests allow; the others have 0 to 5.
        const int records = static_cast<int>(below(below(8) == 0 ? 45 : 6));
        for (int r = 0; r < records; ++r) text += record() + separator();
        if (below(6) == 0 && !text.empty()) text.resize(below(text.size()));  // cut short
        for (int flips = below(4) == 0 ? static_cast<int>(below(5)) : 0; flips > 0; --flips)
            if (!text.empty()) text[below(text.size())] = static_cast<char>(below(256));
        return text;
    }

  private:
    // A number from 0 to n - 1, and 0 for n = 0, where the modulus would be undefined. Each draw
    // moves random_ on, so adding or dropping one shifts what is generated after it.
    std::size_t below(std::size_t n) { return n == 0 ? 0 : random_() % n; }

    // Three draws in twenty leave the plain characters: for a line break or tab, a byte from 128
    // to 255, or a control byte from 0 to 31, zero included.
    char character() {
        static const std::string plain = "0123456789+-*/()=.,xyz ";
        switch (below(20)) {
            case 0:
                return "\n\r\t"[below(3)];
            case 1:
                return static_cast<char>(128 + below(128));
            case 2:
                return static_cast<char>(below(32));
            default:
                return plain[below(plain.size())];
        }
    }

    std::string line() {
        std::size_t length = below(12);
        // One line in thirty has 900 to 2299 characters, on both sides of the 1000 that the read
        // test sets as the bound for an entry.
        if (below(30) == 0) length = 900 + below(1400);
        std::string text;
        for (std::size_t i = 0; i < length; ++i) text += character();
        return text;
    }

    std::string record() {
        std::string text;
        // One record in five draws up to 13 entry lines, more than the nine popups the read test
        // allows; the others draw up to three.
        for (int entries = static_cast<int>(below(below(5) == 0 ? 14 : 4)); entries > 0; --entries)
            text += line() + "\n";
        text += line();
        // One record in five goes without its result and saved line, though line() may still have
        // put an equals sign in it.
        if (below(5) != 0) {
            text += '=';
            text += line();
            text += "\nSaved: 8/25/2009 3:05 PM";
        }
        return text;
    }

    std::string separator() {
        static const char* const separators[] = {"\n\n",   "\n\n", "\n\n",    "\n",
                                                 "\n\n\n", "",     "\r\n\r\n"};
        return separators[below(std::size(separators))];
    }

    std::mt19937 random_;
};

bool isText(const std::string& text) {
    // Where char is signed, bytes from 128 up are negative and would count as below 32 without the
    // cast.
    for (char c : text)
        if (static_cast<unsigned char>(c) < 32 && c != '\t' && c != '\n' && c != '\r') return false;
    return true;
}

TEST(FileFuzzTest, ParsedRecordsAreAlwaysCalculations) {
    DamagedFiles files(20090825);
    for (int i = 0; i < 20000; ++i) {
        const std::string text = files.next();
        const CalculationFileContents contents = parseCalculationFile(text);
        SCOPED_TRACE(::testing::Message() << "file " << i);
        ASSERT_EQ(contents.hasHeader, text.starts_with("Quillet Calculator"));
        ASSERT_LE(contents.savedCalculations.size(), 30u);
        ASSERT_LE(contents.problems.size(), 9u);
        if (!contents.presentCalculation) {
            ASSERT_TRUE(contents.savedCalculations.empty());
        }
        auto check = [](const std::string& record) {
            ASSERT_FALSE(record.empty());
            ASSERT_LE(record.size(), MaxRecordLength);
            ASSERT_TRUE(isText(record));
            ASSERT_NE(record.find('='), std::string::npos);
            // A blank line sets records apart in a file, so one inside a record would split it
            // when it is written and read again.
            ASSERT_EQ(record.find("\n\n"), std::string::npos);
            ASSERT_NE(record.front(), '\n');
            ASSERT_NE(record.back(), '\n');
        };
        for (const auto& saved : contents.savedCalculations) check(saved);
        if (contents.presentCalculation) check(*contents.presentCalculation);
    }
}

// googletest wants one fixture class for a suite, and FileFuzzTest is used with plain TEST, so the
// test that needs a folder has a suite of its own.
class FileFuzzReadTest : public FileTest {};

TEST_F(FileFuzzReadTest, ReadingDamagedFilesKeepsTheWorkspaceSound) {
    DamagedFiles files(31);
    const std::string damaged = path("damaged.twk"), again = path("again.twk");
    // Counted so that the end can tell whether both branches of the loop ran; were every file
    // refused, the round trip below would go unchecked.
    int read = 0, refused = 0;
    for (int i = 0; i < 1500; ++i) {
        const std::string text = files.next();
        write(damaged, text);
        SCOPED_TRACE(::testing::Message() << "file " << i);

        Workspace ws;
        FakeWindow win(ws);
        recalculate(ws, win, win);
        win.type(Box::Input, "1+2");
        clearCalculation(ws, win, win, win);
        // An unfinished calculation after a cleared one gives a refused read something to lose,
        // which the comparisons below would show.
        win.type(Box::Input, "4+");
        const std::vector<std::string> savedBefore = ws.savedCalculations;
        const std::vector<MenuItem> menuBefore = win.memoryMenu;
        const std::string fullBefore = ws.fullExpression;
        win.messages.clear();

        const FileReadResult result = readCalculationFile(ws, win, win, win, win, win, damaged);
        ASSERT_TRUE(win.faults.empty()) << win.faults.front();
        if (result != FileReadResult::Read) {
            ++refused;
            ASSERT_EQ(ws.savedCalculations, savedBefore);
            ASSERT_EQ(win.memoryMenu, menuBefore);
            ASSERT_EQ(ws.fullExpression, fullBefore);
            ASSERT_EQ(win.messages.size(), 1u);
            ASSERT_NE(win.messages[0].text.find(damaged), std::string::npos);
            continue;
        }
        ++read;
        const std::size_t saved = ws.savedCalculations.size();
        ASSERT_LE(saved, 30u);
        // Eight items without saved calculations, and with them three more and one for each: two
        // saved give 8 + 3 + 2 = 13.
        ASSERT_EQ(win.memoryMenu.size(), 8 + (saved ? 3 + saved : 0));
        if (saved) {
            // The recall commands number from 121, so with 30 saved the last is 150.
            ASSERT_EQ(win.memoryMenu.back().command, 120 + static_cast<int>(saved));
        }
        ASSERT_LE(ws.popupCount, 9);
        ASSERT_EQ(ws.popupCount, static_cast<int>(ws.entries.size()));
        ASSERT_EQ(win.popupBoxCount(), ws.popupCount);
        for (const auto& entry : ws.entries) ASSERT_LT(entry.size(), 1000u);
        ASSERT_LT(ws.inputText.size(), 1000u);

        // What was read is what is written and read again.
        ws.fileName = again;
        ASSERT_TRUE(writeCalculationFile(ws, win, win));
        // A fresh workspace holds nothing of the first, so what matches below came through the
        // file.
        Workspace second;
        FakeWindow secondWindow(second);
        ASSERT_EQ(readCalculationFile(second, secondWindow, secondWindow, secondWindow,
                                      secondWindow, secondWindow, again),
                  FileReadResult::Read);
        ASSERT_EQ(second.savedCalculations, ws.savedCalculations);
        ASSERT_EQ(second.fullExpression, ws.fullExpression);
        ASSERT_TRUE(secondWindow.faults.empty());
    }
    // The generator makes both kinds in good number.
    EXPECT_GT(read, 300);
    EXPECT_GT(refused, 100);
}

}  // namespace
}  // namespace quillet::fake
