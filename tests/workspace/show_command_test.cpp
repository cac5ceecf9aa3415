// quillet --show FILE, run as the built program.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>

#include "file_fixture.h"

namespace quillet::fake {
namespace {

// The status is the exit code, or -1 when the program could not be started or did not end by
// exiting.
struct ProgramRun {
    int status;
    std::string out;
};

// The command goes through the shell, so the arguments may hold quotes and redirections. Only
// standard output is captured; a test that looks at standard error has to redirect it.
ProgramRun runQuillet(const std::string& arguments) {
    const std::string command = std::string(QUILLET_BINARY) + " " + arguments;
    FILE* pipe = popen(command.c_str(), "r");
    ProgramRun run{-1, ""};
    if (!pipe) return run;
    char buffer[4096];
    // The output is read to its end before pclose, since a pipe closed early could stop the
    // program while it still writes.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.out.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST_F(FileTest, ShowPrintsThePageWithThePresentCalculationComputedAnew) {
    write(path("show.twk"),
          "Quillet Calculator 2\n\n12\n+5=17\nSaved: 8/25/2009 3:05 PM\n\n"
          "1/3\n+1000=old\nSaved: 8/25/2009 3:07 PM\n\n");
    const ProgramRun run = runQuillet("-d 20 -g commas --show '" + path("show.twk") + "'");
    EXPECT_EQ(run.status, 0);
    // With -d 20 the sum has twenty decimals: five groups of three, then 333 33. The entry "old"
    // in the file must not come back.
    const std::string expected =
        "Quillet\n\n12\n+5=17\nSaved: 8/25/2009 3:05 PM\n\n1/3\n+1000=1,000.333 333 333 333 333 "
        "333 33\nPrinted: ";
    // The time after "Printed: " is that of the run, so only the text before it and its AM or PM
    // are compared.
    EXPECT_TRUE(run.out.starts_with(expected)) << run.out;
    EXPECT_TRUE(run.out.ends_with(" AM\n") || run.out.ends_with(" PM\n")) << run.out;
}

TEST_F(FileTest, ShowWritesArgumentErrorsAsOneCaptionAndTextLine) {
    struct Case {
        const char* present;
        const char* stderrText;
    };
    const Case cases[] = {
        {"sqrt(0-4)", "quillet: Square Root Error: The argument must be positive.\n"},
        {"50!",
         "quillet: Factorial Error: The input to the factorial function must  be positive and not "
         "greater than 49.\n"},
        {"asin2+log0",
         "quillet: Inverse sine Error: The argument must be between -1 and +1 for inverse sine.\n"
         "quillet: Base 10 Log Error: The argument must be positive.\n"},
        {"12+5", ""},
    };
    for (const Case& c : cases) {
        write(path("errors.twk"), std::string("Quillet Calculator 1\n\n") + c.present +
                                      "=old\nSaved: 8/25/2009 3:05 PM\n\n");
        // The order matters: standard error takes over the pipe first, then standard output is
        // thrown away. Turned round, both would be lost.
        const ProgramRun run = runQuillet("--show '" + path("errors.twk") + "' 2>&1 >/dev/null");
        EXPECT_EQ(run.status, 0) << c.present;
        EXPECT_EQ(run.out, c.stderrText) << c.present;
    }
}

TEST_F(FileTest, ShowOfAFileThatCannotBeReadFailsWithTheMessageOnStandardError) {
    write(path("bad.twk"), "not a calculation file\n\n");
    for (const std::string name : {"missing.twk", "bad.twk"}) {
        const ProgramRun run = runQuillet("--show '" + path(name) + "' 2>&1");
        EXPECT_EQ(run.status, 1) << name;
        EXPECT_NE(run.out.find(path(name)), std::string::npos) << run.out;
        const ProgramRun quiet = runQuillet("--show '" + path(name) + "' 2>/dev/null");
        EXPECT_EQ(quiet.out, "");
    }
    // An option without its file name ends with 2, apart from the 1 of an unreadable file.
    EXPECT_EQ(runQuillet("--show 2>/dev/null").status, 2);
}

}  // namespace
}  // namespace quillet::fake
