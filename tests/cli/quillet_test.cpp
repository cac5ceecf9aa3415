// The quillet command line, run as a user runs it.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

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
Outcome quillet(const std::string& args, const std::string& input = "", bool oneLog = false) {
    // Files of this process's own: CTest runs the cases side by side.
    static int calls = 0;
    std::string base = ::testing::TempDir() + "/quillet_" + std::to_string(getpid()) + "_" +
                       std::to_string(++calls);
    std::string in = base + "_in", out = base + "_out", err = base + "_err";
    std::ofstream(in, std::ios::binary) << input;
    std::string command =
        program() + " " + args + " <" + in + " >" + out + (oneLog ? " 2>&1" : " 2>" + err);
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
        {__LINE__, "'1,234,000+1'", "", "1\n",
         "quillet: ',234,000+1' not used (the expression ends at column 2)\n", 1},
        {__LINE__, "-g commas '1,234,000+1'", "", "1\n",
         "quillet: ',234,000+1' not used (the expression ends at column 2)\n", 1},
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
         "Natural Log Error: The argument must be positive.\n"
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "line " << c.line);
        Outcome r = quillet(c.args, c.input);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.status, c.status);
    }
}

TEST(Quillet, ResultsAndArgumentErrorsKeepTheirOrderInOneLog) {
    Outcome r = quillet("", "1+1\nasin2\n2+2\nacos3\n3+3\n", true);
    EXPECT_EQ(r.out,
              "2\n"
              "Inverse sine Error: The argument must be between -1 and +1 for inverse sine.\n"
              "ERROR Inverse Trig\n"
              "quillet: line 2: the result is not a number: ERROR Inverse Trig\n"
              "4\n"
              "Inverse cosine Error: The argument must be between -1 and +1 for inverse cosine.\n"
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
    for (const char* args :
         {"-d 7 1", "-g tabs 1", "-q 1", "--verbose", "1 2", "-d", "-d7 1", "--decimals=7 1",
          "--decimals", "--radians=1", "--color=red", "- 1", "1 -", "- -", "--show=x 1"}) {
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
    // A folder that does not exist: the trace is dropped, the result stands.
    Outcome dropped = quillet("--trace /nonexistent-folder/trace.txt ln2");
    EXPECT_EQ(dropped.status, 0);
    EXPECT_EQ(dropped.out, ".6931471806\n");
    EXPECT_EQ(dropped.err, "");
}

TEST(Quillet, HelpAndVersion) {
    Outcome help = quillet("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: quillet"), std::string::npos);
    Outcome version = quillet("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_NE(version.out.find("1.0"), std::string::npos);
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

}  // namespace
