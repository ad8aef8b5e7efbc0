// Each program's manual page and its --help name the same commands and options, so neither can
// change without the other.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "CaseName.h"
#include "Program.h"
#include "TempFolder.h"

namespace korvo {
namespace {

using Words = std::set<std::string>;

// Columns: the case's name, the program, its manual page's source.
struct ManualCase {
    const char* what;
    const char* program;
    const char* page;
};

const ManualCase kManuals[] = {
    {"KorvoData", KORVO_DATA_PROGRAM, "korvo-data.1.scd"},
    {"KorvoSim", KORVO_SIM_PROGRAM, "korvo-sim.1.scd"},
#ifdef KORVO_GAME_PROGRAM
    {"Korvo", KORVO_GAME_PROGRAM, "korvo.6.scd"},
#endif
};

Words matches(const std::string& text, const std::regex& pattern) {
    Words found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
         it != std::sregex_iterator(); ++it) {
        found.insert((*it)[1].str());
    }
    return found;
}

// The options a help text names (-o, --kind), and the commands of its usage lines
// ("  korvo-data dump").
Words helpWords(const std::string& help) {
    Words words = matches(help, std::regex(R"((?:^|[\s\[])(--?[a-z][a-z-]*))"));
    words.merge(matches(help, std::regex(R"(\n  korvo-[a-z]+ ([a-z]+))")));
    return words;
}

// The options a page sets in bold, and the commands its entries begin with ("*dump* ..."),
// leaving out the program names of its synopsis and its references.
Words pageWords(const std::string& page) {
    Words words = matches(page, std::regex(R"(\*(--?[a-z][a-z-]*)\*)"));
    words.merge(matches(page, std::regex(R"(\n\*([a-z]+)\*)")));
    words.erase("korvo");
    return words;
}

std::string readPage(const std::string& name) {
    std::ifstream file(std::string(KORVO_MANUAL_DIR) + "/" + name);
    EXPECT_TRUE(file) << name;
    return {std::istreambuf_iterator<char>(file), {}};
}

class ManualPage : public testing::TestWithParam<ManualCase> {};

TEST_P(ManualPage, NamesWhatHelpNames) {
    const test::TempFolder folder;
    // Without a display: the game must answer --help before it opens any window.
    const test::Outcome run = test::runProgram("env", folder,
                                               {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u",
                                                "QT_QPA_PLATFORM", GetParam().program, "--help"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Words inHelp = helpWords(run.out);
    const Words inPage = pageWords(readPage(GetParam().page));
    for (const std::string& word : inHelp) {
        EXPECT_TRUE(inPage.contains(word)) << word << " is missing from " << GetParam().page;
    }
    for (const std::string& word : inPage) {
        EXPECT_TRUE(inHelp.contains(word)) << word << " is missing from the help text";
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, ManualPage, testing::ValuesIn(kManuals), test::CaseName());

}  // namespace
}  // namespace korvo
