// The game program run as a process: what it answers on the command line before it opens a
// window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Program.h"
#include "TempFolder.h"
#include "Version.h"

namespace korvo {
namespace {

using Arguments = std::vector<std::string>;

// Runs the game with no window system at all, so that opening a window would fail the run.
test::Outcome korvoWithoutDisplay(const Arguments& args) {
    const test::TempFolder folder;
    Arguments command = {
        "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM", KORVO_GAME_PROGRAM};
    command.insert(command.end(), args.begin(), args.end());
    return test::runProgram("env", folder, command);
}

// Columns: the arguments, the exact standard output or, for help, its first line.
struct AnswerCase {
    Arguments args;
    std::string out;
};

TEST(KorvoProgram, AnswersHelpAndVersionWithoutAWindow) {
    const std::string version = "korvo " + std::string(kGameVersion) + "\n";
    const AnswerCase cases[] = {
        {{"--version"}, version},
        {{"-v"}, version},
        {{"--help"}, "Usage: korvo [options]\n"},
        {{"-h"}, "Usage: korvo [options]\n"},
        {{"--version", "--no-such-option"}, version},
    };
    for (const AnswerCase& answer : cases) {
        const test::Outcome run = korvoWithoutDisplay(answer.args);
        EXPECT_EQ(run.status, 0) << answer.args[0];
        EXPECT_EQ(run.out.substr(0, answer.out.size()), answer.out) << answer.args[0];
        EXPECT_EQ(run.err, "") << answer.args[0];
    }
}

TEST(KorvoProgram, HelpTellsWhereTheGamePlays) {
    const test::Outcome run = korvoWithoutDisplay({"--help"});
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* words : {"game folder", "$KORVO_GAME_DIR", "~/.local/share/korvo",
                              "working directory", "copying the game's ITEM.DAT and OPP.DAT"}) {
        EXPECT_NE(run.out.find(words), std::string::npos) << words << " in " << run.out;
    }
}

// Wrong usage is found before the window system is touched, so it is said without a display;
// Qt's own options still pass to the window system.
TEST(KorvoProgram, RefusesWrongUsageWithoutAWindow) {
    // Columns: the arguments, what standard error must hold.
    const AnswerCase cases[] = {
        {{"--bogus"}, "korvo: Unknown option 'bogus'.\nTry 'korvo --help'.\n"},
        {{"-platform", "offscreen", "--bogus"}, "Unknown option 'bogus'."},
        {{"Ann"}, "korvo: Unexpected argument 'Ann'.\n"},
    };
    for (const AnswerCase& answer : cases) {
        const test::Outcome run = korvoWithoutDisplay(answer.args);
        EXPECT_EQ(run.status, 2) << answer.args[0] << ": " << run.err;
        EXPECT_NE(run.err.find(answer.out), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// Wrong usage is also checked once Qt has taken its own options; these runs need a platform and
// still end before any window opens.
TEST(KorvoProgram, RefusesUnknownArguments) {
    const test::TempFolder folder;
    for (const Arguments& args : {Arguments{"--no-such-option"}, Arguments{"Ann"}}) {
        Arguments command = {"QT_QPA_PLATFORM=offscreen", KORVO_GAME_PROGRAM};
        command.insert(command.end(), args.begin(), args.end());
        const test::Outcome run = test::runProgram("env", folder, command);
        EXPECT_EQ(run.status, 2) << args[0];
        EXPECT_NE(run.err.find("Try 'korvo --help'."), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
}  // namespace korvo
