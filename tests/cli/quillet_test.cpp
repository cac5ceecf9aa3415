// The quillet command line, run as a user runs it.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "version.h"

namespace {

// The program under test: the built quillet, or the command in
// QUILLET_COMMAND (CTest runs these cases on quillet.exe under Wine so).
// A Windows program ends its lines with CR LF; they are compared as LF.
std::string program() {
    const char* command = std::getenv("QUILLET_COMMAND");
    return command && *command ? command : QUILLET_BINARY;
}

std::string asLineFeeds(std::string text) {
    if (!std::getenv("QUILLET_COMMAND")) return text;
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
    return out;
}

// A message that ends in the system's reason ("No such file or directory"):
// on Windows the C library words its reasons otherwise, so there only the
// text before the reason is compared.
std::string withoutWindowsReason(std::string message) {
    if (!std::getenv("QUILLET_COMMAND")) return message;
    const std::size_t reason = message.rfind(": ");
    return reason == std::string::npos ? message : message.substr(0, reason + 2);
}

struct Outcome {
    int status;
    std::string out, err;
};

std::string slurp(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs quillet with shell-quoted arguments and optional standard input;
// with oneLog, standard error goes into the same file as standard output.
// output, when given, is the redirection of standard output in place of a
// file that is read back (">/dev/full", ">&-"); the outcome's out is then empty.
Outcome quillet(const std::string& args, const std::string& input = "", bool oneLog = false,
                const std::string& output = "") {
    // Files of this process's own: CTest runs the cases side by side.
    static int calls = 0;
    std::string base = ::testing::TempDir() + "/quillet_" + std::to_string(getpid()) + "_" +
                       std::to_string(++calls);
    std::string in = base + "_in", out = base + "_out", err = base + "_err";
    std::ofstream(in, std::ios::binary) << input;
    std::string command = program() + " " + args + " <" + in + " " +
                          (output.empty() ? ">" + out : output) + (oneLog ? " 2>&1" : " 2>" + err);
    int status = std::system(command.c_str());
    Outcome outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, asLineFeeds(slurp(out)),
                    asLineFeeds(slurp(err))};
    for (const auto& f : {in, out, err}) std::remove(f.c_str());
    return outcome;
}

TEST(Quillet, PrintsTheResultOfAnExpression) {
    struct Case {
        std::string args, out;
    };
    const Case cases[] = {
        {"-d 50 '98765432109875/7'",
         "14109347444267.85714285714285714285714285714285714285714285714286\n"},
        {"'12+5-3'", "14\n"},
        {"'1 2 3+'", "123\n"},  // cleaned as the input box is, the trailing + dropped
        {"-d 0 '1/3'", "0\n"},
        {"-d all '1/3'", ".33333333333333333333333333333333333333333333333333\n"},
        {"-g commas '1234567*1'", "1,234,567\n"},
        {"-g 5 '1234567*1'", "12 34567\n"},
        {"-x 2 -y 3 -z 4 'x*y+z'", "10\n"},
        {"-- '-5+3'", "-2\n"},
        {"'-5+3'", "-2\n"},
        {"'-sqrt4'", "-2\n"},
        {"''", "0\n"},
    };
    for (const auto& c : cases) {
        Outcome r = quillet(c.args);
        EXPECT_EQ(r.status, 0) << c.args;
        EXPECT_EQ(r.out, c.out) << c.args;
        EXPECT_EQ(r.err, "") << c.args;
    }
}

TEST(Quillet, RunsEachLineOfStandardInputAsACalculation) {
    Outcome r = quillet("", "1/3\n2/3\n12+5-3\n\n5/0\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, ".3333333333\n.6666666667\n14\n\nERROR Divide by Zero\n");
    EXPECT_EQ(r.err, "quillet: line 5: the result is not a number: ERROR Divide by Zero\n");
}

// 300 amounts in one line of 3,001 characters, and their exact total.
std::string longSum() {
    std::string line;
    for (int k = 1; k <= 300; ++k) line += std::to_string(1000000 + k) + ".5+";
    return line + "0";
}

// Lines and arguments with what goes to standard output, what to standard
// error and the exit status: every line gives one line of output, and
// text that was not used is named.
TEST(Quillet, SaysWhatWasNotUsedAndExitsByIt) {
    const std::string sum = longSum();
    ASSERT_EQ(sum.size(), 3001u);
    const struct {
        int line;
        std::string args, input, out, err;
        int status;
    } cases[] = {
        {__LINE__, "", sum + "\n", "300045300\n", "", 0},
        {__LINE__, "", sum + "+,5\n", "300045300\n",
         "quillet: line 1: ',5' not used (the expression ends at column 3003)\n", 1},
        // commas between groups of three are read; other commas end the number
        {__LINE__, "'1,234,000+1'", "", "1234001\n", "", 0},
        {__LINE__, "-g commas '1,234,000+1'", "", "1,234,001\n", "", 0},
        {__LINE__, "'1,2345+1'", "", "1\n",
         "quillet: ',2345+1' not used (the expression ends at column 2)\n", 1},
        {__LINE__, "", "12+5\n1 + 2)+5\n7*3 , 5  \n2*(3+4))\n5#\n", "17\n3\n21\n14\n5\n",
         "quillet: line 2: ')+5' not used (the expression ends at column 6)\n"
         "quillet: line 3: ', 5' not used (the expression ends at column 5)\n"
         "quillet: line 4: ')' not used (the expression ends at column 8)\n"
         "quillet: line 5: '#' not used (the expression ends at column 2)\n",
         1},
        // a trailing operator is dropped as in the window's column; cleaning
        // deletes blanks and the letters no expression uses
        {__LINE__, "", "12+\n1 2 3 DM\n4*\r\n", "12\n123\n4\n", "", 0},
        {__LINE__, "", "# the total\n\n1+1\n   \n  # indented\n", "\n\n2\n\n\n", "", 0},
        {__LINE__, "", "5/0\n10^70\ntan90\n1\n", "ERROR Divide by Zero\nOVERFLOW\nInfinity\n1\n",
         "quillet: line 1: the result is not a number: ERROR Divide by Zero\n"
         "quillet: line 2: the result is not a number: OVERFLOW\n"
         "quillet: line 3: the result is not a number: Infinity\n",
         1},
        {__LINE__, "ln0", "", "ERROR Logarithim\n",
         "quillet: Natural Log Error: The argument must be positive.\n"
         "quillet: the result is not a number: ERROR Logarithim\n",
         1},
        {__LINE__, "-d20 1/3", "", ".33333333333333333333\n", "", 0},
        {__LINE__, "--decimals=20 1/3", "", ".33333333333333333333\n", "", 0},
        {__LINE__, "--decimals 30 1/3", "", ".333333333333333333333333333333\n", "", 0},
        {__LINE__, "-dall -gcommas 1234567/3", "",
         "411,522.333 333 333 333 333 333 333 333 333 333 333 333 333 333 333 333 33\n", "", 0},
        {__LINE__, "--grouping=5 --radians 's(pi/2)*1234567'", "", "12 34567\n", "", 0},
        {__LINE__, "-d20 -", "2/3\n1/3\n", ".66666666666666666667\n.33333333333333333333\n", "", 0},
        {__LINE__, "- -d0", "8/2\n", "4\n", "", 0},
        // short options grouped, a value attached to the last or following it
        {__LINE__, "-rd20 'atan(1)*4'", "", "3.14159265358979323846\n", "", 0},
        {__LINE__, "-rd 20 'atan(1)*4'", "", "3.14159265358979323846\n", "", 0},
        {__LINE__, "-rgcommas '1234567*1'", "", "1,234,567\n", "", 0},
        {__LINE__, "-md0 -", "1/3\n+2/3\n", "0\n1\n", "", 0},
        {__LINE__, "-rm", "atan(1)*4\n-3\n", "3.1415926536\n.1415926536\n", "", 0},
        // what only looks like a group is an expression, as before
        {__LINE__, "-r5", "", "-5\n", "", 0},
        {__LINE__, "-x*2", "", "0\n", "", 0},
        // every message names its line, argument errors of functions too
        {__LINE__, "", "1\nsqrt(-4)\n", "1\nERROR Square Root\n",
         "quillet: line 2: Square Root Error: The argument must be positive.\n"
         "quillet: line 2: the result is not a number: ERROR Square Root\n",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "line " << c.line);
        Outcome r = quillet(c.args, c.input);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.status, c.status);
    }
}

// A line reads as a line pasted into the input box: thousands separators,
// currency signs, a minus sign or dash in UTF-8, a label before a tab.
TEST(Quillet, ReadsLinesAsPastedLinesRead) {
    const struct {
        int line;
        std::string args, input, out, err;
        int status;
    } cases[] = {
        {__LINE__, "", "1,234.56+789.00+45.10\n", "2068.66\n", "", 0},
        {__LINE__, "", "1,000+2,500\n", "3500\n", "", 0},
        {__LINE__, "", "Rent\t$1200.00\nFood\t$345.50\nPhone\t$49.99\n", "1200\n345.5\n49.99\n", "",
         0},
        {__LINE__, "",
         "\xE2\x82\xAC"
         "1200.00+\xE2\x88\x92"
         "45.10+300\n",
         "1454.9\n", "", 0},
        {__LINE__, "",
         "\xC2\xA3"
         "5-\xC2\xA5"
         "2\n\xE2\x80\x93"
         "7\n",
         "3\n-7\n", "", 0},
        {__LINE__, "-g commas", "1234567*3\n3,703,701\n", "3,703,701\n3,703,701\n", "", 0},
        {__LINE__, "-g 5", "37 03701/1\n", "37 03701\n", "", 0},
        {__LINE__, "", "hyp(3,4)\natwo(1,000)\nhyp(1,000,2)\n", "5\n90\n1\n",
         "quillet: line 3: '2)' not used (the expression ends at column 11)\n", 1},
        // what is not read is named where the line has it
        {__LINE__, "", "$1,2345+1\n", "1\n",
         "quillet: line 1: ',2345+1' not used (the expression ends at column 3)\n", 1},
        {__LINE__, "", "Rent\t$1,2345\n", "1\n",
         "quillet: line 1: ',2345' not used (the expression ends at column 8)\n", 1},
        {__LINE__, "",
         "\xE2\x88\x92"
         "5)\n",
         "-5\n", "quillet: line 1: ')' not used (the expression ends at column 5)\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "line " << c.line);
        Outcome r = quillet(c.args + " -", c.input);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.status, c.status);
    }
}

TEST(Quillet, ResultsAndArgumentErrorsKeepTheirOrderInOneLog) {
    Outcome r = quillet("", "1+1\nasin2\n2+2\nacos3\n3+3\n", true);
    EXPECT_EQ(r.out,
              "2\n"
              "quillet: line 2: Inverse sine Error: The argument must be between -1 and +1 for "
              "inverse sine.\n"
              "ERROR Inverse Trig\n"
              "quillet: line 2: the result is not a number: ERROR Inverse Trig\n"
              "4\n"
              "quillet: line 4: Inverse cosine Error: The argument must be between -1 and +1 for "
              "inverse cosine.\n"
              "ERROR Inverse Trig\n"
              "quillet: line 4: the result is not a number: ERROR Inverse Trig\n"
              "6\n");
    EXPECT_EQ(r.status, 1);
}

// Reads from fd until a line ends or ten seconds pass without a byte.
std::string readLine(int fd) {
    std::string line;
    pollfd p{fd, POLLIN, 0};
    char c = 0;
    while (c != '\n' && poll(&p, 1, 10000) == 1 && read(fd, &c, 1) == 1) line += c;
    return line;
}

// A program that writes a line and waits for its answer before the next.
TEST(Quillet, AnswersEachLineBeforeTheNextArrives) {
    int toQuillet[2], fromQuillet[2];
    ASSERT_EQ(pipe(toQuillet), 0);
    ASSERT_EQ(pipe(fromQuillet), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(toQuillet[0], 0);
        dup2(fromQuillet[1], 1);
        for (int fd : {toQuillet[0], toQuillet[1], fromQuillet[0], fromQuillet[1]}) close(fd);
        execl(QUILLET_BINARY, QUILLET_BINARY, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(toQuillet[0]);
    close(fromQuillet[1]);
    signal(SIGPIPE, SIG_IGN);  // a quillet that died must fail the test, not end it
    for (const auto& [line, answer] : {std::pair{"1+1\n", "2\n"}, {"2/4\n", ".5\n"}}) {
        ASSERT_EQ(write(toQuillet[1], line, std::strlen(line)),
                  static_cast<ssize_t>(std::strlen(line)));
        EXPECT_EQ(readLine(fromQuillet[0]), answer) << line;
    }
    close(toQuillet[1]);
    int status = 0;
    waitpid(child, &status, 0);
    close(fromQuillet[0]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Lines ended by CR LF, as a batch file written on Windows has them.
TEST(Quillet, TakesLinesEndedByCarriageReturnAndLineFeed) {
    Outcome crlf = quillet("", "1/3\r\n12+5-3\r\n\r\n5*5\r\n");
    EXPECT_EQ(crlf.status, 0);
    EXPECT_EQ(crlf.out, ".3333333333\n14\n\n25\n");
}

TEST(Quillet, BadUsageExitsWithTwoAndAReason) {
    for (const char* args : {"-d 7 1",     "-g tabs 1",   "-q 1",        "--verbose",
                             "1 2",        "-d",          "-d7 1",       "--decimals=7 1",
                             "--decimals", "--radians=1", "--color=red", "- 1",
                             "1 -",        "- -",         "--show=x 1",  "-rq 1",
                             "-rd",        "-rdx 1",      "-rd7 1",      "--column=1",
                             "-m --show x"}) {
        Outcome r = quillet(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(r.out, "") << args;
        EXPECT_NE(r.err.find("quillet: "), std::string::npos) << args;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line for " << args;
    }
}

TEST(Quillet, WritesTheLogarithmsTraceOnlyWhenAsked) {
    const std::string trace = ::testing::TempDir() + "/quillet_trace_" + std::to_string(getpid());
    Outcome written = quillet("--trace " + trace + " ln2");
    EXPECT_EQ(written.out, ".6931471806\n");
    EXPECT_EQ(slurp(trace).rfind("Accuracy=15\nN=1\nn=-2\n\nx=", 0), 0u) << slurp(trace);
    std::remove(trace.c_str());
}

// A trace file that cannot be written is said before anything is
// calculated; one that fails at its write is said and fails the run.
TEST(Quillet, SaysATraceFileThatCannotBeWritten) {
    const std::string folder = ::testing::TempDir();
    const struct {
        int line;
        std::string path, out, err;
    } cases[] = {
        {__LINE__, "/nonexistent-folder/trace.txt", "",
         "quillet: cannot write the trace to /nonexistent-folder/trace.txt: No such file or "
         "directory\n"},
        {__LINE__, folder, "",
         "quillet: cannot write the trace to " + folder + ": Is a directory\n"},
        {__LINE__, "/dev/full", ".6931471806\n",
         "quillet: cannot write the trace to /dev/full: No space left on device\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "line " << c.line);
        Outcome r = quillet("--trace " + c.path + " ln2");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(withoutWindowsReason(r.err), withoutWindowsReason(c.err));
    }
    // A path that is not written never appears: the probe leaves no file.
    const std::string unused = folder + "/quillet_untraced_" + std::to_string(getpid());
    EXPECT_EQ(quillet("--trace " + unused + " 1+1").status, 0);
    EXPECT_NE(access(unused.c_str(), F_OK), 0);
}

// A path of more than 259 characters is taken whole: the trace goes to it,
// and a file named by its first 259 characters keeps its text.
TEST(Quillet, TakesALongTracePathWhole) {
    const std::string folder = ::testing::TempDir() + "/quillet_long_" + std::to_string(getpid()) +
                               "_" + std::string(150, 'd');
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    const std::string path = folder + "/" + std::string(200, 't');
    ASSERT_GT(path.size(), 300u);
    const std::string cut = path.substr(0, 259);
    std::ofstream(cut) << "keep";
    Outcome r = quillet("--trace " + path + " ln2");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, ".6931471806\n");
    EXPECT_EQ(slurp(path).rfind("Accuracy=15\n", 0), 0u);
    EXPECT_EQ(slurp(cut), "keep");
    std::remove(path.c_str());
    std::remove(cut.c_str());
    rmdir(folder.c_str());
}

// Output that cannot be written and input that cannot be read are said,
// and the run fails, as bc's does.
TEST(Quillet, SaysOutputThatCannotBeWrittenAndInputThatCannotBeRead) {
    const std::string file = ::testing::TempDir() + "/quillet_show_" + std::to_string(getpid());
    std::ofstream(file) << "Quillet Calculator 1\n\n12\n+5=17\nSaved: t\n\n";
    const std::string full = "quillet: cannot write to standard output: No space left on device\n";
    // A closed descriptor: on Windows the C library opens one in its place,
    // whose writes fail.
    const std::string closed =
        std::getenv("QUILLET_COMMAND")
            ? "quillet: cannot write to standard output: Bad file descriptor\n"
            : "quillet: standard output is closed\n";
    const struct {
        int line;
        std::string args, input, output, err;
    } cases[] = {
        {__LINE__, "1+1", "", ">/dev/full", full},
        {__LINE__, "--help", "", ">/dev/full", full},
        {__LINE__, "--version", "", ">/dev/full", full},
        {__LINE__, "--show " + file, "", ">/dev/full", full},
        {__LINE__, "", "1+1\n2+2\n", ">/dev/full", full},
        {__LINE__, "1+1", "", ">&-", closed},
        {__LINE__, "", "1+1\n", ">&-", closed},
        {__LINE__, "--help", "", ">&-", closed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "line " << c.line);
        Outcome r = quillet(c.args, c.input, false, c.output);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(withoutWindowsReason(r.err), withoutWindowsReason(c.err));
    }
    std::remove(file.c_str());
    // Standard input a folder: read() fails.
    Outcome folder = quillet("-", "", false, "</ >/dev/null");
    EXPECT_EQ(folder.status, 1);
    EXPECT_EQ(withoutWindowsReason(folder.err),
              withoutWindowsReason("quillet: cannot read standard input: Is a directory\n"));
}

// A line ends with LF, CR LF or a lone CR; a UTF-8 byte order mark before
// the first line is skipped; UTF-16 is refused, not read as stray lines.
TEST(Quillet, ReadsEveryKindOfLineEndAndAByteOrderMark) {
    const std::string refused =
        "quillet: line 1: the input is UTF-16 text (or holds NUL bytes); quillet reads UTF-8 or "
        "single-byte text\n";
    const struct {
        int line;
        std::string input, out, err;
        int status;
    } cases[] = {
        {__LINE__, "1+1\r2+2\r", "2\n4\n", "", 0},
        {__LINE__, "10\r20\r30\n", "10\n20\n30\n", "", 0},
        {__LINE__, "1\r\n\r2\n\n3", "1\n\n2\n\n3\n", "", 0},
        {__LINE__, "1\r\r\n2", "1\n\n2\n", "", 0},
        {__LINE__, "5\r1)\r", "5\n1\n",
         "quillet: line 2: ')' not used (the expression ends at column 2)\n", 1},
        {__LINE__,
         "\xEF\xBB\xBF"
         "1+1\n2*3\n",
         "2\n6\n", "", 0},
        {__LINE__,
         "\xEF\xBB\xBF"
         "7\r\n",
         "7\n", "", 0},
        {__LINE__, "\xEF\xBB\xBF", "", "", 0},
        {__LINE__,
         "2\n\xEF\xBB\xBF"
         "3\n",
         "2\n3\n", "", 0},  // a mark after the first line is text, deleted as a pasted one is
        {__LINE__,
         std::string("\xFF\xFE"
                     "1\0+\0"
                     "1\0\n\0",
                     10),
         "", refused, 1},
        {__LINE__,
         std::string("\xFE\xFF\0"
                     "1\0+\0"
                     "1\0\n",
                     10),
         "", refused, 1},
        {__LINE__,
         std::string("1\0+\0"
                     "1\0\n\0",
                     8),
         "", refused, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "line " << c.line);
        Outcome r = quillet("", c.input);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.status, c.status);
    }
}

// --show reads a calculation file that an editor saved with a byte order
// mark and carriage returns as the window's File > Open does.
TEST(Quillet, ShowsAFileWithAByteOrderMarkAndCarriageReturns) {
    const std::string file = ::testing::TempDir() + "/quillet_bom_" + std::to_string(getpid());
    for (const char* text :
         {"\xEF\xBB\xBFQuillet Calculator 1\r\n\r\n12\r\n+5=17\r\nSaved: t\r\n\r\n",
          "Quillet Calculator 1\r\r12\r+5=17\rSaved: t\r\r"}) {
        std::ofstream(file, std::ios::binary) << text;
        Outcome r = quillet("--show " + file);
        EXPECT_EQ(r.status, 0) << text;
        EXPECT_NE(r.out.find("12\n+5=17\n"), std::string::npos) << r.out;
        EXPECT_EQ(r.err, "") << text;
    }
    std::remove(file.c_str());
}

// --column keeps a running total as the window's column does: the window's
// own examples (12, +5, -3 is 14), a line without a sign starting anew.
TEST(Quillet, KeepsARunningTotalAsTheWindowsColumn) {
    const struct {
        int line;
        std::string args, input, out, err;
        int status;
    } cases[] = {
        {__LINE__, "--column", "12\n+5\n-3\n", "12\n17\n14\n", "", 0},
        {__LINE__, "-m", "12\n+5\n", "12\n17\n", "", 0},
        {__LINE__, "-m", "12\n+5\n-3\n7\n+1\n", "12\n17\n14\n7\n8\n", "", 0},
        {__LINE__, "-m", "-12\n+5\n", "-12\n-7\n", "", 0},
        {__LINE__, "-m", "+5\n+5\n", "5\n10\n", "", 0},
        {__LINE__, "-m", "12\n\n# a note\n+5\n", "12\n\n\n17\n", "", 0},
        {__LINE__, "-m", "2*3\n+1\n*2\n", "6\n7\n0\n", "", 0},
        {__LINE__, "-m -d20", "1/3\n+1/3\n+1/3\n",
         ".33333333333333333333\n.66666666666666666667\n1\n", "", 0},
        {__LINE__, "-m -g commas", "999999\n+1\n", "999,999\n1,000,000\n", "", 0},
        {__LINE__, "-m", "12\r+5 \r\n - 3\r", "12\n17\n14\n", "", 0},
        {__LINE__, "-m", "5/0\n+1\n1\n", "ERROR Divide by Zero\nERROR Divide by Zero\n1\n",
         "quillet: line 1: the result is not a number: ERROR Divide by Zero\n"
         "quillet: line 2: the result is not a number: ERROR Divide by Zero\n",
         1},
        {__LINE__, "-m", "12\n+5)\n", "12\n17\n",
         "quillet: line 2: ')' not used (the expression ends at column 3)\n", 1},
        // without the option every line stands alone
        {__LINE__, "", "12\n+5\n-3\n", "12\n5\n-3\n", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "line " << c.line);
        Outcome r = quillet(c.args, c.input);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.status, c.status);
    }
}

TEST(Quillet, HelpAndVersion) {
    Outcome help = quillet("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: quillet"), std::string::npos);
    Outcome version = quillet("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out,
              "quillet " QUILLET_VERSION " (Fast Quillet Calculator-" QUILLET_VERSION ")\n");
    EXPECT_NE(help.out.find("-m, --column"), std::string::npos);
    // Windows' /? asks for the help there; elsewhere it is an expression.
    Outcome asked = quillet("'/?'");
    if (std::getenv("QUILLET_COMMAND")) {
        EXPECT_EQ(asked.status, 0);
        EXPECT_EQ(asked.out, help.out);
        EXPECT_EQ(asked.err, "");
    } else {
        EXPECT_EQ(asked.status, 1);
        EXPECT_EQ(asked.out, "ERROR Divide by Zero\n");
    }
}

// Reads from fd until text has come or ten seconds pass without a byte;
// everything read.
std::string readUntil(int fd, const std::string& text) {
    std::string got;
    pollfd p{fd, POLLIN, 0};
    char c = 0;
    while (got.find(text) == std::string::npos && poll(&p, 1, 10000) == 1 && read(fd, &c, 1) == 1)
        got += c;
    return got;
}

// On a terminal: help prints the short help, quit and exit end the session.
TEST(Quillet, EndsTheInteractiveSessionByQuitOrExitAndHelps) {
    for (const char* word : {"quit", "exit", "  exit  "}) {
        SCOPED_TRACE(word);
        int terminal = -1;
        const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
        ASSERT_GE(child, 0);
        if (child == 0) {
            execl(QUILLET_BINARY, QUILLET_BINARY, static_cast<char*>(nullptr));
            _exit(127);
        }
        EXPECT_NE(readUntil(terminal, "> ").find("Fast Quillet Calculator-" QUILLET_VERSION),
                  std::string::npos);
        ASSERT_EQ(write(terminal, "1+1\r", 4), 4);
        EXPECT_NE(readUntil(terminal, "\n2\r\n").find("\n2\r\n"), std::string::npos);
        ASSERT_EQ(write(terminal, "help\r", 5), 5);
        EXPECT_NE(readUntil(terminal, "quit or exit").find("quit or exit"), std::string::npos);
        const std::string line = std::string(word) + "\r";
        ASSERT_EQ(write(terminal, line.data(), line.size()), static_cast<ssize_t>(line.size()));
        int status = -1;
        for (int tries = 0; tries < 100 && waitpid(child, &status, WNOHANG) == 0; ++tries) {
            readUntil(terminal, "\x01");  // drains what it writes; at most ten seconds a try
        }
        if (!WIFEXITED(status)) kill(child, SIGKILL), waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        close(terminal);
    }
}

// The EXAMPLES of the manual page, each command run as it stands (quillet
// being the program under test) and its output compared with the page's.
struct Example {
    std::string command, output;
};

std::vector<Example> manualExamples() {
    std::ifstream page(QUILLET_MANUAL);
    std::vector<Example> examples;
    bool inExamples = false, inText = false;
    for (std::string line; std::getline(page, line);) {
        if (line.starts_with(".SH")) inExamples = line == ".SH EXAMPLES";
        if (!inExamples) continue;
        if (line == ".nf" || line == ".fi") {
            inText = line == ".nf";
            continue;
        }
        if (!inText) continue;
        // The roff escapes the page uses, as man shows them.
        for (const auto& [escape, shown] :
             {std::pair{R"(\-)", "-"}, {R"(\(aq)", "'"}, {R"(\&)", ""}, {R"(\e)", "\\"}}) {
            for (std::size_t at; (at = line.find(escape)) != std::string::npos;)
                line.replace(at, std::strlen(escape), shown);
        }
        if (line.starts_with("$ "))
            examples.push_back({line.substr(2), ""});
        else if (!examples.empty())
            examples.back().output += line + "\n";
    }
    return examples;
}

TEST(Quillet, EveryExampleOfTheManualPageGivesWhatThePageShows) {
    const std::vector<Example> examples = manualExamples();
    ASSERT_FALSE(examples.empty()) << "no EXAMPLES read from " << QUILLET_MANUAL;
    const std::string out = ::testing::TempDir() + "/quillet_example_" + std::to_string(getpid());
    for (const auto& example : examples) {
        SCOPED_TRACE(example.command);
        // quillet where a command starts: first, or after a pipe.
        const std::string command = std::regex_replace(
            example.command, std::regex(R"((^|\| )quillet( |$))"), "$1" + program() + "$2");
        const int status = std::system((command + " >" + out).c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_EQ(asLineFeeds(slurp(out)), example.output);
    }
    std::remove(out.c_str());
}

// The examples of README.txt, the Windows packages' README: each quillet
// command run as it stands, its input file the one a "type" example shows.
TEST(Quillet, EveryExampleOfTheWindowsReadmeGivesWhatItShows) {
    std::ifstream readme(QUILLET_WINDOWS_README);
    std::vector<Example> examples;
    bool inExample = false;  // its output goes on while lines are indented
    for (std::string line; std::getline(readme, line);) {
        if (line.starts_with("    C:\\> ")) {
            examples.push_back({line.substr(9), ""});
            inExample = true;
        } else if (inExample && line.starts_with("    ")) {
            examples.back().output += line.substr(4) + "\n";
        } else {
            inExample = false;
        }
    }
    ASSERT_FALSE(examples.empty()) << "no examples read from " << QUILLET_WINDOWS_README;
    const std::string base = ::testing::TempDir() + "/quillet_readme_" + std::to_string(getpid());
    std::vector<std::pair<std::string, std::string>> files;  // shown by "type NAME"
    int run = 0;
    for (const auto& example : examples) {
        SCOPED_TRACE(example.command);
        if (example.command.starts_with("type ")) {
            files.push_back({example.command.substr(5), example.output});
            continue;
        }
        ASSERT_TRUE(example.command.starts_with("quillet "));
        std::string command = program() + example.command.substr(7);
        const std::size_t redirect = command.find(" < ");
        if (redirect != std::string::npos) {
            const std::string name = command.substr(redirect + 3);
            const auto file = std::find_if(files.begin(), files.end(),
                                           [&](const auto& f) { return f.first == name; });
            if (file == files.end()) continue;  // a file of the reader's own
            const std::string path = base + "_" + name;
            std::ofstream(path, std::ios::binary) << file->second;
            command = command.substr(0, redirect) + " < " + path;
        }
        const std::string out = base + "_out";
        const int status = std::system((command + " >" + out).c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_EQ(asLineFeeds(slurp(out)), example.output);
        std::remove(out.c_str());
        ++run;
    }
    EXPECT_GT(run, 0);
    for (const auto& f : files) std::remove((base + "_" + f.first).c_str());
}

}  // namespace

namespace {

// A calculation file in folders named in other scripts, with blanks and
// accents: shown, and a missing one said with its name as it is.
TEST(Quillet, ShowsAFileNamedInAnyScript) {
    const std::string top = ::testing::TempDir() + "/quillet_names_" + std::to_string(getpid());
    for (const std::string folder : {"Документы", "数据", "Café files"}) {
        SCOPED_TRACE(folder);
        std::filesystem::create_directories(top + "/" + folder);
        const std::string file = top + "/" + folder + "/März бюджет.twk";
        std::ofstream(file, std::ios::binary)
            << "Quillet Calculator 1\n\n12\n+5=17\nSaved: 8/25/2009 3:05 PM\n\n";
        Outcome shown = quillet("--show '" + file + "'");
        EXPECT_EQ(shown.status, 0) << shown.err;
        EXPECT_NE(shown.out.find("\n12\n+5=17\n"), std::string::npos) << shown.out;
        const std::string missing = top + "/" + folder + "/нет.twk";
        Outcome refused = quillet("--show '" + missing + "'");
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.err.find("Can't open the file " + missing + "."), std::string::npos)
            << refused.err;
    }
    std::filesystem::remove_all(top);
}

// The trace goes into a folder named in another script, with blanks and
// accents, and holds what a trace to a plain path holds; a trace file that
// cannot be written is said with its name as it is. Redirected, messages are
// these UTF-8 bytes exactly.
TEST(Quillet, WritesTheTraceToAFileNamedInAnyScript) {
    const std::string top = ::testing::TempDir() + "/quillet_traces_" + std::to_string(getpid());
    std::filesystem::create_directories(top);
    const std::string plain = top + "/plain.txt";
    ASSERT_EQ(quillet("--trace " + plain + " ln2").status, 0);
    const std::string expected = slurp(plain);
    ASSERT_EQ(expected.rfind("Accuracy=15\nN=1\nn=-2\n\nx=", 0), 0u) << expected;
    for (const std::string folder : {"Документы", "数据", "Café files"}) {
        SCOPED_TRACE(folder);
        std::filesystem::create_directories(top + "/" + folder);
        const std::string trace = top + "/" + folder + "/März трасса.txt";
        Outcome written = quillet("--trace '" + trace + "' ln2");
        EXPECT_EQ(written.status, 0) << written.err;
        EXPECT_EQ(written.out, ".6931471806\n");
        EXPECT_EQ(written.err, "");
        EXPECT_EQ(slurp(trace), expected);
        // The file the probe made before calculating goes again when no
        // trace is written.
        const std::string untraced = top + "/" + folder + "/нет следа.txt";
        EXPECT_EQ(quillet("--trace '" + untraced + "' 1+1").status, 0);
        EXPECT_FALSE(std::filesystem::exists(untraced));
        const std::string missing = top + "/" + folder + "/нет/t.txt";
        Outcome refused = quillet("--trace '" + missing + "' ln2");
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(withoutWindowsReason(refused.err),
                  withoutWindowsReason("quillet: cannot write the trace to " + missing +
                                       ": No such file or directory\n"));
    }
    std::filesystem::remove_all(top);
}

// A message that names text of the command line beyond ASCII gives it back
// byte for byte when standard error is redirected.
TEST(Quillet, SaysTextBeyondAsciiAsItIs) {
    Outcome grouping = quillet("-g 'сотни 数' 1");
    EXPECT_EQ(grouping.status, 2);
    EXPECT_EQ(grouping.err,
              "quillet: -g takes none, commas or 5, not 'сотни 数' (see quillet --help)\n");
    Outcome decimals = quillet("-d 'Zwölf' 1");
    EXPECT_EQ(decimals.status, 2);
    EXPECT_EQ(decimals.err,
              "quillet: -d takes 0, 10, 20, 30, 40, 50 or all, not 'Zwölf' (see quillet --help)\n");
}

}  // namespace
