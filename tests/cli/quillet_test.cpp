// The quillet command line, run as a user runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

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

// Runs quillet with shell-quoted arguments and optional standard input.
Outcome quillet(const std::string& args, const std::string& input = "") {
    // Files of this process's own: CTest runs the cases side by side.
    static int calls = 0;
    std::string base = ::testing::TempDir() + "/quillet_" + std::to_string(getpid()) + "_" +
                       std::to_string(++calls);
    std::string in = base + "_in", out = base + "_out", err = base + "_err";
    std::ofstream(in, std::ios::binary) << input;
    std::string command = program() + " " + args + " <" + in + " >" + out + " 2>" + err;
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
        {"'5/0'", "ERROR Divide by Zero\n"},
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
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, ".3333333333\n.6666666667\n14\n0\nERROR Divide by Zero\n");
    // Lines ended by CR LF, as a batch file written on Windows has them.
    Outcome crlf = quillet("", "1/3\r\n12+5-3\r\n\r\n5*5\r\n");
    EXPECT_EQ(crlf.status, 0);
    EXPECT_EQ(crlf.out, ".3333333333\n14\n0\n25\n");
}

TEST(Quillet, BadUsageExitsWithTwoAndAReason) {
    for (const char* args : {"-d 7 1", "-g tabs 1", "-q 1", "--verbose", "1 2", "-d"}) {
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
    EXPECT_EQ(written.out, ".6931471805\n");
    EXPECT_EQ(slurp(trace).rfind("Accuracy=15\nN=1\nn=-2\n\nx=", 0), 0u) << slurp(trace);
    std::remove(trace.c_str());
    // A folder that does not exist: the trace is dropped, the result stands.
    Outcome dropped = quillet("--trace /nonexistent-folder/trace.txt ln2");
    EXPECT_EQ(dropped.status, 0);
    EXPECT_EQ(dropped.out, ".6931471805\n");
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
