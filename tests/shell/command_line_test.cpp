/*
 * Checks how the program answers its command line before the game starts. answerCommandLine gets
 * the arguments without the program's name and two streams, and returns an optional exit status:
 * none lets the game start, 0 follows help or version, and 2 follows a refusal. The helper answer
 * makes one call and keeps the status and both texts, so a test can also show that the other
 * stream stayed empty.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/version.h"

namespace {

struct Answer {
    std::optional<int> status;
    std::string out, err;
};

Answer answer(std::vector<const char*> arguments) {
    std::ostringstream out, err;
    const auto status = shell::answerCommandLine(arguments, out, err);
    return {status, out.str(), err.str()};
}

TEST(CommandLine, WithoutArgumentsTheGameStartsAndNothingIsSaid) {
    const Answer a = answer({});
    EXPECT_FALSE(a.status.has_value());
    // The joined text is empty just when both streams are.
    EXPECT_EQ(a.out + a.err, "");
}

TEST(CommandLine, HelpGoesToStandardOutputWithOptionsEnvironmentAndKeys) {
    for (const char* option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        const Answer a = answer({option});
        // An optional without a value is not equal to 0, so this also fails if no status was
        // given.
        EXPECT_EQ(a.status, 0);
        EXPECT_EQ(a.err, "");
        EXPECT_TRUE(a.out.starts_with("Usage: zelmo "));
        for (const char* part : {"--version", "ZELMO_SCALE", "SDL_SOUNDFONTS", "XDG_DATA_HOME", "Esc", "Backspace"})
            EXPECT_NE(a.out.find(part), std::string::npos) << part;
    }
}

TEST(CommandLine, VersionIsTheProgramsNameAndTheBuildsVersionOnOneLine) {
    for (const char* option : {"--version", "-V"}) {
        const Answer a = answer({option});
        EXPECT_EQ(a.status, 0) << option;
        EXPECT_EQ(a.out, "zelmo " + platform::buildVersion() + "\n") << option;
        EXPECT_EQ(a.err, "") << option;
    }
}

TEST(CommandLine, AnythingElseIsRefusedOnOneLineWithTheUsageAndStatusTwo) {
    struct Case {
        std::vector<const char*> arguments;
        std::string line;
    };
    // A leading hyphen makes an argument an option, even when it stands alone; all else, the empty
    // string too, is an unexpected argument. Options are accepted singly: after --version even
    // --help is refused, and the message names the second argument, not the first.
    const Case cases[] = {
        {{"--bogus"}, "zelmo: unknown option '--bogus'"},
        {{"-"}, "zelmo: unknown option '-'"},
        {{"--help=all"}, "zelmo: unknown option '--help=all'"},
        {{"board"}, "zelmo: unexpected argument 'board'"},
        {{"--version", "--help"}, "zelmo: unknown option '--help'"},
        {{"--help", "extra"}, "zelmo: unexpected argument 'extra'"},
        {{""}, "zelmo: unexpected argument ''"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Answer a = answer(c.arguments);
        EXPECT_EQ(a.status, 2);
        EXPECT_EQ(a.out, "");
        // The message takes one line and the usage another, both on the error stream.
        EXPECT_EQ(a.err, c.line + "\nUsage: zelmo [--help | --version]\n");
    }
}

}  // namespace
