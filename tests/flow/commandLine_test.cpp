// The program's command line: --help lists every option of the engine and the game and starts nothing,
// --version prints the version, an unknown option or one without its value stops with a message.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

#ifdef TAMSEL_PROGRAM
// Result of one run: the exit code, or -1 when no pipe could be opened, and stdout and stderr
// merged in the order they were written.
struct ProgramRun {
    int status;
    std::string output;
};

// The shell splits args into words, so a test can pass several options in one string; stdin is
// /dev/null, so the program cannot wait for input from the terminal.
ProgramRun runProgram(const std::string& args) {
    const std::string command = std::string("'") + TAMSEL_PROGRAM + "' " + args + " 2>&1 </dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, ""};
    std::string output;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    // pclose waits for the program and returns a wait status, from which WEXITSTATUS takes the
    // exit code: 512 becomes 2.
    return {WEXITSTATUS(pclose(pipe)), output};
}

TEST(CommandLine, HelpListsEveryOptionAndStartsNothing) {
    const ProgramRun r = runProgram("--help");
    EXPECT_EQ(r.status, 0);
    for (const char* option : {"--help", "--version", "--headless", "--script FILE", "--resources DIR",
                               "--documents DIR", "--seed N", "--chapter NAME STEP", "--flag +NAME|-NAME",
                               "--scene NAME", "--set FIELD=JSON"})
        EXPECT_NE(r.output.find(option), std::string::npos) << option << " missing from:\n" << r.output;
    // A launched game prints "systemEvent applicationStart", so the word's absence shows that the
    // run stopped before that.
    EXPECT_EQ(r.output.find("systemEvent"), std::string::npos) << "the game must not start";
}

// One bad command line, the exit code it must give and a piece of text its output must contain.
struct BadLine {
    const char* args;
    int status;
    const char* message;
};

class CommandLineErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(CommandLineErrors, StopWithAMessage) {
    const ProgramRun r = runProgram(GetParam().args);
    EXPECT_EQ(r.status, GetParam().status) << r.output;
    EXPECT_NE(r.output.find(GetParam().message), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("systemEvent"), std::string::npos) << "the game must not start";
}

// An unknown option or a stray word exits with 2, a known option with a missing or malformed value
// with 1.
INSTANTIATE_TEST_SUITE_P(Options, CommandLineErrors,
                         ::testing::Values(BadLine{"--headless --frobnicate", 2, "unknown option \"--frobnicate\""},
                                           BadLine{"--headless extra", 2, "unknown option \"extra\""},
                                           BadLine{"--headless --chapter WrapUp", 1, "--chapter needs NAME STEP"},
                                           BadLine{"--headless --seed", 1, "--seed needs N"},
                                           BadLine{"--headless --seed x", 1, "--seed needs a whole number"}));

TEST(CommandLine, VersionPrintsTheVersion) {
    const ProgramRun r = runProgram("--version");
    EXPECT_EQ(r.status, 0);
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(r.output.rfind("tamsel ", 0), 0u) << r.output;
}
#endif

} // namespace
